#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "model/Records.h"
#include "platform/core/WorkerQueue.h"

// The vertex numbers and triangles of a run of faces, read and checked,
// waiting to be copied into the faces' own lists.
struct FaceLists {
  tLap* First = nullptr;
  std::vector<std::int32_t> Corners;
  std::vector<tHaromszog> Triangles;
  struct Sizes {
    std::uint32_t Corners, Triangles;
  };
  std::vector<Sizes> Faces;

  void CopyIntoFaces() const;
};

// The worker threads that help read a large solid section while the reading
// thread parses on: they take the page faults of its element arrays and give
// its faces their vertex lists and triangles. A small section starts none;
// then everything is done at once on the reading thread.
class SectionWorkers {
 public:
  // Told the element count of each array before it is read: the workers
  // start at the first array large enough.
  void Expect(std::size_t count);
  // The pages of an array about to be filled, made present ahead of it.
  void Populate(void* data, std::size_t bytes);
  void CopyIntoFaces(FaceLists&& lists);
  // Waits until all is done; a failure of a worker is raised here.
  void Finish();

 private:
  int workers_ = 0;
  std::optional<WorkerQueue> queue_;
};
