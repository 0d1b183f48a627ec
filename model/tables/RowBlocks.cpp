#include "model/tables/RowBlocks.h"

#include "platform/core/ThreadStart.h"
#include "platform/core/WorkerQueue.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace {

constexpr int kBlockRows = 256;
// Below this a fill takes about as long as starting the threads.
constexpr int kSerialRows = 16384;

int BlockCount(int rows) { return (rows + kBlockRows - 1) / kBlockRows; }

void FormatBlock(RowBlock& block, int index, int rows, const FormatRow& format) {
  block.First = index * kBlockRows;
  block.Rows = 0;
  block.Texts.Clear();
  block.Failure = nullptr;
  const int last = std::min(rows, block.First + kBlockRows);
  for (int row = block.First; row < last; ++row, ++block.Rows) {
    try {
      format(row, block.Texts);
    } catch (...) {
      block.Failure = std::current_exception();
      return;
    }
  }
}

// Blocks are taken in order, by the workers and by the writing thread when
// the block it writes next is not ready, and each is formatted into the slot
// of its number. A slot is reused once the block before in it was written:
// a worker ahead of the writing waits for the count of blocks written, and
// is woken only when half the slots have been written since the last wake,
// as waking a thread costs more than a block: the workers, faster together
// than the writing, then format many blocks per wake. Each slot says which
// block it holds ready.
class BlockPipeline {
 public:
  BlockPipeline(int rows, int workers, const FormatRow& format)
      // The writing thread and the workers that started do every block.
      : rows_(rows),
        blocks_(BlockCount(rows)),
        format_(format),
        slots_(SlotCount(workers, blocks_)),
        threads_(StartThreads(workers, [this] { Work(); })) {}
  ~BlockPipeline() {
    stop_.store(true);
    written_.fetch_add(1);  // a change, so that every waiting worker wakes
    written_.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }
  BlockPipeline(const BlockPipeline&) = delete;
  BlockPipeline& operator=(const BlockPipeline&) = delete;

  void WriteAll(const WriteBlock& write) {
    for (int index = 0; index < blocks_; ++index) {
      Slot& slot = SlotOf(index);
      for (int ready; (ready = slot.Ready.load(std::memory_order_acquire)) != index;) {
        if (FormatNextBefore(index + Slots())) continue;
        // Its worker may be waiting for blocks written since the last wake.
        written_.notify_all();
        slot.Ready.wait(ready);
      }
      write(slot.Block);
      if (slot.Block.Failure) std::rethrow_exception(slot.Block.Failure);
      written_.store(index + 1, std::memory_order_release);
      if ((index + 1) % WakeEvery() == 0) written_.notify_all();
    }
  }

 private:
  // A cache line each: a thread writing its block must not slow those
  // reading the next slot's state.
  struct alignas(64) Slot {
    RowBlock Block;
    std::atomic<int> Ready{-1};
  };

  // Alone, the writing thread formats each block into the one slot. Workers
  // get a few dozen blocks ahead, but never more than an eighth of the
  // table's: the slots' memory stays small beside the table's.
  static std::size_t SlotCount(int workers, int blocks) {
    if (workers <= 0) return 1;
    return static_cast<std::size_t>(std::min(16 * workers + 16, std::max(4 * workers + 4, blocks / 8)));
  }
  int Slots() const { return static_cast<int>(slots_.size()); }
  int WakeEvery() const { return std::max(Slots() / 2, 1); }
  Slot& SlotOf(int index) { return slots_[static_cast<std::size_t>(index) % slots_.size()]; }

  void Format(int index) {
    Slot& slot = SlotOf(index);
    FormatBlock(slot.Block, index, rows_, format_);
    slot.Ready.store(index, std::memory_order_release);
    slot.Ready.notify_all();
  }

  // The writing thread formats the next block nobody has taken, when its
  // slot is already free (its number is below `limit`).
  bool FormatNextBefore(int limit) {
    int index = next_.load();
    do {
      if (index >= std::min(limit, blocks_)) return false;
    } while (!next_.compare_exchange_weak(index, index + 1));
    Format(index);
    return true;
  }

  void Work() {
    for (int index; !stop_.load() && (index = next_.fetch_add(1)) < blocks_;) {
      // Its slot is free once the block `Slots()` before it was written.
      for (int written; (written = written_.load(std::memory_order_acquire)) <= index - Slots();) {
        if (stop_.load()) return;
        written_.wait(written);
      }
      if (stop_.load()) return;
      Format(index);
    }
  }

  const int rows_;
  const int blocks_;
  const FormatRow& format_;
  std::vector<Slot> slots_;
  std::atomic<int> next_{0};
  std::atomic<int> written_{0};
  std::atomic<bool> stop_{false};
  std::vector<std::thread> threads_;
};

}  // namespace

int RowFillWorkers(int rows) {
  return std::min(WorkerQueue::WorkersFor(static_cast<std::size_t>(std::max(rows, 0)), kSerialRows), BlockCount(rows));
}

void FillRowsInBlocks(int rows, int workers, const FormatRow& format, const WriteBlock& write) {
  BlockPipeline(rows, std::max(workers, 0), format).WriteAll(write);
}
