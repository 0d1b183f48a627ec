/*
 * Implements a speed button: a graphic control that paints a framed face with glyph and caption,
 * and tracks its state (up, down, exclusive, disabled) through mouse events. A press goes
 * LeftButtonDown, then mouseMoveEvent while held, then LeftButtonUp. dragging_ marks the held
 * press, and a release inside clicks. Buttons with the same nonzero group index under one parent
 * act as a set: pressing one releases the rest. Held buttons can repeat their click through a
 * RepeatTimer, and one with a menu opens it on press. Handlers guard with QPointer because
 * callbacks may delete the button.
 */
#include "controls/buttons/SpeedButton.h"

#include <QCursor>
#include <QMouseEvent>
#include <QWindow>

#include <algorithm>

#include "controls/buttons/SpeedButtonActionLinks.h"
#include "controls/core/buttons/ButtonFrameColors.h"
#include "controls/menus/PaintedMenus.h"
#include "platform/DialogKeys.h"
#include "platform/Edges.h"
#include "platform/ModalResult.h"
#include "platform/QtColors.h"
#include "platform/QtGeometry.h"
#include "platform/ThemeServices.h"
#include "platform/core/SystemMetrics.h"

namespace {

TPoint PointOf(const QMouseEvent& event) { return ToTPoint(event.position().toPoint()); }

}  // namespace

// Pressed swaps the light and dark sides so the face looks sunk. New style means bsNew, or
// bsAutoDetect with NewStyleControls on. Flat gets one frame, new style two with clWindowFrame on
// the shadow side, and old style a black outline plus an inner frame or, pressed, a shadow line
// along top and left. The last line shrinks rect a pixel on each side so the caller can draw
// inside it.
void DrawButtonFrame(Canvas& canvas, TRect& rect, bool pressed, TColor face, TButtonStyle style, bool flat) {
  const ButtonFrameColors colors = FrameColorsOfFace(ColorToRGB(face));
  const TColor topLeft = pressed ? colors.Dark : colors.Light;
  const TColor bottomRight = pressed ? colors.Light : colors.Dark;
  const bool newStyle = style == bsNew || (style == bsAutoDetect && NewStyleControls);
  if (flat) {
    Frame3D(canvas, rect, topLeft, bottomRight, 1);
  } else if (newStyle) {
    Frame3D(canvas, rect, pressed ? clWindowFrame : colors.Light, pressed ? colors.Light : clWindowFrame, 1);
    Frame3D(canvas, rect, pressed ? colors.Dark : face, pressed ? face : colors.Dark, 1);
  } else {
    Frame3D(canvas, rect, clWindowFrame, clWindowFrame, 1);
    if (pressed) {
      canvas.FillRect(Rect(rect.Left, rect.Top, rect.Right, rect.Top + 1), clBtnShadow);
      canvas.FillRect(Rect(rect.Left, rect.Top, rect.Left + 1, rect.Bottom), clBtnShadow);
    } else {
      Frame3D(canvas, rect, topLeft, bottomRight, 1);
    }
  }
  rect = InflateRect(rect, -1, -1);
}

// A new button is 25 by 25 with a clBtnFace face and hints shown. Any glyph change repaints, and
// the hot-track font starts as a copy of the font.
TVcCustomSpeedButton::TVcCustomSpeedButton(QWidget* parent)
    : TVcGraphicControl(parent), TActionClient(static_cast<Control&>(*this)) {
  SetColor(clBtnFace);
  SetHintColor(clInfoBk);
  SetShowHint(true);
  setGeometry(0, 0, 25, 25);
  glyph_.SetGrayNewStyle(true);
  glyph_.OnChange = [this] { update(); };
  hotTrackFont_ = Font();
}

void TVcCustomSpeedButton::SetAlignment(TAlignment alignment) {
  if (alignment == glyph_.Alignment) return;
  glyph_.Alignment = alignment;
  update();
}

// Turning the timer off stops a repeat under way; turning it on starts nothing until the next
// press.
void TVcCustomSpeedButton::SetAllowTimer(bool allow) {
  allowTimer_ = allow;
  if (!allow && repeatTimer_) repeatTimer_->Stop();
}

