/*
 * Provides the colour button's drop-down window and its drag bar. The form starts as a Qt popup
 * framed by its own raised edge, with the drag bar above the colour panel. Dragging the bar turns
 * it into a floating tool window that the window manager moves and frames. LayOut places the bar
 * and the panel and fixes the form's size, and it runs again whenever the bar settings or the
 * floating state change. The form reports showing, focus loss and window-style changes to its
 * owner through callbacks.
 */
#include "controls/buttons/OfficeColorForm.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QWindow>

#include <algorithm>

#include "controls/core/buttons/ColorButtonGeometry.h"
#include "platform/Edges.h"
#include "platform/QtGeometry.h"
#include "platform/core/SystemMetrics.h"

namespace {

constexpr int kMinDragBarHeight = 7;
constexpr int kMinDragBarSpace = 3;

// The flags of a floating form; stay-on-top is added or removed separately.
constexpr Qt::WindowFlags kFloatingFlags =
    Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// The raised dialog border the drop-down draws round itself.
int FrameWidth() { return GetSystemMetrics(SM_CXFIXEDFRAME); }

}  // namespace

TVcSubDragBar::TVcSubDragBar(QWidget* parent) : TVcLabel(parent) {
  SetAutoSize(false);
  SetColor(clActiveCaption);
  SetShowHint(true);
  resize(width(), kMinDragBarHeight);
}

void TVcSubDragBar::mousePressEvent(QMouseEvent* event) {
  // Only a left press arms the drag.
  if (event->button() == Qt::LeftButton) mouseDown_ = true;
  TVcLabel::mousePressEvent(event);
}

void TVcSubDragBar::mouseMoveEvent(QMouseEvent* event) {
  if (!mouseDown_ || !(event->buttons() & Qt::LeftButton)) return;
  // Disarmed at once, so one press starts at most one drag.
  mouseDown_ = false;
  if (OnStartDrag) OnStartDrag();
}

void TVcSubDragBar::mouseReleaseEvent(QMouseEvent* event) {
  mouseDown_ = false;
  TVcLabel::mouseReleaseEvent(event);
}

void TVcSubDragBar::MouseEnter(QWidget* control) {
  TVcLabel::MouseEnter(control);
  // A non-null control means a child is being entered; only entering the bar itself changes its
  // colour and cursor.
  if (control) return;
  SetColor(clActiveCaption);
  setCursor(Qt::SizeAllCursor);
}

void TVcSubDragBar::MouseLeave(QWidget* control) {
  TVcLabel::MouseLeave(control);
  if (control) return;
  SetColor(clInactiveCaption);
  unsetCursor();
}

// Made as a Qt popup, which closes when the user clicks outside it.
TVcOfficeColorForm::TVcOfficeColorForm(QWidget* owner) : TVcForm(owner, Qt::Popup) {
  setWindowTitle(kCaption);
  dragBar_ = new TVcSubDragBar(this);
  dragBar_->SetHint(kDragBarHint);
  dragBar_->OnStartDrag = [this] { StartDrag(); };
  colorPanel_ = new TVcOfficeColorPanel(this);
  LayOut();
}

void TVcOfficeColorForm::SetShowDragBar(bool show) {
  if (show == showDragBar_) return;
  showDragBar_ = show;
  LayOut();
}

void TVcOfficeColorForm::SetDragBarHeight(int height) {
  // Clamped to the minimum: a height of 5 becomes 7, and the space never drops below 3.
  dragBarHeight_ = std::max(height, kMinDragBarHeight);
  LayOut();
}

void TVcOfficeColorForm::SetDragBarSpace(int space) {
  dragBarSpace_ = std::max(space, kMinDragBarSpace);
  LayOut();
}

