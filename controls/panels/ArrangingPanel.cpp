/*
 * Lays out a panel's children in rows and draws and handles the panel itself. TVcArrangeSettings
 * keeps the row rules and calls the panel's Rearrange on a change, and Rearrange runs
 * ArrangeControls only while AutoArrange is on. ArrangeControls gives the child sizes to
 * ArrangeRows, moves the children and sizes the panel. A new size then goes to OnResizeParent or
 * to an enclosing TVcPanel, so nested panels settle from the inside out.
 */
#include "controls/panels/ArrangingPanel.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include <vector>

#include "controls/drawing/ThemedDrawing.h"
#include "controls/extension/MouseTimer.h"
#include "platform/QtGeometry.h"
#include "platform/TabOrder.h"
#include "platform/ThemeServices.h"

namespace {

// The corner that starts sizing, and the grip's size.
constexpr int kSizingCorner = 12;

// Only child widgets that are not windows take part. Their order here is the order of the places
// given to ArrangeRows and of the positions read back.
QList<QWidget*> ChildControls(const QWidget* panel) {
  QList<QWidget*> children;
  for (QObject* child : panel->children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (widget && !widget->isWindow()) children << widget;
  }
  return children;
}

}  // namespace

template <class T>
void TVcArrangeSettings::Change(T& field, T value, bool arrange) {
  // An unchanged value returns early, so setting the same value never arranges.
  if (field == value) return;
  field = value;
  if (arrange) panel_.Rearrange();
}

// The value is also the arrange flag: switching on arranges at once, switching off only stores it.
void TVcArrangeSettings::SetAutoArrange(bool arrange) { Change(autoArrange_, arrange, arrange); }
void TVcArrangeSettings::SetAutoSize(TVcAutoSizePanel autoSize) {
  // Arranges only when sizing is switched on; asNone only stores the mode.
  Change(rules_.AutoSize, autoSize, autoSize != asNone);
}
void TVcArrangeSettings::SetWrapControls(bool wrap) { Change(rules_.WrapControls, wrap); }
void TVcArrangeSettings::SetBorderLeft(int border) { Change(rules_.BorderLeft, border); }
void TVcArrangeSettings::SetBorderTop(int border) { Change(rules_.BorderTop, border); }
void TVcArrangeSettings::SetDistanceVertical(int distance) { Change(rules_.DistanceVertical, distance); }
void TVcArrangeSettings::SetDistanceHorizontal(int distance) { Change(rules_.DistanceHorizontal, distance); }
void TVcArrangeSettings::SetMaxWidth(int width) { Change(rules_.MaxWidth, width); }

// Skips the equality check, so it arranges even when nothing differs; Rearrange still needs
// AutoArrange on.
void TVcArrangeSettings::Assign(const TVcArrangeSettings& source) {
  autoArrange_ = source.autoArrange_;
  rules_ = source.rules_;
  panel_.Rearrange();
}

TVcPanel::TVcPanel(QWidget* parent) : TVcCustomPanel(parent), arrangeSettings_(*this) {
  setFrameShape(QFrame::NoFrame);
  IncludeThemeStyle(this, csNeedsBorderPaint | csParentBackground);
}

TVcPanel::~TVcPanel() = default;

void TVcPanel::Rearrange() {
  if (arrangeSettings_.AutoArrange()) ArrangeControls();
}

// Extra calls never take the count below zero. Each call that leaves it at zero arranges,
// including one made when nothing was held.
void TVcPanel::EnableArrange() {
  if (arrangeLock_ > 0) --arrangeLock_;
  if (arrangeLock_ == 0) Rearrange();
}

