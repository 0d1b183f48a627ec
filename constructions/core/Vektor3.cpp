/*
 * One pass over six components; a zero never becomes or replaces the minimum.
 */
#include "constructions/core/Vektor3.h"

#include <cmath>

float LegkisebbNemNullaKomponens(Vektor3 a, Vektor3 b) {
  float m = 0;
  for (float v : {a.x, a.y, a.z, b.x, b.y, b.z}) {
    const float abs = std::fabs(v);
    if (abs != 0 && (m == 0 || abs < m)) m = abs;
  }
  return m;
}
