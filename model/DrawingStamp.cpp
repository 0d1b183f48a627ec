#include "model/DrawingStamp.h"

#include <atomic>

// Solids are made on worker threads too (imports, constructions).
std::uint64_t DrawingStamp::Next() {
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}
