#include "main/drawing/LightTools.h"

#include <algorithm>

#include "platform/core/NumberText.h"
#include "platform/core/Rounding.h"

namespace {

// A component outside 0..1 (or not a number) gives the nearest channel.
TColor Channel(float component) {
  const double value = component * 255.0;
  if (!(value > 0)) return 0;
  return static_cast<TColor>(RoundHalfEven(std::min(value, 255.0)));
}

void FillLight(Host& host, const tFeny& feny, const char* x, const char* y, const char* z, const char* intensity,
               const char* color) {
  host.SetText(x, FormatFixedLocal(feny.X, 2));
  host.SetText(y, FormatFixedLocal(feny.Y, 2));
  host.SetText(z, FormatFixedLocal(feny.Z, 2));
  host.SetValue(intensity, feny.Intenzitas);
  host.SetColor(color, LightColor(feny.Szin[0], feny.Szin[1], feny.Szin[2]));
}

void ReadIntensity(const Host& host, const char* control, std::array<float, 4>& poz) {
  try {
    poz[3] = static_cast<float>(host.Value(control));
  } catch (const ConvertError&) {
  }
}

}  // namespace

TColor LightColor(float r, float g, float b) { return Channel(r) | Channel(g) << 8 | Channel(b) << 16; }

float LightComponent(int channel) { return static_cast<float>(channel * 0.0039215); }

void FenyKameraPozicio(const std::array<float, 3>& kamera, float feny1Int, float feny2Int, FenyMunkaPozok& munka) {
  munka.Feny1MunkaPoz = {kamera[0], kamera[1], kamera[2], feny1Int};
  munka.Feny2MunkaPoz = {kamera[0], kamera[1], kamera[2], feny2Int};
}

void FenyKameraPozicio(const Host& host, FenyMunkaPozok& munka) {
  const std::array<float, 3> kamera = host.CameraPosition();
  ReadIntensity(host, "se_Feny1Int", munka.Feny1MunkaPoz);
  ReadIntensity(host, "se_Feny2Int", munka.Feny2MunkaPoz);
  FenyKameraPozicio(kamera, munka.Feny1MunkaPoz[3], munka.Feny2MunkaPoz[3], munka);
}

void FenyVezerlokFeltoltese(const ProjectState& state, Host& host) {
  FillLight(host, state.Feny1, "le_Feny1PozX", "le_Feny1PozY", "le_Feny1PozZ", "se_Feny1Int", "cb_Feny1SzortFeny");
  FillLight(host, state.Feny2, "le_Feny2PozX", "le_Feny2PozY", "le_Feny2PozZ", "se_Feny2Int", "cb_Feny2SzortFeny");
  const auto& k = state.KornyezetiFeny;
  host.SetColor("cb_KornyFeny", LightColor(k[0], k[1], k[2]));
}
