/*
 * Tests ReadSceneInputs, which fills a SceneInputs from host controls looked up by name, from the
 * dual state and from the cameras. The same SceneInputs object is read twice, so the second read
 * shows which values are kept when a control's text does not parse. A non-null full-screen camera,
 * and not the viewer, supplies the label camera.
 */
#include <gtest/gtest.h>

#include "constructions/core/dual/DualSolid.h"
#include "fixtures/FakeHost.h"
#include "main/drawing/SceneInputs.h"
#include "scene/GLCamera.h"

namespace {

TEST(SceneInputs, ControlsAreReadByNameAndAHalfTypedNumberKeepsItsLastGoodValue) {
  FakeHost host;
  host.SetColor("f_Beallitas.cb_mYColor", 0x123456);
  host.SetItemIndex("f_Beallitas.cb_TengelyStilus", 1);
  // Numbers use a decimal comma: "2,5" reads as 2.5.
  host.SetText("f_Beallitas.se_TengelyVastagsag", "2,5");
  host.SetText("f_Beallitas.se_CsucsSzamBetu", "DejaVu Sans");
  host.SetText("f_Beallitas.se_CsucsSzamMeret", "20");
  host.SetChecked("f_Beallitas.cb_CsucsSzamBold", true);
  host.SetChecked("cb_KameraFeny2", true);
  host.SetText("cb_Konstans", "B");
  host.SetText("fe_KonstansErtek", "-1,5");
  host.SetText("se_AlakElVastagsag", "3");
  host.SetText("f_Dualis.se_GombSugar", "4");
  host.SetText("f_Dualis.se_RacsVastagsag", "1,5");
  DualState dual;
  dual.DualisForras = 2;
  dual.DualisEredetiSzam = 5;
  TGLCamera viewer(nullptr), fullScreen(nullptr);
  viewer.Position().AssignPointXYZ(1, 2, 3);
  viewer.SetDepthOfView(300);
  fullScreen.Position().AssignPointXYZ(7, 8, 9);

  SceneInputs in;
  // With no full-screen camera, the labels are placed from the viewer.
  ReadSceneInputs(host, viewer, nullptr, &dual, in);
  EXPECT_EQ(in.AxisColors[3], 0x123456u);
  EXPECT_TRUE(in.DashedAxes);
  EXPECT_EQ(in.AxisWidth, 2.5f);
  EXPECT_EQ(in.Font, (LabelFontChoice{"DejaVu Sans", 20, true, false}));
  EXPECT_TRUE(in.Light2FollowsCamera);
  EXPECT_EQ(in.EditedConstantLetter, "B");
  EXPECT_TRUE(in.EditedConstantValueValid);
  EXPECT_EQ(in.EditedConstantValue, -1.5f);
  EXPECT_EQ(in.SolidEdgeWidth, 3);
  EXPECT_EQ(in.DualisForras, 2);
  EXPECT_EQ(in.DualisEredetiSzam, 5);
  EXPECT_EQ(in.SphereRadius, 4);
  EXPECT_EQ(in.SphereLineWidth, 1.5f);
  EXPECT_EQ(in.LabelCamera, (std::array<float, 3>{1, 2, 3}));
  EXPECT_EQ(in.ViewerCamera, (std::array<float, 3>{1, 2, 3}));
  EXPECT_EQ(in.DepthOfView, 300);

  // Texts still being typed: the last good values stay; the full-screen
  // camera places the labels while it is active.
  host.SetText("f_Beallitas.se_TengelyVastagsag", "-");
  host.SetText("f_Beallitas.se_CsucsSzamMeret", "2x");
  host.SetText("fe_KonstansErtek", "");
  host.SetText("f_Dualis.se_RacsVastagsag", "1,");
  host.SetText("f_Dualis.se_GombSugar", "e");
  ReadSceneInputs(host, viewer, &fullScreen, &dual, in);
  EXPECT_EQ(in.AxisWidth, 2.5f);
  EXPECT_EQ(in.Font.Size, 20);
  // An empty constant value is not kept from before; it marks the value as not valid.
  EXPECT_FALSE(in.EditedConstantValueValid);
  EXPECT_EQ(in.SphereLineWidth, 1.0f);  // "1," is a number
  EXPECT_EQ(in.SphereRadius, 4);
  EXPECT_EQ(in.LabelCamera, (std::array<float, 3>{7, 8, 9}));
  EXPECT_EQ(in.ViewerCamera, (std::array<float, 3>{1, 2, 3}));
}

}  // namespace
