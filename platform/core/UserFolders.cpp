/*
 * Finds the user's home and documents folders from the environment, the password database and the
 * desktop's user-dirs.dirs, each path ending in '/'. HomeDir feeds DocumentsDir, and UserFilesDir
 * and StartFolder fall back along that chain whenever a folder does not exist on disk.
 */
#include "platform/core/UserFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "platform/core/Paths.h"

namespace {

std::string WithSlash(std::string folder) {
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// The value of `XDG_DOCUMENTS_DIR="..."` in user-dirs.dirs with "$HOME"
// replaced; empty when the file names none or names a relative path,
// which the desktop's own readers ignore too.
std::string DocumentsFromUserDirs(const std::string& home) {
  std::string config = Environment("XDG_CONFIG_HOME");
  // HomeDir's result already ends in '/', so "/home/u/" gives "/home/u/.config".
  if (config.empty()) config = home + ".config";
  std::ifstream file(WithSlash(config) + "user-dirs.dirs");
  const std::string key = "XDG_DOCUMENTS_DIR=\"";
  for (std::string line; std::getline(file, line);) {
    if (line.rfind(key, 0) != 0) continue;
    const auto end = line.find('"', key.size());
    // A line with no closing quote counts as no folder named; later lines are not tried.
    if (end == std::string::npos) return "";
    std::string value = line.substr(key.size(), end - key.size());
    // Because home already ends in '/', the slash after $HOME is dropped: "$HOME/Docs" with home
    // "/home/u/" gives "/home/u/Docs", and a bare "$HOME" gives home itself.
    if (value.rfind("$HOME", 0) == 0) value = home + value.substr(value.size() > 5 && value[5] == '/' ? 6 : 5);
    return !value.empty() && value.front() == '/' ? WithSlash(value) : "";
  }
  return "";
}

}  // namespace

std::string HomeDir() {
  std::string home = Environment("HOME");
  if (home.empty()) {
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) home = entry->pw_dir;
  }
  return home.empty() ? "/" : WithSlash(home);
}

std::string DocumentsDir() {
  const std::string home = HomeDir();
  const std::string named = DocumentsFromUserDirs(home);
  return named.empty() ? home + "Documents/" : named;
}

std::string UserFilesDir() {
  const std::string documents = DocumentsDir();
  return DirectoryExists(documents) ? documents : HomeDir();
}

std::string StartFolder(const std::string& folder) { return DirectoryExists(folder) ? folder : UserFilesDir(); }
