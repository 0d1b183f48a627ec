/*
 * A panel that collapses to a button strip along its top or left edge and expands to show its
 * children. The strip, text and image geometry come from the RollOut* helpers keyed on placement_.
 * SetCollapsed resizes through ApplySize, and each resize is stored back for later toggles.
 * Expanding collapses siblings that share a non-zero group index, and collapsing removes the tab
 * stops of all descendants until the panel opens again.
 */
#include "controls/panels/RollOut.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "controls/drawing/ThemedDrawing.h"
#include "platform/AlignLayout.h"
#include "platform/DialogKeys.h"
#include "platform/Edges.h"
#include "platform/QtGeometry.h"
#include "platform/TabOrder.h"

void TVcRollOutImageOptions::Changed() {
  if (OnChange) OnChange();
}

void TVcRollOutImageOptions::SetOffset(int offset) {
  offset_ = offset;
  Changed();
}

void TVcRollOutImageOptions::SetImages(ImageList* images) {
  // Repaints only when SetImages reports a change.
  if (images_.SetImages(images)) Changed();
}

void TVcRollOutImageOptions::SetIndexCollapsed(int index) {
  indexCollapsed_ = index;
  Changed();
}

void TVcRollOutImageOptions::SetIndexExpanded(int index) {
  indexExpanded_ = index;
  Changed();
}

TVcRollOut::TVcRollOut(QWidget* parent) : TVcCustomPanel(parent) {
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::ClickFocus);
  setMouseTracking(true);
  IncludeThemeStyle(this, csNeedsBorderPaint | csParentBackground);
  colors_.OnChange = [this] { update(); };
  imageOptions_.OnChange = [this] { update(); };
  // Starts at the expanded size, then places the children past the strip.
  setGeometry(0, 0, sizes_.ExpandedWidth, sizes_.ExpandedHeight);
  Realign();
}

void TVcRollOut::SetCollapsed(bool collapsed) {
  if (collapsed == collapsed_) return;
  collapsed_ = collapsed;
  // The panel is resized before the events fire, so handlers see the new size. Expanding also
  // notifies the group through SizeChanged; the second pass finds the siblings already collapsed,
  // and SetCollapsed returns early for them.
  ApplySize();
  if (collapsed) {
    if (OnCollapse) OnCollapse(this);
  } else {
    if (OnExpand) OnExpand(this);
    NotifyGroup();
  }
  UpdateTabStops();
  update();
}

void TVcRollOut::ApplySize() {
  const RollOutSize now{width(), height()};
  const RollOutSize wanted = RollOutSizeFor(sizes_, placement_, collapsed_, now);
  QRect bounds = geometry();
  // The docked edge stays put. At alBottom, top 100 with height 200 shrinking to 22 moves the top
  // to 278, so the bottom stays at 300.
  if (Align() == alBottom) bounds.moveTop(bounds.top() + now.Height - wanted.Height);
  if (Align() == alRight) bounds.moveLeft(bounds.left() + now.Width - wanted.Width);
  bounds.setSize(QSize(wanted.Width, wanted.Height));
  setGeometry(bounds);
}

void TVcRollOut::SizeChanged() {
  TVcCustomPanel::SizeChanged();
  // Each resize, by the user or by ApplySize, is stored for the current placement and state, where
  // RollOutSizeFor can take it up again.
  StoreRollOutSize(sizes_, placement_, collapsed_, {width(), height()});
  if (!collapsed_) NotifyGroup();
}

void TVcRollOut::NotifyGroup() {
  QWidget* parent = parentWidget();
  // Group 0 means no group.
  if (groupIndex_ == 0 || !parent) return;
  for (QObject* child : parent->children()) {
    auto* sibling = dynamic_cast<TVcRollOut*>(child);
    if (sibling && sibling != this && sibling->groupIndex_ == groupIndex_) sibling->SetCollapsed(true);
  }
}

void TVcRollOut::UpdateTabStops() {
  // Every focusable descendant, not only the children: Tab would otherwise
  // reach the controls of a child container hidden under the strip.
  if (collapsed_) {
    for (QWidget* widget : findChildren<QWidget*>()) {
      if (widget->isWindow() || !::TabStop(widget)) continue;
      // Only stops that are on now are recorded, so controls that were already off stay off after
      // expanding.
      savedTabStops_.emplace_back(widget);
      ::SetTabStop(widget, false);
    }
    return;
  }
  for (const QPointer<QWidget>& widget : savedTabStops_) {
    // QPointer drops deleted widgets, and a widget moved out of the panel in the meantime is left
    // alone.
    if (widget && isAncestorOf(widget)) ::SetTabStop(widget, true);
  }
  savedTabStops_.clear();
}

