#include "constructions/core/animation/AnimationStepList.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

void CheckIndex(const tAlakzat& alakzat, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= alakzat.AnimLepesek.size())
    throw std::out_of_range("Animation step out of range (" + std::to_string(index) + ")");
}

void SwapSteps(tAlakzat& alakzat, int a, int b) {
  std::swap(alakzat.AnimLepesek[static_cast<std::size_t>(a)], alakzat.AnimLepesek[static_cast<std::size_t>(b)]);
  std::swap(alakzat.AnimAllapotok[static_cast<std::size_t>(a)], alakzat.AnimAllapotok[static_cast<std::size_t>(b)]);
}

bool AllSteps(const tAlakzat& alakzat, const std::vector<int>& indexes) {
  return std::all_of(indexes.begin(), indexes.end(), [&](int i) {
    return i >= 0 && static_cast<std::size_t>(i) < alakzat.AnimLepesek.size();
  });
}

}  // namespace

void AppendAnimationStep(tAlakzat& alakzat, tAnimLepes lepes) {
  lepes.Irany = 1;
  alakzat.AnimLepesek.push_back(lepes);
  alakzat.AnimAllapotok.resize(alakzat.AnimLepesek.size());
}

void ReplaceAnimationStep(tAlakzat& alakzat, int index, tAnimLepes lepes) {
  CheckIndex(alakzat, index);
  lepes.Irany = 1;
  alakzat.AnimLepesek[static_cast<std::size_t>(index)] = lepes;
}

void RemoveAnimationStep(tAlakzat& alakzat, int index) {
  CheckIndex(alakzat, index);
  alakzat.AnimLepesek.erase(alakzat.AnimLepesek.begin() + index);
  if (static_cast<std::size_t>(index) < alakzat.AnimAllapotok.size())
    alakzat.AnimAllapotok.erase(alakzat.AnimAllapotok.begin() + index);
  alakzat.AnimAllapotok.resize(alakzat.AnimLepesek.size());
}

bool MoveAnimationStepsUp(tAlakzat& alakzat, const std::vector<int>& kijeloltek) {
  std::vector<int> sorok = kijeloltek;
  std::sort(sorok.begin(), sorok.end());
  sorok.erase(std::unique(sorok.begin(), sorok.end()), sorok.end());
  if (sorok.empty() || sorok.front() == 0 || !AllSteps(alakzat, sorok)) return false;
  for (int sor : sorok) SwapSteps(alakzat, sor, sor - 1);
  return true;
}

bool MoveAnimationStepsDown(tAlakzat& alakzat, const std::vector<int>& kijeloltek) {
  std::vector<int> sorok = kijeloltek;
  std::sort(sorok.begin(), sorok.end(), std::greater<>());
  sorok.erase(std::unique(sorok.begin(), sorok.end()), sorok.end());
  const int utolso = static_cast<int>(alakzat.AnimLepesek.size()) - 1;
  if (sorok.empty() || sorok.front() == utolso || !AllSteps(alakzat, sorok)) return false;
  for (int sor : sorok) SwapSteps(alakzat, sor, sor + 1);
  return true;
}
