#pragma once
#include "scene/base/ScalarItemLists.h"
#include "scene/base/VectorItemLists.h"

// The gathered silhouette edges of an object: their vertices and the
// indexes of the edges and of the caps.
struct TGLSilhouette {
  TVectorList Vertices;
  TIntegerList EdgeIndices;
  TIntegerList CapIndices;
};