void TVcRollOut::Realign() {
  const TPoint origin = RollOutChildOrigin(placement_, buttonHeight_, childOffset_);
  // The child origin becomes the contents margins, which push the children past the strip before
  // ArrangeChildren lays them out.
  setContentsMargins(origin.X, origin.Y, 0, 0);
  ArrangeChildren(this);
}

void TVcRollOut::SetPlacement(TVcPlacement placement) {
  placement_ = placement;
  ApplySize();
  Realign();
  update();
}

void TVcRollOut::SetButtonHeight(int height) {
  buttonHeight_ = height;
  // The collapsed height follows: a button height of 20 gives 22. Neither size is reapplied here.
  sizes_.CollapsedHeight = height + 2;
  Realign();
  update();
}

void TVcRollOut::SetChildOffset(int offset) {
  childOffset_ = offset;
  Realign();
}

void TVcRollOut::SetGroupIndex(int index) {
  groupIndex_ = index;
  if (!collapsed_) NotifyGroup();
}

void TVcRollOut::SetShowFocus(bool show) {
  showFocus_ = show;
  if (hasFocus()) update();
}

void TVcRollOut::SetBevelWidth(int width) {
  bevelWidth_ = width;
  update();
}

void TVcRollOut::SetFAWidth(int width) {
  sizes_.ExpandedWidth = width;
  // Each of these four setters resizes only in the state and placement its size belongs to.
  if (!collapsed_ && placement_ == plLeft) ApplySize();
}

void TVcRollOut::SetFAHeight(int height) {
  sizes_.ExpandedHeight = height;
  if (!collapsed_ && placement_ == plTop) ApplySize();
}

void TVcRollOut::SetFCWidth(int width) {
  sizes_.CollapsedWidth = width;
  if (collapsed_ && placement_ == plLeft) ApplySize();
}

void TVcRollOut::SetFCHeight(int height) {
  sizes_.CollapsedHeight = height;
  if (collapsed_ && placement_ == plTop) ApplySize();
}

void TVcRollOut::TextChanged() {
  TVcCustomPanel::TextChanged();
  update();
}

void TVcRollOut::ColorChanged() {
  colors_.SetColor(Color());
  update();
}

void TVcRollOut::FocusSet(QWidget* previous) {
  TVcCustomPanel::FocusSet(previous);
  update();
}

void TVcRollOut::FocusKilled(QWidget* next) {
  TVcCustomPanel::FocusKilled(next);
  update();
}

void TVcRollOut::Toggle() {
  SetCollapsed(!collapsed_);
  // Focus follows toggling, so Space can toggle again.
  setFocus(Qt::OtherFocusReason);
}

bool TVcRollOut::OnChild(const QMouseEvent& event) const { return childAt(event.position().toPoint()) != nullptr; }

void TVcRollOut::mousePressEvent(QMouseEvent* event) {
  // Presses on a child leave the pressed look alone.
  if (OnChild(*event)) {
    TVcCustomPanel::mousePressEvent(event);
    return;
  }
  mouseDown_ = true;
  update();
  if (focusPolicy() != Qt::NoFocus) setFocus(Qt::MouseFocusReason);
  TVcCustomPanel::mousePressEvent(event);
}

void TVcRollOut::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  const bool over = PtInRect(ButtonRect(), ToTPoint(at));
  if (over != overButton_) {
    overButton_ = over;
    update();
  }
  TVcCustomPanel::mouseMoveEvent(event);
}

void TVcRollOut::mouseReleaseEvent(QMouseEvent* event) {
  if (OnChild(*event)) {
    TVcCustomPanel::mouseReleaseEvent(event);
    return;
  }
  mouseDown_ = false;
  update();
  const QPoint at = event->position().toPoint();
  if (event->button() == Qt::LeftButton && rect().contains(at)) {
    // The button counts with a one-pixel margin, or the whole panel counts when toggleAnywhere_ is
    // set. OnClick fires for any left release inside the panel and off its children, whether it
    // toggled or not.
    if (toggleAnywhere_ || PtInRect(InflateRect(ButtonRect(), 1, 1), ToTPoint(at))) SetCollapsed(!collapsed_);
    if (OnClick) OnClick(this);
  }
  TVcCustomPanel::mouseReleaseEvent(event);
}

void TVcRollOut::MouseLeave(QWidget* control) {
  TVcCustomPanel::MouseLeave(control);
  // A non-null control means a child was left, not the panel itself.
  if (control) return;
  mouseDown_ = false;
  overButton_ = false;
  update();
}

void TVcRollOut::keyPressEvent(QKeyEvent* event) {
  // Space with a modifier goes to the base class.
  if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
    Toggle();
    return;
  }
  TVcCustomPanel::keyPressEvent(event);
}

