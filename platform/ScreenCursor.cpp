#include "platform/ScreenCursor.h"

#include <QApplication>

namespace {
CursorKind g_cursor = CursorKind::Default;
}

CursorKind ScreenCursor() { return g_cursor; }

void SetScreenCursor(CursorKind kind) {
  if (kind == g_cursor) return;
  if (g_cursor != CursorKind::Default) QApplication::restoreOverrideCursor();
  if (kind == CursorKind::HourGlass) QApplication::setOverrideCursor(Qt::WaitCursor);
  g_cursor = kind;
}
