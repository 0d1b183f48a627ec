#pragma once
#include <QWidget>

// Whether a widget's hint shows. A widget that follows its parent
// (ParentShowHint, the default) shows hints exactly when the parent does;
// a window shows none until ShowHint is set on it.

// The widget's own setting is kept in this dynamic property, so a change
// reaches the widget as a QEvent::DynamicPropertyChange of that name.
inline constexpr const char* kShowHintProperty = "vexorShowHint";

bool ShowHint(const QWidget* widget);
// Setting ShowHint stops following the parent.
void SetShowHint(QWidget* widget, bool show);
bool ParentShowHint(const QWidget* widget);
void SetParentShowHint(QWidget* widget, bool follow);

// The application's switch: while it is off no window shows a hint,
// whatever the windows' own settings (and no tool tip of Qt's own either).
// On at first.
bool ApplicationShowHint();
void SetApplicationShowHint(bool show);
