/*
 * Gives a window a KeyRouter, an application-wide event filter. It catches each key press at the
 * first widget the press reaches in that window. Before that widget sees the press, it decides
 * whether the window handles Tab, arrows, Enter, Escape, F1, the keypad decimal key or an
 * accelerator. A true return from the filter consumes the key. The router also tracks the window's
 * focus-rectangle and accelerator cues, which the free functions read for painting.
 */
#include "platform/KeyRouter.h"

#include <QApplication>

#include <algorithm>

#include "platform/HelpContext.h"
#include "platform/KeyCodes.h"
#include "platform/TabOrder.h"
#include "platform/core/NumberText.h"

namespace {

bool IsArrow(int key) { return key >= VK_LEFT && key <= VK_DOWN; }

bool CanTakeFocus(const QWidget* widget) {
  return widget->focusPolicy() != Qt::NoFocus && widget->isVisible() && widget->isEnabled();
}

// The next focusable sibling of the widget, wrapping round; nullptr when
// there is none.
QWidget* NextSibling(QWidget* widget, bool forward) {
  QWidget* parent = widget->parentWidget();
  if (!parent || widget->isWindow()) return nullptr;
  QList<QWidget*> siblings;
  for (QObject* child : parent->children()) {
    auto* sibling = qobject_cast<QWidget*>(child);
    if (sibling && !sibling->isWindow()) siblings << sibling;
  }
  std::stable_sort(siblings.begin(), siblings.end(),
                   [](const QWidget* a, const QWidget* b) { return TabOrder(a) < TabOrder(b); });
  const qsizetype at = siblings.indexOf(widget);
  const qsizetype count = siblings.size();
  for (qsizetype step = 1; step < count; ++step) {
    // Adding count before the second modulo keeps a backward index non-negative: with 4 siblings
    // and the widget at 0, one step back is ((-1 % 4) + 4) % 4 = 3.
    QWidget* candidate = siblings[((forward ? at + step : at - step) % count + count) % count];
    if (CanTakeFocus(candidate)) return candidate;
  }
  return nullptr;
}

// The character of a key event; Alt combinations may come without text.
char16_t CharOf(const QKeyEvent& event, int key) {
  const QString text = event.text();
  if (text.size() == 1 && text[0].isPrint()) return text[0].unicode();
  // Without printable text, only letter and digit codes give a character, since their codes equal
  // their characters.
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return static_cast<char16_t>(key);
  return 0;
}

}  // namespace

KeyRouter::KeyRouter(QWidget* window) : QObject(window), window_(window) {
  // Installed on the application rather than the window; eventFilter narrows events to this
  // window.
  qApp->installEventFilter(this);
}

KeyRouter* KeyRouter::Install(QWidget* window) {
  if (KeyRouter* existing = Of(window)) return existing;
  // Created as a direct child of the top-level window, which is how Of finds it and why it is
  // deleted with the window.
  return new KeyRouter(window->window());
}

KeyRouter* KeyRouter::Of(const QWidget* widget) {
  return widget ? widget->window()->findChild<KeyRouter*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

bool KeyRouter::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_ && event->type() == QEvent::Show) SetCues(false, false);
  if (event->type() != QEvent::KeyPress) return false;
  auto* receiver = qobject_cast<QWidget*>(watched);
  if (!receiver || receiver->window() != window_) return false;
  // Only where the key starts, not again as it climbs to the parents.
  QWidget* focus = window_->focusWidget();
  // Compares with the focus widget, or with the window when nothing has focus. This stops a press
  // that its receiver ignores from being routed again at the parent.
  if (receiver != (focus ? focus : window_)) return false;
  return RouteKey(receiver, *static_cast<QKeyEvent*>(event));
}

