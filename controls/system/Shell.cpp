/*
 * Turns a file name or address into a URL, resolving relative paths against the current folder.
 * The service opens it, or the desktop does when no service is set.
 */
#include "controls/system/Shell.h"

#include <QDesktopServices>
#include <QDir>

namespace {

ShellOpenService& Service() {
  static ShellOpenService service;
  return service;
}

}  // namespace

void SetShellOpenService(ShellOpenService service) { Service() = std::move(service); }

bool ShellOpenFile(const QString& fileName) {
  const QUrl url = QUrl::fromUserInput(fileName, QDir::currentPath(), QUrl::AssumeLocalFile);
  // An input that gives no valid URL is not opened.
  if (!url.isValid()) return false;
  return Service() ? Service()(url) : QDesktopServices::openUrl(url);
}
