/*
 * Shared base of the extended controls. Every construction makes sure there is one focusChanged
 * connection per QApplication. That connection records the new focus widget and hands each change
 * to every extended control of its window through BroadcastFocusChanged. Enter and leave put the
 * control's hint colour on the application while the pointer is inside and restore the saved one
 * on leave or destruction. TrackWidgetChild keeps widget children so a removal can be matched by
 * address alone.
 */
#include "controls/extension/ExControl.h"

#include <QApplication>
#include <QCursor>
#include <QList>

#include <algorithm>

#include "controls/extension/HoverTests.h"
#include "controls/system/ApplicationHint.h"

namespace {

// A function-local static, made on first use; the QPointer turns null when the widget is
// destroyed, so PreviousFocus never hands out a dangling pointer.
QPointer<QWidget>& LastFocus() {
  static QPointer<QWidget> widget;
  return widget;
}

// One connection per application object: keeps the previous focus widget
// for FocusSet and tells the controls of the window about each change.
void FollowFocusChanges() {
  // A QPointer, so once the application object is destroyed a later one no longer compares equal
  // and is connected anew.
  static QPointer<QApplication> followed;
  auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
  // Without a QApplication nothing is connected; a control built later under one connects it.
  if (!application || followed == application) return;
  followed = application;
  QObject::connect(application, &QApplication::focusChanged, application, [](QWidget*, QWidget* now) {
    LastFocus() = now;
    // When the focus leaves the application, now is nullptr: the last focus is cleared and no
    // control is told.
    if (now) ExControlBase::BroadcastFocusChanged(now->window(), now);
  });
}

}  // namespace

// The hint colour is read once here, so a later change of the application's colour does not reach
// existing controls.
ExControlBase::ExControlBase(QWidget& self) : self_(self), hintColor_(ApplicationHintColor()) {
  FollowFocusChanges();
}

// Qt sends no leave to a control that goes while the pointer is inside it;
// the application must not keep its hint colour.
ExControlBase::~ExControlBase() {
  if (mouseInside_) SetApplicationHintColor(savedHintColor_);
}

void ExControlBase::BroadcastFocusChanged(QWidget* window, QWidget* focused) {
  // Gathered first: a control may delete itself or others in its hook.
  QList<QPointer<QWidget>> controls;
  // findChildren searches all descendants, so nested extended controls are reached too, not only
  // direct children.
  if (dynamic_cast<ExControlBase*>(window)) controls << window;
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    if (dynamic_cast<ExControlBase*>(widget)) controls << widget;
  }
  // If a hook deletes the focused widget, the controls after it receive nullptr.
  const QPointer<QWidget> target = focused;
  for (const QPointer<QWidget>& widget : controls) {
    // Cast again: a control on its way out is no longer an extended one.
    if (auto* control = dynamic_cast<ExControlBase*>(widget.data())) control->FocusChanged(target);
  }
}

bool ExControlBase::HintShow(THintInfo&) { return false; }
void ExControlBase::FocusChanged(QWidget*) {}
void ExControlBase::ControlsListChanging(QWidget*, bool) {}
void ExControlBase::GetDialogCodes(TDialogCodes&) const {}
void ExControlBase::FocusSet(QWidget*) {}
void ExControlBase::FocusKilled(QWidget*) {}
void ExControlBase::EraseBackground(Canvas&) {}
void ExControlBase::SizeChanged() {}

// A forwarded child's enter, or a second own enter, returns early, so savedHintColor_ never
// captures the control's own colour.
void ExControlBase::HandleMouseEnter(QWidget* entered) {
  if (entered || mouseInside_) return;
  mouseInside_ = true;
  savedHintColor_ = ApplicationHintColor();
  if (hintColor_ != clNone) SetApplicationHintColor(hintColor_);
  if (OnMouseEnter) OnMouseEnter(&self_);
}

void ExControlBase::HandleMouseLeave(QWidget* left) {
  if (left || !mouseInside_) return;
  mouseInside_ = false;
  SetApplicationHintColor(savedHintColor_);
  if (OnMouseLeave) OnMouseLeave(&self_);
}

void ExControlBase::CheckHover() {
  // widgetAt gives the topmost widget, so a child under the pointer makes this control count as
  // not hovered.
  const bool hovered =
      self_.isEnabled() && QApplication::widgetAt(QCursor::pos()) == &self_ && IsForegroundTask();
  if (hovered == mouseInside_) return;
  if (hovered) {
    MouseEnter(nullptr);
  } else {
    MouseLeave(nullptr);
  }
}

void ExControlBase::ForwardMouseEnter(QWidget* control) {
  if (self_.isWindow()) return;
  // Passes its own enter as &self_ and a forwarded one unchanged, so each extended ancestor below
  // the window sees the original control.
  if (auto* parent = dynamic_cast<ExControlBase*>(self_.parentWidget())) parent->MouseEnter(control ? control : &self_);
}

void ExControlBase::ForwardMouseLeave(QWidget* control) {
  if (self_.isWindow()) return;
  if (auto* parent = dynamic_cast<ExControlBase*>(self_.parentWidget())) parent->MouseLeave(control ? control : &self_);
}

void ExControlBase::NotifyChildrenShowHintChanged() {
  for (QObject* child : self_.children()) {
    if (auto* control = dynamic_cast<ExControlBase*>(child)) control->ParentShowHintChanged();
  }
}

QWidget* ExControlBase::PreviousFocus() { return LastFocus(); }

QWidget* ExControlBase::TrackWidgetChild(QObject* child, bool added) {
  if (added) {
    // Non-widget children are never recorded, so their removal also yields nullptr.
    if (!child->isWidgetType()) return nullptr;
    widgetChildren_.push_back(static_cast<QWidget*>(child));
    return widgetChildren_.back();
  }
  const auto found = std::find_if(widgetChildren_.begin(), widgetChildren_.end(),
                                  [child](const QWidget* widget) { return static_cast<const void*>(widget) == child; });
  if (found == widgetChildren_.end()) return nullptr;
  QWidget* widget = *found;
  widgetChildren_.erase(found);
  return widget;
}