void TVcPanel::ArrangeControls() {
  const QList<QWidget*> children = ChildControls(this);
  // A held, already arranging, loading or childless panel is left as it is. arranging_ is needed
  // because resizing this panel below raises SizeChanged and child Resize events, and both call
  // Rearrange again.
  if (arrangeLock_ > 0 || arranging_ || IsLoading() || children.isEmpty()) return;
  arrangedWidth_ = 0;
  arrangedHeight_ = 0;
  arranging_ = true;
  const QSize old = size();
  std::vector<ArrangeChild> places;
  for (QWidget* child : children) {
    // Nested panels arrange first, so the size read next is the one they keep.
    if (auto* panel = dynamic_cast<TVcPanel*>(child)) panel->Rearrange();
    places.push_back({child->width(), child->height(), !child->isHidden(), ::TabOrder(child)});
  }
  const ArrangeResult result = ArrangeRows(places, arrangeSettings_.Rules(), width(), height());
  for (qsizetype i = 0; i < children.size(); ++i) {
    if (const auto& at = result.Positions[static_cast<std::size_t>(i)]) children[i]->move(ToQPoint(*at));
  }
  // These go through SizeSet, so a real change also tells OnResizeParent or arranges the parent
  // panel.
  SetWidth(result.Width);
  SetHeight(result.Height);
  arrangedWidth_ = result.ArrangedWidth;
  arrangedHeight_ = result.ArrangedHeight;
  // A plain repaint: the focused control may stand where a child was.
  if (size() != old) {
    if (QWidget* focused = QApplication::focusWidget()) focused->update();
  }
  arranging_ = false;
}

void TVcPanel::SetWidth(int width) {
  const bool changed = width != this->width();
  resize(width, height());
  SizeSet(changed);
}

void TVcPanel::SetHeight(int height) {
  const bool changed = height != this->height();
  resize(width(), height);
  SizeSet(changed);
}

// When OnResizeParent is set it replaces arranging a parent TVcPanel. With neither, a new size
// goes no further.
void TVcPanel::SizeSet(bool changed) {
  if (!changed) return;
  if (OnResizeParent) {
    OnResizeParent(this, x(), y(), width(), height());
  } else if (auto* parent = dynamic_cast<TVcPanel*>(parentWidget())) {
    parent->Rearrange();
  }
}

// Transparency counts only when themes are off. With themes on, painting and the hot colour behave
// as for an opaque panel.
bool TVcPanel::TransparentUnthemed() const { return transparent_ && !ThemeServices::ThemesEnabled(); }

void TVcPanel::SetTransparent(bool transparent) {
  transparent_ = transparent;
  update();
}

void TVcPanel::SetFlatBorder(bool flat) {
  flatBorder_ = flat;
  update();
}

void TVcPanel::SetFlatBorderColor(TColor color) {
  flatBorderColor_ = color;
  update();
}

void TVcPanel::SetMultiLine(bool multiLine) {
  multiLine_ = multiLine;
  update();
}

void TVcPanel::SetHotColor(TColor color) {
  hotColor_ = color;
  // An unthemed transparent panel never shows the hot colour, so it needs no repaint here.
  if (!TransparentUnthemed()) update();
}

void TVcPanel::SetSizeable(bool sizeable) {
  sizeable_ = sizeable;
  setMouseTracking(sizeable);
  update();
}

void TVcPanel::SetAlignment(TAlignment alignment) {
  alignment_ = alignment;
  update();
}

void TVcPanel::SetBevelOuter(TBevelCut bevel) {
  bevelOuter_ = bevel;
  update();
}

void TVcPanel::SetBevelInner(TBevelCut bevel) {
  bevelInner_ = bevel;
  update();
}

void TVcPanel::SetBevelWidth(int width) {
  bevelWidth_ = width;
  update();
}

void TVcPanel::SetBorderWidth(int width) {
  borderWidth_ = width;
  update();
}

void TVcPanel::Loaded() {
  TVcCustomPanel::Loaded();
  Rearrange();
}

void TVcPanel::SizeChanged() {
  TVcCustomPanel::SizeChanged();
  Rearrange();
}

void TVcPanel::TextChanged() {
  TVcCustomPanel::TextChanged();
  update();
}

void TVcPanel::ColorChanged() { update(); }

