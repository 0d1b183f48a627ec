#pragma once
#include <exception>
#include <functional>
#include <optional>
#include <string>

#include "files/project/ProjectFile.h"

// A project file read on a thread of its own while the program is still
// building its window, for the open that will ask for it. The open takes
// the result only when it names the same file, still of the size and time
// it had when the reading began; anything else is read again as usual.

// What reading a project file gave: the version heading it (when it has
// one) and the project, or the failure the reading raised.
struct ProjectRead {
  std::optional<double> Version;
  ProjectFileData Data;
  std::exception_ptr Failure;
};

// Reads `fileName` for a program of `programVersion`, a failure kept in
// the result instead of raised.
ProjectRead ReadProject(const std::string& fileName, double programVersion);

// What the reading thread does next with what it read, while the window is
// still being made.
using AfterPrefetch = std::function<void(const ProjectRead&)>;

// Begins reading `fileName`, replacing a read begun before; `after` runs on
// the reading thread once it has read, and is let go of when the read is
// taken (at once when no thread could start).
void PrefetchProject(const std::string& fileName, double programVersion, AfterPrefetch after = {});

// The prefetched read of `fileName` for `programVersion`, waited for; empty
// when none was begun or the file has changed since. A read is taken or
// dropped by the first call, whatever file it names.
std::optional<ProjectRead> TakePrefetchedProject(const std::string& fileName, double programVersion);
