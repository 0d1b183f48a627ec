/*
 * Forks a child that trims its heap, restarts the kernel's peak resident counter, runs the
 * operation and sends the peak growth in KiB back through a pipe. The parent reads that one long,
 * reaps the child and returns the value, or -1 on any failure.
 */
#include "bench/files/peers/PeakMemory.h"

#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>

namespace {

// Reads the value after VmRSS: in /proc/self/status, which is given in kB, or returns -1 if the
// line is absent.
long ResidentKiB() {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word) {
    if (word == "VmRSS:") {
      long value = 0;
      status >> value;
      return value;
    }
  }
  return -1;
}

// In the child: the operation's peak addition, or -1.
long MeasureHere(const std::function<void()>& operation) {
  malloc_trim(0);
  // "5" restarts the peak resident size from the current one.
  if (!(std::ofstream("/proc/self/clear_refs") << "5")) return -1;
  const long start = ResidentKiB();
  try {
    operation();
  } catch (...) {
    return -1;
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // On Linux ru_maxrss is in kilobytes, so it subtracts directly from the starting RSS.
  return start < 0 ? -1 : usage.ru_maxrss - start;
}

}  // namespace

long PeakMemoryKiB(const std::function<void()>& operation) {
  int ends[2];
  if (pipe(ends) != 0) return -1;
  const pid_t child = fork();
  if (child == 0) {
    close(ends[0]);
    const long added = MeasureHere(operation);
    // Never back into the parent's code.
    _exit(write(ends[1], &added, sizeof added) == sizeof added ? 0 : 1);
  }
  close(ends[1]);
  long added = -1;
  // A failed fork or a short read leaves the result at -1.
  if (child < 0 || read(ends[0], &added, sizeof added) != sizeof added) added = -1;
  close(ends[0]);
  if (child > 0) waitpid(child, nullptr, 0);
  return added;
}
