#include "files/project/SectionWorkers.h"

#include "platform/core/MemoryPages.h"

namespace {

// The fewest elements worth starting workers for.
constexpr std::size_t kSerialElements = 16384;

}  // namespace

void FaceLists::CopyIntoFaces() const {
  auto corner = Corners.begin();
  auto triangle = Triangles.begin();
  tLap* face = First;
  for (const Sizes& sizes : Faces) {
    face->Csucsok.assign(corner, corner + sizes.Corners);
    face->Haromszogek.assign(triangle, triangle + sizes.Triangles);
    corner += sizes.Corners;
    triangle += sizes.Triangles;
    ++face;
  }
}

void SectionWorkers::Expect(std::size_t count) {
  if (queue_) return;
  workers_ = WorkerQueue::WorkersFor(count, kSerialElements);
  // Room for the runs of faces read while the workers still populate pages;
  // a run holds a few hundred kilobytes.
  if (workers_ > 0) queue_.emplace(workers_, 8 * static_cast<std::size_t>(workers_));
}

void SectionWorkers::Populate(void* data, std::size_t bytes) {
  if (!queue_) return;
  // One part per worker: all but the first are ready before the reader gets there.
  auto* const first = static_cast<char*>(data);
  const std::size_t part = bytes / static_cast<std::size_t>(workers_) + 1;
  for (std::size_t at = 0; at < bytes; at += part)
    queue_->Add([begin = first + at, size = std::min(part, bytes - at)] { PopulateForWriting(begin, size); });
}

void SectionWorkers::CopyIntoFaces(FaceLists&& lists) {
  if (queue_)
    queue_->Add([run = std::move(lists)] { run.CopyIntoFaces(); });
  else
    lists.CopyIntoFaces();
}

void SectionWorkers::Finish() {
  if (queue_) queue_->Finish();
}