bool KeyRouter::RouteKey(QWidget* receiver, const QKeyEvent& event) {
  const int key = VirtualKeyOf(event);
  const TShiftState shift = ShiftStateFromQt(event.modifiers());
  if (key == VK_DECIMAL) {
    const QString separator{QChar(DecimalSeparator())};
    // The resent copy passes this filter again and stops here, so it does not loop; the original
    // is consumed.
    if (event.text() == separator) return false;
    QKeyEvent typed(QEvent::KeyPress, event.key(), event.modifiers(), separator, event.isAutoRepeat(),
                    static_cast<quint16>(event.count()));
    QApplication::sendEvent(receiver, &typed);
    return true;
  }
  // Tab and arrows show focus rectangles, and Alt shows both; only a Show of the window hides
  // them.
  if (key == VK_TAB || IsArrow(key)) SetCues(true, accelerators_);
  if (key == VK_MENU) SetCues(true, true);
  if (key == VK_F1 && shift == 0 && ShowHelpContextFor(receiver)) return true;

  const unsigned codes = DialogCodesOf(receiver);
  const bool plain = !(shift & (ssCtrl | ssAlt));
  if (key == VK_TAB && plain) {
    if (codes & DLGC_WANTTAB) return false;
    const bool forward = !(shift & ssShift);
    // Tab is consumed even when no tab stop is found.
    if (QWidget* next = FindNextTabStop(window_, receiver, forward)) {
      next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    }
    return true;
  }
  if (key == VK_RETURN || key == VK_ESCAPE) {
    return !(codes & DLGC_WANTALLKEYS) && OfferKey(receiver, key, shift);
  }
  if (IsArrow(key) && plain) {
    if (codes & (DLGC_WANTARROWS | DLGC_WANTALLKEYS)) return false;
    if (OfferKey(receiver, key, shift)) return true;
    QWidget* next = NextSibling(receiver, key == VK_RIGHT || key == VK_DOWN);
    if (next) next->setFocus(Qt::OtherFocusReason);
    // An arrow nobody takes is consumed only when a sibling got the focus.
    return next != nullptr;
  }
  const char16_t ch = CharOf(event, key);
  // Ctrl combinations never count as accelerators; a character the control wants stays with it
  // unless Alt is held.
  if (ch == 0 || (shift & ssCtrl)) return false;
  if (!(shift & ssAlt) && (codes & DLGC_WANTCHARS)) return false;
  return OfferChar(receiver, ch, shift);
}

QList<QPointer<QWidget>> KeyRouter::Targets(QWidget* receiver) const {
  QList<QPointer<QWidget>> targets;
  if (dynamic_cast<DialogKeyTarget*>(receiver)) targets << receiver;
  for (QWidget* widget : TabOrderList(window_)) {
    if (widget != receiver && widget->isVisible() && widget->isEnabled() && dynamic_cast<DialogKeyTarget*>(widget)) {
      targets << widget;
    }
  }
  return targets;
}

bool KeyRouter::OfferKey(QWidget* receiver, int key, TShiftState shift) {
  for (const QPointer<QWidget>& widget : Targets(receiver)) {
    // A handler may delete a widget; its QPointer then reads null and is skipped.
    if (widget && dynamic_cast<DialogKeyTarget*>(widget.data())->DialogKey(key, shift)) return true;
  }
  return false;
}

bool KeyRouter::OfferChar(QWidget* receiver, char16_t ch, TShiftState shift) {
  for (const QPointer<QWidget>& widget : Targets(receiver)) {
    if (widget && dynamic_cast<DialogKeyTarget*>(widget.data())->DialogChar(ch, shift)) return true;
  }
  return false;
}

void KeyRouter::SetCues(bool focusRects, bool accelerators) {
  if (focusRects == focusRects_ && accelerators == accelerators_) return;
  focusRects_ = focusRects;
  accelerators_ = accelerators;
  window_->update();
  emit KeyboardCuesChanged();
}

bool FocusRectsVisible(const QWidget* widget) {
  const KeyRouter* router = KeyRouter::Of(widget);
  return !router || router->FocusRectsVisible();
}

bool AcceleratorsVisible(const QWidget* widget) {
  const KeyRouter* router = KeyRouter::Of(widget);
  return !router || router->AcceleratorsVisible();
}