// Group 0 means ungrouped, and an ungrouped button cannot stay down, so moving to it releases the
// button.
void TVcCustomSpeedButton::SetGroupIndex(int group) {
  groupIndex_ = group;
  if (group != 0 || !down_) return;
  down_ = false;
  state_ = bsUp;
  update();
}

// An ungrouped button never stays down, and a down button refuses to come up while allowAllUp_ is
// false. Pressing tells every speed-button sibling under the same parent. Example: A and B in
// group 1 with A down; B's SetDown(true) calls A's ButtonPressed(1, B) and A comes up.
void TVcCustomSpeedButton::SetDown(bool down) {
  if (groupIndex_ == 0) down = false;
  if (down == down_) return;
  if (down_ && !allowAllUp_) return;
  down_ = down;
  state_ = down ? bsExclusive : bsUp;
  update();
  if (!down || !parentWidget()) return;
  for (QObject* child : parentWidget()->children()) {
    if (auto* sibling = dynamic_cast<TVcCustomSpeedButton*>(child)) sibling->ButtonPressed(groupIndex_, *this);
  }
}

// Releasing here skips the allowAllUp_ check. Copying the sender's allowAllUp_ makes the whole
// group agree.
void TVcCustomSpeedButton::ButtonPressed(int group, const TVcCustomSpeedButton& sender) {
  if (&sender == this || group != groupIndex_) return;
  if (down_) {
    down_ = false;
    state_ = bsUp;
    update();
  }
  allowAllUp_ = sender.allowAllUp_;
}

void TVcCustomSpeedButton::SetDropDownMenu(QMenu* menu) {
  if (menu == dropDownMenu_) return;
  dropDownMenu_ = menu;
  update();
}

void TVcCustomSpeedButton::SetFlat(bool flat) {
  if (flat == flat_) return;
  flat_ = flat;
  update();
}

void TVcCustomSpeedButton::SetGrayedInactive(bool grayed) {
  if (grayed == grayedInactive_) return;
  grayedInactive_ = grayed;
  update();
}

void TVcCustomSpeedButton::SetGrayNewStyle(bool grayNewStyle) {
  glyph_.SetGrayNewStyle(grayNewStyle);
  update();
}

void TVcCustomSpeedButton::SetFontColor(TColor color) {
  if (color == fontColor_) return;
  fontColor_ = color;
  FontChanged();
}

void TVcCustomSpeedButton::SetHotTrack(bool hotTrack) {
  if (hotTrack == hotTrack_) return;
  hotTrack_ = hotTrack;
  update();
}

void TVcCustomSpeedButton::SetHotTrackFont(const TFont& font) {
  hotTrackFont_ = font;
  update();
}

void TVcCustomSpeedButton::SetHotTrackFontOptions(TVcTrackFontOptions options) {
  if (options == hotTrackFontOptions_) return;
  hotTrackFontOptions_ = options;
  CopyFontExcept(hotTrackFont_, Font(), options);
  update();
}

void TVcCustomSpeedButton::SetHotTrackOptions(const TVcSpeedButtonHotTrackOptions& options) {
  if (options == hotTrackOptions_) return;
  hotTrackOptions_ = options;
  update();
}

void TVcCustomSpeedButton::SetLayout(TButtonLayout layout) {
  if (layout == layout_) return;
  layout_ = layout;
  update();
}

void TVcCustomSpeedButton::SetMargin(int margin) {
  if (margin == margin_) return;
  margin_ = margin;
  update();
}

void TVcCustomSpeedButton::SetMarkDropDown(bool mark) {
  if (mark == markDropDown_) return;
  markDropDown_ = mark;
  update();
}

void TVcCustomSpeedButton::SetSpacing(int spacing) {
  if (spacing == spacing_) return;
  spacing_ = spacing;
  update();
}

void TVcCustomSpeedButton::SetStyle(TButtonStyle style) {
  if (style == style_) return;
  style_ = style;
  update();
}

void TVcCustomSpeedButton::SetTransparent(bool transparent) {
  if (transparent == transparent_) return;
  transparent_ = transparent;
  update();
}

