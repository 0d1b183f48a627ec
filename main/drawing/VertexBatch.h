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
//
// A frame fills a million faces' corners: the hot calls are inline and
// write in place, the arrays growing only past their room.
class VertexBatch {
 public:
  using Vec = std::array<float, 3>;
  // One corner as OpenGL reads it from the interleaved array; the normal
  // is read only in runs with normals.
  struct Corner {
    Vec Position, Color, Normal;
  };
  // A corner drawn in the colour in force: position and normal.
  struct LitPosition {
    Vec Position, Normal;
  };

  explicit VertexBatch(TGLCalls& gl);

  // Starts an element drawn as `mode` (GL_POINTS, GL_LINES, GL_LINE_LOOP or
  // GL_TRIANGLES), with a normal per corner or without (unlit). What is
  // pending is drawn first when it differs in either, when it is an outline
  // (each loop closes on its own) or when it has grown to a chunk (arrays
  // that stay in the cache while OpenGL reads them).
  void Begin(GLenum mode, bool normals = false) {
    if (mode != mode_ || normals != normals_ || mode == GL_LINE_LOOP || count_ >= kChunkCorners) Restart(mode, normals);
  }
  // A corner of the current element, numbered from 0 among those pending.
  void Add(const Vec& position, const Vec& color, const Vec& normal = {}) {
    *Room(1) = {position, color, normal};
    ++count_;
  }
  // Room for up to `n` corners of the current element, written by the
  // caller, who then tells how many it wrote (Added).
  Corner* Room(std::uint32_t n) {
    if (count_ + n > corners_.size()) corners_.resize(2 * (count_ + n));
    return corners_.data() + count_;
  }
  void Added(std::uint32_t n) { count_ += n; }
  std::uint32_t Count() const { return count_; }
  // A triangle over pending corners, in GL_TRIANGLES mode.
  void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    std::uint32_t* at = IndexRoom(3);
    at[0] = a, at[1] = b, at[2] = c;
  }
  // A convex polygon over the `count` corners from `first` on (CutPolygon).
  void Polygon(std::uint32_t first, std::uint32_t count) {
    if (count >= 3) CutPolygon(first, count, IndexRoom(3 * (count - 2)));
  }
  // Writes the triangles of a convex polygon over the `count` corners from
  // `first` on from `out` on, 3 (count - 2) indexes: the triangles, corner
  // order included, that Mesa's pipeline cuts a GL_POLYGON into, (k, k+1,
  // first), so the pixels stay the same.
  template <class Index>
  static void CutPolygon(std::uint32_t first, std::uint32_t count, Index* out) {
    for (std::uint32_t k = first + 1; k + 1 < first + count; ++k, out += 3)
      out[0] = static_cast<Index>(k), out[1] = static_cast<Index>(k + 1), out[2] = static_cast<Index>(first);
  }

  // Draws what is pending; every array is switched off again afterwards.
  void Flush();

  // Switches on the position array, the colour array with `colors` and the
  // normal array with `normals`, over corners of `stride` bytes from `base`
  // on, each its position, colour and normal one after the other as in
  // Corner, or without colours as in LitPosition: `base` is an address, or
  // an offset into the bound array buffer. Off switches them off again.
  static void ArraysOn(TGLCalls& gl, const void* base, GLsizei stride, bool normals, bool colors = true);
  static void ArraysOff(TGLCalls& gl, bool normals, bool colors = true);

 private:
  // Corners per draw call: a call then costs nothing beside its corners,
  // while the arrays stay in the cache and Mesa's per-call buffers small.
  // Measured on Mesa's software OpenGL: the first frame of a million faces
  // takes some 15 ms less with 512 than with 4096 (less fresh memory for
  // Mesa to touch); later frames cost the same.
  static constexpr std::uint32_t kChunkCorners = 512;

  void Restart(GLenum mode, bool normals);
  // Where the next `n` indexes go; they count as written.
  std::uint32_t* IndexRoom(std::uint32_t n) {
    if (indexCount_ + n > indexes_.size()) indexes_.resize(2 * (indexCount_ + n));
    std::uint32_t* at = indexes_.data() + indexCount_;
    indexCount_ += n;
    return at;
  }

  TGLCalls& gl_;
  GLenum mode_ = GL_POINTS;
  bool normals_ = false;
  // Sized to their room: the first count_ (indexCount_) entries are pending.
  std::vector<Corner> corners_;
  std::vector<std::uint32_t> indexes_;
  std::uint32_t count_ = 0, indexCount_ = 0;
};
