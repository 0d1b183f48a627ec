#pragma once
#include "platform/core/Colors.h"
#include "scene/base/GLUpdateAble.h"
#include "scene/base/Streams.h"
#include "scene/base/VectorTypes.h"

// Colours as red, green, blue, alpha.
inline constexpr TVector ColorBlack = {0, 0, 0, 1};
inline constexpr TVector ColorGray20 = {0.2f, 0.2f, 0.2f, 1};
inline constexpr TVector ColorGray80 = {0.8f, 0.8f, 0.8f, 1};
inline constexpr TVector ColorWhite = {1, 1, 1, 1};
inline constexpr TVector ColorTransparent = {0, 0, 0, 0};

// A platform colour (system colours resolved) as four singles, each byte
// divided by 255, with the given alpha.
TVector ColorToVector(TColor color, float alpha);

// A colour property of the scene: four singles that tell their owner when
// they change. A scene object that owns one rebuilds its drawing.
class TGLColor : public TGLUpdateAbleObject {
 public:
  static const TClass& Class();
  const TClass& ClassType() const override { return Class(); }

  // Black.
  explicit TGLColor(TPersistent* owner);
  // The change handler runs after each notification (OnChangePropagated).
  TGLColor(TPersistent* owner, const TVector& color, scene::TNotifyEvent changeHandler = {});

  const TVector& Color() const { return color_; }
  float Red() const { return color_[0]; }
  float Green() const { return color_[1]; }
  float Blue() const { return color_[2]; }
  float Alpha() const { return color_[3]; }
  // Each notifies only when the value differs.
  void SetRed(float value) { SetComponent(0, value); }
  void SetGreen(float value) { SetComponent(1, value); }
  void SetBlue(float value) { SetComponent(2, value); }
  void SetAlpha(float value) { SetComponent(3, value); }
  // All four, then a notification.
  void SetComponents(const TVector& color);
  // The four singles, for OpenGL.
  const float* ComponentsAddress() const { return color_.data(); }

  // From another colour: the four components, then a notification.
  void Assign(const TPersistent* source) override;
  // A scene-object owner rebuilds its drawing first.
  void PropagateChange(TObject* sender) override;

  // The stored "Color" property, always written: red, green, blue, alpha as
  // little-endian singles (16 bytes). Reading notifies.
  void WriteColor(TStream& stream) const;
  void ReadColor(TStream& stream);

 private:
  void SetComponent(int index, float value);

  TVector color_;
};