void TVcPanel::ControlsListChanged(QWidget* control, bool inserting) {
  // A child that is shown, hidden or resized changes the rows too.
  if (inserting) control->installEventFilter(this);
  TVcCustomPanel::ControlsListChanged(control, inserting);
  Rearrange();
}

// The filter is installed on each inserted child, and only events of this panel's direct children
// arrange.
bool TVcPanel::eventFilter(QObject* watched, QEvent* event) {
  const bool child = watched->parent() == this;
  switch (event->type()) {
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
    case QEvent::Resize:
      if (child) Rearrange();
      break;
    default:
      break;
  }
  return TVcCustomPanel::eventFilter(watched, event);
}

void TVcPanel::MouseEnter(QWidget* control) {
  TVcCustomPanel::MouseEnter(control);
  // A non-null control means the pointer crossed a child's edge. Only the panel's own enter
  // changes the hot state, and hot_ keeps a second enter from overwriting the saved colour.
  if (control || hot_) return;
  hot_ = true;
  savedColor_ = Color();
  if (!TransparentUnthemed()) SetColor(hotColor_);
  MouseTimer().Attach(this);
}

void TVcPanel::MouseLeave(QWidget* control) {
  TVcCustomPanel::MouseLeave(control);
  if (control || !hot_) return;
  hot_ = false;
  SetColor(savedColor_);
  if (MouseTimerExists()) MouseTimer().Detach(this);
}

// With kSizingCorner at 12, a 100 by 60 panel has its corner at x 88 to 99 and y 48 to 59.
bool TVcPanel::InSizingCorner(QPoint point) const {
  return point.x() >= width() - kSizingCorner && point.y() >= height() - kSizingCorner;
}

bool TVcPanel::InMovingArea(QPoint point) const {
  // The body stops short of the edges: for width 100, x runs from 6 to 94.
  return point.x() >= 6 && point.y() >= 6 && point.x() < width() - 5 && point.y() < height() - 5;
}

void TVcPanel::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  // Sizing wins where the corner and the body overlap.
  if (event->button() == Qt::LeftButton && sizeable_ && InSizingCorner(at)) {
    sizing_ = true;
    lastPoint_ = event->globalPosition().toPoint();
    grabMouse(Qt::SizeFDiagCursor);
    return;
  }
  if (event->button() == Qt::LeftButton && movable_ && InMovingArea(at)) {
    bool canMove = true;
    if (OnBeforeMove) OnBeforeMove(this, at, canMove);
    if (canMove) {
      // A top-level window is handed to QWindow::startSystemMove. OnAfterMove fires right after
      // that call, not from mouseReleaseEvent.
      if (isWindow() && windowHandle()) {
        windowHandle()->startSystemMove();
        if (OnAfterMove) OnAfterMove(this);
        return;
      }
      moving_ = true;
      lastPoint_ = event->globalPosition().toPoint();
      return;
    }
  }
  TVcCustomPanel::mousePressEvent(event);
}

void TVcPanel::mouseMoveEvent(QMouseEvent* event) {
  const QPoint global = event->globalPosition().toPoint();
  const QPoint delta = global - lastPoint_;
  if (sizing_) {
    const int newWidth = width() + delta.x();
    const int newHeight = height() + delta.y();
    // Sizes under 2 are refused and lastPoint_ then stays put. A panel 3 wide dragged 2 left stays
    // 3 until the pointer returns to within 1 pixel left of the last accepted point.
    if (newWidth >= 2 && newHeight >= 2) {
      SetWidth(newWidth);
      SetHeight(newHeight);
      update();
      lastPoint_ = global;
    }
    return;
  }
  if (moving_) {
    move(pos() + delta);
    lastPoint_ = global;
    return;
  }
  if (sizeable_) {
    if (InSizingCorner(event->position().toPoint())) {
      setCursor(Qt::SizeFDiagCursor);
    } else {
      unsetCursor();
    }
  }
  TVcCustomPanel::mouseMoveEvent(event);
}

