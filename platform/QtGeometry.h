#pragma once
#include <QPoint>
#include <QRect>

#include "platform/core/Geometry.h"

// Points and rectangles between the class library's (right and bottom
// exclusive) and Qt's.
inline QRect ToQRect(const TRect& r) { return QRect(r.Left, r.Top, r.Width(), r.Height()); }
inline TRect ToTRect(const QRect& r) { return Bounds(r.x(), r.y(), r.width(), r.height()); }
inline QPoint ToQPoint(const TPoint& p) { return QPoint(p.X, p.Y); }
inline TPoint ToTPoint(const QPoint& p) { return {p.x(), p.y()}; }
