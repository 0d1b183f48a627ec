#pragma once
#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QMimeData>
#include <QWidget>

#include "platform/QtColors.h"

// What the flat controls' tests probe and do.

inline TColor Pixel(const QImage& image, int x, int y) { return ToTColor(QColor(image.pixel(x, y))); }

// The mouse entering or leaving the control, as the window system reports it.
inline void Hover(QWidget& widget, bool inside) {
  if (inside) {
    QEnterEvent enter(QPointF(3, 3), QPointF(3, 3), QPointF(3, 3));
    QApplication::sendEvent(&widget, &enter);
  } else {
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&widget, &leave);
  }
}

// Text dragged from elsewhere and dropped on the control's left end.
inline void Drop(QWidget& widget, const QString& text) {
  QMimeData data;
  data.setText(text);
  QDragEnterEvent enter(QPoint(3, 3), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&widget, &enter);
  QDropEvent drop(QPointF(3, 3), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&widget, &drop);
}
