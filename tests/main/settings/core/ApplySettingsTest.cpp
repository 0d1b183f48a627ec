/*
 * Drives BeallitasokAlkalmazasa with an OptionsDialogHost whose controls are set by name and a
 * FakeMainWindowSettings that logs its calls. The tests then check the project state, both cameras
 * and the call log. The first test fills every control the function reads. The second shows that
 * an axis index of -1 touches neither camera's Up vector.
 */
#include <gtest/gtest.h>

#include "fixtures/settings/FakeMainWindowSettings.h"
#include "main/settings/core/ApplySettings.h"
#include "model/ProjectLifecycle.h"

namespace {

TEST(ApplySettings, CopiesColoursAndSizesSetsBothCamerasAndTheHintSwitch) {
  ProjectState state;
  OptionsDialogHost host;
  FakeMainWindowSettings window;
  host.Project = &state;
  // A solid made before the change is copied into before, so the last check can show that applying
  // settings leaves existing solids as they were.
  UjAlakzatFelvetel(state, host, "Solid #1");
  const tAlakzat before = state.Alakzatok[0];
  host.SetColor("f_Beallitas.cb_CsucsSzin", 0x00010203);
  host.SetColor("f_Beallitas.cb_SegedLapSzin", 0x00040506);
  host.SetValue("f_Beallitas.se_ElVastagsag", 3.5);
  host.SetValue("f_Beallitas.se_SegedCsucsMeret", 9.25);
  host.SetValue("f_Beallitas.se_Fokusz", 250);
  host.SetValue("f_Beallitas.se_MaxMelyseg", 5000);
  host.SetValue("f_Beallitas.se_RagyogasiFaktor", 42);
  // Index 2 picks the third Up component, so each camera's Up, whose second component is set to 1
  // below, must end as {0, 0, 1}.
  host.SetItemIndex("f_Beallitas.cb_FuggolegesTengely", 2);
  host.SetChecked("f_Beallitas.cb_ShowHint", false);
  window.Cameras["GLC_Koruljar"].Up[1] = 1;
  window.Cameras["GLC_Szabad"].Up[1] = 1;

  BeallitasokAlkalmazasa(state, host, window);
  EXPECT_EQ(state.CsucsSzin, 0x00010203u);
  EXPECT_EQ(state.SegedLapSzin, 0x00040506u);
  EXPECT_EQ(state.ElVastagsag, 3.5f);
  EXPECT_EQ(state.SegedCsucsMeret, 9.25f);
  EXPECT_EQ(state.LapSzin, 0x000000FFu);
  EXPECT_EQ(state.RagyogasiFaktor, 42);
  for (const char* camera : {"GLC_Koruljar", "GLC_Szabad"}) {
    const FakeMainWindowSettings::Camera& c = window.Cameras[camera];
    EXPECT_EQ(c.FocalLength, 250) << camera;
    EXPECT_EQ(c.DepthOfView, 5000) << camera;
    EXPECT_EQ(std::vector<double>(c.Up, c.Up + 3), (std::vector<double>{0, 0, 1})) << camera;
  }
  // The orbit camera first, each with the chosen component first.
  EXPECT_EQ(std::vector<std::string>(window.Calls.begin(), window.Calls.begin() + 4),
            (std::vector<std::string>{"SetUpComponent GLC_Koruljar 2=1", "SetUpComponent GLC_Koruljar 0=0",
                                      "SetUpComponent GLC_Koruljar 1=0", "SetUpComponent GLC_Szabad 2=1"}));
  EXPECT_FALSE(window.ShowHints);
  // Repaint is the last thing asked of the host, after the state has changed.
  EXPECT_EQ(host.Calls.back(), "Repaint");
  EXPECT_EQ(state.Alakzatok[0], before) << "existing solids keep their colours and sizes";
}

TEST(ApplySettings, NoVerticalAxisChosenLeavesTheUpVectors) {
  ProjectState state;
  OptionsDialogHost host;
  FakeMainWindowSettings window;
  host.SetItemIndex("f_Beallitas.cb_FuggolegesTengely", -1);
  BeallitasokAlkalmazasa(state, host, window);
  // The hint call still runs with 1 because this test leaves the box as the host has it, and no
  // SetUpComponent call is logged.
  EXPECT_EQ(window.Calls, std::vector<std::string>{"SetApplicationShowHint 1"});
}

}  // namespace
