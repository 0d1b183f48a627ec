/*
 * Builds the shared test records and turns records and bytes into text for comparison. RichSolid
 * gives every stored field of a solid a non-default value, and RichScene does the same for a scene
 * block. MarkedSolid and its two checks tell whether a reader reworked faces and normals. The Dump
 * functions print every field, floats with their bit patterns, so two records compare as equal
 * strings, and Hex prints bytes the way the tests expect them.
 */
#include "tests/files/project/FileFixtures.h"

#include <bit>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace fixtures {
namespace {

std::string F(float v) {
  char buf[48];
  // The float's 32 bits are printed beside its value, so 0 and -0, or two values that print alike
  // under %g, still differ in a dump.
  std::snprintf(buf, sizeof buf, "%g[%08x]", static_cast<double>(v), std::bit_cast<std::uint32_t>(v));
  return buf;
}

// Widening to int makes streams print a one-byte field as a number, not as a character.
int I(std::uint8_t v) { return v; }

}  // namespace

tAlakzat RichSolid(int seed) {
  const float s = static_cast<float>(seed);
  tAlakzat a;
  // The accented letters exercise the code-page conversion of names, and the seed keeps the names
  // of different solids apart.
  a.Nev = "Árvíztűrő tükörfúrógép #" + std::to_string(seed);
  // An L-shaped hexagon in z = 0 (concave) plus an apex above it.
  const float xy[6][2] = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  // Vertices 1 to 6 trace the L-shape, moved along x by the seed. Layers cycle 0, 1, 2 and labels
  // 0, 1, so each stays within the two layers and two vertex labels set below.
  for (int i = 0; i < 6; ++i) {
    tCsucs c;
    c.X = xy[i][0] + s;
    c.Y = xy[i][1];
    c.Z = 0;
    // Colors differ per vertex and per seed: seed 1 gives 0x00102031 for the first vertex.
    c.Szin = 0x00102030u + static_cast<std::uint32_t>(i + seed);
    c.ElojelX = c.ElojelY = c.ElojelZ = '+';
    c.KonstansX = c.KonstansY = c.KonstansZ = KonstansNincs;
    c.Folia = static_cast<std::uint8_t>(i % 3);
    c.Cimke = i % 2;
    c.NX = 0;
    c.NY = 0;
    c.NZ = 1;
    a.Csucsok.push_back(c);
  }
  tCsucs apex;
  apex.X = 1;
  apex.Y = 1;
  apex.Z = -2.5f;  // bound to minus constant 0
  apex.ElojelX = '+';
  apex.ElojelY = '+';
  apex.ElojelZ = '-';
  apex.KonstansX = apex.KonstansY = KonstansNincs;
  apex.KonstansZ = 0;
  apex.Szin = 0x00FFEEDD;
  apex.Folia = 2;
  apex.Cimke = 1;
  // This normal has length sqrt(0.875), about 0.935, and NormalsRecomputed relies on that length
  // being other than 1.
  apex.NX = 0.25f;
  apex.NY = -0.5f;
  apex.NZ = 0.75f;
  a.Csucsok.push_back(apex);

  // Six edges close the ring around the base; for i = 5 the edge runs from 6 to (6 % 6) + 1 = 1.
  // Only the first edge carries a label.
  for (int i = 0; i < 6; ++i) {
    tEl e;
    e.Csucs1 = i + 1;
    e.Csucs2 = (i + 1) % 6 + 1;
    e.Szin = 0x00405060u + static_cast<std::uint32_t>(i);
    e.Folia = static_cast<std::uint8_t>(i % 3);
    e.Cimke = i == 0 ? 1 : 0;
    a.Elek.push_back(e);
  }

  tLap base;
  base.Csucsok = {1, 2, 3, 4, 5, 6};
  base.Szin = 0x000000FF;
  // The L-shape is concave, so the base face is stored as not convex.
  base.Konvex = 0;
  base.Onmetszo = 0;
  base.NemSik = 0;
  base.Elojel = '+';
  base.Folia = 1;
  base.NX = 0;
  base.NY = 0;
  base.NZ = 1;
  base.Cimke = 2;
  // The concave base is split into four triangles fanned out from vertex 1.
  base.Haromszogek = {{1, 2, 3, 0, 0, 1}, {1, 3, 4, 0, 0, 1}, {1, 4, 5, 0, 0, 1}, {1, 5, 6, 0, 0, 1}};
  a.Lapok.push_back(base);
  tLap side;
  // A triangle from the first base edge up to the apex, vertex 7.
  side.Csucsok = {1, 2, 7};
  side.Szin = 0x0000FF00;
  side.Konvex = 1;
  side.NemSik = 0;
  side.Elojel = '-';
  side.Folia = 2;
  side.NX = 0;
  side.NY = -0.8f;
  side.NZ = 0.6f;
  side.Cimke = 0;
  a.Lapok.push_back(side);

  // Two layers, two vertex labels, two face labels and one edge label. The element fields above
  // refer to them by number, with the largest, 2, still in range.
  a.Foliak = {{1, "Alsó réteg"}, {0, "Felső"}};
  a.CsucsCimkek = {"A", "Csúcs ő"};
  a.ElCimkek = {"e1"};
  a.LapCimkek = {"alap", "oldal"};

  tAnimLepes step;
  step.Tipus = AnimRotateZ;
  step.Mozgas = AnimContinuous;
  step.Kezdet = 0;
  step.Veg = 360;
  step.Novekmeny = 1.5f;
  step.SzunetElotte = 3;
  step.SzunetUtana = 4;
  a.AnimLepesek.push_back(step);
  step.Tipus = AnimTranslateY;
  step.Mozgas = AnimBackAndForth;
  step.Kezdet = -1;
  step.Veg = 2 + s;
  step.Novekmeny = 0.25f;
  step.SzunetElotte = 0;
  step.SzunetUtana = 7;
  a.AnimLepesek.push_back(step);
  // One animation state per step. The states keep their defaults, and Dump prints them too.
  a.AnimAllapotok.resize(a.AnimLepesek.size());

  a.AlapCsucsSzin = 0x0080FFFF;
  a.AlapElSzin = 0x004080FF;
  a.AlapLapSzin = 0x00C0C0C0;
  a.AlapFolia = 2;
  a.CsucsCimkeMutat = 1;
  a.ElCimkeMutat = 1;
  a.LapCimkeMutat = 1;
  a.CsucsMeretAlak = 6.5f;
  a.ElVastagsagAlak = 2.25f;
  a.SzinesCsucsok = 1;
  a.SzinesElek = 1;
  a.SzinesLapok = 1;
  a.Lathato = 1;
  a.CsucsokMutat = 1;
  a.ElekMutat = 1;
  a.LapokMutat = 1;
  // The description holds a CR LF pair and the origin a lone CR, so both line-ending forms go
  // through the string fields.
  a.Leiras = "Leírás\r\nmásodik sor";
  a.Eredet = "Imported from Vexor Text File\rSource: kocka.vxt";
  a.SimaArnyalas = 1;
  return a;
}

