/*
 * Implements the XP button. BuildGradients makes the four gradient pictures from the button's size
 * at construction and on each resize. paintEvent then stacks the background, the ring for the
 * default or focused look, the face, the rounded frame, and the glyph and caption. Each setter
 * returns early when the value is unchanged and otherwise repaints. Enter and Escape reach
 * DialogKey through the window's key router, installed when the button becomes visible. A tied
 * action can supply the image list and index shown in place of the glyph.
 */
#include "controls/xp/XPButton.h"

#include <QPainter>

#include <algorithm>

#include "controls/xp/XPButtonActionLink.h"
#include "controls/xp/XPDrawing.h"
#include "platform/KeyRouter.h"

namespace {

constexpr int kGradientSteps = 64;
constexpr TColor kFrameColor = RGB(0, 56, 115);
constexpr TColor kDisabledColor = RGB(206, 199, 189);
constexpr TColor kSmoothEdgeColor = RGB(123, 158, 173);

// The outline of a rectangle with corners rounded by a 5-pixel ellipse:
// the straight edges stop two pixels short of each corner, and one pixel on
// the diagonal joins them.
void DrawRoundFrame(Canvas& canvas, int w, int h, TColor color) {
  // For a 73 by 21 button the top edge covers columns 2 to 70. The four corner pixels at (1,1),
  // (71,1), (1,19) and (71,19) close the gaps.
  canvas.FillRect({2, 0, w - 2, 1}, color);
  canvas.FillRect({2, h - 1, w - 2, h}, color);
  canvas.FillRect({0, 2, 1, h - 2}, color);
  canvas.FillRect({w - 1, 2, w, h - 2}, color);
  for (const TPoint corner : {TPoint{1, 1}, TPoint{w - 2, 1}, TPoint{1, h - 2}, TPoint{w - 2, h - 2}}) {
    canvas.SetPixel(corner.X, corner.Y, color);
  }
}

}  // namespace

TVcXPCustomButton::TVcXPCustomButton(QWidget* parent)
    : TVcXPCustomStyleControl(parent), TActionClient(static_cast<Control&>(*this)) {
  // The size is set before BuildGradients, because the gradients are built from width and height.
  resize(73, 21);
  SetTabStop(true);
  BuildGradients();
}

void TVcXPCustomButton::SetAutoGray(bool autoGray) {
  if (autoGray_ == autoGray) return;
  autoGray_ = autoGray;
  Redraw();
}

void TVcXPCustomButton::SetDefault(bool isDefault) {
  if (default_ == isDefault) return;
  default_ = isDefault;
  // Every control of the window learns where the focus is, so that a
  // default button that is not focused shows its role.
  BroadcastFocusChanged(window(), window()->focusWidget());
}

void TVcXPCustomButton::SetGlyph(const QImage& glyph) {
  // copy() keeps a deep copy of the caller's image. The cut-out uses the mask of the glyph's
  // transparent colour and is made once here.
  glyph_ = glyph.copy();
  glyphCutOut_ = glyph_.isNull() ? QImage() : CutOut(glyph_, MaskOf(glyph_, TransparentColorOf(glyph_)));
  Redraw();
}

void TVcXPCustomButton::SetImageIndex(int index) {
  if (imageIndex_ == index) return;
  imageIndex_ = index;
  Redraw();
}

void TVcXPCustomButton::SetLayout(TVcXPLayout layout) {
  if (layout_ == layout) return;
  layout_ = layout;
  Redraw();
}

void TVcXPCustomButton::SetShowAccelChar(bool show) {
  if (showAccelChar_ == show) return;
  showAccelChar_ = show;
  Redraw();
}

void TVcXPCustomButton::SetShowFocusRect(bool show) {
  if (showFocusRect_ == show) return;
  showFocusRect_ = show;
  Redraw();
}

void TVcXPCustomButton::SetSmoothEdges(bool smooth) {
  if (smoothEdges_ == smooth) return;
  smoothEdges_ = smooth;
  Redraw();
}

