/*
 * Arithmetic on 4×4 row-vector matrices. Sums and determinants are computed in double and rounded
 * to single once per result element. The determinant, adjugate and inverse all come from the
 * cofactors given by Minor, with the determinant expanded along row 0.
 */
#include "scene/base/MatrixMath.h"

#include <cmath>
#include <utility>

#include "scene/base/VectorArithmetic.h"

namespace VectorGeometry {
namespace {

float F(double v) { return static_cast<float>(v); }

// Determinant of the 3×3 matrix left when row `skipRow` and column
// `skipColumn` are removed.
double Minor(const TMatrix& m, int skipRow, int skipColumn) {
  // r and c count only the kept rows and columns, so e fills in order; e.g. skipping row 0 and
  // column 1 keeps rows 1 to 3 and columns 0, 2 and 3.
  double e[3][3];
  for (int i = 0, r = 0; i < 4; ++i) {
    if (i == skipRow) continue;
    for (int j = 0, c = 0; j < 4; ++j) {
      if (j == skipColumn) continue;
      e[r][c++] = m[i][j];
    }
    ++r;
  }
  return e[0][0] * (e[1][1] * e[2][2] - e[1][2] * e[2][1]) - e[0][1] * (e[1][0] * e[2][2] - e[1][2] * e[2][0]) +
         e[0][2] * (e[1][0] * e[2][1] - e[1][1] * e[2][0]);
}

double Cofactor(const TMatrix& m, int row, int column) {
  const double minor = Minor(m, row, column);
  return (row + column) % 2 == 0 ? minor : -minor;
}

// The determinant, unrounded.
double ExpandAlongRow0(const TMatrix& m) {
  double det = 0;
  for (int j = 0; j < 4; ++j) det += m[0][j] * Cofactor(m, 0, j);
  return det;
}

}  // namespace

TMatrix ScaleTranslateMatrix(const TAffineVector& scale, const TAffineVector& offset) {
  TMatrix m = IdentityHmgMatrix;
  for (int i = 0; i < 3; ++i) {
    m[i][i] = scale[i];
    m[3][i] = offset[i];
  }
  return m;
}

TMatrix RotationMatrix(const TAffineVector& axis, float angle) {
  const double length = std::sqrt(static_cast<double>(axis[X]) * axis[X] + static_cast<double>(axis[Y]) * axis[Y] +
                                  static_cast<double>(axis[Z]) * axis[Z]);
  // A zero axis would divide by zero in the normalisation below; returning the identity keeps the
  // result finite.
  if (length == 0) return IdentityHmgMatrix;
  const double x = axis[X] / length, y = axis[Y] / length, z = axis[Z] / length;
  const double s = std::sin(static_cast<double>(angle)), c = std::cos(static_cast<double>(angle)), t = 1 - c;
  // Each row is the image of one basis vector under row-vector multiplication, which is the
  // transpose of the column-vector rotation matrix.
  return {{{F(t * x * x + c), F(t * x * y - z * s), F(t * z * x + y * s), 0},
           {F(t * x * y + z * s), F(t * y * y + c), F(t * y * z - x * s), 0},
           {F(t * z * x - y * s), F(t * y * z + x * s), F(t * z * z + c), 0},
           {0, 0, 0, 1}}};
}

TMatrix RotationMatrix(const TVector& axis, float angle) {
  return RotationMatrix(TAffineVector{axis[X], axis[Y], axis[Z]}, angle);
}

TMatrix MultiplyMatrices(const TMatrix& m1, const TMatrix& m2) {
  TMatrix r;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      double sum = 0;
      // Accumulated in double and rounded once; writing into a separate matrix is what lets the
      // three-argument form alias its result.
      for (int k = 0; k < 4; ++k) sum += static_cast<double>(m1[i][k]) * m2[k][j];
      r[i][j] = F(sum);
    }
  return r;
}

