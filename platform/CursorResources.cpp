#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>
#include <map>
#include <string>

#include "platform/ScreenCursor.h"

// The pictures of the program's own cursors: black shapes with a white
// outline on a 32 x 32 transparent field, so they show on any background.

namespace {

constexpr int kSize = 32;

QPainterPath Triangle(QPointF a, QPointF b, QPointF c) {
  QPainterPath path(a);
  path.lineTo(b);
  path.lineTo(c);
  path.closeSubpath();
  return path;
}

QPainterPath Bar(qreal x, qreal y, qreal width, qreal height) {
  QPainterPath path;
  path.addRect(x, y, width, height);
  return path;
}

QPainterPath Dot(QPointF centre, qreal radius) {
  QPainterPath path;
  path.addEllipse(centre, radius, radius);
  return path;
}

QCursor Picture(const QPainterPath& shape, int hotX, int hotY) {
  QPixmap pixmap(kSize, kSize);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.strokePath(shape, QPen(Qt::white, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.fillPath(shape, Qt::black);
  painter.end();
  return QCursor(pixmap, hotX, hotY);
}

// Two bars between a left and a right arrow.
QCursor HorizontalSplit() {
  QPainterPath shape;
  shape.addPath(Bar(14, 4, 1, 24));
  shape.addPath(Bar(17, 4, 1, 24));
  shape.addPath(Bar(6, 15, 20, 2));
  shape.addPath(Triangle({2, 16}, {8, 10}, {8, 22}));
  shape.addPath(Triangle({30, 16}, {24, 10}, {24, 22}));
  return Picture(shape, 16, 16);
}

// A ring with a slash: nothing can be dropped here.
QCursor NoDrop() {
  QPainterPath ring;
  ring.addEllipse(QPointF(16, 16), 10, 10);
  ring.addEllipse(QPointF(16, 16), 7, 7);
  QPainterPath slash;
  slash.moveTo(9, 11);
  slash.lineTo(11, 9);
  slash.lineTo(23, 21);
  slash.lineTo(21, 23);
  slash.closeSubpath();
  return Picture(ring.united(slash), 16, 16);
}

// The centre dot of middle-button scrolling with arrows for the directions
// it scrolls in.
QCursor Roll(bool up, bool down) {
  QPainterPath shape = Dot({16, 16}, 2.5);
  if (up) shape.addPath(Triangle({16, 3}, {10, 10}, {22, 10}));
  if (down) shape.addPath(Triangle({16, 29}, {10, 22}, {22, 22}));
  return Picture(shape, 16, 16);
}

// A solid arrow pointing right at its hot spot.
QCursor IndicatorSelect() {
  QPainterPath shape = Triangle({20, 16}, {12, 8}, {12, 24});
  shape.addPath(Bar(4, 14, 8, 4));
  return Picture(shape, 20, 16);
}

// The usual pointer, mirrored so that it points up to the right.
QCursor ReversedArrow() {
  QPainterPath shape;
  shape.moveTo(20, 2);
  shape.lineTo(20, 19);
  shape.lineTo(16, 15);
  shape.lineTo(13, 22);
  shape.lineTo(11, 21);
  shape.lineTo(14, 14);
  shape.lineTo(8, 14);
  shape.closeSubpath();
  return Picture(shape, 20, 2);
}

QCursor Drawn(std::string_view name) {
  if (name == "HORZSPLIT") return HorizontalSplit();
  if (name == "COLUMNNODRAG") return NoDrop();
  if (name == "ROLL") return Roll(true, true);
  if (name == "ROLLUP") return Roll(true, false);
  if (name == "ROLLDOWN") return Roll(false, true);
  if (name == "INDICATORSELECT") return IndicatorSelect();
  if (name == "REVERSEDARROW") return ReversedArrow();
  return QCursor(Qt::ArrowCursor);
}

}  // namespace

QCursor LoadCursorResource(std::string_view name) {
  // Every grid asks for its cursors when it is made; the pictures never
  // change, so each is drawn once.
  // Dropped with the application, which nothing of Qt's may outlive.
  static std::map<std::string, QCursor, std::less<>> drawn;
  auto at = drawn.find(name);
  if (at == drawn.end()) {
    if (drawn.empty()) qAddPostRoutine([] { drawn.clear(); });
    at = drawn.emplace(std::string(name), Drawn(name)).first;
  }
  return at->second;
}
