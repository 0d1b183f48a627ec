/*
 * One pass over the face's 1-based vertex numbers, keeping the running extreme; strict comparisons
 * keep the earlier position, and an empty list gives 0.
 */
#include "constructions/core/SzelsoPozicio.h"

int SzelsoPozicio(const tAlakzat& alakzat, const std::vector<std::int32_t>& csucsSzamok) {
  const auto csucs = [&](int i) -> const tCsucs& {
    return alakzat.Csucsok[static_cast<std::size_t>(csucsSzamok[static_cast<std::size_t>(i)] - 1)];
  };
  int e = 0;
  for (int i = 1; i < static_cast<int>(csucsSzamok.size()); ++i) {
    if (csucs(i).Y < csucs(e).Y || (csucs(i).Y == csucs(e).Y && csucs(i).X > csucs(e).X)) e = i;
  }
  return e;
}
