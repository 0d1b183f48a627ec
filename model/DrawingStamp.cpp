#include "model/DrawingStamp.h"

#include <algorithm>
#include <atomic>

namespace {

// Confined changes remembered at most: a drawing that missed more writes
// everything again.
constexpr std::size_t kConfinedKept = 32;

}  // namespace

// Solids are made on worker threads too (imports, constructions).
std::uint64_t DrawingStamp::Next() {
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}

void DrawingStamp::Renew() {
  value_ = Next();
  confinedFrom_.clear();
  confined_.clear();
}

void DrawingStamp::RenewFor(const std::vector<int>& faces, std::int32_t vertex) {
  if (confined_.size() == kConfinedKept) {
    confinedFrom_.erase(confinedFrom_.begin());
    confined_.erase(confined_.begin());
  }
  confinedFrom_.push_back(value_);
  confined_.push_back({faces, vertex < 0 ? std::vector<int>{} : std::vector<int>{vertex}});
  value_ = Next();
}

std::optional<DrawingStamp::Touched> DrawingStamp::TouchedSince(std::uint64_t earlier) const {
  const auto from = std::find(confinedFrom_.begin(), confinedFrom_.end(), earlier);
  if (from == confinedFrom_.end()) return std::nullopt;
  Touched since;
  for (auto t = confined_.begin() + (from - confinedFrom_.begin()); t != confined_.end(); ++t) {
    since.Faces.insert(since.Faces.end(), t->Faces.begin(), t->Faces.end());
    since.Vertices.insert(since.Vertices.end(), t->Vertices.begin(), t->Vertices.end());
  }
  return since;
}