bool TVcRollOut::WantDialogChar(int key, TShiftState shift, const QString& keyText) {
  // Alt with the caption's accelerator character toggles and takes the key.
  if ((shift & ssAlt) && IsAccelerator(static_cast<char16_t>(key), Caption())) {
    Toggle();
    return true;
  }
  return TVcCustomPanel::WantDialogChar(key, shift, keyText);
}

void TVcRollOut::DrawFrame(Canvas& canvas) {
  TRect r = Rect(0, 0, width(), height());
  if (colors_.Color() != clNone) canvas.FillRect(r, colors_.Color());
  // Ring by ring, the top and left edges take FrameTop and the bottom and right take FrameBottom,
  // then the rectangle moves one pixel in. bevelWidth_ 2 on 100 by 50 draws at 0,0 to 100,50 and
  // 1,1 to 99,49; clNone skips that colour.
  for (int ring = 0; ring < bevelWidth_; ++ring) {
    if (colors_.FrameTop() != clNone) {
      canvas.FillRect(Rect(r.Left, r.Top, r.Right, r.Top + 1), colors_.FrameTop());
      canvas.FillRect(Rect(r.Left, r.Top, r.Left + 1, r.Bottom), colors_.FrameTop());
    }
    if (colors_.FrameBottom() != clNone) {
      canvas.FillRect(Rect(r.Left, r.Bottom - 1, r.Right, r.Bottom), colors_.FrameBottom());
      canvas.FillRect(Rect(r.Right - 1, r.Top, r.Right, r.Bottom), colors_.FrameBottom());
    }
    r = InflateRect(r, -1, -1);
  }
}

void TVcRollOut::DrawStrip(Canvas& canvas) {
  const int b = bevelWidth_;
  const TRect strip = RollOutStripRect(placement_, buttonHeight_, b, {width(), height()});
  if (colors_.ButtonColor() != clNone) canvas.FillRect(strip, colors_.ButtonColor());
  TColor topLeft = colors_.Color();
  TColor bottomRight = colors_.Color();
  // Pressed over the button swaps the colours to look sunk and hovering looks raised. Otherwise
  // both edges take the panel colour.
  if (mouseDown_ && overButton_) {
    topLeft = colors_.ButtonBottom();
    bottomRight = colors_.ButtonTop();
  } else if (overButton_) {
    topLeft = colors_.ButtonTop();
    bottomRight = colors_.ButtonBottom();
  }
  TRect frame = strip;
  Frame3D(canvas, frame, topLeft, bottomRight, 1);

  const ImageList* images = imageOptions_.Images();
  int imageExtent = 0;
  if (images) {
    const TPoint at =
        RollOutImagePosition(placement_, buttonHeight_, b, imageOptions_.Offset(), images->Width(), images->Height());
    images->Draw(canvas, at.X, at.Y, collapsed_ ? imageOptions_.IndexCollapsed() : imageOptions_.IndexExpanded());
    // How far the image reaches along the text: its width on a top strip, its height on a left
    // one.
    imageExtent = placement_ == plTop ? images->Width() : images->Height();
  }

  canvas.Font = TFont(font(), overButton_ ? colors_.HotTrackText() : clWindowText);
  const QString caption = Caption();
  const TRect text =
      RollOutTextRect(placement_, strip, b, imageOptions_.Offset(), imageExtent, canvas.TextHeight(caption));
  if (!caption.isEmpty()) {
    // Pressed text moves one pixel right and down.
    const int shift = mouseDown_ ? 1 : 0;
    canvas.Brush.Style = bsClear;
    if (placement_ == plTop) {
      TRect r = OffsetRect(text, shift, shift);
      canvas.DrawText(caption, r, DT_SINGLELINE | DT_NOCLIP);
    } else {
      // Turned to run downwards: its top faces the right.
      QPainter& painter = canvas.Painter();
      painter.save();
      painter.translate(text.Left + shift, text.Top + shift);
      painter.rotate(90);
      // After the 90 degree turn the x axis runs down the strip, so the text rectangle's height
      // becomes the drawn width.
      TRect r = Rect(0, 0, text.Bottom - text.Top, canvas.TextHeight(caption));
      canvas.DrawText(caption, r, DT_SINGLELINE | DT_NOCLIP);
      painter.restore();
    }
  }
  // The focus rectangle sits 2 pixels inside the strip.
  if (showFocus_ && hasFocus()) canvas.DrawFocusRect(InflateRect(strip, -2, -2));
}

void TVcRollOut::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  Canvas canvas(painter);
  DrawFrame(canvas);
  DrawStrip(canvas);
}
