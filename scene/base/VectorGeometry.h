#pragma once
// The scene engine's vector, matrix, plane and angle library.
#include "scene/base/MatrixMath.h"
#include "scene/base/PlaneGeometry.h"
#include "scene/base/ScalarMath.h"
#include "scene/base/VectorArithmetic.h"
#include "scene/base/VectorTypes.h"
