/*
 * Draws a group box with a bevelled frame, a caption with an optional glyph, and separate colours
 * for the collapsed and expanded states. It can collapse to its caption and expand again, and a
 * box expanding in a group collapses the others in that group. Heights and actions come from
 * CollapsedHeights, ExpandedHeights and CaptionClickAction, fed by Description. Dragging the body
 * scrolls an enclosing scroll area. captionRect_ is recomputed before each paint, collapse and
 * expand, and on font changes.
 */
#include "controls/groupbox/GroupBox.h"

#include <QFontMetrics>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

#include "controls/appearance/StyledDrawing.h"
#include "platform/OwnSettings.h"
#include "platform/QtGeometry.h"
#include "platform/QtText.h"
#include "platform/ScreenCursor.h"

namespace {

// The scroll area whose contents the widget sits on.
QScrollArea* ParentScrollBox(const QWidget* widget) {
  // A QScrollArea puts its widget inside a viewport, so the chain is box, contents, viewport,
  // area. The final check rejects a box that sits anywhere else inside an area.
  QWidget* contents = widget->parentWidget();
  if (!contents || !contents->parentWidget()) return nullptr;
  auto* area = qobject_cast<QScrollArea*>(contents->parentWidget()->parentWidget());
  return area && area->widget() == contents ? area : nullptr;
}

}  // namespace

TVcgGroupBox::TVcgGroupBox(QWidget* parent) : ControlMixin<QWidget>(parent) {
  border_.SetInner(bvSpace);
  captionBorder_.SetInner(bvSpace);
  gradient_.SetFromColor(clBlack);
  gradient_.SetToColor(0x808080);
  captionShift_.SetX(8);
  colors_.SetCaption(clBtnShadow);
  colors_.SetCaptionActive(clBtnShadow);
  colors_.SetText(clHighlightText);
  colors_.SetTextActive(clHighlightText);
  // Each settings object calls this on any change, so editing a border or colour repaints the box
  // without further calls.
  const auto repaint = [this](TVcgPersistent&) { update(); };
  for (TVcgPersistent* options : std::initializer_list<TVcgPersistent*>{
           &border_, &captionBorder_, &gradient_, &captionGradient_, &captionShift_, &colors_, &illumination_}) {
    options->OnChange = repaint;
  }
  // The client area starts one pixel down.
  setContentsMargins(0, 1, 0, 0);
  // Gives the opaque-paint attribute its first value from the two transparency flags.
  UpdateOpacity();
}

void TVcgGroupBox::SetCaption(const QString& caption) {
  // Unchanged values return early, so no repaint or re-measure takes place.
  if (caption_ == caption) return;
  caption_ = caption;
  UpdateCaptionRect();
  update();
}

void TVcgGroupBox::SetCaptionTextStyle(TglTextStyle style) {
  if (captionTextStyle_ == style) return;
  captionTextStyle_ = style;
  update();
}

void TVcgGroupBox::SetCaptionAlignment(TCaptionAlignment alignment) {
  if (captionAlignment_ == alignment) return;
  captionAlignment_ = alignment;
  update();
}

void TVcgGroupBox::SetTransparent(bool transparent) {
  if (transparent_ == transparent) return;
  transparent_ = transparent;
  UpdateOpacity();
}

void TVcgGroupBox::SetTransparentCaption(bool transparent) {
  if (transparentCaption_ == transparent) return;
  transparentCaption_ = transparent;
  UpdateOpacity();
}

// With either transparency the parent is painted under the box.
void TVcgGroupBox::UpdateOpacity() {
  // Opaque painting tells Qt the box covers its whole area, which holds only when neither the body
  // nor the caption is transparent.
  setAttribute(Qt::WA_OpaquePaintEvent, !transparent_ && !transparentCaption_);
  update();
}

