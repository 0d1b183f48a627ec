#pragma once
#include <QPoint>
#include <QString>

#include "gridview/popups/FlyoutControl.h"

// A hint over other windows: its text on the info colour in a thin frame,
// broken into lines no wider than asked.
class THintWindow : public TFlyoutControl {
  Q_OBJECT

 public:
  explicit THintWindow(QWidget* owner);

  // Shows the text with the window's top-left corner at the screen point.
  void ActivateHint(QPoint screenPoint, const QString& text, int maxWidth);
  const QString& Text() const { return text_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString text_;
};
