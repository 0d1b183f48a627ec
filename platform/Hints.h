#pragma once
#include <QWidget>

// Whether a widget's hint shows. A widget that follows its parent
// (ParentShowHint, the default) shows hints exactly when the parent does;
// a window shows none until ShowHint is set on it.

bool ShowHint(const QWidget* widget);
// Setting ShowHint stops following the parent.
void SetShowHint(QWidget* widget, bool show);
bool ParentShowHint(const QWidget* widget);
void SetParentShowHint(QWidget* widget, bool follow);
