/*
 * Sets up a frameless tool-tip window that is shown without activation, takes no focus and skips
 * background clearing.
 */
#include "gridview/popups/FlyoutControl.h"

TFlyoutControl::TFlyoutControl(QWidget* owner)
    : QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
}
