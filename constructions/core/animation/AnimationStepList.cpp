/*
 * Edits a solid's animation step list and its parallel run-state list together, so that index i of
 * both refers to the same step. Moves swap both entries, and bad indexes throw or are refused.
 */
#include "constructions/core/animation/AnimationStepList.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

void CheckIndex(const tAlakzat& solid, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= solid.AnimLepesek.size())
    throw std::out_of_range("Animation step out of range (" + std::to_string(index) + ")");
}

void SwapSteps(tAlakzat& solid, int a, int b) {
  std::swap(solid.AnimLepesek[static_cast<std::size_t>(a)], solid.AnimLepesek[static_cast<std::size_t>(b)]);
  // The run state travels with its step.
  std::swap(solid.AnimAllapotok[static_cast<std::size_t>(a)], solid.AnimAllapotok[static_cast<std::size_t>(b)]);
}

bool AllSteps(const tAlakzat& solid, const std::vector<int>& indexes) {
  return std::all_of(indexes.begin(), indexes.end(), [&](int i) {
    return i >= 0 && static_cast<std::size_t>(i) < solid.AnimLepesek.size();
  });
}

}  // namespace

void AppendAnimationStep(tAlakzat& solid, tAnimLepes step) {
  step.Irany = 1;
  solid.AnimLepesek.push_back(step);
  // resize adds one default-constructed run state for the new step.
  solid.AnimAllapotok.resize(solid.AnimLepesek.size());
}

void ReplaceAnimationStep(tAlakzat& solid, int index, tAnimLepes step) {
  CheckIndex(solid, index);
  step.Irany = 1;
  // The step's run state is left as it was.
  solid.AnimLepesek[static_cast<std::size_t>(index)] = step;
}

void RemoveAnimationStep(tAlakzat& solid, int index) {
  CheckIndex(solid, index);
  solid.AnimLepesek.erase(solid.AnimLepesek.begin() + index);
  // Guards a state list shorter than the step list; the resize below restores one length.
  if (static_cast<std::size_t>(index) < solid.AnimAllapotok.size())
    solid.AnimAllapotok.erase(solid.AnimAllapotok.begin() + index);
  solid.AnimAllapotok.resize(solid.AnimLepesek.size());
}

bool MoveAnimationStepsUp(tAlakzat& solid, const std::vector<int>& selected) {
  std::vector<int> rows = selected;
  std::sort(rows.begin(), rows.end());
  // Duplicates are dropped so a row selected twice moves only once.
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  if (rows.empty() || rows.front() == 0 || !AllSteps(solid, rows)) return false;
  // Ascending order keeps adjacent selections together: A B C D with {2, 1} becomes B A C D, then
  // B C A D.
  for (int row : rows) SwapSteps(solid, row, row - 1);
  return true;
}

bool MoveAnimationStepsDown(tAlakzat& solid, const std::vector<int>& selected) {
  std::vector<int> rows = selected;
  std::sort(rows.begin(), rows.end(), std::greater<>());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  const int last = static_cast<int>(solid.AnimLepesek.size()) - 1;
  // rows.front() is the largest index here; with no steps last is -1.
  if (rows.empty() || rows.front() == last || !AllSteps(solid, rows)) return false;
  for (int row : rows) SwapSteps(solid, row, row + 1);
  return true;
}
