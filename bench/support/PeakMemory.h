#pragma once
#include <functional>
#include <string>
#include <vector>

// Peak memory of one operation, measured in a process of its own so that
// no other run's heap shapes it.

// In the measuring process, once the operation's inputs are ready: the most
// memory the operation adds, in kibibytes, -1 when it fails. Free heap pages
// are handed back and the peak resident size restarted first, so only what
// the operation touches counts.
long AddedPeakKiB(const std::function<void()>& operation);

// In the measuring process: the peak resident size of the whole process
// after the operation, in kibibytes, -1 when it fails.
long ProcessPeakKiB(const std::function<void()>& operation);

// The peak resident size so far of a running process ("self" or a process
// id), in kibibytes; -1 when unknown.
long PeakKiBOfProcess(const std::string& process);

// Runs this program again with `arguments` and returns the number it
// prints (its AddedPeakKiB or ProcessPeakKiB), -1 when it fails.
long PeakKiBInOwnProcess(const std::vector<std::string>& arguments);
