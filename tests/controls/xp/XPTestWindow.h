#pragma once
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPoint>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

#include "controls/extension/ExForm.h"
#include "platform/QtColors.h"

// Makes the window the active one. Test programs running alongside on the
// same screen may take the activation back for their own windows; asking
// again brings it back.
inline void Activate(QWidget* window) {
  for (int attempt = 0; attempt < 3 && !window->isActiveWindow(); ++attempt) {
    window->activateWindow();
    (void)QTest::qWaitForWindowActive(window, 2000);
  }
  EXPECT_TRUE(window->isActiveWindow());
}

// A 300 x 120 window with a line edit at the bottom to take the focus, for
// the XP-style controls' tests.
struct XPTestWindow {
  std::unique_ptr<TVcExForm> window = std::make_unique<TVcExForm>();
  QLineEdit* edit = new QLineEdit(window.get());

  // Out of the way of the windows other test programs show at the same
  // time on the same screen, near its top-left corner, and of the pointer
  // they move there.
  XPTestWindow() {
    window->move(800, 600);
    window->resize(300, 120);
    edit->setGeometry(0, 90, 100, 24);
  }

  // Shown and active, with Qt's pointer inside at (299, 119), away from the
  // controls. The tests' mouse events go through Qt's own delivery without
  // moving the screen's pointer; the first one only tells Qt where the
  // pointer is, enter and leave follow from the second.
  void Show() {
    window->show();
    Activate(window.get());
    QTest::mouseMove(Handle(), {298, 119});
    MoveAway();
    Settle();
  }
  static void Settle() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
  }
  QWindow* Handle() const { return window->windowHandle(); }
  QPoint At(const QWidget* widget, QPoint local) const { return widget->mapTo(window.get(), local); }

  void MoveTo(const QWidget* widget, QPoint local) const { QTest::mouseMove(Handle(), At(widget, local)); }
  void MoveAway() const { QTest::mouseMove(Handle(), {299, 119}); }
  void Press(const QWidget* widget, QPoint local) {
    QTest::mousePress(Handle(), Qt::LeftButton, {}, At(widget, local));
    held_ = true;
  }
  void Release(const QWidget* widget, QPoint local) {
    QTest::mouseRelease(Handle(), Qt::LeftButton, {}, At(widget, local));
    held_ = false;
  }

  // A button still held is let go, away from the controls: Qt and the test
  // library keep the mouse buttons' state from one window to the next.
  ~XPTestWindow() {
    if (held_) QTest::mouseRelease(Handle(), Qt::LeftButton, {}, {299, 119});
  }

 private:
  bool held_ = false;
};

// A control that counts the paints reaching it.
template <class Control>
class PaintCounting : public Control {
 public:
  using Control::Control;
  int paints = 0;

 protected:
  void paintEvent(QPaintEvent* e) override {
    ++paints;
    Control::paintEvent(e);
  }
};

// The first colour of each face gradient of the buttons and check boxes,
// which the face's top row shows.
inline constexpr TColor kIdleFace = RGB(255, 255, 255);
inline constexpr TColor kHotFace = RGB(255, 243, 206);
inline constexpr TColor kFocusedFace = RGB(206, 231, 255);
inline constexpr TColor kPressedFace = RGB(214, 207, 198);

// The colour of a pixel of the widget as it paints itself now.
inline TColor PixelOf(QWidget* widget, int x, int y) { return ToTColor(widget->grab().toImage().pixelColor(x, y)); }
