/*
 * Handlers for the Lights page turn a light number into its record (Feny2 for 2, Feny1 for any
 * other number) and read the control whose name joins a prefix, that number and a suffix. They
 * write the value into the record, then mark the project modified, keeping drawings, and repaint.
 * The status-bar hints appear only while the bar is in its normal state.
 */
#include "main/drawing/LightsPage.h"

#include <string>

#include "main/drawing/StatusBar.h"
#include "model/ProjectLifecycle.h"
#include "platform/core/NumberText.h"

namespace {

// Any number other than 2, including 0 or 3, selects Feny1.
tFeny& Light(ProjectState& state, int light) { return light == 2 ? state.Feny2 : state.Feny1; }

std::string Name(const char* prefix, int light, const char* suffix = "") {
  // For example, Name("le_Feny", 2, "PozY") gives "le_Feny2PozY".
  return prefix + std::to_string(light) + suffix;
}

const char* Ordinal(int light) { return light == 2 ? "2nd" : "1st"; }

void Changed(ProjectState& state, Host& host) {
  ModifiedKeepingDrawings(state, host);
  host.Repaint();
}

}  // namespace

void LightPositionChange(ProjectState& state, Host& host, int light, int axis) {
  static constexpr const char* kAxisSuffixes[] = {"PozX", "PozY", "PozZ"};
  const std::string text = host.Text(Name("le_Feny", light, kAxisSuffixes[axis]));
  // An unparsable text leaves the coordinate alone, but the edit still marks the project modified
  // and repaints.
  if (!text.empty() && text != "-")
    if (const std::optional<double> value = TryParseNumber(text)) {
      tFeny& f = Light(state, light);
      (axis == 0 ? f.X : axis == 1 ? f.Y : f.Z) = static_cast<float>(*value);
    }
  Changed(state, host);
}

void LightPositionEnter(Host& host, int light) {
  if (StatusBarNormal(host))
    SetStatusPanel(host, 1, std::string("Specify Position of the ") + Ordinal(light) + " Lightsource!");
}

void LightIntensityChange(ProjectState& state, Host& host, LightWorkPositions& work, int light) {
  float value = 0;
  // A value that does not convert returns at once: the record, the work position and the modified
  // mark stay untouched.
  try {
    value = static_cast<float>(host.Value(Name("se_Feny", light, "Int")));
  } catch (const ConvertError&) {
    return;
  }
  Light(state, light).Intenzitas = value;
  (light == 2 ? work.Feny2MunkaPoz : work.Feny1MunkaPoz)[3] = value;
  state.FenyPozFrissites = true;
  Changed(state, host);
}

void LightIntensityEnter(Host& host, int light) {
  if (StatusBarNormal(host))
    SetStatusPanel(host, 1, std::string("Specify Light Intensity of the ") + Ordinal(light) + " Lightsource!");
}

void CameraLightClicked(ProjectState& state, Host& host, int light) {
  const bool followsCamera = host.Checked(Name("cb_KameraFeny", light));
  // One tick state covers all three position edits: ticked disables them, unticked enables them.
  for (const char* axis : {"PozX", "PozY", "PozZ"}) host.SetEnabled(Name("le_Feny", light, axis), !followsCamera);
  if (followsCamera) state.FenyPozFrissites = true;
  Changed(state, host);
}

void LightColorChange(ProjectState& state, Host& host, int light) {
  const TColor c = host.Color(Name("cb_Feny", light, "SzortFeny"));
  tFeny& f = Light(state, light);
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
