#pragma once
#include <QAbstractButton>
#include <QPointer>
#include <QWidget>

#include "controls/flat/SpinGlyph.h"
#include "platform/Control.h"
#include "platform/NotifyEvent.h"

// One half of a spin button: a flat button showing its glyph (a small arrow
// unless given another) that repeats its click while held.
class SpinArrowButton : public QAbstractButton {
 public:
  SpinArrowButton(bool up, QWidget* parent);
  bool Flat() const { return flat_; }
  void SetFlat(bool flat);
  const QImage& Glyph() const { return glyph_.Bitmap(); }
  void SetGlyph(const QImage& bitmap);
  int NumGlyphs() const { return glyph_.NumGlyphs(); }
  void SetNumGlyphs(int count);
  // Drawn round the button while its spin button has the focus.
  void SetFocusRect(bool shown);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool flat_ = true;
  SpinGlyph glyph_;
  bool focusRect_ = false;
};

// An up and a down button, one above the other, that step a value. A click
// on either gives the focus to FocusControl (usually the edit they step).
class TflSpinButton : public ControlMixin<QWidget> {
 public:
  explicit TflSpinButton(QWidget* parent = nullptr);

  SpinArrowButton* UpButton() const { return up_; }
  SpinArrowButton* DownButton() const { return down_; }
  SpinArrowButton* FocusedButton() const { return focused_; }
  // Moves the focus rectangle; only a spin button that takes the focus by
  // Tab has one.
  void SetFocusedButton(SpinArrowButton* button);
  bool Flat() const { return flat_; }
  void SetFlat(bool flat);
  // The halves' glyphs; an empty image brings back the default arrow with
  // one image.
  const QImage& UpGlyph() const { return up_->Glyph(); }
  void SetUpGlyph(const QImage& bitmap);
  int UpNumGlyphs() const { return up_->NumGlyphs(); }
  void SetUpNumGlyphs(int count) { up_->SetNumGlyphs(count); }
  const QImage& DownGlyph() const { return down_->Glyph(); }
  void SetDownGlyph(const QImage& bitmap);
  int DownNumGlyphs() const { return down_->NumGlyphs(); }
  void SetDownNumGlyphs(int count) { down_->SetNumGlyphs(count); }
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