void TVcCustomSpeedButton::SetWordWrap(bool wrap) {
  if (wrap == glyph_.WordWrap) return;
  glyph_.WordWrap = wrap;
  update();
}

void TVcCustomSpeedButton::SetGlyph(const QImage& glyph) {
  glyph_.SetGlyph(glyph);
  update();
}

// Capped at 5; no lower bound is applied here.
void TVcCustomSpeedButton::SetNumGlyphs(int count) {
  count = std::min(count, 5);
  if (count == glyph_.NumGlyphs()) return;
  glyph_.SetNumGlyphs(count);
  update();
}

void TVcCustomSpeedButton::Click() {
  ClickWithModalResult(*this, modalResult_, [this] {
    if (OnClick) OnClick(this);
  });
}

void TVcCustomSpeedButton::Loaded() {
  TVcGraphicControl::Loaded();
  // The first state image is disabled, inactive for a flat button, or up.
  glyph_.MakeStateImage(!isEnabled() ? bsDisabled : flat_ ? bsInactive : bsUp);
}

std::unique_ptr<TActionLink> TVcCustomSpeedButton::CreateActionLink() {
  return std::make_unique<TVcSpeedButtonActionLink>(*this);
}

void TVcCustomSpeedButton::ActionChange(TAction& action, bool checkDefaults) {
  ControlActionChange(*this, OnClick, action, checkDefaults);
}

// Mouse.

void TVcCustomSpeedButton::mousePressEvent(QMouseEvent* event) {
  const TPoint at = PointOf(*event);
  // OnMouseDown fires for every button and even when disabled; only an enabled left press goes on.
  if (OnMouseDown) OnMouseDown(this, MouseButtonOf(*event), ShiftStateOf(*event), at.X, at.Y);
  if (event->button() == Qt::LeftButton && isEnabled()) LeftButtonDown(at);
}

// A press with no enter before it still counts the mouse as inside. A down button keeps
// bsExclusive rather than showing bsDown.
void TVcCustomSpeedButton::LeftButtonDown(TPoint at) {
  if (!MouseInControl()) {
    HandleMouseEnter(nullptr);
    update();
  }
  if (!down_) {
    state_ = bsDown;
    update();
  }
  dragging_ = true;
  // exec blocks until the menu closes, and the press is finished inside ShowDropDownMenu, so the
  // button may be gone afterwards.
  if (dropDownMenu_) {
    const QPointer<TVcCustomSpeedButton> alive = this;
    ShowDropDownMenu(at);
    if (!alive) return;
  }
  // One timer is made on the first press and reused. Its first tick comes after initPause_;
  // RepeatTick switches it to repeatInterval_.
  if (allowTimer_) {
    if (!repeatTimer_) {
      repeatTimer_ = MakeRepeatTimer();
      repeatTimer_->OnTick = [this] { RepeatTick(); };
    }
    repeatTimer_->Start(initPause_);
  }
}

// Below the button the menu's alignment picks the left corner, the right
// corner or the middle of the bottom edge; to the right it opens at the top
// right corner.
QPoint TVcCustomSpeedButton::DropDownMenuTopLeft() const {
  // Example: a TVcPopupMenu aligned paCenter, below an 80-pixel-wide button, opens from (40,
  // height()). A plain QMenu counts as paLeft and gets the point unaligned.
  auto* painted = dynamic_cast<TVcPopupMenu*>(dropDownMenu_.data());
  const TPopupAlignment alignment = painted ? painted->Alignment() : paLeft;
  QPoint corner(width(), 0);
  if (menuPosition_ == dmpBottom) {
    const int x = alignment == paRight ? width() : alignment == paCenter ? width() / 2 : 0;
    corner = QPoint(x, height());
  }
  const QPoint at = mapToGlobal(corner);
  return painted ? painted->AlignedTopLeft(at) : at;
}

