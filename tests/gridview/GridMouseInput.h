#pragma once
#include <QApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QWheelEvent>

#include <string>

#include "gridview/grid/CustomGridViewControl.h"
#include "platform/QtColors.h"

// The mouse and the screen as a user meets a grid: events arrive at its
// client (the viewport) as the window system delivers them.
namespace grid_input {

inline QPoint At(TPoint p) { return {p.X, p.Y}; }

// A point inside the cell, right of any short text, clear of its grid lines.
inline TPoint Inside(const TCustomGridViewControl& grid, int col, int row) {
  const TRect r = grid.CellRect(col, row);
  return {r.Right - 5, r.Top + 4};
}

inline void Mouse(TCustomGridViewControl& grid, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons,
                  Qt::KeyboardModifiers modifiers, TPoint p) {
  QWidget* client = grid.viewport();
  QMouseEvent event(type, At(p), client->mapToGlobal(At(p)), button, buttons, modifiers);
  QApplication::sendEvent(client, &event);
}

inline void Press(TCustomGridViewControl& grid, TPoint p, Qt::MouseButton button = Qt::LeftButton,
                  Qt::KeyboardModifiers modifiers = {}) {
  Mouse(grid, QEvent::MouseButtonPress, button, button, modifiers, p);
}
inline void Release(TCustomGridViewControl& grid, TPoint p, Qt::MouseButton button = Qt::LeftButton,
                    Qt::KeyboardModifiers modifiers = {}) {
  Mouse(grid, QEvent::MouseButtonRelease, button, Qt::NoButton, modifiers, p);
}
inline void MoveTo(TCustomGridViewControl& grid, TPoint p, Qt::MouseButtons buttons = Qt::NoButton) {
  Mouse(grid, QEvent::MouseMove, Qt::NoButton, buttons, {}, p);
}
inline void Click(TCustomGridViewControl& grid, TPoint p, Qt::MouseButton button = Qt::LeftButton,
                  Qt::KeyboardModifiers modifiers = {}) {
  Press(grid, p, button, modifiers);
  Release(grid, p, button, modifiers);
}
// As the window system sends it: press, release, double click, release.
inline void DoubleClick(TCustomGridViewControl& grid, TPoint p) {
  Click(grid, p);
  Mouse(grid, QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, {}, p);
  Release(grid, p);
}

inline void Wheel(TCustomGridViewControl& grid, int delta, Qt::KeyboardModifiers modifiers = {}) {
  QWidget* client = grid.viewport();
  const QPointF at(20, 40);
  QWheelEvent event(at, client->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(client, &event);
}

// The pixel the screen shows at a point of the grid's client.
inline TColor ScreenPixel(const TCustomGridViewControl& grid, TPoint p) {
  const QPoint global = grid.viewport()->mapToGlobal(At(p));
  return ToTColor(grid.screen()->grabWindow(0, global.x(), global.y(), 1, 1).toImage().pixelColor(0, 0));
}

// Whether the grid's client shows the registered cursor.
inline bool Shows(const TCustomGridViewControl& grid, TCursor id) {
  const QCursor shown = grid.viewport()->cursor();
  const QCursor expected = Cursors(id);
  return shown.shape() == expected.shape() && shown.pixmap().toImage() == expected.pixmap().toImage();
}

// The selected rows, "2 3 4".
inline std::string SelectedRows(const TCustomGridViewControl& grid) {
  std::string rows;
  for (int r = 0; r < grid.RowCount(); ++r) {
    if (grid.RowSelected(r)) rows += (rows.empty() ? "" : " ") + std::to_string(r);
  }
  return rows;
}

}  // namespace grid_input
