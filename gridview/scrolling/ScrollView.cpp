/*
 * Joins the two TControlScrollBar objects to the Qt bars and adds middle-button rolling. A user's
 * action on a Qt bar becomes a TScrollCode; ScrollMessage computes the new position with
 * ScrollTarget, sets it and fires the matching scroll event. A middle press starts rolling: it
 * records the anchor, shows the marker and starts the timer. Mouse moves then update the direction
 * and cursor, and each tick restarts the timer with an interval taken from the distance and steps
 * the vertical bar one line. A release or the destructor ends rolling and restores the viewport's
 * cursor.
 */
#include "gridview/scrolling/ScrollView.h"

#include <QMouseEvent>
#include <QScrollBar>

#include <optional>

#include "gridview/popups/RollShadow.h"
#include "platform/ScreenCursor.h"

namespace {

// What a user's action on a Qt bar asks for; nothing for no action.
std::optional<TScrollCode> CodeOf(int action) {
  switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
      return TScrollCode::LineUp;
    case QAbstractSlider::SliderSingleStepAdd:
      return TScrollCode::LineDown;
    case QAbstractSlider::SliderPageStepSub:
      return TScrollCode::PageUp;
    case QAbstractSlider::SliderPageStepAdd:
      return TScrollCode::PageDown;
    case QAbstractSlider::SliderMove:
      return TScrollCode::ThumbTrack;
    case QAbstractSlider::SliderToMinimum:
      return TScrollCode::Top;
    case QAbstractSlider::SliderToMaximum:
      return TScrollCode::Bottom;
    default:
      // Actions such as SliderNoAction ask for nothing.
      return std::nullopt;
  }
}

}  // namespace

TScrollView::TScrollView(QWidget* parent)
    : TCustomScrollView(parent),
      horzScrollBar_(*this, sbHorizontal),
      vertScrollBar_(*this, sbVertical),
      rollShadow_(new TRollShadow(this)),
      rollTimer_(NewEventLoopTimer()) {
  RegisterCursor(crRoll, LoadCursorResource("ROLL"));
  RegisterCursor(crRollUp, LoadCursorResource("ROLLUP"));
  RegisterCursor(crRollDown, LoadCursorResource("ROLLDOWN"));
  // Each tick of the timer drives one step of rolling.
  rollTimer_->OnTimer = [this] { RollTick(); };
  connect(horizontalScrollBar(), &QScrollBar::actionTriggered, this,
          [this](int action) { BarAction(sbHorizontal, action); });
  connect(verticalScrollBar(), &QScrollBar::actionTriggered, this,
          [this](int action) { BarAction(sbVertical, action); });
  // Brings both Qt bars in line with the fields' defaults from the start.
  horzScrollBar_.SetVisible(true);
  horzScrollBar_.Update();
  vertScrollBar_.SetVisible(true);
  vertScrollBar_.Update();
}

// Stops the timer and hides the marker if rolling is still on.
TScrollView::~TScrollView() { StopRolling(); }

void TScrollView::SetRollTimer(std::unique_ptr<IntervalTimer> timer) {
  rollTimer_ = std::move(timer);
  // A new timer needs the same handler; the old one is destroyed when it is replaced.
  rollTimer_->OnTimer = [this] { RollTick(); };
}

void TScrollView::ScrollMessage(TScrollBarKind kind, TScrollCode code) {
  TControlScrollBar& bar = kind == sbHorizontal ? horzScrollBar_ : vertScrollBar_;
  const QScrollBar& shown = *(kind == sbHorizontal ? horizontalScrollBar() : verticalScrollBar());
  // The Qt bar's slider position is passed along, since a thumb drag moves only the Qt slider and
  // not this bar's field.
  bar.SetPosition(
      ScrollTarget(code, bar.Position(), bar.SmallChange(), bar.LargeChange(), shown.sliderPosition(), bar.Max()));
  const ScrollEvent& event = kind == sbHorizontal ? OnHorizontalScroll : OnVerticalScroll;
  // Fires with the position after clamping.
  if (event) event(*this, bar.Position());
}

void TScrollView::ScrollNotify(TControlScrollBar&) {}

void TScrollView::BarAction(TScrollBarKind kind, int action) {
  if (const auto code = CodeOf(action)) ScrollMessage(kind, *code);
}

unsigned TScrollView::DialogCodes(unsigned native) const { return native | DLGC_WANTARROWS; }

void TScrollView::mousePressEvent(QMouseEvent* event) {
  // Other buttons, and the middle one with rolling off, do nothing here.
  if (event->button() == Qt::MiddleButton && rollEnabled_) StartRolling(event->position().toPoint());
}

void TScrollView::mouseMoveEvent(QMouseEvent* event) {
  // Moves count only while rolling.
  if (!rolling_) return;
  rollMouseY_ = event->position().toPoint().y();
  // Only the vertical distance from the anchor sets the direction.
  rollDirection_ = RollDirectionFor(rollMouseY_ - rollAnchor_.y());
  const TCursor cursor = rollDirection_ == TRollDirection::Up     ? crRollUp
                         : rollDirection_ == TRollDirection::Down ? crRollDown
                                                                  : crRoll;
  ShowRollCursor(cursor);
}

void TScrollView::mouseReleaseEvent(QMouseEvent*) { StopRolling(); }

void TScrollView::StartRolling(QPoint anchor) {
  rolling_ = true;
  rollDirection_ = TRollDirection::None;
  rollAnchor_ = anchor;
  rollMouseY_ = anchor.y();
  // Remembered so that StopRolling can restore the viewport's own cursor or unset the roll cursor.
  hadOwnCursor_ = viewport()->testAttribute(Qt::WA_SetCursor);
  cursorBeforeRolling_ = viewport()->cursor();
  ShowRollCursor(crRoll);
  rollShadow_->ShowAt(viewport()->mapToGlobal(anchor));
  // The first tick comes almost at once; each RollTick schedules the next.
  rollTimer_->Start(1);
}

void TScrollView::RollTick() {
  // The interval is recomputed from the current distance at each tick, so moving the mouse farther
  // changes the speed at once.
  rollTimer_->Start(RollInterval(rollMouseY_ - rollAnchor_.y()));
  if (rollDirection_ == TRollDirection::Up) vertScrollBar_.LineUp();
  if (rollDirection_ == TRollDirection::Down) vertScrollBar_.LineDown();
}

void TScrollView::StopRolling() {
  // A release without rolling leaves the cursor and timer alone.
  if (!rolling_) return;
  rollTimer_->Stop();
  rolling_ = false;
  rollDirection_ = TRollDirection::None;
  rollShadow_->hide();
  if (hadOwnCursor_) {
    viewport()->setCursor(cursorBeforeRolling_);
  } else {
    viewport()->unsetCursor();
  }
}

// The view keeps the mouse while the button is down, so its cursor is the
// one shown, wherever the mouse goes; the marker shows the same when the
// window system asks it.
void TScrollView::ShowRollCursor(TCursor cursor) {
  viewport()->setCursor(Cursors(cursor));
  rollShadow_->setCursor(Cursors(cursor));
}