void TVcOfficeColorForm::LayOut() {
  const ColorFormLayout layout = LayOutColorForm(colorPanel_->width(), colorPanel_->height(),
                                                 showDragBar_ && !floating_, dragBarHeight_, dragBarSpace_);
  // A floating form has the window manager's frame; a drop-down draws its own.
  const int frame = floating_ ? 0 : FrameWidth();
  dragBar_->setVisible(layout.BarShown);
  dragBar_->setGeometry(ToQRect(OffsetRect(layout.Bar, frame, frame)));
  colorPanel_->move(frame + layout.PanelPos.X, frame + layout.PanelPos.Y);
  // The fixed size is the client size plus the frame on both sides.
  setFixedSize(layout.ClientWidth + 2 * frame, layout.ClientHeight + 2 * frame);
}

void TVcOfficeColorForm::ApplyWindowFlags(Qt::WindowFlags flags) {
  const bool shown = isVisible();
  const QPoint at = pos();
  // Changing window flags hides the window in Qt and can move it, so the position is restored and
  // a form that was shown is shown again.
  setWindowFlags(flags);
  move(at);
  if (shown) show();
}

void TVcOfficeColorForm::SetFloating(bool floating) {
  if (floating == floating_) return;
  floating_ = floating;
  // A floating form starts on top; going back to a drop-down restores the popup flags.
  ApplyWindowFlags(floating ? kFloatingFlags | Qt::WindowStaysOnTopHint : Qt::Popup);
  // Laid out again because the frame and the drag bar both depend on the floating state.
  LayOut();
  if (OnWindowStyleChanged) OnWindowStyleChanged(this);
}

void TVcOfficeColorForm::SetStayOnTop(bool stayOnTop) {
  // Only a floating form takes this; a popup keeps its flags.
  if (!floating_ || stayOnTop == StaysOnTop()) return;
  ApplyWindowFlags(kFloatingFlags | (stayOnTop ? Qt::WindowStaysOnTopHint : Qt::WindowFlags()));
}

void TVcOfficeColorForm::StartDrag() {
  SetFloating(true);
  dragged_ = true;
  show();
  // The window manager carries out the move; the bar only starts it.
  if (QWindow* window = windowHandle()) window->startSystemMove();
}

void TVcOfficeColorForm::ShowingChanged() {
  TVcForm::ShowingChanged();
  // A handler may delete the form, and the guard stops any use of it afterwards.
  const QPointer<TVcOfficeColorForm> alive = this;
  if (OnShowingChanged) OnShowingChanged(this);
  // A drop-down that goes has lost the focus with it.
  if (alive && !isVisible() && !floating_ && OnKillFocus) OnKillFocus(this);
}

bool TVcOfficeColorForm::event(QEvent* event) {
  // A floating form reports losing activation as focus loss, while a popup reports focus loss when
  // it hides.
  if (event->type() == QEvent::WindowDeactivate && floating_ && OnKillFocus) OnKillFocus(this);
  return TVcForm::event(event);
}

void TVcOfficeColorForm::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Escape) {
    TVcForm::keyPressEvent(event);
    return;
  }
  // Escape hides the form, and other keys go to the base handler.
  hide();
}

void TVcOfficeColorForm::mousePressEvent(QMouseEvent* event) {
  const QPointer<TVcOfficeColorForm> alive = this;
  // A press outside a popup is the one that closes it. Its screen position is kept while the base
  // handler runs, so a focus-loss handler can read it through ClosingPress.
  if (!floating_ && !rect().contains(event->position().toPoint())) closingPress_ = event->globalPosition().toPoint();
  TVcForm::mousePressEvent(event);
  // Cleared afterwards, unless the form was deleted in the meantime.
  if (alive) closingPress_.reset();
}

void TVcOfficeColorForm::closeEvent(QCloseEvent* event) {
  // Closing only hides: the form lives as long as its button.
  event->ignore();
  hide();
}

void TVcOfficeColorForm::paintEvent(QPaintEvent*) {
  // A floating form has the window manager's frame, so nothing is drawn.
  if (floating_) return;
  QPainter painter(this);
  Canvas canvas(painter);
  TRect frame = Rect(0, 0, width(), height());
  DrawEdge(canvas, frame, EDGE_RAISED, BF_RECT);
}