void TVcXPCustomButton::SetSpacing(std::uint8_t spacing) {
  if (spacing_ == spacing) return;
  spacing_ = spacing;
  Redraw();
}

void TVcXPCustomButton::SetWordWrap(bool wrap) {
  if (wordWrap_ == wrap) return;
  wordWrap_ = wrap;
  Redraw();
}

std::unique_ptr<TActionLink> TVcXPCustomButton::CreateActionLink() {
  return std::make_unique<TVcXPCustomButtonActionLink>(*this);
}

void TVcXPCustomButton::ActionChange(TAction& action, bool checkDefaults) {
  ControlActionChange(*this, OnClick, action, checkDefaults);
  // With checkDefaults, the action's index is taken only while the button has none of its own
  // (-1); without it, the action's index always replaces the button's.
  if (!checkDefaults || imageIndex_ == -1) SetImageIndex(action.ImageIndex());
  // Linking the action's image list makes changes to that list call Redraw through actionImages_.
  actionImages_.SetImages(action.Images());
  Redraw();
}

bool TVcXPCustomButton::IsSpecialDrawState(bool ignoreDefault) const {
  return ::IsSpecialDrawState(DrawState(), ignoreDefault, default_, CanFocus(), IsSibling());
}

void TVcXPCustomButton::DoResized() {
  BuildGradients();
  TVcXPCustomStyleControl::DoResized();
}

void TVcXPCustomButton::BuildGradients() {
  const int w = width();
  const int h = height();
  // In the special state the face sits inside a ring and is 4 pixels smaller each way. For
  // example, 73 by 21 gives a 67 by 15 face, against 71 by 19 otherwise. The Default role is
  // ignored here.
  const int k = IsSpecialDrawState(true) ? 6 : 2;
  XPGradientFill(w - k, h - k, 0xFFFFFF, 0xE7EBEF, kGradientSteps, xgsTopToBottom, true, background_);
  XPGradientFill(w - 2, h - 2, 0xC6CFD6, 0xEBF3F7, kGradientSteps, xgsTopToBottom, true, clicked_);
  XPGradientFill(w - 2, h - 2, 0xFFE7CE, 0xEF846D, kGradientSteps, xgsTopToBottom, true, focused_);
  XPGradientFill(w - 2, h - 2, 0xCEF3FF, 0x0096E7, kGradientSteps, xgsTopToBottom, true, highlighted_);
}

// Enter and Escape come through the window's key router.
void TVcXPCustomButton::ShowingChanged() {
  TVcXPCustomStyleControl::ShowingChanged();
  if (isVisible()) KeyRouter::Install(window());
}

bool TVcXPCustomButton::DialogKey(int key, TShiftState shift) {
  // A button that cannot take the focus handles no dialog keys at all.
  if (!CanFocus()) return false;
  // Whether another XP button holds the focus is asked now: the focus may
  // have moved while the window was inactive, which tells no control.
  const QWidget* focus = window()->focusWidget();
  const bool focused = focus == this;
  const bool sibling = !focused && dynamic_cast<const TVcXPCustomButton*>(focus) != nullptr;
  // Enter clicks the focused button, or the Default button while no other XP button has the focus.
  // For example, with the focus in a text field, the default button takes Enter.
  const bool enter = key == VK_RETURN && (focused || (default_ && !sibling));
  // Escape clicks a Cancel button only when no Shift, Ctrl or Alt is held.
  const bool escape = key == VK_ESCAPE && cancel_ && !(shift & (ssShift | ssCtrl | ssAlt));
  if (!enter && !escape) return TVcXPCustomStyleControl::DialogKey(key, shift);
  Click();
  return true;
}

