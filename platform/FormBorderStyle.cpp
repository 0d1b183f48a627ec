/*
 * Maps a TFormBorderStyle onto Qt window-type flags and size limits for a widget.
 */
#include "platform/FormBorderStyle.h"

namespace {

Qt::WindowFlags WindowKind(TFormBorderStyle style) {
  switch (style) {
    case bsNone: return Qt::Window | Qt::FramelessWindowHint;
    case bsSingle:
    case bsSizeable: return Qt::Window;
    case bsDialog: return Qt::Dialog;
    case bsToolWindow:
    case bsSizeToolWin: return Qt::Tool;
  }
  // Reached only for a value outside the enum, which then gets a dialog frame.
  return Qt::Dialog;
}

bool Sizeable(TFormBorderStyle style) { return style == bsSizeable || style == bsSizeToolWin; }

}  // namespace

void SetFormBorderStyle(QWidget& form, TFormBorderStyle style) {
  // Only the old window type and the frameless hint are cleared, so other hints such as caption
  // buttons survive a change of style.
  Qt::WindowFlags hints = form.windowFlags() & ~(Qt::WindowType_Mask | Qt::FramelessWindowHint);
  // A dialog is neither minimised nor maximised apart from its owner.
  if (style == bsDialog) hints &= ~Qt::WindowMinMaxButtonsHint;
  form.setWindowFlags(hints | WindowKind(style));
  if (Sizeable(style)) {
    // Clears the limits that an earlier fixed style set through setFixedSize.
    form.setMinimumSize(0, 0);
    form.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  } else {
    form.setFixedSize(form.size());
  }
}
