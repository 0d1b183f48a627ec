/*
 * Converts byte-packed TColor values into float RGBA vectors and implements TGLColor. TGLColor is
 * an owned four-component colour whose changes mark a scene-object owner structurally changed
 * before notifying listeners. It streams as the raw bytes of its vector.
 */
#include "scene/GLColor.h"

#include <bit>

#include "scene/GLBaseSceneObject.h"
#include "scene/base/EngineUtils.h"

// WriteColor and ReadColor copy the vector's bytes as they lie in memory, so the stream layout
// depends on native byte order.
static_assert(std::endian::native == std::endian::little, "colours are stored in memory order");

TVector ColorToVector(TColor color, float alpha) {
  const TColor rgb = ColorValueToRGB(color);
  constexpr double kByteScale = 1.0 / 255;
  // Each byte is divided by 255: 255 gives 1.0, 128 gives about 0.502, and 0 gives 0.0.
  return {static_cast<float>(ColorRedByte(rgb) * kByteScale), static_cast<float>(ColorGreenByte(rgb) * kByteScale),
          static_cast<float>(ColorBlueByte(rgb) * kByteScale), alpha};
}

const TClass& TGLColor::Class() {
  static const TClass c("TGLColor", &TGLUpdateAbleObject::Class());
  return c;
}

TGLColor::TGLColor(TPersistent* owner) : TGLColor(owner, ColorBlack) {}

TGLColor::TGLColor(TPersistent* owner, const TVector& color, scene::TNotifyEvent changeHandler)
    : TGLUpdateAbleObject(owner), color_(color) {
  OnChangePropagated = std::move(changeHandler);
}

void TGLColor::SetComponents(const TVector& color) {
  color_ = color;
  PropagateChange(this);
}

void TGLColor::SetComponent(int index, float value) {
  float& component = color_[static_cast<std::size_t>(index)];
  // Writing an equal value returns early without notifying; SetComponents, by contrast, always
  // notifies.
  if (component == value) return;
  component = value;
  PropagateChange(this);
}

void TGLColor::Assign(const TPersistent* source) {
  if (const auto* other = dynamic_cast<const TGLColor*>(source)) {
    SetComponents(other->color_);
    return;
  }
  TGLUpdateAbleObject::Assign(source);
}

void TGLColor::PropagateChange(TObject* sender) {
  // Only an owner that is a scene object is marked structurally changed; with any other owner,
  // just the normal propagation runs.
  if (auto* object = dynamic_cast<TGLBaseSceneObject*>(Owner())) object->MarkStructureChanged();
  TGLUpdateAbleObject::PropagateChange(sender);
}

void TGLColor::WriteColor(TStream& stream) const { stream.WriteBuffer(color_.data(), sizeof color_); }

void TGLColor::ReadColor(TStream& stream) {
  TVector read;
  // The bytes are read into a temporary and then applied through SetComponents, so loading a
  // colour also notifies the owner and listeners.
  stream.ReadBuffer(read.data(), sizeof read);
  SetComponents(read);
}