void MultiplyMatrices(const TMatrix& m1, const TMatrix& m2, TMatrix& result) { result = MultiplyMatrices(m1, m2); }

TVector TransformVector(const TVector& v, const TMatrix& m) {
  TVector r;
  for (int j = 0; j < 4; ++j) {
    double sum = 0;
    for (int i = 0; i < 4; ++i) sum += static_cast<double>(v[i]) * m[i][j];
    r[j] = F(sum);
  }
  return r;
}

TAffineVector TransformVector(const TAffineVector& v, const TMatrix& m) {
  TAffineVector r;
  for (int j = 0; j < 3; ++j)
    r[j] = F(static_cast<double>(v[X]) * m[X][j] + static_cast<double>(v[Y]) * m[Y][j] +
             static_cast<double>(v[Z]) * m[Z][j] + m[W][j]);
  return r;
}

TVector RotateAroundAxis(const TVector& v, const TAffineVector& axis, float angle) {
  const TAffineVector rotated = TransformVector(TAffineVector{v[X], v[Y], v[Z]}, RotationMatrix(axis, angle));
  return {rotated[X], rotated[Y], rotated[Z], v[W]};
}

float Determinant(const TMatrix& m) { return F(ExpandAlongRow0(m)); }

void AdjugateMatrix(TMatrix& m) {
  TMatrix adjugate;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) adjugate[i][j] = F(Cofactor(m, j, i));
  m = adjugate;
}

void ScaleMatrix(TMatrix& m, float factor) {
  for (TVector& row : m)
    for (float& e : row) e *= factor;
}

void TransposeMatrix(TMatrix& m) {
  for (int i = 0; i < 4; ++i)
    for (int j = i + 1; j < 4; ++j) std::swap(m[i][j], m[j][i]);
}

void InvertMatrix(TMatrix& m) {
  const double det = ExpandAlongRow0(m);
  // The determinant is rounded to single before the test, so a value whose single is below
  // NearZero counts as singular.
  if (std::fabs(F(det)) < NearZero) {
    m = IdentityHmgMatrix;
    return;
  }
  // Cofactors over the determinant at double precision: a determinant just
  // above NearZero has a reciprocal beyond the single range, and its
  // cofactors may be denormal singles.
  TMatrix inverse;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) inverse[i][j] = F(Cofactor(m, j, i) / det);
  m = inverse;
}

void InvertRigidMatrix(const TMatrix& m, TMatrix& result) {
  // The uniform scale is read from row 0: a rotation scaled by s has a row 0 of length s, so its
  // inverse is the transpose divided by s²; e.g. s = 2 divides by 4.
  const float scale = SquaredLength(m[0]);
  if (std::fabs(scale) < NearZero) {
    result = IdentityHmgMatrix;
    return;
  }
  const double inverse = 1.0 / scale;
  const TVector translation = m[3];
  TMatrix r;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) r[i][j] = F(m[j][i] * inverse);
    r[i][3] = 0;
  }
  // The new translation is −t times the inverted 3×3 just built, one column at a time.
  for (int j = 0; j < 3; ++j)
    r[3][j] = F(-(static_cast<double>(r[0][j]) * translation[X] + static_cast<double>(r[1][j]) * translation[Y] +
                  static_cast<double>(r[2][j]) * translation[Z]));
  r[3][3] = 1;
  result = r;
}

void OrthonormalizeMatrix(TMatrix& m) {
  m[0][W] = 0;
  m[1][W] = 0;
  NormalizeVectorInPlace(m[0]);
  NormalizeVectorInPlace(m[1]);
  // Row 2 is made perpendicular to rows 0 and 1, then row 0 is rebuilt perpendicular to rows 1 and
  // 2, so the three rows end up mutually perpendicular while row 1 keeps its direction.
  m[2] = CrossProduct(m[0], m[1]);
  m[0] = CrossProduct(m[1], m[2]);
  m[3] = NullHmgPoint;
}

}  // namespace VectorGeometry
