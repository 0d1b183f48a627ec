/*
 * Checks that duplicating the current solid appends a copy after it and makes the copy current.
 * The source stays untouched, and the copy gets every field except the element labels, the label
 * lists, the edge and face label switches, the default layer and the animation states, and is
 * renamed with a " (2)" suffix. The test also checks that the vertex table and the solid list show
 * the copy and that busy and default cursor calls pair up.
 */
#include <gtest/gtest.h>

#include "model/commands/SolidDuplicate.h"
#include "tests/model/EditingFixture.h"

namespace {

using editing_test::Edge;
using editing_test::Face;
using editing_test::Vertex;

class SolidDuplicateTest : public editing_test::EditingTest {};

TEST_F(SolidDuplicateTest, CopiesEverythingButLabelsAndSomeDefaults) {
  host.Project = &state;
  state.CsucsSzin = 0x111111;
  tAlakzat& s = Solid();
  s.Nev = "Cube";
  s.Csucsok = {Vertex(0, 0, 0, 1), Vertex(1, 0, 0), Vertex(0, 1, 0)};
  s.Csucsok[0].Cimke = 1;
  s.Csucsok[0].Szin = 5;
  s.Csucsok[0].KonstansY = 2;
  s.Csucsok[0].ElojelY = '-';
  s.Csucsok[0].NZ = 1;
  s.CsucsCimkek = {"A"};
  s.ElCimkek = {"e"};
  s.Elek = {Edge(1, 2, 1)};
  s.Elek[0].Cimke = 1;
  tLap face = Face({1, 2, 3}, 1);
  face.Haromszogek = {{1, 2, 3, 0, 0, 1}};
  face.Kiemelt = face.NemSik = face.Konvex = 1;
  face.Cimke = 1;
  s.Lapok = {face};
  s.LapCimkek = {"f"};
  s.Foliak = {{0, "hidden"}};
  s.AlapCsucsSzin = 1, s.AlapElSzin = 2, s.AlapLapSzin = 3;
  s.AlapFolia = 1;
  s.CsucsCimkeMutat = 0, s.ElCimkeMutat = 1, s.LapCimkeMutat = 1;
  s.CsucsMeretAlak = 9, s.ElVastagsagAlak = 4;
  s.SzinesCsucsok = s.SzinesElek = s.SzinesLapok = 1;
  s.Lathato = 0;
  s.CsucsokMutat = 0, s.ElekMutat = 1, s.LapokMutat = 0;
  s.Leiras = "d", s.Eredet = "o";
  s.SimaArnyalas = 1;
  s.Transzformaciok = {{TransformTranslate, 1, 2.5f, 3, {}, {}, {}}};
  s.AnimLepesek = {{AnimRotateX, AnimContinuous, 0, 90, 1, 2, 3, 1}};
  s.AnimAllapotok = {{4, 5, 1, 1, 1, 1, {1, 2, 3}, {4, 5, 6}}};
  // Snapshot taken before the command, so the first solid can be compared with exactly what it
  // held.
  const tAlakzat source = s;

  DuplicateSolid(state, host);
  ASSERT_EQ(state.AlakzatSzam, 2);
  EXPECT_EQ(state.AktAlakzat, 1);
  EXPECT_TRUE(state.Alakzatok[0] == source);
  tAlakzat expected = source;
  expected.Nev = "Cube (2)";
  expected.AlapFolia = 0;
  expected.ElCimkeMutat = expected.LapCimkeMutat = 0;
  expected.Csucsok[0].Cimke = 0;
  expected.Elek[0].Cimke = 0;
  expected.Lapok[0].Cimke = 0;
  expected.CsucsCimkek.clear();
  expected.ElCimkek.clear();
  expected.LapCimkek.clear();
  // Whatever animation states the source held, the copy gets one default-constructed entry
  // instead.
  expected.AnimAllapotok = {tAnimAllapot{}};
  EXPECT_TRUE(state.Alakzatok[1] == expected);

  // The views show the copy: numbers for labels, its visibility in the list.
  EXPECT_EQ(host.Table("sg_Csucsok").CellText(0, 0), "1");
  // Three vertices plus the table's trailing new row.
  EXPECT_EQ(host.Table("sg_Csucsok").RowCount(), 4);
  EXPECT_EQ(host.ItemList("clb_AlakzatLista").Text(1), "2. Cube (2)");
  // Unchecked because the source's Lathato of 0 is copied.
  EXPECT_FALSE(host.ItemList("clb_AlakzatLista").Checked(1));
  EXPECT_TRUE(state.Modositott);
  for (const char* call : {"AnimacioStop", "NavigaloGombokAllapota", "SzerkesztoMezokTorlese", "Repaint"})
    EXPECT_GE(host.CountCalls(call), 1) << call;
  EXPECT_EQ(host.CountCalls("BusyCursor"), host.CountCalls("DefaultCursor"));

  // A copy of a copy carries the suffix twice; the same source twice gives
  // the same name twice.
  DuplicateSolid(state, host);
  // After the previous call the current solid is the first copy at index 1, so that call copied
  // "Cube (2)". Going back to index 0 copies the original again, and that copy lands at index 3.
  state.AktAlakzat = 0;
  DuplicateSolid(state, host);
  EXPECT_EQ(state.Alakzatok[2].Nev, "Cube (2) (2)");
  EXPECT_EQ(state.Alakzatok[3].Nev, "Cube (2)");
}

}  // namespace
