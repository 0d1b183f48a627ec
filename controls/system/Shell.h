#pragma once
#include <QString>
#include <QUrl>

#include <cstdint>
#include <functional>

// Opening documents and addresses the way the desktop does.

// Opens a file (a path, relative to the current folder or not) or an
// address with the desktop's application for it; true when that started.
bool ShellOpenFile(const QString& fileName);

// Who opens in place of the desktop; tests record. An empty service asks
// the desktop.
using ShellOpenService = std::function<bool(const QUrl& url)>;
void SetShellOpenService(ShellOpenService service);

// The shell version the folder dialog's options are measured against
// (major in the high half): everything up to the 6.0 shell is offered.
constexpr std::uint32_t ShellVersionHigh() { return 0x00060000; }