tAlakzat MarkedSolid(int seed) {
  tAlakzat a = RichSolid(seed);
  // The side face is a triangle and so convex; storing 0 lets FacesAnalysed see whether a reader
  // reanalysed it.
  a.Lapok[1].Konvex = 0;
  return a;
}

// True only when something set the side face's flag to 1, since MarkedSolid stores 0 there.
bool FacesAnalysed(const tAlakzat& marked) { return marked.Lapok.at(1).Konvex == 1; }

bool NormalsRecomputed(const tAlakzat& marked) {
  const tCsucs& apex = marked.Csucsok.at(6);
  const double length = std::sqrt(double{apex.NX} * apex.NX + double{apex.NY} * apex.NY + double{apex.NZ} * apex.NZ);
  // The apex's stored normal has length about 0.935, so a length within 1e-5 of 1 means the
  // normals were recomputed.
  return std::abs(length - 1) < 1e-5;
}

SceneBlock RichScene() {
  SceneBlock s;
  s.Feny1 = {1, 1.5f, 2.5f, -3.5f, 0.8f, {0.9f, 0.8f, 0.7f, 0}};
  s.Feny2 = {1, -4, 5, 6, 0.5f, {0.1f, 0.2f, 0.3f, 0}};
  s.KameraFeny1 = s.KameraFeny1Ismet = 1;
  s.KameraFeny2 = s.KameraFeny2Ismet = 0;
  s.KornyezetiFeny = {0.125f, 0.25f, 0.5f};
  s.Csillog = 1;
  s.CsakAktivLathato = 1;
  // The second of the two solids is current, which stays in range for the two-solid projects the
  // tests build.
  s.AktAlakzat = 1;
  s.HatterSzin = 0x00332211;
  s.KameraPoz = {5, -6, 7.25f};
  s.LapRajzolasMod = 2;
  s.Perspektiv = 1;
  // The two constant letters pair by position with the two values below, so a reader of this scene
  // knows constants 0 and 1.
  s.KonstansBetuk = {'a', 'b'};
  s.KonstansErtekek = {2.5f, -1.25f};
  s.KontrollAzonosSik = 1;
  s.KontrollOnatmetszes = 1;
  s.KontrollSikTores = 1;
  s.AnimLepesIntervallum = 40;
  s.ProjectLeiras = "Projekt leírása: őŐűŰ";
  s.ProjectSzerzo = "Szerző Ödön";
  return s;
}

