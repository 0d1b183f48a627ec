#include "constructions/core/ResultBound.h"

#include "constructions/core/Refusal.h"
#include "platform/core/CoordinateBound.h"

void EredmenyKorlatEllenorzes(Host& host, float x, float y, float z) {
  if (!WithinCoordinateBound(x) || !WithinCoordinateBound(y) || !WithinCoordinateBound(z))
    Elutasitas(host, "A Coordinate of the Result would Exceed 1E18 in Absolute Value!", "Invalid Value");
}

void EredmenyKorlatEllenorzes(Host& host, const std::vector<tCsucs>& csucsok) {
  for (const tCsucs& c : csucsok) EredmenyKorlatEllenorzes(host, c.X, c.Y, c.Z);
}
