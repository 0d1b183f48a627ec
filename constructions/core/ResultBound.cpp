/*
 * Each coordinate is checked against the shared bound; the vertex-list overload stops at the first
 * bad vertex because the refusal throws.
 */
#include "constructions/core/ResultBound.h"

#include "constructions/core/Refusal.h"
#include "platform/core/CoordinateBound.h"

void CheckResultBound(Host& host, float x, float y, float z) {
  if (!WithinCoordinateBound(x) || !WithinCoordinateBound(y) || !WithinCoordinateBound(z))
    Refuse(host, "A Coordinate of the Result would Exceed 1E18 in Absolute Value!", "Invalid Value");
}

void CheckResultBound(Host& host, const std::vector<tCsucs>& vertices) {
  for (const tCsucs& c : vertices) CheckResultBound(host, c.X, c.Y, c.Z);
}
