#pragma once
#include <string>

// The user's own folders as the desktop names them, each with its trailing
// '/'. A file dialog with no folder of its own starts in UserFilesDir():
// on this system a user's files never lie in the program's folder.

// $HOME, else the password database's home, else "/".
std::string HomeDir();
// XDG_DOCUMENTS_DIR of the user's user-dirs.dirs ($XDG_CONFIG_HOME, else
// ~/.config), else ~/Documents; whether or not it exists.
std::string DocumentsDir();
// DocumentsDir() when that folder exists, else HomeDir().
std::string UserFilesDir();
// Where a file dialog opens: `folder` (its command's last folder) when that
// exists, else UserFilesDir().
std::string StartFolder(const std::string& folder);
