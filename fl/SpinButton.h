#pragma once
#include <QAbstractButton>
#include <QPointer>
#include <QWidget>

#include <functional>

#include "platform/Control.h"

// One half of a spin button: a flat button with a small arrow that repeats
// its click while held.
class SpinArrowButton : public QAbstractButton {
 public:
  SpinArrowButton(bool up, QWidget* parent);
  bool Flat() const { return flat_; }
  void SetFlat(bool flat);
  // Drawn round the button while its spin button has the focus.
  void SetFocusRect(bool shown);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool up_;
  bool flat_ = true;
  bool focusRect_ = false;
};

// An up and a down button, one above the other, that step a value. A click
// on either gives the focus to FocusControl (usually the edit they step).
class TflSpinButton : public ControlMixin<QWidget> {
 public:
  using TNotifyEvent = std::function<void(TflSpinButton& sender)>;

  explicit TflSpinButton(QWidget* parent = nullptr);

  SpinArrowButton* UpButton() const { return up_; }
  SpinArrowButton* DownButton() const { return down_; }
  SpinArrowButton* FocusedButton() const { return focused_; }
  // Moves the focus rectangle; only a spin button that takes the focus by
  // Tab has one.
  void SetFocusedButton(SpinArrowButton* button);
  bool Flat() const { return flat_; }
  void SetFlat(bool flat);
  QWidget* FocusControl() const { return focusControl_; }
  void SetFocusControl(QWidget* control) { focusControl_ = control; }

  unsigned DialogCodes(unsigned native) const override;

  TNotifyEvent OnUpClick;
  TNotifyEvent OnDownClick;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void AdjustSize();
  void ButtonPressed(SpinArrowButton* button);
  void Click(SpinArrowButton* button);

  SpinArrowButton* up_;
  SpinArrowButton* down_;
  SpinArrowButton* focused_;
  bool flat_ = true;
  QPointer<QWidget> focusControl_;
};