std::string Dump(const tAlakzat& a) {
  std::ostringstream o;
  o << "Nev=" << a.Nev << "\n";
  // One line per vertex: position, color, sign and constant per axis, layer, label and normal.
  for (const tCsucs& c : a.Csucsok)
    o << "V " << F(c.X) << F(c.Y) << F(c.Z) << " szin=" << c.Szin << " " << c.ElojelX << I(c.KonstansX)
      << c.ElojelY << I(c.KonstansY) << c.ElojelZ << I(c.KonstansZ) << " folia=" << I(c.Folia)
      << " cimke=" << c.Cimke << " n=" << F(c.NX) << F(c.NY) << F(c.NZ) << "\n";
  for (const tEl& e : a.Elek)
    o << "E " << e.Csucs1 << "-" << e.Csucs2 << " szin=" << e.Szin << " folia=" << I(e.Folia)
      << " cimke=" << e.Cimke << "\n";
  for (const tLap& f : a.Lapok) {
    o << "F";
    for (const auto c : f.Csucsok) o << " " << c;
    o << " szin=" << f.Szin << " konvex=" << I(f.Konvex) << " onmetszo=" << I(f.Onmetszo)
      << " nemsik=" << I(f.NemSik) << " kiemelt=" << I(f.Kiemelt) << " elojel=" << I(f.Elojel)
      << " folia=" << I(f.Folia) << " n=" << F(f.NX) << F(f.NY) << F(f.NZ) << " cimke=" << f.Cimke << "\n";
    // Triangles are indented under the face they belong to.
    for (const tHaromszog& t : f.Haromszogek)
      o << "  T " << t.Csucs1 << " " << t.Csucs2 << " " << t.Csucs3 << " n=" << F(t.NX) << F(t.NY) << F(t.NZ)
        << "\n";
  }
  for (const tFolia& l : a.Foliak) o << "L " << I(l.Lathato) << " " << l.Nev << "\n";
  for (const auto& s : a.CsucsCimkek) o << "VL " << s << "\n";
  for (const auto& s : a.ElCimkek) o << "EL " << s << "\n";
  for (const auto& s : a.LapCimkek) o << "FL " << s << "\n";
  for (const tAnimLepes& s : a.AnimLepesek)
    o << "A " << I(s.Tipus) << " " << I(s.Mozgas) << " " << F(s.Kezdet) << F(s.Veg) << F(s.Novekmeny) << " "
      << s.SzunetElotte << " " << s.SzunetUtana << " irany=" << I(s.Irany) << "\n";
  for (const tAnimAllapot& s : a.AnimAllapotok)
    o << "AS " << s.SzunetSzamlaloElotte << " " << s.SzunetSzamlaloUtana << " " << I(s.UtolsoLeptetes)
      << I(s.Visszafordulas) << I(s.IranyValtozott) << I(s.VegeElerve) << " " << F(s.Eltolas[0])
      << F(s.Eltolas[1]) << F(s.Eltolas[2]) << F(s.Forgatas[0]) << F(s.Forgatas[1]) << F(s.Forgatas[2]) << "\n";
  // Only the number of transformations is printed, not their contents.
  o << "transzformaciok=" << a.Transzformaciok.size() << "\n";
  o << "alap " << a.AlapCsucsSzin << " " << a.AlapElSzin << " " << a.AlapLapSzin << " folia=" << I(a.AlapFolia)
    << " meret=" << F(a.CsucsMeretAlak) << F(a.ElVastagsagAlak) << "\n";
  o << "mutat lathato=" << I(a.Lathato) << " " << I(a.CsucsokMutat) << I(a.ElekMutat) << I(a.LapokMutat)
    << " cimkek=" << I(a.CsucsCimkeMutat) << I(a.ElCimkeMutat) << I(a.LapCimkeMutat) << " szines="
    << I(a.SzinesCsucsok) << I(a.SzinesElek) << I(a.SzinesLapok) << " sima=" << I(a.SimaArnyalas) << "\n";
  o << "Leiras=" << a.Leiras << "\nEredet=" << a.Eredet << "\n";
  return o.str();
}

