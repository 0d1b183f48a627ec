#pragma once
#include <string>
#include <string_view>

// The hidden temporary a save writes beside its target, ".name.XXXXXX" with
// the six X's made unique by the system. A save holds a lock on its
// temporary while it writes; the system drops the lock with the process, so
// a temporary nobody holds is what a save killed mid-write left behind.

// True when `entry` (a name without folder) is a temporary of the file
// named `targetName` (without folder).
bool IsTemporaryOf(std::string_view targetName, std::string_view entry);

// Creates the target's next temporary, locked, and names it in `path`.
// Returns its descriptor, or -1 with errno set.
int CreateTemporary(const std::string& target, std::string& path);

// Removes the target's temporaries that no save holds: only regular files
// of this user named exactly as its temporaries are.
void RemoveStaleTemporaries(const std::string& target);
