#pragma once
#include <array>

#include "scene/GLCalls.h"

// What a frame's pixels can show of the space the model-view matrix in
// force places: the view volume of the projection, widened at its sides by
// a margin of pixels, so that arrays that cannot light a pixel are not
// drawn.
class ViewVolume {
 public:
  using Vec = std::array<float, 3>;

  // From the matrices and viewport OpenGL has now.
  static ViewVolume Current(TGLCalls& gl);

  // Whether no part of the box from `low` to `high` is in the volume with
  // `margin` pixels to spare at each side: wide points and lines reach past
  // the clipped position of their centres. Never, when the viewport is
  // empty.
  bool Misses(const Vec& low, const Vec& high, float margin) const;

 private:
  // Projection times model-view, by columns.
  std::array<float, 16> clip_{};
  float width_ = 0, height_ = 0;
};
