/*
 * Builds a window's Tab order by walking its widget tree depth-first. Siblings are sorted by an
 * integer kept as a dynamic property, and unnumbered ones go last in children() order because the
 * sort is stable. SetTabOrder renumbers every sibling 0..n-1. FindNextTabStop rebuilds the list on
 * each call, finds where the focus stands and scans round from there.
 */
#include "platform/TabOrder.h"

#include <algorithm>
#include <climits>

namespace {

constexpr const char* kTabOrderProperty = "vexorTabOrder";

// Child widgets inside the same window, in tab order.
QList<QWidget*> SortedChildren(const QWidget* parent) {
  QList<QWidget*> children;
  for (QObject* child : parent->children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    // Child windows such as dialogs are left out, so they get no place in this window's chain.
    if (widget && !widget->isWindow()) children << widget;
  }
  const auto key = [](const QWidget* w) {
    const QVariant order = w->property(kTabOrderProperty);
    // An unnumbered widget sorts as INT_MAX, after every numbered sibling.
    return order.isValid() ? order.toInt() : INT_MAX;
  };
  std::stable_sort(children.begin(), children.end(),
                   [&key](const QWidget* a, const QWidget* b) { return key(a) < key(b); });
  return children;
}

void AppendInOrder(const QWidget* parent, QList<QWidget*>& list) {
  for (QWidget* child : SortedChildren(parent)) {
    list << child;
    AppendInOrder(child, list);
  }
}

bool IsAncestor(const QWidget* ancestor, const QWidget* widget) {
  for (const QWidget* w = widget->parentWidget(); w; w = w->parentWidget()) {
    if (w == ancestor) return true;
  }
  return false;
}

// The inner edit of a composite Qt widget is reached through the composite.
bool IsInnerPart(const QWidget* widget) {
  // A widget whose focus proxy is one of its own ancestors, or which is an ancestor's focus proxy,
  // is reached through that composite and so never gets a stop of its own.
  if (widget->focusProxy() && IsAncestor(widget->focusProxy(), widget)) return true;
  for (const QWidget* w = widget->parentWidget(); w; w = w->parentWidget()) {
    if (w->focusProxy() == widget) return true;
  }
  return false;
}

bool CanStopAt(const QWidget* widget) {
  return TabStop(widget) && widget->isVisible() && widget->isEnabled() && !IsInnerPart(widget);
}

// Where the focus widget stands in the list: itself, the composite it is
// part of, or the widget whose focus proxy it is.
qsizetype PositionOf(const QList<QWidget*>& list, const QWidget* current) {
  if (!current) return -1;
  for (const QWidget* w = current; w; w = w->parentWidget()) {
    const qsizetype at = list.indexOf(const_cast<QWidget*>(w));
    // Walking up maps a focused inner edit to its composite's entry, and inner parts themselves
    // are passed over.
    if (at >= 0 && !IsInnerPart(w)) return at;
  }
  for (qsizetype i = 0; i < list.size(); ++i) {
    if (list[i]->focusProxy() == current) return i;
  }
  return -1;
}

}  // namespace

int TabOrder(const QWidget* widget) {
  const QWidget* parent = widget->parentWidget();
  return parent ? static_cast<int>(SortedChildren(parent).indexOf(const_cast<QWidget*>(widget))) : 0;
}

void SetTabOrder(QWidget* widget, int order) {
  const QWidget* parent = widget->parentWidget();
  if (!parent) return;
  QList<QWidget*> siblings = SortedChildren(parent);
  siblings.removeOne(widget);
  // Example: with siblings A, B, C, SetTabOrder(C, -5) clamps to 0, giving C, A, B numbered 0, 1,
  // 2; an order of 9 clamps to 2 and puts C last.
  siblings.insert(std::clamp<qsizetype>(order, 0, siblings.size()), widget);
  // Every sibling gets a number here, including ones that had none before, so the property stays a
  // dense sequence.
  for (qsizetype i = 0; i < siblings.size(); ++i) siblings[i]->setProperty(kTabOrderProperty, static_cast<int>(i));
}

bool TabStop(const QWidget* widget) { return (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus; }

void SetTabStop(QWidget* widget, bool stop) {
  const int policy = widget->focusPolicy();
  // Only the TabFocus bit changes, so click focus is kept.
  widget->setFocusPolicy(static_cast<Qt::FocusPolicy>(stop ? policy | Qt::TabFocus : policy & ~Qt::TabFocus));
}

QList<QWidget*> TabOrderList(QWidget* window) {
  QList<QWidget*> list;
  AppendInOrder(window, list);
  return list;
}

QWidget* FindNextTabStop(QWidget* window, QWidget* current, bool forward) {
  const QList<QWidget*> list = TabOrderList(window);
  if (list.isEmpty()) return nullptr;
  const qsizetype count = list.size();
  const qsizetype start = PositionOf(list, current);
  for (qsizetype step = 1; step <= count; ++step) {
    qsizetype at = 0;
    if (start < 0) {
      at = forward ? step - 1 : count - step;
    } else {
      // The double modulo keeps the index non-negative for backward steps. Example: count 5, start
      // 0, backward step 1 gives (-1 % 5 + 5) % 5 = 4, the last entry.
      at = ((forward ? start + step : start - step) % count + count) % count;
    }
    // At most count steps are taken, so the current widget is tried last and comes back when it is
    // the only stop.
    if (CanStopAt(list[at])) return list[at];
  }
  return nullptr;
}
