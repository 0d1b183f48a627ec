#pragma once
#include "model/Host.h"

// The message boxes the project and solid readers share.

enum class FileKind { Project, Solid };

// "Incorrect File or Invalid File Format!"
void ShowFormatError(Host& host);
// The "Version Error" box for a file of a newer version than the program's.
void ShowVersionError(Host& host, FileKind kind, double fileVersion, double programVersion);
// The "Changing the File-Version" notice for a project of an older version.
void ShowVersionChangeNotice(Host& host);