std::string Dump(const SceneBlock& s) {
  std::ostringstream o;
  for (const tFeny* l : {&s.Feny1, &s.Feny2})
    o << "fény " << I(l->Be) << " " << F(l->X) << F(l->Y) << F(l->Z) << F(l->Intenzitas) << " "
      << F(l->Szin[0]) << F(l->Szin[1]) << F(l->Szin[2]) << F(l->Szin[3]) << "\n";
  o << "kamerafény " << I(s.KameraFeny1) << I(s.KameraFeny2) << I(s.KameraFeny1Ismet) << I(s.KameraFeny2Ismet)
    << "\n";
  o << "környezeti " << F(s.KornyezetiFeny[0]) << F(s.KornyezetiFeny[1]) << F(s.KornyezetiFeny[2])
    << " csillog=" << I(s.Csillog) << " csakaktiv=" << I(s.CsakAktivLathato) << " akt=" << s.AktAlakzat
    << " hatter=" << s.HatterSzin << "\n";
  o << "kamera " << F(s.KameraPoz[0]) << F(s.KameraPoz[1]) << F(s.KameraPoz[2]) << " lapmod="
    << I(s.LapRajzolasMod) << " persp=" << I(s.Perspektiv) << "\n";
  // Letters pair with values by index, and a missing value prints "?", so lists of different
  // lengths give different dumps.
  for (std::size_t i = 0; i < s.KonstansBetuk.size(); ++i)
    o << "K " << s.KonstansBetuk[i] << "=" << (i < s.KonstansErtekek.size() ? F(s.KonstansErtekek[i]) : "?")
      << "\n";
  o << "kontroll " << I(s.KontrollAzonosSik) << I(s.KontrollOnatmetszes) << I(s.KontrollSikTores)
    << " intervallum=" << s.AnimLepesIntervallum << "\nleiras=" << s.ProjectLeiras
    << "\nszerzo=" << s.ProjectSzerzo << "\n";
  return o.str();
}

std::string Hex(std::string_view bytes) {
  std::string out;
  char buf[4];
  for (const char c : bytes) {
    // Two uppercase hex digits per byte; buf has room for them and the terminating zero.
    std::snprintf(buf, sizeof buf, "%02X", static_cast<unsigned char>(c));
    // Spaces go only between bytes, so empty input gives an empty string.
    if (!out.empty()) out += ' ';
    out += buf;
  }
  return out;
}

}  // namespace fixtures
