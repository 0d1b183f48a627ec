#include "constructions/core/transformations/DuplicateRemoval.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "constructions/core/labelling/LabelLists.h"

// Comparing every element with every earlier one is quadratic. An earlier
// element that repeats one before it is removed, so every repeat matches the
// first of its class only; a hash of each class's first element finds it
// directly.

namespace {

std::uint64_t Mix(std::uint64_t h) {
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdull;
  h ^= h >> 33;
  return h;
}

// Copies the label of a removed element onto the kept one.
void JoinLabels(std::vector<std::string>& labels, std::int32_t kept, std::int32_t removed, bool priming) {
  if (!priming) return;
  std::string* keptText = LabelTextOf(labels, kept);
  const std::string* removedText = LabelTextOf(labels, removed);
  if (keptText && removedText) AppendLabel(*keptText, std::string(*removedText));
}

void RemoveEdges(tAlakzat& a, bool priming) {
  std::unordered_map<std::uint64_t, std::size_t> first;  // unordered vertex pair -> first edge
  std::vector<bool> repeat(a.Elek.size(), false);
  for (std::size_t j = 0; j < a.Elek.size(); ++j) {
    const tEl& e = a.Elek[j];
    const auto lo = static_cast<std::uint32_t>(std::min(e.Csucs1, e.Csucs2));
    const auto hi = static_cast<std::uint32_t>(std::max(e.Csucs1, e.Csucs2));
    const auto [it, inserted] = first.try_emplace((static_cast<std::uint64_t>(lo) << 32) | hi, j);
    if (inserted) continue;
    repeat[j] = true;
    JoinLabels(a.ElCimkek, a.Elek[it->second].Cimke, e.Cimke, priming);
  }
  std::size_t out = 0;
  for (std::size_t j = 0; j < a.Elek.size(); ++j)
    if (!repeat[j]) a.Elek[out++] = a.Elek[j];
  a.Elek.resize(out);
}

// Whether list b, read cyclically from some position forwards or
// backwards, equals list a (both of the same length).
bool SameCycle(const std::vector<std::int32_t>& a, const std::vector<std::int32_t>& b) {
  const std::size_t n = a.size();
  for (int direction : {+1, -1})
    for (std::size_t s = 0; s < n; ++s) {
      if (b[s] != a[0]) continue;
      bool equal = true;
      for (std::size_t i = 1; i < n && equal; ++i) {
        const std::size_t p = direction > 0 ? (s + i) % n : (s + n - i % n) % n;
        equal = b[p] == a[i];
      }
      if (equal) return true;
    }
  return false;
}

// The same for every reading of one cycle: its length and its vertex multiset.
std::uint64_t CycleKey(const std::vector<std::int32_t>& list) {
  std::uint64_t sum = 0, mixed = 0;
  for (std::int32_t v : list) {
    const std::uint64_t h = Mix(static_cast<std::uint32_t>(v) + 0x9e3779b97f4a7c15ull);
    sum += h;
    mixed += Mix(h);
  }
  return Mix(sum ^ Mix(mixed + list.size()));
}

void RemoveFaces(tAlakzat& a, bool priming) {
  std::unordered_map<std::uint64_t, std::vector<std::size_t>> firsts;  // key -> first faces, ascending
  std::vector<bool> repeat(a.Lapok.size(), false);
  for (std::size_t j = 0; j < a.Lapok.size(); ++j) {
    const auto& list = a.Lapok[j].Csucsok;
    if (list.empty()) continue;
    auto& candidates = firsts[CycleKey(list)];
    const auto match = std::find_if(candidates.begin(), candidates.end(), [&](std::size_t k) {
      return a.Lapok[k].Csucsok.size() == list.size() && SameCycle(a.Lapok[k].Csucsok, list);
    });
    if (match == candidates.end()) {
      candidates.push_back(j);
      continue;
    }
    repeat[j] = true;
    JoinLabels(a.LapCimkek, a.Lapok[*match].Cimke, a.Lapok[j].Cimke, priming);
  }
  std::size_t out = 0;
  for (std::size_t j = 0; j < a.Lapok.size(); ++j)
    if (!repeat[j]) {
      if (out != j) a.Lapok[out] = std::move(a.Lapok[j]);
      ++out;
    }
  a.Lapok.resize(out);
}

}  // namespace

void RemoveDuplicateEdgesAndFaces(ProjectState& state, int solid, bool priming) {
  tAlakzat& a = state.Alakzatok.at(static_cast<std::size_t>(solid));
  RemoveEdges(a, priming);
  RemoveFaces(a, priming);
}
