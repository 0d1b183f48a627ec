/*
 * Converts between light components and colour channels, and fills the Lights page from the
 * project's light records. It also places the two camera-following lights at the viewer camera's
 * position, with their intensities as the fourth component.
 */
#include "main/drawing/LightTools.h"

#include <algorithm>

#include "platform/core/NumberText.h"
#include "platform/core/Rounding.h"

namespace {

// A component outside 0..1 (or not a number) gives the nearest channel.
TColor Channel(float component) {
  const double value = component * 255.0;
  // This test catches zero, negatives and NaN alike, all of which give 0; values above 255 are
  // clamped. For example, 0.5 gives 127.5, which rounds half to even to 128.
  if (!(value > 0)) return 0;
  return static_cast<TColor>(RoundHalfEven(std::min(value, 255.0)));
}

void FillLight(Host& host, const tFeny& light, const char* x, const char* y, const char* z, const char* intensity,
               const char* color) {
  host.SetText(x, FormatFixedLocal(light.X, 2));
  host.SetText(y, FormatFixedLocal(light.Y, 2));
  host.SetText(z, FormatFixedLocal(light.Z, 2));
  host.SetValue(intensity, light.Intenzitas);
  host.SetColor(color, LightColor(light.Szin[0], light.Szin[1], light.Szin[2]));
}

void ReadIntensity(const Host& host, const char* control, std::array<float, 4>& position) {
  try {
    // On a ConvertError the fourth component keeps its previous value.
    position[3] = static_cast<float>(host.Value(control));
  } catch (const ConvertError&) {
  }
}

}  // namespace

// Red takes the low byte, then green, then blue: (1, 0, 0.5) gives 255 | 128<<16.
TColor LightColor(float r, float g, float b) { return Channel(r) | Channel(g) << 8 | Channel(b) << 16; }

// For example, 128 gives 0.501952, and 0.501952 × 255 ≈ 127.998, which rounds back to 128.
float LightComponent(int channel) { return static_cast<float>(channel * 0.0039215); }

void FenyKameraPozicio(const std::array<float, 3>& camera, float light1Intensity, float light2Intensity,
                       LightWorkPositions& work) {
  work.Feny1MunkaPoz = {camera[0], camera[1], camera[2], light1Intensity};
  work.Feny2MunkaPoz = {camera[0], camera[1], camera[2], light2Intensity};
}

void FenyKameraPozicio(const Host& host, LightWorkPositions& work) {
  const std::array<float, 3> camera = host.CameraPosition();
  ReadIntensity(host, "se_Feny1Int", work.Feny1MunkaPoz);
  ReadIntensity(host, "se_Feny2Int", work.Feny2MunkaPoz);
  // The intensities are read into `work` first; then both four-component arrays are rebuilt from
  // the camera with those values.
  FenyKameraPozicio(camera, work.Feny1MunkaPoz[3], work.Feny2MunkaPoz[3], work);
}

void FenyVezerlokFeltoltese(const ProjectState& state, Host& host) {
  FillLight(host, state.Feny1, "le_Feny1PozX", "le_Feny1PozY", "le_Feny1PozZ", "se_Feny1Int", "cb_Feny1SzortFeny");
  FillLight(host, state.Feny2, "le_Feny2PozX", "le_Feny2PozY", "le_Feny2PozZ", "se_Feny2Int", "cb_Feny2SzortFeny");
  const auto& k = state.KornyezetiFeny;
  // The ambient light's colour uses only the first three components.
  host.SetColor("cb_KornyFeny", LightColor(k[0], k[1], k[2]));
}