void TVcCustomSpeedButton::ShowDropDownMenu(TPoint at) {
  // While the menu is open the press is still held. Afterwards LeftButtonUp ends it with
  // clickInMouseDown_ set, so the menu takes the place of a click and Click does not run.
  if (auto* painted = dynamic_cast<TVcPopupMenu*>(dropDownMenu_.data())) painted->SetPopupComponent(this);
  const QPointer<TVcCustomSpeedButton> alive = this;
  dropDownMenu_->exec(DropDownMenuTopLeft());
  if (!alive) return;
  clickInMouseDown_ = true;
  LeftButtonUp(at);
  clickInMouseDown_ = false;
  // The press that closed the menu over this button is not a new press:
  // it would open the menu again.
  if (rect().contains(mapFromGlobal(QCursor::pos())) && window()->windowHandle()) {
    QCoreApplication::removePostedEvents(window()->windowHandle(), QEvent::MouseButtonPress);
  }
}

void TVcCustomSpeedButton::mouseMoveEvent(QMouseEvent* event) {
  // Only a held press changes the look. A down button stays bsExclusive; others show bsDown inside
  // and bsUp when dragged out, and repaint only on a change.
  if (!dragging_) return;
  const TButtonState state = down_ ? bsExclusive : rect().contains(event->position().toPoint()) ? bsDown : bsUp;
  if (state == state_) return;
  state_ = state;
  update();
}

void TVcCustomSpeedButton::mouseReleaseEvent(QMouseEvent* event) {
  const TPoint at = PointOf(*event);
  const QPointer<TVcCustomSpeedButton> alive = this;
  // OnMouseUp fires for every button, and the handler may delete this one.
  if (OnMouseUp) OnMouseUp(this, MouseButtonOf(*event), ShiftStateOf(*event), at.X, at.Y);
  if (alive && event->button() == Qt::LeftButton) LeftButtonUp(at);
}

void TVcCustomSpeedButton::LeftButtonUp(TPoint at) {
  const QPointer<TVcCustomSpeedButton> alive = this;
  // Ungrouped buttons return to up and drop the hover. Grouped ones released inside toggle down,
  // which SetDown may refuse. Released outside, a down button gets bsExclusive back. Only a
  // release inside that is not ending a drop-down menu clicks.
  if (dragging_) {
    dragging_ = false;
    const bool inside = PtInRect(Rect(0, 0, width(), height()), at);
    if (groupIndex_ == 0) {
      state_ = bsUp;
      MouseLeave(nullptr);
      update();
    } else if (inside) {
      SetDown(!down_);
      if (down_) update();
    } else {
      if (down_) state_ = bsExclusive;
      update();
    }
    if (inside && !clickInMouseDown_) Click();
    if (!alive) return;
  }
  // The repeat always stops on release, whatever the press did.
  if (repeatTimer_) repeatTimer_->Stop();
  CheckHover();
}

void TVcCustomSpeedButton::mouseDoubleClickEvent(QMouseEvent* event) {
  const QPointer<TVcCustomSpeedButton> alive = this;
  // In place of the second press Qt delivers this event, so it is handed to mousePressEvent to act
  // as a press too. OnDblClick fires only for a down button.
  if (event->button() == Qt::LeftButton && down_ && !clickInMouseDown_ && OnDblClick) OnDblClick(this);
  if (alive) mousePressEvent(event);
}

// Clicks only while the press is held inside (bsDown). A press dragged outside, released, or on a
// down button (bsExclusive) stops the timer instead.
void TVcCustomSpeedButton::RepeatTick() {
  repeatTimer_->SetInterval(repeatInterval_);
  if (state_ == bsDown && dragging_) {
    Click();
  } else {
    repeatTimer_->Stop();
  }
}

void TVcCustomSpeedButton::MouseEnter(QWidget* control) {
  // A call with no control is skipped when disabled or already hovered. Only themed, hot-track or
  // flat buttons repaint, since only their look depends on hover.
  if (!control && (!isEnabled() || MouseInControl())) return;
  TVcGraphicControl::MouseEnter(control);
  if (!control && (ThemeServices::ThemesEnabled() || hotTrack_ || flat_)) update();
}

