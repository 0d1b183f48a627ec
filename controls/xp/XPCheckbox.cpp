/*
 * Draws and toggles the XP check box. Three face gradients are built at construction and on
 * resize. paintEvent fills the background and draws the border lines and the focus rectangle.
 * DrawCheckSymbol then paints the box, face and mark over them, and the caption goes last into the
 * geometry's caption rectangle. The theme and draw state pick the face: WindowsXP uses the
 * gradients, while OfficeXP uses a flat fill only while hot.
 */
#include "controls/xp/XPCheckbox.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int kGradientSteps = 16;

}  // namespace

TVcXPCustomCheckControl::TVcXPCustomCheckControl(QWidget* parent) : TVcXPCustomStyleControl(parent) {
  resize(161, 17);
  SetTabStop(true);
  // With the default CheckSize of 13, each gradient is 11 x 11, the face inside the box's
  // one-pixel outline.
  BuildGradients();
}

void TVcXPCustomCheckControl::SetBoundLines(TVcXPBoundLines lines) {
  if (boundLines_ == lines) return;
  boundLines_ = lines;
  Redraw();
}

void TVcXPCustomCheckControl::SetChecked(bool checked) {
  if (checked_ == checked) return;
  checked_ = checked;
  Redraw();
}

void TVcXPCustomCheckControl::SetSpacing(std::uint8_t spacing) {
  if (spacing_ == spacing) return;
  spacing_ = spacing;
  Redraw();
}

void TVcXPCustomCheckControl::Click() {
  // Checked flips before the base click, so OnClick and the modal result already see the new
  // state.
  SetChecked(!checked_);
  TVcXPCustomStyleControl::Click();
}

void TVcXPCustomCheckControl::DoResized() {
  // Rebuilt on every resize. With the default redraw set, which leaves out rsResized, the base
  // call repaints nothing.
  BuildGradients();
  TVcXPCustomStyleControl::DoResized();
}

void TVcXPCustomCheckControl::BuildGradients() {
  const int side = checkSize_ - 2;
  XPGradientFill(side, side, 0xFFFFFF, 0xE7EBEF, kGradientSteps, xgsTopToBottom, false, background_);
  XPGradientFill(side, side, 0xC6CFD6, 0xEBF3F7, kGradientSteps, xgsTopToBottom, true, clicked_);
  XPGradientFill(side, side, 0xCEF3FF, 0x0096E7, kGradientSteps, xgsTopToBottom, true, highlighted_);
}

void TVcXPCustomCheckControl::DrawCheckSymbol(Canvas& canvas) {
  const TXPCheckBoxGeometry geometry = CheckBoxGeometry(width(), height(), checkSize_, spacing_, isRightToLeft());
  const TVcXPTheme theme = Style().GetTheme();
  const TXPDrawState state = DrawState();
  const bool hot = state & dsHighlighted;
  // Pressed also needs the pointer over the control, so dragging off with the button held shows
  // the plain face.
  const bool pressed = hot && (state & dsClicked);

  canvas.Pen.Color = theme == OfficeXP && hot ? RGB(0, 51, 102) : RGB(24, 81, 132);
  canvas.Pen.Style = psSolid;
  canvas.Brush.Style = bsClear;
  canvas.Rectangle(geometry.Box);
  const TPoint face = geometry.FaceAt;
  if (theme == WindowsXP) {
    if (pressed) {
      canvas.Draw(face.X, face.Y, clicked_);
    } else if (hot) {
      canvas.Draw(face.X, face.Y, highlighted_);
      // A hot WindowsXP face keeps a one-pixel ring of the highlight. With CheckSize 13, the 11 x
      // 11 highlight is overlaid at offset 1 by a 9 x 9 corner of the background.
      const int inner = std::max(0, checkSize_ - 4);
      canvas.Draw(face.X + 1, face.Y + 1, background_.copy(0, 0, inner, inner));
    } else {
      canvas.Draw(face.X, face.Y, background_);
    }
  } else if (hot) {
    canvas.FillRect(Bounds(face.X, face.Y, checkSize_ - 2, checkSize_ - 2),
                    pressed ? RGB(153, 153, 204) : RGB(181, 190, 214));
  }
  // An unchecked box stops here. The mark is black, recoloured green on WindowsXP and white on a
  // pressed OfficeXP face.
  if (!checked_) return;
  QImage mark = XPCheckMarkBitmap();
  if (theme == WindowsXP) XPTintBlack(mark, RGB(33, 166, 33));
  if (theme == OfficeXP && pressed) XPTintBlack(mark, clWhite);
  canvas.Draw(geometry.MarkAt.X, geometry.MarkAt.Y, mark);
}

void TVcXPCustomCheckControl::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  Canvas canvas(painter);
  const TRect client{0, 0, width(), height()};
  canvas.FillRect(client, Color());
  if (boundLines_ != 0) {
    XPBorderLines(canvas, boundLines_, Style().GetTheme() == WindowsXP ? RGB(0, 56, 115) : RGB(255, 251, 247), client);
  }
  // The focus rectangle spans the whole control, caption included.
  if (DrawState() & dsFocused) canvas.DrawFocusRect(client);
  DrawCheckSymbol(canvas);
  canvas.Brush.Style = bsClear;
  const TXPCheckBoxGeometry geometry = CheckBoxGeometry(width(), height(), checkSize_, spacing_, isRightToLeft());
  XPPlaceCaption(this, canvas, Caption(), TFont(font()), isEnabled(), true, isRightToLeft() ? xcaRight : xcaLeft, false,
                 geometry.CaptionRect);
}
