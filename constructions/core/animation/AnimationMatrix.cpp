/*
 * Builds a solid's 4×4 column-major animation matrix. It composes per-axis rotation and
 * translation matrices for each run state, multiplying each onto the right.
 */
#include "constructions/core/animation/AnimationMatrix.h"

#include <cmath>

namespace {

constexpr double kRadiansPerDegree = 0.017453292519943295;

AnimMatrix Identity() { return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}; }

// Element (row, column) lives at column * 4 + row; the translation's X, Y, Z sit at indexes 12,
// 13, 14.
double& At(AnimMatrix& m, int row, int column) { return m[static_cast<std::size_t>(column * 4 + row)]; }
double At(const AnimMatrix& m, int row, int column) { return m[static_cast<std::size_t>(column * 4 + row)]; }

AnimMatrix Multiply(const AnimMatrix& a, const AnimMatrix& b) {
  AnimMatrix r{};
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column) {
      double sum = 0;
      for (int k = 0; k < 4; ++k) sum += At(a, row, k) * At(b, k, column);
      At(r, row, column) = sum;
    }
  return r;
}

// The turn by `degrees` degrees about coordinate axis `axis` (0 X, 1 Y, 2 Z).
AnimMatrix Rotation(int axis, double degrees) {
  const double c = std::cos(degrees * kRadiansPerDegree), s = std::sin(degrees * kRadiansPerDegree);
  // p and q are the other two axes in cyclic order: axis 1 (Y) gives p = 2, q = 0, so x' = c·x +
  // s·z and z' = -s·x + c·z.
  const int p = (axis + 1) % 3, q = (axis + 2) % 3;
  AnimMatrix m = Identity();
  At(m, p, p) = c;
  At(m, p, q) = -s;
  At(m, q, p) = s;
  At(m, q, q) = c;
  return m;
}

AnimMatrix Translation(const std::array<float, 3>& d) {
  AnimMatrix m = Identity();
  for (int i = 0; i < 3; ++i) At(m, i, 3) = d[static_cast<std::size_t>(i)];
  return m;
}

}  // namespace

AnimMatrix AnimationModelMatrix(const ProjectState& state, int solid) {
  AnimMatrix m = Identity();
  // Without a prepared animation, the stored run states are ignored.
  if (!state.AnimElokeszitve) return m;
  for (const tAnimAllapot& run : state.Alakzatok.at(static_cast<std::size_t>(solid)).AnimAllapotok) {
    for (int axis = 0; axis < 3; ++axis) m = Multiply(m, Rotation(axis, run.Forgatas[static_cast<std::size_t>(axis)]));
    m = Multiply(m, Translation(run.Eltolas));
  }
  return m;
}