void TVcgGroupBox::SetOptions(TglGroupBoxOptions options) {
  options_ = options;
  // Automatic colours are derived from the parent's colour, so an unparented box keeps its current
  // ones.
  if (parentWidget()) colors_.DeriveAutomaticColors(ColorOf(parentWidget()));
  update();
}

void TVcgGroupBox::SetCollapsed(bool collapsed) {
  if (!CollapsedSetterActs(Description(), collapsed)) return;
  collapsed_ = collapsed;
  // While loading, only the flag is stored; Loaded performs the collapse afterwards.
  if (!IsLoading()) {
    if (collapsed) {
      Collapse();
    } else {
      Expand();
    }
  }
  update();
}

void TVcgGroupBox::Loaded() {
  ControlMixin::Loaded();
  // A client-aligned box is never collapsed, since its height comes from its parent.
  if (!collapsed_ || Align() == alClient) return;
  const int given = fullHeight_;
  Collapse();
  // Collapse overwrites fullHeight_ with the present height, so a full height given during
  // loading, such as 200, is put back for the next Expand.
  if (given > 0) fullHeight_ = given;
  update();
}

void TVcgGroupBox::SetGroupIndex(int index) {
  groupIndex_ = index;
  // Index 0 means no group. A box that joins a group while expanded collapses every other box with
  // the same index.
  if (IsLoading() || collapsed_ || index == 0) return;
  for (TVcgGroupBox* other : OtherBoxes()) {
    if (other->groupIndex_ == index) other->SetCollapsed(true);
  }
}

void TVcgGroupBox::SetGlyphCollapsed(const QImage& glyph) {
  glyphCollapsed_ = glyph;
  update();
}

void TVcgGroupBox::SetGlyphExpanded(const QImage& glyph) {
  glyphExpanded_ = glyph;
  update();
}

TCollapsingBox TVcgGroupBox::Description() const { return {options_, groupIndex_, Align() == alClient, collapsed_}; }

std::vector<TVcgGroupBox*> TVcgGroupBox::OtherBoxes() const {
  std::vector<TVcgGroupBox*> boxes;
  // Boxes are searched at any depth in the same top-level window.
  for (QWidget* widget : window()->findChildren<QWidget*>()) {
    auto* box = dynamic_cast<TVcgGroupBox*>(widget);
    if (box && box != this) boxes.push_back(box);
  }
  return boxes;
}

// An empty caption has no height, so the frame rises to the top.
int TVcgGroupBox::CaptionTextHeight() const { return caption_.isEmpty() ? 0 : QFontMetrics(font()).height(); }

// The wider of the two glyphs is used, so the caption text does not shift when the state changes.
// A missing glyph counts as width 0.
int TVcgGroupBox::GlyphWidth() const { return std::max(glyphCollapsed_.width(), glyphExpanded_.width()); }

void TVcgGroupBox::UpdateCaptionRect() {
  const TextLayout measured =
      LayOutText(ViewOf(caption_), {captionShift_.X(), 0, captionShift_.X(), 0}, DT_SINGLELINE | DT_CALCRECT,
                 MetricsOf(font()));
  TCaptionLayoutInput input;
  input.TextWidth = measured.Bounds.Width();
  input.TextHeight = CaptionTextHeight();
  input.Shift = {captionShift_.X(), captionShift_.Y()};
  input.GlyphWidth = GlyphWidth();
  input.Inner = captionBorder_.Inner();
  input.Outer = captionBorder_.Outer();
  input.Bold = captionBorder_.Bold();
  input.Alignment = captionAlignment_;
  // The box width is an input, so the rectangle is stale after a resize; paintEvent calls this
  // again for that reason.
  input.BoxWidth = width();
  input.Delineated = options_ & fgoDelineatedText;
  input.TextStyle = captionTextStyle_;
  input.ShadowDepth = illumination_.ShadowDepth();
  captionRect_ = ::CaptionRect(input);
}

void TVcgGroupBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  Canvas canvas(painter);
  canvas.Font = TFont(font());
  // Collapsed boxes use the plain colours and expanded ones the Active colours.
  const TColor text = collapsed_ ? colors_.Text() : colors_.TextActive();
  const TColor captionColor = collapsed_ ? colors_.Caption() : colors_.CaptionActive();
  const TColor client = collapsed_ ? colors_.Client() : colors_.ClientActive();
  const TColor delineate = collapsed_ ? colors_.Delineate() : colors_.DelineateActive();

  if (!transparent_) canvas.FillRect({0, 0, width(), height()}, Color());
  // The frame starts below the caption's height and vertical shift; with an empty caption, it
  // starts at the top.
  TRect frame{0, FrameTop(CaptionTextHeight(), captionShift_.Y()), width(), height()};
  DrawGradientFill(canvas, gradient_, frame, 1, psSolid);
  --frame.Right;
  --frame.Bottom;
  DrawBevelBox(canvas, frame, border_.Sides(), border_.Inner(), border_.Outer(), border_.Bold(), client,
               gradient_.Active() || transparent_);

  if (!caption_.isEmpty()) {
    UpdateCaptionRect();
    // The ground of the caption is the collapsed caption colour in both states.
    if (!transparentCaption_) canvas.FillRect(captionRect_, colors_.Caption());
    DrawGradientFill(canvas, captionGradient_, captionRect_, 1, psSolid);
    DrawBevelBox(canvas, captionRect_, captionBorder_.Sides(), captionBorder_.Inner(), captionBorder_.Outer(),
                 captionBorder_.Bold(), captionColor, !(options_ & fgoFilledCaption) || transparentCaption_);
    const QImage glyph = collapsed_ ? glyphCollapsed_ : glyphExpanded_;
    if (!glyph.isNull()) {
      // The glyph is centred vertically: a 20-pixel caption and a 16-pixel glyph give an offset of
      // 2. A taller glyph is pinned to the top.
      const int offset = std::max(0, (captionRect_.Height() - glyph.height()) / 2);
      DrawGlyph(canvas, glyph, captionRect_, 0, offset, true, TransparentColorOf(glyph),
                isEnabled() ? fdsNormal : fdsDisabled, fmNone);
    }
    // The text starts 2 pixels past the widest glyph. A disabled box draws it with the pushed
    // style.
    DrawStyledText(canvas, captionRect_.Left + GlyphWidth() + 2, captionRect_.Top, canvas.Font, &illumination_,
                   colors_.Shadow(), colors_.Highlight(), delineate, text, options_ & fgoDelineatedText,
                   isEnabled() ? captionTextStyle_ : fstPushed, caption_, captionRect_);
  }
  // AfterPaint runs last, so it can draw over everything above.
  if (AfterPaint) AfterPaint(this);
}

void TVcgGroupBox::changeEvent(QEvent* e) {
  ControlMixin<QWidget>::changeEvent(e);
  if (e->type() == QEvent::FontChange) UpdateCaptionRect();
  if (e->type() != QEvent::EnabledChange) return;
  // Each child takes the box's own setting, even one disabled before; a
  // parent's disabling is not the box's own and passes on by itself.
  const bool own = OwnEnabled(*this);
  // Only a change in the box's own enabled state is passed on. A change that comes from the parent
  // reaches the children through Qt itself.
  if (own == ownEnabled_) return;
  ownEnabled_ = own;
  for (QObject* child : children()) {
    if (child->isWidgetType()) static_cast<QWidget*>(child)->setEnabled(own);
  }
}

void TVcgGroupBox::mousePressEvent(QMouseEvent* e) {
  ControlMixin<QWidget>::mousePressEvent(e);
  if (e->button() != Qt::LeftButton || (options_ & fgoIgnoreMouse)) return;
  const QPoint at = e->position().toPoint();
  // Caption clicks act only when fgoCanCollapse is set; any other left press starts a drag-scroll.
  if ((options_ & fgoCanCollapse) && PtInRect(captionRect_, ToTPoint(at))) {
    CaptionClick();
    return;
  }
  // The hand stays while the button is held; the box has the pointer
  // until the release, and the application gives its own cursor back
  // after every event.
  setCursor(Cursors(crHandPoint));
  dragOrigin_ = at.y();
  dragging_ = true;
}

