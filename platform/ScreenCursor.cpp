/*
 * Maps cursor ids to QCursors, using built-in Qt shapes for four ids and a registry for the rest.
 * It also keeps Qt's override cursor in step with the current screen cursor id.
 */
#include "platform/ScreenCursor.h"

#include <QApplication>

#include <map>

namespace {

TCursor g_screenCursor = crDefault;

std::map<TCursor, QCursor>& Registered() {
  static std::map<TCursor, QCursor> cursors;
  return cursors;
}

}  // namespace

QCursor Cursors(TCursor id) {
  switch (id) {
    case crDefault:
      return QCursor(Qt::ArrowCursor);
    case crHourGlass:
      return QCursor(Qt::WaitCursor);
    case crHandPoint:
      return QCursor(Qt::PointingHandCursor);
    case crSizeNWSE:
      return QCursor(Qt::SizeFDiagCursor);
    default:
      break;
  }
  const auto found = Registered().find(id);
  return found != Registered().end() ? found->second : QCursor(Qt::ArrowCursor);
}

void RegisterCursor(TCursor id, const QCursor& cursor) {
  // Ids at or below crDefault are ignored.
  if (id > crDefault) Registered()[id] = cursor;
}

TCursor ScreenCursor() { return g_screenCursor; }

void SetScreenCursor(TCursor id) {
  if (id == g_screenCursor) return;
  if (id == crDefault) {
    // At most one override is pushed here: the first non-default id sets it, later ones replace
    // it, and crDefault pops it.
    QApplication::restoreOverrideCursor();
  } else if (g_screenCursor == crDefault) {
    QApplication::setOverrideCursor(Cursors(id));
  } else {
    QApplication::changeOverrideCursor(Cursors(id));
  }
  g_screenCursor = id;
}