void TVcCustomSpeedButton::MouseLeave(QWidget* control) {
  if (!control && (!isEnabled() || !MouseInControl())) return;
  TVcGraphicControl::MouseLeave(control);
  // A flat button keeps its frame while held, so leaving during a press does not repaint it.
  if (!control && (ThemeServices::ThemesEnabled() || hotTrack_ || (flat_ && !dragging_))) update();
}

// Keys, font and caption.

bool TVcCustomSpeedButton::WantDialogChar(int key, TShiftState shift, const QString& keyText) {
  // Alt with the caption's accelerator key clicks the button; any other key goes to the base
  // class.
  if (isEnabled() && (shift & ssAlt) && IsAccelerator(static_cast<char16_t>(key), Caption())) {
    Click();
    return true;
  }
  return TVcGraphicControl::WantDialogChar(key, shift, keyText);
}

void TVcCustomSpeedButton::FontChanged() {
  // The hot-track font takes the new font again, except the parts hotTrackFontOptions_ keeps,
  // before the base class runs.
  CopyFontExcept(hotTrackFont_, Font(), hotTrackFontOptions_);
  TVcGraphicControl::FontChanged();
  update();
}

void TVcCustomSpeedButton::TextChanged() {
  TVcGraphicControl::TextChanged();
  update();
}

// Painting.

void TVcCustomSpeedButton::SettleState() {
  // Disabling forces bsDisabled and ends any press; re-enabling returns to bsExclusive or bsUp. It
  // runs at the start of Paint, so state_ catches up only when painted.
  if (!isEnabled()) {
    state_ = bsDisabled;
    dragging_ = false;
  } else if (state_ == bsDisabled) {
    state_ = down_ ? bsExclusive : bsUp;
  }
}

void TVcCustomSpeedButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  Canvas canvas(painter);
  Paint(canvas);
}

void TVcCustomSpeedButton::Paint(Canvas& canvas) {
  SettleState();
  const bool drawMark = markDropDown_ && dropDownMenu_;
  // A flat, enabled, unhovered button with grayedInactive_ draws its glyph as bsInactive, while
  // the frame still follows state_.
  const bool grayed = flat_ && !MouseInControl() && grayedInactive_ && state_ != bsDisabled;
  const TButtonState imageState = grayed ? bsInactive : state_;
  if (ThemeServices::ThemesEnabled()) {
    PaintThemed(canvas, drawMark, imageState);
  } else {
    PaintClassic(canvas, drawMark, imageState);
  }
}

void TVcCustomSpeedButton::PaintThemed(Canvas& canvas, bool drawMark, TButtonState imageState) {
  // The parent shows through: Qt paints it first.
  canvas.Font = HotTrackLook() ? hotTrackFont_ : Font();
  const bool pressed = state_ == bsDown || state_ == bsExclusive;
  // Disabled wins over pressed, and pressed over hot; dragging counts as hot even with the mouse
  // outside.
  ThemedState look = ThemedState::Normal;
  if (!isEnabled()) {
    look = ThemedState::Disabled;
  } else if (pressed) {
    look = ThemedState::Pressed;
  } else if (MouseInControl() || dragging_) {
    look = ThemedState::Hot;
  }
  const ThemedElement element{flat_ ? ThemedPart::ToolBarButton : ThemedPart::PushButton, look};
  const TRect whole = Rect(0, 0, width(), height());
  // A flat button at rest has no face, as tool-bar buttons have none.
  if (!flat_ || look != ThemedState::Normal) ThemeServices::DrawElement(canvas, whole, element);
  // The content shifts one pixel right when pressed, where the classic look shifts by (1, 1).
  PaintImage(canvas, ThemeServices::ContentRect(whole, element), drawMark, imageState,
             pressed ? TPoint{1, 0} : TPoint{});
}