void TVcgGroupBox::mouseMoveEvent(QMouseEvent* e) {
  ControlMixin<QWidget>::mouseMoveEvent(e);
  if (!dragging_) return;
  if (QScrollArea* box = ParentScrollBox(this)) {
    QScrollBar* bar = box->verticalScrollBar();
    // The scroll value moves by the distance from the press point. A press at y 40 with the
    // pointer now at 30 scrolls down by 10.
    bar->setValue(bar->value() + dragOrigin_ - e->position().toPoint().y());
  }
}

void TVcgGroupBox::mouseReleaseEvent(QMouseEvent* e) {
  ControlMixin<QWidget>::mouseReleaseEvent(e);
  if (!dragging_) return;
  dragging_ = false;
  unsetCursor();
}

void TVcgGroupBox::CaptionClick() {
  // While loading, a click changes nothing.
  if (IsLoading()) return;
  const std::vector<TVcgGroupBox*> others = OtherBoxes();
  std::vector<TCollapsingBox> descriptions;
  for (const TVcgGroupBox* other : others) descriptions.push_back(other->Description());
  switch (CaptionClickAction(Description(), descriptions)) {
    case ccaCollapse:
      collapsed_ = true;
      Collapse();
      update();
      if (OnCollapsed) OnCollapsed(this);
      break;
    case ccaExpand:
      if (CollapsesOthersOnExpand(Description())) {
        for (TVcgGroupBox* other : others) {
          // Other boxes in the same group are collapsed before this one grows, so the parent does
          // not grow by both at once.
          if (SameGroup(Description(), other->Description())) other->SetCollapsed(true);
        }
      }
      collapsed_ = false;
      Expand();
      update();
      if (OnExpanded) OnExpanded(this);
      break;
    case ccaNone:
      break;
  }
}

void TVcgGroupBox::ApplyHeights(const TCollapseHeights& heights) {
  if (heights.ParentDelta != 0 && parentWidget()) {
    // The parent is resized first, then the box is resized to its new height.
    parentWidget()->resize(parentWidget()->width(), parentWidget()->height() + heights.ParentDelta);
  }
  resize(width(), heights.Height);
}

void TVcgGroupBox::Collapse() {
  UpdateCaptionRect();
  // The present height becomes the full height that Expand restores.
  const TCollapseHeights heights = CollapsedHeights(height(), captionRect_.Bottom, options_ & fgoResizeParent);
  fullHeight_ = heights.FullHeight;
  ApplyHeights(heights);
  if (!(options_ & (fgoHideChildrenWhenCollapsed | fgoSaveChildFocus))) return;
  // The saved focus is cleared on every collapse, so a stale child is never refocused.
  focusedChild_ = nullptr;
  for (QObject* child : children()) {
    if (!child->isWidgetType()) continue;
    auto* widget = static_cast<QWidget*>(child);
    if ((options_ & fgoSaveChildFocus) && widget->hasFocus()) focusedChild_ = widget;
    if (options_ & fgoHideChildrenWhenCollapsed) widget->hide();
  }
}

void TVcgGroupBox::Expand() {
  UpdateCaptionRect();
  // The box returns to the height recorded at the last collapse.
  ApplyHeights(ExpandedHeights(fullHeight_, captionRect_.Bottom, options_ & fgoResizeParent));
  if (options_ & fgoHideChildrenWhenCollapsed) {
    for (QObject* child : children()) {
      // Every widget child is shown, whatever its state was before the collapse.
      if (child->isWidgetType()) static_cast<QWidget*>(child)->show();
    }
  }
  if (focusedChild_) focusedChild_->setFocus();
}
