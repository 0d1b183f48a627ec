#pragma once
#include <QWidget>

// A widget's own settings, apart from its parents': enabled unless disabled
// itself, visible unless hidden itself (a child not shown yet counts as
// visible, as it shows with its parent).
bool OwnEnabled(const QWidget& widget);
bool OwnVisible(const QWidget& widget);
// Writes the setting only when it differs, so that a window not shown yet
// is not shown by it.
void SetOwnVisible(QWidget& widget, bool visible);
