// The window's handlers that change nothing the drawing keeps of the solids:
// it keeps each solid's arrays while its stamp stays, so they must leave
// every stamp alone (on a project of a million faces a renewal is a full
// rewrite). That the picture follows what they change is
// KeptSolidsInMainWindow's to show.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "fixtures/FakeHost.h"
#include "main/commands/ViewCommands.h"
#include "main/drawing/LightsPage.h"
#include "main/pages/DescriptionPage.h"
#include "main/pages/LayersPage.h"
#include "main/pages/SolidsPage.h"
#include "model/editing/LayerEditing.h"
#include "model/tables/TableFilling.h"
#include "model/tables/TableLayouts.h"

namespace {

// Runs each handler on a fresh three-solid project and compares every solid's Stamp value before
// and after. Any change on any solid, including one the handler did not target, fails that case.
TEST(DrawingStamps, HandlersThatChangeNothingKeptRenewNoStamp) {
  struct Case {
    const char* name;
    std::function<void(ProjectState&, FakeHost&)> run;
  };
  const Case cases[] = {
      {"another solid clicked in the list", [](ProjectState& s, FakeHost& h) { SolidListClick(s, h, 2); }},
      {"another solid's visibility ticked",
       [](ProjectState& s, FakeHost& h) {
         // Item 2 is not the current solid, so this case ticks a visibility other than the current
         // one; the next case ticks the current one.
         h.FakeListNamed("clb_AlakzatLista").SetChecked(2, false);
         SolidListClickCheck(s, h, 2);
       }},
      {"the current solid's visibility ticked",
       [](ProjectState& s, FakeHost& h) {
         h.FakeListNamed("clb_AlakzatLista").SetChecked(1, false);
         SolidListClickCheck(s, h, 1);
       }},
      {"only the current solid shown",
       [](ProjectState& s, FakeHost& h) {
         // The checkbox is set before the click handler, which reads it.
         h.ControlNamed("cb_CsakAktivLathato").Checked = true;
         OnlyCurrentVisibleClick(s, h);
       }},
      {"every solid shown, none, inverted",
       [](ProjectState& s, FakeHost& h) {
         HideAllClick(s, h);
         ShowAllClick(s, h);
         InverseHighlightClick(s, h);
       }},
      {"the solid renamed", [](ProjectState& s, FakeHost& h) { RenameSolidClick(s, h); }},
      {"the next solid, the first, the last",
       [](ProjectState& s, FakeHost& h) {
         // Next, then the first, then the last solid, so the current solid changes more than once
         // in one case.
         NavigateSolids(s, h, SolidNavigation::Next);
         NavigateSolids(s, h, SolidNavigation::First);
         NavigateSolids(s, h, SolidNavigation::Last);
       }},
      {"the solid list and the current solid's views filled",
       [](ProjectState& s, FakeHost& h) { LoadProjectViews(s, h); }},
      {"the solid's point size",
       [](ProjectState& s, FakeHost& h) {
         // The point size text is set first because the change handler reads it from the spin
         // edit.
         h.ControlNamed("se_AlakCsucsMeret").Text = "6";
         SolidSizeChange(s, h, false);
       }},
      {"the solid's description and the project's typed",
       [](ProjectState& s, FakeHost& h) {
         h.ControlNamed("re_Leiras").Text = "typed";
         DescriptionKeyUp(s, h);
         ProjectInfoKeyUp(s, h);
       }},
      // What these change is noted beside the kept arrays' stamp, drawn by
      // the frame itself, or not drawn at all (the solid's edge and face
      // colours are new elements' defaults).
      {"coloured faces and smooth shading on every solid",
       [](ProjectState& s, FakeHost& h) {
         // Both toggles are checked before their handlers run, so each handler sees the control
         // already switched.
         h.ControlNamed("tb_MultiVezerlo").Checked = true;
         h.ControlNamed("mi_SzLapMutat").Checked = true;
         ViewSwitchClicked(s, h, ViewSwitch::ColoredFaces);
         ViewSwitchMenuClicked(s, h, ViewSwitch::SmoothShading);
       }},
      {"a light switched and moved",
       [](ProjectState& s, FakeHost& h) {
         // Light 2 is switched from the menu, then the position edit of light 1 is changed and its
         // handler runs.
         LightMenuClicked(s, h, 2);
         h.ControlNamed("le_Feny1PozX").Text = "40";
         LightPositionChange(s, h, 1, 0);
       }},
      {"the axes and the background", [](ProjectState& s, FakeHost& h) {
         AxesMenuClicked(s, h);
         BackgroundColorChanged(s, h);
       }},
      {"the solid's vertex, edge and face colours",
       [](ProjectState& s, FakeHost& h) {
         // All three colour buttons get the same colour before each SolidColorChange call reads
         // its own button.
         for (const char* button : {"cb_AlakCsucsSzin", "cb_AlakElSzin", "cb_AlakLapSzin"})
           h.ControlNamed(button).Color = 0x00FF00;
         for (SolidColor which : {SolidColor::Vertex, SolidColor::Edge, SolidColor::Face})
           SolidColorChange(s, h, which);
       }},
      {"a layer of the solid hidden",
       [](ProjectState& s, FakeHost& h) {
         // The visible cell of layer row 0 is written as False before the change handler reads it,
         // which hides the solid's only layer.
         h.FakeTableNamed(std::string(LayersTable.Control)).SetCellText(LayerVisibleColumn, 0, "False");
         LayerTableChange(s, h, LayerVisibleColumn, 0);
       }},
      {"a layer added, one renamed",
       [](ProjectState& s, FakeHost& h) {
         h.ControlNamed("fe_FoliaNev").Text = "roof";
         // The add and rename flags are set directly, not through the table keys. SzerkFolia is
         // 1-based, so 1 picks the first layer.
         s.FoliaFelvetel = true;
         UjFoliaFelvetele(s, h);
         s.FoliaSzerkesztes = true;
         s.SzerkFolia = 1;
         FoliaModositasa(s, h);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProjectState s;
    FakeHost h;
    // Each solid is visible and has one layer, so the visibility and layer handlers have something
    // to change.
    for (const char* name : {"A", "B", "C"}) {
      tAlakzat& solid = s.Alakzatok.emplace_back();
      solid.Nev = name;
      solid.Lathato = 1;
      solid.Foliak = {{1, "top"}};
    }
    // AlakzatSzam is kept equal to the vector size by hand. Current solid 1 is the item the
    // visibility case ticks as index 1.
    s.AlakzatSzam = 3;
    s.AktAlakzat = 1;
    // The views are filled before the snapshot, so what loading itself does to the stamps is not
    // counted.
    LoadProjectViews(s, h);
    // Reads every solid's stamp in order. A solid added or removed would also show as a mismatch.
    const auto stamps = [&s] {
      std::vector<std::uint64_t> values;
      for (const tAlakzat& a : s.Alakzatok) values.push_back(a.Stamp.Value());
      return values;
    };
    const std::vector<std::uint64_t> before = stamps();
    c.run(s, h);
    EXPECT_EQ(stamps(), before);
  }
}

}  // namespace
