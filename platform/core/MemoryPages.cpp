#include "platform/core/MemoryPages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

void PopulateForWriting(void* data, std::size_t bytes) {
  const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  const auto begin = (reinterpret_cast<std::uintptr_t>(data) + page - 1) / page * page;
  const auto end = (reinterpret_cast<std::uintptr_t>(data) + bytes) / page * page;
  // A failure (a kernel without it, memory short) only leaves the faults to the writer.
  if (end > begin) ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
}
