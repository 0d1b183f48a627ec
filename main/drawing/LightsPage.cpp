#include "main/drawing/LightsPage.h"

#include <string>

#include "main/drawing/StatusBar.h"
#include "model/ProjectLifecycle.h"
#include "platform/core/NumberText.h"

namespace {

tFeny& Light(ProjectState& state, int feny) { return feny == 2 ? state.Feny2 : state.Feny1; }

std::string Name(const char* prefix, int feny, const char* suffix = "") {
  return prefix + std::to_string(feny) + suffix;
}

const char* Ordinal(int feny) { return feny == 2 ? "2nd" : "1st"; }

void Changed(ProjectState& state, Host& host) {
  ModifiedKeepingDrawings(state, host);
  host.Repaint();
}

}  // namespace

void LightPositionChange(ProjectState& state, Host& host, int feny, int tengely) {
  static constexpr const char* kTengely[] = {"PozX", "PozY", "PozZ"};
  const std::string text = host.Text(Name("le_Feny", feny, kTengely[tengely]));
  if (!text.empty() && text != "-")
    if (const std::optional<double> value = TryParseNumber(text)) {
      tFeny& f = Light(state, feny);
      (tengely == 0 ? f.X : tengely == 1 ? f.Y : f.Z) = static_cast<float>(*value);
    }
  Changed(state, host);
}

void LightPositionEnter(Host& host, int feny) {
  if (StatusBarNormal(host))
    SetStatusPanel(host, 1, std::string("Specify Position of the ") + Ordinal(feny) + " Lightsource!");
}

void LightIntensityChange(ProjectState& state, Host& host, FenyMunkaPozok& munka, int feny) {
  float value = 0;
  try {
    value = static_cast<float>(host.Value(Name("se_Feny", feny, "Int")));
  } catch (const ConvertError&) {
    return;
  }
  Light(state, feny).Intenzitas = value;
  (feny == 2 ? munka.Feny2MunkaPoz : munka.Feny1MunkaPoz)[3] = value;
  state.FenyPozFrissites = true;
  Changed(state, host);
}

void LightIntensityEnter(Host& host, int feny) {
  if (StatusBarNormal(host))
    SetStatusPanel(host, 1, std::string("Specify Light Intensity of the ") + Ordinal(feny) + " Lightsource!");
}

void CameraLightClicked(ProjectState& state, Host& host, int feny) {
  const bool kovet = host.Checked(Name("cb_KameraFeny", feny));
  for (const char* tengely : {"PozX", "PozY", "PozZ"}) host.SetEnabled(Name("le_Feny", feny, tengely), !kovet);
  if (kovet) state.FenyPozFrissites = true;
  Changed(state, host);
}

void LightColorChange(ProjectState& state, Host& host, int feny) {
  const TColor c = host.Color(Name("cb_Feny", feny, "SzortFeny"));
  tFeny& f = Light(state, feny);
  for (int i = 0; i < 3; ++i)
    f.Szin[static_cast<std::size_t>(i)] = LightComponent(static_cast<int>(c >> (8 * i) & 0xFF));
  Changed(state, host);
}

void AmbientLightChange(ProjectState& state, Host& host) {
  const TColor c = host.Color("cb_KornyFeny");
  for (int i = 0; i < 3; ++i)
    state.KornyezetiFeny[static_cast<std::size_t>(i)] = LightComponent(static_cast<int>(c >> (8 * i) & 0xFF));
  Changed(state, host);
}
