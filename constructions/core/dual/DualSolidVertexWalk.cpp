#include "constructions/core/dual/DualSolidVertexWalk.h"

#include <cstddef>

std::vector<std::vector<std::int32_t>> FacesOfVertices(const tAlakzat& alakzat) {
  std::vector<std::vector<std::int32_t>> lapjai(alakzat.Csucsok.size());
  for (std::size_t f = 0; f < alakzat.Lapok.size(); ++f) {
    for (std::int32_t szam : alakzat.Lapok[f].Csucsok) {
      if (szam < 1 || static_cast<std::size_t>(szam) > lapjai.size()) continue;
      auto& lista = lapjai[static_cast<std::size_t>(szam - 1)];
      if (lista.empty() || lista.back() != static_cast<std::int32_t>(f)) lista.push_back(static_cast<std::int32_t>(f));
    }
  }
  return lapjai;
}

namespace {

struct Szomszedok {
  std::int32_t elozo, kovetkezo;
};

Szomszedok VertexNeighbours(const std::vector<std::int32_t>& lap, std::int32_t v) {
  const std::size_t n = lap.size();
  std::size_t p = 0;
  for (std::size_t i = 0; i < n; ++i)
    if (lap[i] == v) p = i;
  return {lap[(n + p - 1) % n], lap[(p + 1) % n]};
}

}  // namespace

bool SzomszedLapokE(const tAlakzat& alakzat, int f, std::int32_t v, int g) {
  const Szomszedok a = VertexNeighbours(alakzat.Lapok[static_cast<std::size_t>(f)].Csucsok, v);
  const Szomszedok b = VertexNeighbours(alakzat.Lapok[static_cast<std::size_t>(g)].Csucsok, v);
  return a.elozo == b.elozo || a.kovetkezo == b.kovetkezo || a.elozo == b.kovetkezo || a.kovetkezo == b.elozo;
}

std::vector<std::vector<std::int32_t>> FaceChains(const tAlakzat& alakzat, std::int32_t v,
                                                  const std::vector<std::int32_t>& csucsLapjai) {
  const std::size_t n = csucsLapjai.size();
  std::vector<std::vector<std::int32_t>> lancok;
  if (n == 0) return lancok;
  std::vector<bool> bejart(n, false);  // the faces are distinct, so a flag per position
  std::size_t bejartSzam = 1;
  std::size_t akt = 0;
  bejart[0] = true;
  lancok.push_back({csucsLapjai[0]});
  while (bejartSzam < n) {
    std::size_t kov = n;
    for (std::size_t j = 0; j < n && kov == n; ++j)
      if (j != akt && !bejart[j] && SzomszedLapokE(alakzat, csucsLapjai[akt], v, csucsLapjai[j])) kov = j;
    if (kov != n) {
      lancok.back().push_back(csucsLapjai[kov]);
    } else {
      for (std::size_t j = 0; j < n && kov == n; ++j)
        if (j != akt && !bejart[j]) kov = j;
      lancok.push_back({csucsLapjai[kov]});
    }
    bejart[kov] = true;
    ++bejartSzam;
    akt = kov;
  }
  return lancok;
}
