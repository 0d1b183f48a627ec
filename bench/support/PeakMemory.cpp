/*
 * Measures peak resident memory from the VmRSS and VmHWM lines of /proc status files. One way runs
 * an operation in this process; the other starts a copy of this program with chosen arguments.
 * AddedPeakKiB resets the kernel's peak counter, runs the operation and subtracts the resident
 * size it had at the start. PeakKiBInOwnProcess re-executes /proc/self/exe with its standard
 * output on a pipe and parses the first number printed. Failures come back as -1.
 */
#include "bench/support/PeakMemory.h"

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

namespace {

// A size line of /proc/<process>/status ("VmRSS:", "VmHWM:"), in
// kibibytes. The peak is read there rather than from getrusage, which also
// counts the process this program was started from.
long StatusKiB(const char* key, const std::string& process = "self") {
  std::ifstream status("/proc/" + process + "/status");
  std::string word;
  // Words are split on whitespace, so the key must include its colon and the next word is read as
  // the value; a missing file or key gives -1.
  while (status >> word) {
    if (word == key) {
      long value = 0;
      status >> value;
      return value;
    }
  }
  return -1;
}

}  // namespace

long AddedPeakKiB(const std::function<void()>& operation) {
  malloc_trim(0);
  // "5" restarts the peak resident size from the current one.
  if (!(std::ofstream("/proc/self/clear_refs") << "5")) return -1;
  const long start = StatusKiB("VmRSS:");
  try {
    operation();
  } catch (...) {
    return -1;
  }
  const long peak = StatusKiB("VmHWM:");
  return start < 0 || peak < 0 ? -1 : peak - start;
}

long ProcessPeakKiB(const std::function<void()>& operation) {
  try {
    operation();
  } catch (...) {
    return -1;
  }
  return StatusKiB("VmHWM:");
}

long PeakKiBOfProcess(const std::string& process) { return StatusKiB("VmHWM:", process); }

long PeakKiBInOwnProcess(const std::vector<std::string>& arguments) {
  int ends[2];
  if (pipe(ends) != 0) return -1;
  const pid_t child = fork();
  if (child == 0) {
    close(ends[0]);
    dup2(ends[1], STDOUT_FILENO);
    std::vector<char*> argv;
    std::string self = "/proc/self/exe";
    argv.push_back(self.data());
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  // The parent closes its write end first; otherwise read would never reach end-of-file when the
  // child exits.
  close(ends[1]);
  std::string output;
  char buffer[256];
  for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;) output.append(buffer, static_cast<std::size_t>(n));
  close(ends[0]);
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  long kib = -1;
  return std::sscanf(output.c_str(), "%ld", &kib) == 1 ? kib : -1;
}
