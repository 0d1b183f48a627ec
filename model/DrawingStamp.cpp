/*
 * Hands out increasing stamps shared by all threads and keeps a bounded record of confined
 * changes. From this record a drawing learns which faces and vertices changed since a stamp it
 * saw. Renew wipes the record, which ends any chain.
 */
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
  confined_.clear();
}

void DrawingStamp::RenewFor(const std::vector<int>& faces, std::int32_t vertex) {
  // Drops the oldest entry to keep at most kConfinedKept. A drawing whose stamp was dropped then
  // gets nullopt and rewrites everything.
  if (confined_.size() == kConfinedKept) confined_.erase(confined_.begin());
  // The entry is keyed by the stamp being replaced, so a search for a stamp the drawing holds
  // finds it.
  confined_.push_back({value_, {faces, vertex < 0 ? std::vector<int>{} : std::vector<int>{vertex}}});
  value_ = Next();
}

std::optional<DrawingStamp::Touched> DrawingStamp::TouchedSince(std::uint64_t earlier) const {
  const auto from =
      std::find_if(confined_.begin(), confined_.end(), [earlier](const Confined& c) { return c.From == earlier; });
  if (from == confined_.end()) return std::nullopt;
  Touched since;
  // Concatenates from the matching entry to the latest and keeps duplicates: face 2 in two entries
  // gives Faces {2, 2}.
  for (auto c = from; c != confined_.end(); ++c) {
    since.Faces.insert(since.Faces.end(), c->What.Faces.begin(), c->What.Faces.end());
    since.Vertices.insert(since.Vertices.end(), c->What.Vertices.begin(), c->What.Vertices.end());
  }
  return since;
}
