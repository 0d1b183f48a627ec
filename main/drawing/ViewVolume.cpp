#include "main/drawing/ViewVolume.h"

ViewVolume ViewVolume::Current(TGLCalls& gl) {
  std::array<float, 16> modelView{}, projection{};
  GLint viewport[4] = {0, 0, 0, 0};
  gl.GetFloatv(GL_MODELVIEW_MATRIX, modelView.data());
  gl.GetFloatv(GL_PROJECTION_MATRIX, projection.data());
  gl.GetIntegerv(GL_VIEWPORT, viewport);
  ViewVolume volume;
  for (int column = 0; column < 4; ++column)
    for (int row = 0; row < 4; ++row) {
      float sum = 0;
      for (int k = 0; k < 4; ++k) sum += projection[k * 4 + row] * modelView[column * 4 + k];
      volume.clip_[column * 4 + row] = sum;
    }
  volume.width_ = static_cast<float>(viewport[2]);
  volume.height_ = static_cast<float>(viewport[3]);
  return volume;
}

bool ViewVolume::Misses(const Vec& low, const Vec& high, float margin) const {
  if (width_ <= 0 || height_ <= 0) return false;
  // The box's corners in clip space; the volume is where -w <= x, y, z <= w,
  // its sides moved out by the margin.
  std::array<std::array<float, 4>, 8> corners;
  for (int k = 0; k < 8; ++k) {
    const Vec p{k & 1 ? high[0] : low[0], k & 2 ? high[1] : low[1], k & 4 ? high[2] : low[2]};
    for (int row = 0; row < 4; ++row)
      corners[k][row] = clip_[row] * p[0] + clip_[4 + row] * p[1] + clip_[8 + row] * p[2] + clip_[12 + row];
  }
  const float wide[3] = {1 + 2 * margin / width_, 1 + 2 * margin / height_, 1};
  // Each side's plane: outside it, every corner has sign * coordinate
  // beyond the widened w.
  for (int axis = 0; axis < 3; ++axis)
    for (const float sign : {1.0f, -1.0f}) {
      bool allOutside = true;
      for (const auto& c : corners) allOutside = allOutside && sign * c[axis] > wide[axis] * c[3];
      if (allOutside) return true;
    }
  return false;
}
