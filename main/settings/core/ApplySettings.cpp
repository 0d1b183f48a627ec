/*
 * Reads the Options dialog's controls through the Host by their OptionsControl names. It writes
 * colours and sizes into ProjectState and the camera and hint values into MainWindowSettings. Only
 * then does it repaint, so the first redraw already uses every new value.
 */
#include "main/settings/core/ApplySettings.h"

#include "main/settings/core/SettingsLayout.h"
#include "model/ControlNames.h"

namespace {

// These are the two cameras the Up-vector loop visits. Focal length and depth of view name them
// one by one instead.
constexpr const char* kCameras[] = {"GLC_Koruljar", "GLC_Szabad"};

}  // namespace

void BeallitasokAlkalmazasa(ProjectState& state, Host& host, MainWindowSettings& window) {
  // Both lambdas read one control. size narrows the Host's double to float, so the Default 6.0
  // becomes 6.0f.
  const auto color = [&](const char* control) { return host.Color(OptionsControl(control)); };
  const auto size = [&](const char* control) { return static_cast<float>(host.Value(OptionsControl(control))); };

  state.CsucsSzin = color(f_Beallitas::cb_CsucsSzin);
  state.CsucsMeret = size(f_Beallitas::se_CsucsMeret);
  state.SegedCsucsSzin = color(f_Beallitas::cb_SegedCsucsSzin);
  state.SegedCsucsMeret = size(f_Beallitas::se_SegedCsucsMeret);
  state.ElSzin = color(f_Beallitas::cb_ElSzin);
  state.ElVastagsag = size(f_Beallitas::se_ElVastagsag);
  state.SegedElSzin = color(f_Beallitas::cb_SegedElSzin);
  state.SegedElVastagsag = size(f_Beallitas::se_SegedElVastagsag);
  state.LapSzin = color(f_Beallitas::cb_LapSzin);
  state.SegedLapSzin = color(f_Beallitas::cb_SegedLapSzin);
  state.SegedLapVastagsag = size(f_Beallitas::se_SegedLapVastagsag);

  // The spin edit gives an integer, which widens to the double that SetFocalLength takes.
  const int focalLength = host.IntValue(OptionsControl(f_Beallitas::se_Fokusz));
  window.SetFocalLength("GLC_Szabad", focalLength);
  window.SetFocalLength("GLC_Koruljar", focalLength);
  const int depth = host.IntValue(OptionsControl(f_Beallitas::se_MaxMelyseg));
  window.SetDepthOfView("GLC_Szabad", depth);
  window.SetDepthOfView("GLC_Koruljar", depth);

  // The chosen component first, then the other two.
  const int vertical = host.ItemIndex(OptionsControl(f_Beallitas::cb_FuggolegesTengely));
  // An index of -1 (nothing selected) or one above 2 leaves both Up vectors as they were. For
  // example, index 1 gives both cameras the Up vector (0, 1, 0).
  if (vertical >= 0 && vertical <= 2) {
    for (const char* camera : kCameras) {
      window.SetUpComponent(camera, vertical, 1.0);
      for (int other = 0; other < 3; ++other)
        if (other != vertical) window.SetUpComponent(camera, other, 0.0);
    }
  }

  state.RagyogasiFaktor = host.IntValue(OptionsControl(f_Beallitas::se_RagyogasiFaktor));
  window.SetApplicationShowHint(host.Checked(OptionsControl(f_Beallitas::cb_ShowHint)));
  host.Repaint();
}
