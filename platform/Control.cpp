/*
 * Implements Control's colour and font following, its popup, hint and parent-change events, and
 * forwards hint, tab, alignment, anchor and help settings to free functions keyed by the widget. A
 * colour change runs SetColor or ParentColorChanged, then ApplyColor, which updates the palette
 * role, calls ColorChanged, repaints and tells each direct child. Each child that follows its
 * parent then does the same, so the change passes down the tree.
 */
#include "platform/Control.h"

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QToolTip>

#include "platform/HelpContext.h"
#include "platform/Hints.h"
#include "platform/QtColors.h"
#include "platform/TabOrder.h"

Control::Control(QWidget& self, QPalette::ColorRole colorRole, TColor defaultColor)
    : self_(self), colorRole_(colorRole), color_(defaultColor) {
  // The default is written straight to the palette because ApplyColor would return early, color_
  // already holding that value.
  QPalette palette = self_.palette();
  palette.setColor(colorRole_, ToQColor(color_));
  self_.setPalette(palette);
}

void Control::SetColor(TColor color) {
  parentColor_ = false;
  ApplyColor(color);
}

void Control::SetParentColor(bool follow) {
  parentColor_ = follow;
  // Turning following off keeps the colour the control has now.
  if (follow) ParentColorChanged();
}

void Control::ParentColorChanged() {
  if (!parentColor_) return;
  const QWidget* parent = self_.parentWidget();
  if (!parent) return;
  const auto* parentControl = dynamic_cast<const Control*>(parent);
  // A parent that is a Control gives its Color; a plain Qt parent gives the palette colour of its
  // background role.
  ApplyColor(parentControl ? parentControl->Color() : ToTColor(parent->palette().color(parent->backgroundRole())));
}

void Control::ApplyColor(TColor color) {
  // Returning on an unchanged colour also stops the repaint and the walk to the children.
  if (color == color_) return;
  color_ = color;
  QPalette palette = self_.palette();
  palette.setColor(colorRole_, ToQColor(color_));
  self_.setPalette(palette);
  ColorChanged();
  self_.update();
  for (QObject* child : self_.children()) {
    if (auto* control = dynamic_cast<Control*>(child)) control->ParentColorChanged();
  }
}

// Qt sets WA_SetFont when a font was set on the widget itself.
bool Control::ParentFont() const { return !self_.testAttribute(Qt::WA_SetFont); }

void Control::SetParentFont(bool follow) {
  if (follow == ParentFont()) return;
  if (follow) {
    // An empty font, together with clearing the attribute, lets the widget take its parent's font
    // again.
    self_.setFont(QFont());
    self_.setAttribute(Qt::WA_SetFont, false);
  } else {
    QFont own = self_.font();
    // Marking every property as resolved keeps the current font when the parent's font changes.
    own.setResolveMask(QFont::AllPropertiesResolved);
    self_.setFont(own);
  }
}

// The global scope operator reaches the free functions that these member names hide.
bool Control::ShowHint() const { return ::ShowHint(&self_); }
void Control::SetShowHint(bool show) { ::SetShowHint(&self_, show); }
bool Control::ParentShowHint() const { return ::ParentShowHint(&self_); }
void Control::SetParentShowHint(bool follow) { ::SetParentShowHint(&self_, follow); }

int Control::TabOrder() const { return ::TabOrder(&self_); }
void Control::SetTabOrder(int order) { ::SetTabOrder(&self_, order); }
bool Control::TabStop() const { return ::TabStop(&self_); }
void Control::SetTabStop(bool stop) { ::SetTabStop(&self_, stop); }

TAlign Control::Align() const { return ::Align(&self_); }
void Control::SetAlign(TAlign align) { ::SetAlign(&self_, align); }
TAnchors Control::Anchors() const { return ::Anchors(&self_); }
void Control::SetAnchors(TAnchors anchors) { ::SetAnchors(&self_, anchors); }

int Control::HelpContext() const { return ::HelpContext(&self_); }
void Control::SetHelpContext(int context) { ::SetHelpContext(&self_, context); }

bool Control::HandleControlEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::ContextMenu:
      if (QMenu* menu = FindPopupMenu(&self_)) {
        menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
      }
      return false;
    case QEvent::ToolTip:
      // The tooltip event is always consumed, even when the hint is hidden, so Qt does not show a
      // tooltip of its own.
      if (ShowHint() && !hint_.isEmpty()) {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), hint_, &self_);
      } else {
        QToolTip::hideText();
      }
      return true;
    case QEvent::ParentChange:
      // A new parent may have another colour. Returning false still lets Qt handle the event.
      ParentColorChanged();
      return false;
    default:
      return false;
  }
}

QMenu* FindPopupMenu(const QWidget* widget) {
  // The search starts at the widget itself. A Control whose menu pointer is null is passed over,
  // and the search goes on to its parent.
  for (const QWidget* w = widget; w; w = w->parentWidget()) {
    const auto* control = dynamic_cast<const Control*>(w);
    if (control && control->PopupMenu()) return control->PopupMenu();
  }
  return nullptr;
}
