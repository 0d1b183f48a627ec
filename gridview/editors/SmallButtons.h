#pragma once
#include <QWidget>

#include <functional>

#include "platform/Canvas.h"

// A small push button inside an editor or a popup. It keeps a pressed and a
// hot state and tells its owner of a press and of the click that ends it
// (a release while pressed); the kinds below paint it. It never takes the
// focus.
class TSmallButton : public QWidget {
 public:
  using Notify = std::function<void(TSmallButton& sender)>;

  explicit TSmallButton(QWidget* parent = nullptr);

  // Setting it always repaints.
  bool Pressed() const { return pressed_; }
  void SetPressed(bool pressed);
  // Set while the mouse is over the button; repaints when it changes.
  bool Hot() const { return hot_; }
  void SetHot(bool hot);

  Notify OnPress;
  Notify OnClick;

 protected:
  // The theme's state for the look: 3 pressed, 2 hot, 1 normal.
  int ThemeState() const;
  virtual void Paint(Canvas& canvas, const TRect& client) = 0;

  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool pressed_ = false;
  bool hot_ = false;
};

// The button of an editor that runs something: a plain push button face, 21
// pixels wide.
class TExecuteButton : public TSmallButton {
 public:
  static constexpr int kWidth = 21;
  explicit TExecuteButton(QWidget* parent = nullptr);

 protected:
  void Paint(Canvas& canvas, const TRect& client) override;
};

// The arrow button of a drop-down editor, 16 pixels wide.
class TDropDownButton : public TSmallButton {
 public:
  static constexpr int kWidth = 16;
  explicit TDropDownButton(QWidget* parent = nullptr);

 protected:
  void Paint(Canvas& canvas, const TRect& client) override;
};