void TVcPanel::mouseReleaseEvent(QMouseEvent* event) {
  if (sizing_) {
    sizing_ = false;
    releaseMouse();
    return;
  }
  if (moving_) {
    moving_ = false;
    if (OnAfterMove) OnAfterMove(this);
    return;
  }
  TVcCustomPanel::mouseReleaseEvent(event);
}

void TVcPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  Canvas canvas(painter);
  // OnPaint replaces all of the drawing below, caption and grip included.
  if (OnPaint) {
    OnPaint(this, canvas);
    return;
  }
  TRect r = Rect(0, 0, width(), height());
  if (!TransparentUnthemed()) DrawThemedBackground(this, canvas, r, true, Color());
  if (flatBorder_) {
    canvas.Brush = TBrush{};
    canvas.Brush.Color = flatBorderColor_;
    canvas.FrameRect(r);
  } else {
    DrawPanelBevel(canvas, r, bevelOuter_, bevelWidth_, Color());
    // The outer bevel has already shrunk r by its rings. The border width is the gap before the
    // inner bevel.
    r = InflateRect(r, -borderWidth_, -borderWidth_);
    DrawPanelBevel(canvas, r, bevelInner_, bevelWidth_, Color());
  }
  DrawCaption(canvas);
  if (sizeable_) DrawSizeGrip(canvas);
}

void TVcPanel::DrawCaption(Canvas& canvas) {
  const QString text = Caption();
  if (text.isEmpty()) return;
  // Each bevel other than bvNone adds bevelWidth_. Border 2, bevel width 1 and both bevels give an
  // inset of 4, so a 100 by 40 panel's inside runs from 4,4 to 96,36.
  const int bevels = bevelWidth_ * ((bevelOuter_ != bvNone ? 1 : 0) + (bevelInner_ != bvNone ? 1 : 0));
  const int inset = borderWidth_ + bevels;
  const TRect inside = InflateRect(Rect(0, 0, width(), height()), -inset, -inset);
  unsigned flags = DT_EXPANDTABS | (multiLine_ ? DT_WORDBREAK : DT_SINGLELINE);
  flags |= AlignmentTextFlag(alignment_);
  if (layoutDirection() == Qt::RightToLeft) flags |= DT_RTLREADING;
  canvas.Font = TFont(font(), isEnabled() ? clWindowText : clGrayText);
  canvas.Brush.Style = bsClear;
  TRect measured = inside;
  canvas.DrawText(text, measured, flags | DT_CALCRECT);
  TRect place = inside;
  // The text is centred over the whole height, not over the inside.
  place.Top = (height() - measured.Height()) / 2;
  place.Bottom = place.Top + measured.Height();
  if (alignment_ == taRightJustify) {
    // Right-justified: width 100, text 30 and inset 4 give left 66 and right 96. Centred text uses
    // the full width, and left-justified text keeps the inside's edges.
    place.Left = width() - measured.Width() - inset;
  } else if (alignment_ == taCenter) {
    place.Left = (width() - measured.Width()) / 2;
  }
  if (alignment_ != taLeftJustify) place.Right = place.Left + measured.Width();
  canvas.DrawText(text, place, flags);
}

void TVcPanel::DrawSizeGrip(Canvas& canvas) {
  // Three pairs of dark lines under light ones, across the corner.
  const int right = width() - bevelWidth_ - 2;
  const int bottom = height() - bevelWidth_ - 2;
  // For reach 12, step 0 puts light at (right-12, bottom-1) and dark at x right-11 and right-10.
  // Each step goes one up and one right, and the dark pixels drop out over the last two steps.
  for (int reach = kSizingCorner; reach > 0; reach -= 4) {
    for (int i = 0; i < reach; ++i) {
      canvas.SetPixel(right - reach + i, bottom - 1 - i, clBtnHighlight);
      if (i + 1 < reach) canvas.SetPixel(right - reach + 1 + i, bottom - 1 - i, clBtnShadow);
      if (i + 2 < reach) canvas.SetPixel(right - reach + 2 + i, bottom - 1 - i, clBtnShadow);
    }
  }
}