void TVcCustomSpeedButton::PaintClassic(Canvas& canvas, bool drawMark, TButtonState imageState) {
  TRect face = Rect(0, 0, width(), height());
  if (!transparent_) canvas.FillRect(face, Color());
  const bool pressed = state_ == bsDown || state_ == bsExclusive;
  // A flat button at rest gets no frame; its face shrinks by 2 pixels on each side instead.
  if (!flat_ || MouseInControl() || pressed) {
    DrawButtonFrame(canvas, face, pressed, Color(), style_, flat_);
  } else {
    face = InflateRect(face, -2, -2);
  }
  // A down button gets a dither of face and highlight, except when transparent or flat and
  // hovered.
  if (state_ == bsExclusive && !transparent_ && !(flat_ && MouseInControl())) {
    canvas.Brush.Bitmap = TwoColorPattern(clBtnFace, clBtnHighlight);
    canvas.FillRect(face);
    canvas.Brush = TBrush{};
  }

  canvas.Font = Font();
  // The hot-track font applies when hovered, held, or down with hot-track options on. With options
  // on, a framed rectangle in their colours covers the whole button, dithered with clWindow when
  // down. Brush and pen are reset so the image is drawn without them.
  if (hotTrack_ && (MouseInControl() || dragging_ || (down_ && hotTrackOptions_.Enabled))) {
    canvas.Font = hotTrackFont_;
    if (hotTrackOptions_.Enabled) {
      canvas.Pen.Color = hotTrackOptions_.FrameColor;
      canvas.Brush.Color = hotTrackOptions_.Color;
      if (down_) canvas.Brush.Bitmap = TwoColorPattern(hotTrackOptions_.Color, clWindow);
      canvas.Rectangle(Rect(0, 0, width(), height()));
      canvas.Brush = TBrush{};
      canvas.Pen = TPen{};
    }
  }
  PaintImage(canvas, face, drawMark, imageState, pressed ? TPoint{1, 1} : TPoint{});
}

// The speed button with glyph bitmaps.

TVcSpeedButton::TVcSpeedButton(QWidget* parent) : TVcCustomSpeedButton(parent) {
  // A change to the hot-track glyph repaints.
  hotTrackGlyph_.OnChange = [this] { update(); };
}

void TVcSpeedButton::ActionChange(TAction& action, bool checkDefaults) {
  TVcCustomSpeedButton::ActionChange(action, checkDefaults);
  // The action's group index is taken unless defaults are checked and a group is already set.
  if (!checkDefaults || GroupIndex() == 0) SetGroupIndex(action.GroupIndex());
  const ImageList* images = action.Images();
  const int index = action.ImageIndex();
  // A glyph comes from the action's image list only when none is set and the index lies in range.
  // The image is drawn over a fuchsia fill, the colour handed to SetGlyph with it.
  if (!Glyph().isNull() || !images || index < 0 || index >= images->Count()) return;
  QImage glyph(images->Width(), images->Height(), QImage::Format_RGB32);
  glyph.fill(ToQColor(clFuchsia));
  {
    QPainter painter(&glyph);
    Canvas canvas(painter);
    images->Draw(canvas, 0, 0, index);
  }
  ButtonGlyph().SetGlyph(glyph, clFuchsia);
  update();
}

void TVcSpeedButton::PaintImage(Canvas& canvas, const TRect& rect, bool drawMark, TButtonState state, TPoint offset) {
  TVcxButtonGlyph* drawer = &ButtonGlyph();
  // The hot-track glyph is used only in the hot-track look and only when it has an image. Every
  // paint copies the layout settings of the main glyph into it, so the two always place things
  // alike.
  if (HotTrackLook() && !hotTrackGlyph_.Glyph().isNull()) {
    // Copying the settings is no change of the hot-track glyph to repaint for.
    auto onChange = std::exchange(hotTrackGlyph_.OnChange, nullptr);
    hotTrackGlyph_.Alignment = drawer->Alignment;
    hotTrackGlyph_.SetGrayNewStyle(drawer->GrayNewStyle());
    hotTrackGlyph_.SetNumGlyphs(drawer->NumGlyphs());
    hotTrackGlyph_.WordWrap = drawer->WordWrap;
    hotTrackGlyph_.OnChange = std::move(onChange);
    drawer = &hotTrackGlyph_;
  }
  drawer->DrawGlyphAndCaption(canvas, rect, offset, Caption(), Layout(), Margin(), Spacing(), drawMark, state,
                              TextFlags());
}
