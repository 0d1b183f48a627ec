/*
 * Tests the handlers of the light settings page against a FakeHost that keeps its controls by name
 * and records the calls made to it. Each test fills named edits, checkboxes or colour boxes, calls
 * one handler, and then checks ProjectState, the LightWorkPositions and the recorded calls.
 * Colours are stored as bytes times 0.0039215 and are shown back by rounding. Status hints depend
 * on the colour of sb_Info.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fixtures/FakeHost.h"
#include "main/drawing/LightTools.h"
#include "main/drawing/LightsPage.h"
#include "platform/core/NumberText.h"

namespace {

class LightsPageTest : public ::testing::Test {
 protected:
  // Hints are written only while sb_Info has clBtnFace, so every test starts untinted.
  LightsPageTest() { host.ControlNamed("sb_Info").Color = clBtnFace; }

  ProjectState state;
  FakeHost host;
  LightWorkPositions munka;
};

TEST_F(LightsPageTest, APositionTextThatIsNoNumberYetKeepsTheCoordinateButStillMarksAndRepaints) {
  struct Case {
    const char* text;
    float x;
  };
  // Texts that don't parse leave X at its earlier 3. "-2" gives -2 and "2,5" must read as 2.5.
  const Case cases[] = {{"", 3}, {"-", 3}, {"abc", 3}, {"1e", 3}, {"-2", -2}, {"2,5", 2.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    state.Feny2.X = 3;
    state.Modositott = false;
    host.Calls.clear();
    host.SetText("le_Feny2PozX", c.text);
    // The arguments are light 2 and axis 0 (X). The later call with 1, 2 sets Feny1.Z.
    LightPositionChange(state, host, 2, 0);
    EXPECT_EQ(state.Feny2.X, c.x);
    EXPECT_EQ(state.Feny1.X, 0);
    EXPECT_TRUE(state.Modositott);
    EXPECT_EQ(host.CountCalls("Repaint"), 1);
  }
  host.SetText("le_Feny1PozZ", "7");
  LightPositionChange(state, host, 1, 2);
  EXPECT_EQ(state.Feny1.Z, 7);
}

TEST_F(LightsPageTest, TheIntensityAlsoSetsTheWorkPositionsWAndAsksForARefresh) {
  state.FenyPozFrissites = false;
  munka.Feny1MunkaPoz = {1, 2, 3, 0.5f};
  host.SetText("se_Feny1Int", "0");
  // A readable intensity is copied both to Feny1.Intenzitas and to the w of Feny1MunkaPoz.
  LightIntensityChange(state, host, munka, 1);
  EXPECT_EQ(state.Feny1.Intenzitas, 0);
  // w = 0: a light from the direction of its position.
  EXPECT_EQ(munka.Feny1MunkaPoz, (std::array<float, 4>{1, 2, 3, 0}));
  EXPECT_TRUE(state.FenyPozFrissites);
  EXPECT_TRUE(state.Modositott);

  state.FenyPozFrissites = false;
  host.SetText("se_Feny2Int", "x");
  // "x" is not a number: no exception is thrown and FenyPozFrissites stays false.
  LightIntensityChange(state, host, munka, 2);  // never raises
  EXPECT_FALSE(state.FenyPozFrissites);
}

TEST_F(LightsPageTest, TheHeadlightBoxSwitchesThePositionEditsAndTickedAsksForARefresh) {
  state.FenyPozFrissites = false;
  host.SetChecked("cb_KameraFeny2", true);
  CameraLightClicked(state, host, 2);
  // Ticking the box disables only that light's three position edits.
  for (const char* edit : {"le_Feny2PozX", "le_Feny2PozY", "le_Feny2PozZ"}) EXPECT_FALSE(host.Enabled(edit));
  EXPECT_TRUE(host.Enabled("le_Feny1PozX"));
  EXPECT_TRUE(state.FenyPozFrissites);

  state.FenyPozFrissites = false;
  host.SetChecked("cb_KameraFeny2", false);
  CameraLightClicked(state, host, 2);
  EXPECT_TRUE(host.Enabled("le_Feny2PozY"));
  EXPECT_FALSE(state.FenyPozFrissites);
  // Each click repaints once, whether the box is ticked or not.
  EXPECT_EQ(host.CountCalls("Repaint"), 2);
}

TEST_F(LightsPageTest, ColoursAreStoredTimes0039215AndShownBackRoundedHalfToEven) {
  // 0x00FF8000 holds the bytes 0, 128 and 255 from the low byte up, and these go into Szin[0],
  // Szin[1] and Szin[2] in that order.
  host.SetColor("cb_Feny1SzortFeny", 0x00FF8000);
  state.Feny1.Szin[3] = 0.75f;
  LightColorChange(state, host, 1);
  EXPECT_FLOAT_EQ(state.Feny1.Szin[0], 0);
  EXPECT_FLOAT_EQ(state.Feny1.Szin[1], 128 * 0.0039215f);
  // 255 * 0.0039215 gives 0.9999825, not 1.
  EXPECT_FLOAT_EQ(state.Feny1.Szin[2], 0.9999825f);
  EXPECT_EQ(state.Feny1.Szin[3], 0.75f);  // alpha untouched

  host.SetColor("cb_KornyFeny", 0x00FFFFFF);
  AmbientLightChange(state, host);
  EXPECT_FLOAT_EQ(state.KornyezetiFeny[0], 0.9999825f);

  state.Feny2.Szin = {0.5f, 0.0019607f, 1.5f, 1};  // 127.5 → 128; 0.49998 → 0; past 1 → 255
  state.Feny1.X = 1.005f;
  state.Feny2.Intenzitas = 0.25f;
  FenyVezerlokFeltoltese(state, host);
  // Going back, 0.5 * 255 = 127.5 rounds half to even to 128 (0x80). That, with 0 and 255, gives
  // 0x00FF0080 for light 2.
  EXPECT_EQ(host.Color("cb_Feny1SzortFeny"), 0x00FF8000u);
  EXPECT_EQ(host.Color("cb_Feny2SzortFeny"), 0x00FF0080u);
  EXPECT_EQ(host.Color("cb_KornyFeny"), 0x00FFFFFFu);
  // Compared against FormatFixedLocal, not a literal, so the check holds under either decimal
  // separator.
  EXPECT_EQ(host.Text("le_Feny1PozX"), FormatFixedLocal(1.005f, 2));
  EXPECT_EQ(host.Text("le_Feny2PozZ"), FormatFixedLocal(0, 2));
  EXPECT_DOUBLE_EQ(host.Value("se_Feny2Int"), 0.25);
}

TEST_F(LightsPageTest, HintsAreWrittenOnlyWhileTheStatusBarIsNotTinted) {
  LightPositionEnter(host, 1);
  LightIntensityEnter(host, 2);
  // The light number is shown as an ordinal: 1st or 2nd.
  EXPECT_THAT(host.Trace, ::testing::ElementsAre("SetStatusText Specify Position of the 1st Lightsource!",
                                                 "SetStatusText Specify Light Intensity of the 2nd Lightsource!"));
  host.Trace.clear();
  // Any colour other than clBtnFace silences the hints.
  host.ControlNamed("sb_Info").Color = 0x009696FF;
  LightPositionEnter(host, 2);
  LightIntensityEnter(host, 1);
  EXPECT_TRUE(host.Trace.empty());
}

TEST_F(LightsPageTest, CameraFollowingLightsSitAtTheViewerCameraWithTheEditedIntensities) {
  host.Camera = {1, 2, 3};
  host.SetText("se_Feny1Int", "0,3");
  host.SetText("se_Feny2Int", "-");  // not a number: w kept
  munka.Feny2MunkaPoz[3] = 0.9f;
  // The xyz of both work positions is copied from host.Camera, and w is read from the intensity
  // edits. "0,3" gives 0.3, and "-" leaves the earlier 0.9.
  FenyKameraPozicio(host, munka);
  EXPECT_EQ(munka.Feny1MunkaPoz, (std::array<float, 4>{1, 2, 3, 0.3f}));
  EXPECT_EQ(munka.Feny2MunkaPoz, (std::array<float, 4>{1, 2, 3, 0.9f}));
}

}  // namespace
