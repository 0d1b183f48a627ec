#pragma once
#include "model/Records.h"

// A vertex made by a construction: each coordinate a plain number with the
// sign '+', on the base layer, without a label.
inline tCsucs ConstructedVertex(float x, float y, float z, TColor color) {
  tCsucs c;
  c.X = x;
  c.Y = y;
  c.Z = z;
  c.Szin = color;
  c.KonstansX = c.KonstansY = c.KonstansZ = KonstansNincs;
  c.ElojelX = c.ElojelY = c.ElojelZ = '+';
  c.Folia = 0;
  c.Cimke = 0;
  return c;
}
