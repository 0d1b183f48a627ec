/*
 * Decides from the kernel's transparent huge page mode and GLIBC_TUNABLES whether a restart would
 * change how malloc gets pages, and if so re-executes /proc/self/exe with the hugetlb tunable
 * added. TunablesWithLargeHeapPages makes the decision with no side effects. AskForLargeHeapPages
 * reads the mode file and sets the environment. StartWithLargeHeapPages saves the old value first,
 * so it can restore it if execv returns.
 */
#include "platform/core/HeapPages.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

constexpr std::string_view kTunable = "glibc.malloc.hugetlb";

}  // namespace

std::optional<std::string> TunablesWithLargeHeapPages(const char* current, std::string_view systemMode) {
  if (systemMode.find("[madvise]") == std::string_view::npos) return std::nullopt;
  const std::string tunables = current ? current : "";
  // Its presence keeps the restarted program from restarting yet again.
  if (tunables.find(kTunable) != std::string::npos) return std::nullopt;
  return (tunables.empty() ? "" : tunables + ":") + std::string(kTunable) + "=1";
}

bool AskForLargeHeapPages() {
  std::ifstream modeFile("/sys/kernel/mm/transparent_hugepage/enabled");
  std::ostringstream mode;
  mode << modeFile.rdbuf();
  const std::optional<std::string> tunables = TunablesWithLargeHeapPages(std::getenv("GLIBC_TUNABLES"), mode.str());
  if (!tunables) return false;
  ::setenv("GLIBC_TUNABLES", tunables->c_str(), 1);
  return true;
}

void StartWithLargeHeapPages(char** argv) {
  const char* current = std::getenv("GLIBC_TUNABLES");
  const std::optional<std::string> before = current ? std::optional<std::string>(current) : std::nullopt;
  if (!AskForLargeHeapPages()) return;
  ::execv("/proc/self/exe", argv);
  // Not started again: go on with the pages as they are.
  if (before)
    ::setenv("GLIBC_TUNABLES", before->c_str(), 1);
  else
    ::unsetenv("GLIBC_TUNABLES");
}
