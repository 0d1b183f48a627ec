/*
 * Sizes a hint window to fit its word-wrapped text, then paints it in the info colours with a
 * frame.
 */
#include "gridview/popups/HintWindow.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

#include "platform/QtColors.h"

namespace {

// A one-pixel frame and two pixels of room around the text.
constexpr int kBorder = 3;

constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

}  // namespace

THintWindow::THintWindow(QWidget* owner) : TFlyoutControl(owner) {}

void THintWindow::ActivateHint(QPoint screenPoint, const QString& text, int maxWidth) {
  text_ = text;
  // Width left for the text after both borders, at least 1. Example: maxWidth 100 gives 94.
  const int textWidth = std::max(maxWidth - 2 * kBorder, 1);
  // A height of 0 with word wrap lets the measured rectangle grow to as many lines as the text
  // needs.
  const QRect extent = QFontMetrics(font()).boundingRect(QRect(0, 0, textWidth, 0), kTextFlags, text);
  setGeometry(screenPoint.x(), screenPoint.y(), extent.width() + 2 * kBorder, extent.height() + 2 * kBorder);
  update();
  show();
}

void THintWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), ToQColor(clInfoBk));
  painter.setPen(ToQColor(clWindowFrame));
  // The rectangle is shrunk by one pixel, because a one-pixel outline of the full rect would fall
  // past the right and bottom edges.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  painter.setPen(ToQColor(clInfoText));
  painter.drawText(rect().adjusted(kBorder, kBorder, -kBorder, -kBorder), kTextFlags, text_);
}
