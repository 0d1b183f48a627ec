#pragma once
#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QScreen>
#include <QWidget>

#include <memory>
#include <vector>

#include "controls/buttons/RepeatTimer.h"
#include "platform/QtColors.h"
#include "platform/ThemeServices.h"

// What the tests of the buttons, the colour controls and the label probe
// and do.

inline TColor Pixel(const QImage& image, int x, int y) { return ToTColor(QColor(image.pixel(x, y))); }

// The widget painted on its own over white, without the background Qt
// would put under it.
inline QImage Render(QWidget& widget) {
  QImage image(widget.size(), QImage::Format_RGB32);
  image.fill(Qt::white);
  widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  return image;
}

// The widget as the screen shows it.
inline QImage Screenshot(QWidget& widget) {
  QApplication::processEvents();
  const QPoint at = widget.mapTo(widget.window(), QPoint(0, 0));
  return widget.screen()
      ->grabWindow(widget.window()->winId(), at.x(), at.y(), widget.width(), widget.height())
      .toImage();
}

// The mouse entering the control, as the window system reports it.
inline void Hover(QWidget& widget) {
  QEnterEvent enter(QPointF(3, 3), QPointF(3, 3), QPointF(3, 3));
  QApplication::sendEvent(&widget, &enter);
}

// The classic drawing for the length of a test.
class ClassicLook {
 public:
  ClassicLook() { ThemeServices::SetThemesEnabled(false); }
  ~ClassicLook() { ThemeServices::SetThemesEnabled(true); }
  ClassicLook(const ClassicLook&) = delete;
  ClassicLook& operator=(const ClassicLook&) = delete;
};

// Repeat timers the test ticks by hand; every timer made is listed.
class ManualRepeatTimers {
 public:
  struct Timer : RepeatTimer {
    void Start(int milliseconds) override {
      active = true;
      interval = milliseconds;
    }
    void SetInterval(int milliseconds) override { interval = milliseconds; }
    void Stop() override { active = false; }
    void Tick() {
      if (active && OnTick) OnTick();
    }
    bool active = false;
    int interval = 0;
  };

  ManualRepeatTimers() {
    SetRepeatTimerFactory([this] {
      auto timer = std::make_unique<Timer>();
      made.push_back(timer.get());
      return timer;
    });
  }
  ~ManualRepeatTimers() { SetRepeatTimerFactory(nullptr); }
  ManualRepeatTimers(const ManualRepeatTimers&) = delete;
  ManualRepeatTimers& operator=(const ManualRepeatTimers&) = delete;

  std::vector<Timer*> made;
};

// A glyph strip of `count` 16 x 16 images side by side, each filled with
// its colour except for its bottom row, which is the transparent magenta
// (the bottom-left pixel names the transparent colour).
inline QImage GlyphStrip(std::initializer_list<TColor> colors) {
  QImage strip(16 * static_cast<int>(colors.size()), 16, QImage::Format_RGB32);
  int x = 0;
  for (TColor color : colors) {
    for (int y = 0; y < 16; ++y) {
      for (int dx = 0; dx < 16; ++dx) strip.setPixel(x + dx, y, ToQColor(y == 15 ? clFuchsia : color).rgb());
    }
    x += 16;
  }
  return strip;
}
