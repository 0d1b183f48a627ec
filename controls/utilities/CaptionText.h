#pragma once
#include <QString>

// A caption without its accelerator markers ("&&" stays one '&'), as it
// is measured.
QString StripHotkey(const QString& caption);
