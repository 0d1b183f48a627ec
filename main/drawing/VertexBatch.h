#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "scene/GLCalls.h"

// Corners gathered into client-side arrays and drawn with one call per run
// of like primitives. A software OpenGL pays per call: a Begin/End pair and
// a call per attribute for each of a million elements cost it several
// times what drawing them does. The caller draws what is pending (Flush)
// before it changes any state or draws anything itself, so primitives and
// states keep the order the elements give them, and the pixels stay those
// of one Begin/End per element.
class VertexBatch {
 public:
  using Vec = std::array<float, 3>;

  explicit VertexBatch(TGLCalls& gl) : gl_(gl) {}

  // Starts an element drawn as `mode` (GL_POINTS, GL_LINES, GL_LINE_LOOP or
  // GL_TRIANGLES), with a normal per corner or without (unlit). What is
  // pending is drawn first when it differs in either, when it is an outline
  // (each loop closes on its own) or when it has grown to a chunk (arrays
  // that stay in the cache while OpenGL reads them).
  void Begin(GLenum mode, bool normals = false);
  // A corner of the current element, numbered from 0 among those pending;
  // the normal is kept only when the run has normals.
  void Add(const Vec& position, const Vec& color, const Vec& normal = {});
  std::uint32_t Count() const { return static_cast<std::uint32_t>(positions_.size()); }
  // A triangle over pending corners, in GL_TRIANGLES mode.
  void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  // A convex polygon over the `count` corners from `first` on, cut into the
  // triangles, corner order included, that Mesa's pipeline cuts a
  // GL_POLYGON into: (k, k+1, first), so the pixels stay the same.
  void Polygon(std::uint32_t first, std::uint32_t count);

  // Draws what is pending; every array is switched off again afterwards.
  void Flush();

 private:
  TGLCalls& gl_;
  GLenum mode_ = GL_POINTS;
  bool normals_ = false;
  std::vector<Vec> positions_, colors_, normalList_;
  std::vector<std::uint32_t> indexes_;
};
