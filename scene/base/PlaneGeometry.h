#pragma once
#include "scene/base/VectorTypes.h"

// Planes, view volumes, rays and spheres.
namespace VectorGeometry {

// All four components multiplied by 1/√(a² + b² + c²). A plane without a
// normal becomes the zero vector (it then cuts nothing away).
void NormalizePlane(TVector& plane);
// a·x + b·y + c·z + d.
float EvaluatePlane(const TVector& plane, const TAffineVector& point);
// The six planes of a combined model-view-projection matrix, each
// normalised with its normal pointing inwards.
TFrustum FrustumFromMatrix(const TMatrix& m);
// True when the sphere lies wholly outside one plane, the planes taken in
// the order left, top, right, bottom, near, far.
bool IsOutsideFrustum(const TAffineVector& centre, float radius, const TFrustum& frustum);
// The same for the sphere around the box with the two opposite corners.
bool IsOutsideFrustum(const TAffineVector& minCorner, const TAffineVector& maxCorner, const TFrustum& frustum);

// The intersections of a ray (direction of unit length) with a sphere, in
// the order of the ray: 0, 1 or 2 of them; only the found points are
// written (as points, w = 1). A ray starting inside the sphere has one
// intersection, in front of its start.
int RaySphereIntersections(const TVector& rayStart, const TVector& rayDirection, const TVector& centre, float radius,
                           TVector& intersection1, TVector& intersection2);

// Radius of the visible disc of a sphere seen from the distance; infinite
// when the eye is inside the sphere.
float ApparentSphereRadius(float distance, float radius);

}  // namespace VectorGeometry
