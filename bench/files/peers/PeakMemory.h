#pragma once
#include <functional>

// The most memory an operation adds to the process, in kibibytes, -1 when it
// fails. It runs in a child process that first hands its free heap pages
// back and restarts its peak resident size from the current one, so that
// only what the operation itself touches counts, not pages the parent had
// already made resident.
long PeakMemoryKiB(const std::function<void()>& operation);