QImage TVcXPCustomButton::GlyphPicture() const {
  const ImageList* images = Action() ? Action()->Images() : nullptr;
  // The action's image is used only when its list holds imageIndex_; otherwise the stored glyph
  // cut-out is returned, which is null when no glyph was set.
  if (images && imageIndex_ >= 0 && imageIndex_ < images->Count()) {
    return CutOut(images->Image(imageIndex_), images->Mask(imageIndex_));
  }
  return glyphCutOut_;
}

void TVcXPCustomButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  Canvas canvas(painter);
  const int w = width();
  const int h = height();
  const bool enabled = isEnabled();
  const TXPDrawState state = DrawState();
  const bool hot = state & dsHighlighted;
  // The pressed look also needs the pointer over the button, so dragging off while the button is
  // held shows the unpressed face.
  const bool pressed = hot && (state & dsClicked);
  const bool special = IsSpecialDrawState(false);

  canvas.FillRect({0, 0, w, h}, Color());
  // The ring is the highlighted gradient when hot and the focused gradient otherwise, drawn at
  // (1,1) beneath the face.
  if (special) canvas.Draw(1, 1, hot ? highlighted_ : focused_);
  if (pressed) {
    canvas.Draw(1, 1, clicked_);
  } else {
    // The face inside the coloured ring; never more of the picture than it has.
    const int s = special ? 1 : 0;
    // With s = 1 the face starts at (3,3) and is at most w - 6 wide, for example 67 on a 73-pixel
    // button, which leaves the ring showing. The state may have changed since the last resize, so
    // the face is cut to what is needed, and std::max keeps tiny buttons from negative sizes.
    const int faceWidth = std::min(background_.width(), std::max(0, w - 6 * s));
    const int faceHeight = std::min(background_.height(), std::max(0, h - 6 * s));
    canvas.Draw(2 * s + 1, 2 * s + 1, background_.copy(0, 0, faceWidth, faceHeight));
  }
  DrawRoundFrame(canvas, w, h, enabled ? kFrameColor : kDisabledColor);
  if (smoothEdges_) {
    canvas.Pen.Color = enabled ? kSmoothEdgeColor : kDisabledColor;
    // Short diagonal strokes across the four corners soften the rounded frame.
    XPDrawLine(canvas, 0, 1, 2, 0);
    XPDrawLine(canvas, w - 2, 0, w, 2);
    XPDrawLine(canvas, 0, h - 2, 2, h);
    XPDrawLine(canvas, w - 3, h, w, h - 3);
  }

  const unsigned flags = DT_END_ELLIPSIS | (wordWrap_ ? DT_WORDBREAK : 0u);
  const TFont font(this->font());
  QImage glyph = GlyphPicture();
  if (autoGray_ && !enabled) XPGrayBitmap(glyph);
  // PlaceButtonContent measures the caption through the callback, where DT_CALCRECT only sizes the
  // rectangle. It then places the glyph and text by layout, spacing and the pressed state.
  const TXPButtonPlacement placement = PlaceButtonContent(
      w, h, glyph.width(), glyph.height(), layout_, spacing_, pressed, [&](const TRect& bounds, bool alignRight) {
        TRect measured = bounds;
        XPDrawCaption(this, canvas, Caption(), font, enabled, showAccelChar_, measured,
                      flags | DT_CALCRECT | (alignRight ? DT_RIGHT : 0u));
        return measured;
      });
  if (!glyph.isNull()) canvas.Draw(placement.GlyphAt.X, placement.GlyphAt.Y, glyph);
  // The focus rectangle sits 3 pixels inside the button on every side.
  if ((state & dsFocused) && showFocusRect_) canvas.DrawFocusRect({3, 3, w - 3, h - 3});
  // A clear brush lets the caption be drawn without painting over the gradient face.
  canvas.Brush.Style = bsClear;
  TRect textRect = placement.TextRect;
  XPDrawCaption(this, canvas, Caption(), font, enabled, showAccelChar_, textRect,
                flags | (placement.AlignRight ? DT_RIGHT : 0u));
}
