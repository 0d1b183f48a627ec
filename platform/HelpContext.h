#pragma once
#include <QWidget>

#include <functional>

// Help topics by number. Any widget may carry one; F1 shows the topic of
// the focused widget, or of the nearest parent that has one.

int HelpContext(const QWidget* widget);
void SetHelpContext(QWidget* widget, int context);
// The first non-zero context from the widget up through its parents (a
// page control without one has its page in view's); 0 when there is none.
int HelpContextFor(const QWidget* widget);

// Where the number came from. A file dialog may share its number with a
// menu command of another subject; the help set can give the dialog a page
// of its own.
enum class HelpAsker { Control, FileDialog };

// What F1 does with a context number; the help service sets it, tests
// record. Without a handler F1 does nothing.
using HelpContextHandler = std::function<void(int context, HelpAsker asker)>;
void SetHelpContextHandler(HelpContextHandler handler);
// True when a handler took the widget's context.
bool ShowHelpContextFor(const QWidget* widget);
// The topic of a number, for what holds none of the widgets' numbers (menu
// items, Qt's file dialog); true when a handler took it. 0 shows nothing.
bool ShowHelpContext(int context, HelpAsker asker = HelpAsker::Control);
