#pragma once
#include <optional>
#include <string>
#include <string_view>

// Large heap blocks on the system's large pages. Where the system hands
// those out only to memory that asks for them, the C library asks for its
// heap when told so by its tunables, which it reads only as a program
// starts: the program a user starts sets them for the program proper
// (Launcher.cpp), which, started otherwise, starts itself once more with
// them.
// A million-face solid's arrays and the drawing's stores (hundreds of MB,
// each zeroed and filled as it is made) take a few hundred page faults
// instead of tens of thousands.

// The C library's tunables to start again with, given the ones the program
// has (null when none) and the system's large-page mode (the contents of
// its `enabled` file, the mode in brackets); none when starting again would
// change nothing: pages are large without asking or never, or the tunable
// is set already (by the user, or by the start before).
std::optional<std::string> TunablesWithLargeHeapPages(const char* current, std::string_view systemMode);

// Sets the tunables in the environment where starting with them changes
// something (see above), for the program about to start: true when it did.
bool AskForLargeHeapPages();

// Starts the program again with large heap pages where that changes
// something (see above); returns only when it does not, or the start failed
// (the environment is then as it was).
void StartWithLargeHeapPages(char** argv);
