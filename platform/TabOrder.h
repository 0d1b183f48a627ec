#pragma once
#include <QList>
#include <QWidget>

// The Tab key's order over every widget of a window, ours and Qt's alike.
// Each container orders its children by TabOrder (0, 1, 2, ... among the
// siblings; creation order until set), and a child's own children follow
// it before its next sibling.

int TabOrder(const QWidget* widget);
// Moves the widget to that place among its siblings; the others close up
// behind it. Values outside the siblings' range go to the nearest end.
void SetTabOrder(QWidget* widget, int order);

// Whether Tab stops at the widget (Qt's tab-focus policy). Taking the stop
// away leaves the widget focusable by clicking.
bool TabStop(const QWidget* widget);
void SetTabStop(QWidget* widget, bool stop);

QList<QWidget*> TabOrderList(QWidget* window);
// The widget Tab (forward) or Shift+Tab moves the focus to from `current`,
// skipping hidden, disabled and non-stopping ones; nullptr when none.
QWidget* FindNextTabStop(QWidget* window, QWidget* current, bool forward);
