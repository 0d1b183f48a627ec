#pragma once
#include <vector>

#include "model/Records.h"
#include "model/geometry/Vec3.h"

// Rotations of the transformation steps. An angle turns a point
// right-handedly about its axis; cosine and sine are held as floats and each
// new coordinate is computed in double from the coordinates before the turn.

enum class RotationAxis { X, Y, Z };

struct Rotation {
  float C = 1, S = 0;  // cosine and sine of the angle
};

// The angle `degrees` in degrees, converted with the constant 0.017453292519943295.
Rotation RotationInDegrees(double degrees);
Rotation RotationInRadians(double radian);

// Turns one point, or every vertex, about a coordinate axis through the origin.
Vec3 RotateAboutAxis(const Vec3& p, RotationAxis axis, Rotation turn);
void RotateAboutAxis(std::vector<tCsucs>& vertices, RotationAxis axis, Rotation turn);

// Moves every vertex by the vector.
void TranslateVertices(std::vector<tCsucs>& vertices, const Vec3& v);

// The turn by `degrees` degrees about the line from A to B. A line parallel to
// a coordinate axis turns about the positive direction of that axis, and so
// does a line whose two points coincide (the X axis then). Any other line is
// brought onto the Z axis by a turn about Y and one about X; it lands on +Z
// when D = B - A has D.y > 0, on -Z when D.y < 0, and when D.y = 0 on +Z for
// D.x < 0 and on -Z for D.x > 0. The turn is therefore right-handed about
// B - A, or about A - B, by those signs.
void RotateAboutLine(std::vector<tCsucs>& vertices, const Vec3& a, const Vec3& b, double degrees);
