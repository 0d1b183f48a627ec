#pragma once
#include <cstddef>
#include <vector>

// Heap memory fetched from the system ahead of its use, on a thread that
// would otherwise wait. Pages the system hands out fresh are cleared as they
// are first touched, and a million-face solid's stores take hundreds of MB
// of them: touched here first, and freed just before they are wanted, they
// stay in the heap for what the main thread allocates next, which finds
// them ready.
//
// The C library gives each thread blocks from an arena of its own, so the
// blocks are taken where the memory will be used (the constructor), and
// only touched elsewhere. Each is below the size the heap maps on its own
// (HeapReuse), which would be handed back when freed, and all of them below
// the size from which it hands back its top. Untouched, a block holds no
// memory but the page the heap writes its heading on.
class HeapAdvance {
 public:
  // Blocks of `bytes` in all, untouched.
  explicit HeapAdvance(std::size_t bytes);
  // Frees the blocks.
  ~HeapAdvance();
  HeapAdvance(const HeapAdvance&) = delete;
  HeapAdvance& operator=(const HeapAdvance&) = delete;

  // Touches the first `bytes` of the blocks (all of them, when they are
  // fewer), a write to every page: how many it touched. Any thread.
  std::size_t Fetch(std::size_t bytes);

  std::size_t Bytes() const { return bytes_; }

  // The most bytes advanced (see above).
  static constexpr std::size_t kMostBytes = std::size_t{192} << 20;

 private:
  static constexpr std::size_t kBlockBytes = std::size_t{16} << 20;

  std::vector<char*> blocks_;
  std::size_t bytes_ = 0;
};
