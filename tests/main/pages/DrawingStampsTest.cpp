// Which solids the window's handlers leave to be drawn afresh: the drawing
// keeps each solid's arrays while its stamp stays, so a handler that changes
// nothing they hold must leave every stamp alone (on a project of a million
// faces a renewal is a full rewrite), and one that changes a solid's
// drawing renews that solid's.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "main/commands/ViewCommands.h"
#include "main/drawing/LightsPage.h"
#include "main/pages/DescriptionPage.h"
#include "main/pages/LayersPage.h"
#include "main/pages/SolidsPage.h"
#include "model/tables/TableFilling.h"
#include "model/tables/TableLayouts.h"
#include "tests/support/FakeHost.h"

namespace {

TEST(DrawingStamps, HandlersRenewTheStampsOfTheSolidsWhoseDrawingChangesAndNoOthers) {
  struct Case {
    const char* name;
    std::function<void(ProjectState&, FakeHost&)> run;
    std::vector<bool> renewed;  // of each of the three solids
  };
  const std::vector<bool> none{false, false, false};
  const Case cases[] = {
      {"another solid clicked in the list", [](ProjectState& s, FakeHost& h) { AlakzatListaClick(s, h, 2); }, none},
      {"another solid's visibility ticked",
       [](ProjectState& s, FakeHost& h) {
         h.FakeListNamed("clb_AlakzatLista").SetChecked(2, false);
         AlakzatListaClickCheck(s, h, 2);
       },
       none},
      {"the current solid's visibility ticked",
       [](ProjectState& s, FakeHost& h) {
         h.FakeListNamed("clb_AlakzatLista").SetChecked(1, false);
         AlakzatListaClickCheck(s, h, 1);
       },
       none},
      {"only the current solid shown",
       [](ProjectState& s, FakeHost& h) {
         h.ControlNamed("cb_CsakAktivLathato").Checked = true;
         CsakAktivLathatoClick(s, h);
       },
       none},
      {"every solid shown, none, inverted",
       [](ProjectState& s, FakeHost& h) {
         EgyikSemLathatoClick(s, h);
         MindLathatoClick(s, h);
         InverzKijelolesClick(s, h);
       },
       none},
      {"the solid renamed", [](ProjectState& s, FakeHost& h) { AlakzatAtnevezesClick(s, h); }, none},
      {"the next solid, the first, the last",
       [](ProjectState& s, FakeHost& h) {
         AlakzatNavigalas(s, h, Navigalas::Kovetkezo);
         AlakzatNavigalas(s, h, Navigalas::Elso);
         AlakzatNavigalas(s, h, Navigalas::Utolso);
       },
       none},
      {"the solid list and the current solid's views filled",
       [](ProjectState& s, FakeHost& h) { AdatNezetekBetoltese(s, h); }, none},
      {"the solid's point size",
       [](ProjectState& s, FakeHost& h) {
         h.ControlNamed("se_AlakCsucsMeret").Text = "6";
         AlakzatMeretValtozas(s, h, false);
       },
       none},
      {"the solid's description and the project's typed",
       [](ProjectState& s, FakeHost& h) {
         h.ControlNamed("re_Leiras").Text = "typed";
         LeirasKeyUp(s, h);
         ProjectIsmertetoKeyUp(s, h);
       },
       none},
      // What these switch is noted beside the kept arrays' stamp, or drawn
      // by the frame itself.
      {"coloured faces and smooth shading on every solid",
       [](ProjectState& s, FakeHost& h) {
         h.ControlNamed("tb_MultiVezerlo").Checked = true;
         h.ControlNamed("mi_SzLapMutat").Checked = true;
         KapcsoloKattintas(s, h, Kapcsolo::SzinesLapok);
         KapcsoloMenu(s, h, Kapcsolo::SimaArnyalas);
       },
       none},
      {"a light switched and moved",
       [](ProjectState& s, FakeHost& h) {
         FenyMenu(s, h, 2);
         h.ControlNamed("le_Feny1PozX").Text = "40";
         FenyPozicioValtozas(s, h, 1, 0);
       },
       none},
      {"the axes and the background", [](ProjectState& s, FakeHost& h) {
         KoordMenu(s, h);
         HatterSzinValtozas(s, h);
       },
       none},
      {"the solid's vertex colour",
       [](ProjectState& s, FakeHost& h) {
         h.ControlNamed("cb_AlakCsucsSzin").Color = 0x00FF00;
         AlakzatSzinValtozas(s, h, SolidColor::Vertex);
       },
       {false, true, false}},
      {"a layer of the solid hidden",
       [](ProjectState& s, FakeHost& h) {
         h.FakeTableNamed(std::string(FoliaTabla.Control)).SetCellText(FoliaLathatoOszlop, 0, "False");
         FoliakChange(s, h, FoliaLathatoOszlop, 0);
       },
       {false, true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProjectState s;
    FakeHost h;
    for (const char* name : {"A", "B", "C"}) {
      tAlakzat& solid = s.Alakzatok.emplace_back();
      solid.Nev = name;
      solid.Lathato = 1;
      solid.Foliak = {{1, "top"}};
    }
    s.AlakzatSzam = 3;
    s.AktAlakzat = 1;
    AdatNezetekBetoltese(s, h);
    std::vector<std::uint64_t> before;
    for (const tAlakzat& a : s.Alakzatok) before.push_back(a.Stamp.Value());
    c.run(s, h);
    std::vector<bool> renewed;
    for (std::size_t i = 0; i < 3; ++i) renewed.push_back(s.Alakzatok[i].Stamp.Value() != before[i]);
    EXPECT_EQ(renewed, c.renewed);
  }
}

}  // namespace
