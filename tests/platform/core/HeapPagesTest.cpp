#include "platform/core/HeapPages.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct Case {
  const char* Current;
  const char* SystemMode;
  std::optional<std::string> Expected;
};

// The program starts again only where the system gives large pages on
// request and nothing has set the tunable; what else the user set stays.
TEST(HeapPages, TunablesToStartAgainWith) {
  const Case cases[] = {
      {nullptr, "always [madvise] never\n", "glibc.malloc.hugetlb=1"},
      {"", "always [madvise] never\n", "glibc.malloc.hugetlb=1"},
      {"glibc.malloc.arena_max=2", "always [madvise] never\n", "glibc.malloc.arena_max=2:glibc.malloc.hugetlb=1"},
      {"glibc.malloc.hugetlb=1", "always [madvise] never\n", std::nullopt},
      {"glibc.malloc.hugetlb=0", "always [madvise] never\n", std::nullopt},
      {nullptr, "[always] madvise never\n", std::nullopt},
      {nullptr, "always madvise [never]\n", std::nullopt},
      {nullptr, "", std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TunablesWithLargeHeapPages(c.Current, c.SystemMode), c.Expected)
        << (c.Current ? c.Current : "(none)") << " / " << c.SystemMode;
}

}  // namespace
