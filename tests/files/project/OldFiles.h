/*
 * Writes project and solid files of older versions field by field, with a Gates value deciding
 * which groups of fields appear. OldFileBuilder::Section and Scene lay out one solid section and
 * the scene block into the public BinaryWriter. Tests add the version doubles and counts around
 * them through that writer. ExpectedSolid and ExpectedScene give what a reader should return for
 * such a file: the gated-off fields are zeroed or defaulted. kRows pairs each tested version with
 * its gates, so the builder and the expectations read the same table row.
 */
#pragma once
#include <string>
#include <vector>

#include "files/project/BinaryWriter.h"
#include "files/project/ProjectFile.h"
#include "model/Records.h"

// Project and solid files of older versions, built field by field by hand,
// independently of the program's writer, and what a reader gives back for them.
namespace oldfiles {

// Which field groups a file of one version carries, written out by hand
// for each row of the table below.
struct Gates {
  bool layers, steps, normals, triangleNormals, origin, labels;              // solid section
  bool viewState, checkOptions, interval, description, faceMode, perspective, author;  // scene block
};

// Builds an older file field by field, independently of the program's writer.
class OldFileBuilder {
 public:
  // The gates are copied, so the builder does not depend on the Gates object outliving it.
  explicit OldFileBuilder(const Gates& has) : has_(has) {}

  // The order of writes is the section layout; each has_ flag adds its fields at fixed places
  // inside it. The layers flag also gates the face sign and the edge and face label flags, not
  // only the layer numbers.
  void Section(const tAlakzat& a, bool withAxes) {
    w.I32(static_cast<std::int32_t>(a.Csucsok.size()));
    for (const tCsucs& c : a.Csucsok) {
      w.F32(c.X), w.F32(c.Y), w.F32(c.Z), w.Color(c.Szin);
      w.Char(c.ElojelX), w.U8(c.KonstansX), w.Char(c.ElojelY), w.U8(c.KonstansY), w.Char(c.ElojelZ),
          w.U8(c.KonstansZ);
      if (has_.layers) w.U8(c.Folia);
      if (has_.normals) w.F32(c.NX), w.F32(c.NY), w.F32(c.NZ);
      if (has_.labels) w.I32(c.Cimke);
    }
    w.I32(static_cast<std::int32_t>(a.Elek.size()));
    for (const tEl& e : a.Elek) {
      w.I32(e.Csucs1), w.I32(e.Csucs2), w.Color(e.Szin);
      if (has_.layers) w.U8(e.Folia);
      if (has_.labels) w.I32(e.Cimke);
    }
    w.I32(static_cast<std::int32_t>(a.Lapok.size()));
    for (const tLap& f : a.Lapok) {
      // A face writes its vertex count and color first, then one I32 per vertex.
      w.I32(static_cast<std::int32_t>(f.Csucsok.size())), w.Color(f.Szin);
      for (const auto c : f.Csucsok) w.I32(c);
      if (has_.layers) w.U8(f.Folia);
      w.U8(f.Konvex), w.U8(f.Onmetszo), w.U8(f.NemSik);
      if (has_.layers) w.Char(f.Elojel);
      if (has_.normals) w.F32(f.NX), w.F32(f.NY), w.F32(f.NZ);
      if (has_.labels) w.I32(f.Cimke);
      w.I32(static_cast<std::int32_t>(f.Haromszogek.size()));
      for (const tHaromszog& t : f.Haromszogek) {
        w.I32(t.Csucs1), w.I32(t.Csucs2), w.I32(t.Csucs3);
        if (has_.triangleNormals) w.F32(t.NX), w.F32(t.NY), w.F32(t.NZ);
      }
    }
    // With steps off, not even a count is written, so the next field follows the faces directly.
    if (has_.steps) {
      w.I32(static_cast<std::int32_t>(a.AnimLepesek.size()));
      for (const tAnimLepes& s : a.AnimLepesek)
        w.U8(s.Tipus), w.U8(s.Mozgas), w.F32(s.Kezdet), w.F32(s.Veg), w.F32(s.Novekmeny), w.I32(s.SzunetElotte),
            w.I32(s.SzunetUtana);
    }
    // The three default colors come after the faces and steps.
    w.Color(a.AlapCsucsSzin), w.Color(a.AlapElSzin), w.Color(a.AlapLapSzin);
    if (has_.layers) w.U8(a.AlapFolia);
    w.F32(a.CsucsMeretAlak), w.F32(a.ElVastagsagAlak);
    w.U8(a.Lathato), w.U8(a.CsucsokMutat), w.U8(a.ElekMutat), w.U8(a.LapokMutat);
    // Only project sections carry this byte, always written as 1, between the face display flag
    // and the vertex label flag.
    if (withAxes) w.U8(1);
    w.U8(a.CsucsCimkeMutat);
    if (has_.layers) w.U8(a.ElCimkeMutat), w.U8(a.LapCimkeMutat);
    w.String(a.Nev);
    w.U8(a.SzinesCsucsok), w.U8(a.SzinesElek), w.U8(a.SzinesLapok);
    if (has_.layers) {
      // The layer count is one byte, so only layer lists of up to 255 entries keep their true
      // count.
      w.U8(static_cast<std::uint8_t>(a.Foliak.size()));
      for (const tFolia& l : a.Foliak) w.U8(l.Lathato), w.String(l.Nev);
    }
    // The three label lists each write a count and then that many strings.
    if (has_.labels)
      for (const auto* list : {&a.CsucsCimkek, &a.ElCimkek, &a.LapCimkek}) {
        w.I32(static_cast<std::int32_t>(list->size()));
        for (const auto& s : *list) w.String(s);
      }
    w.String(a.Leiras);
    if (has_.origin) w.String(a.Eredet);
    if (has_.normals) w.U8(a.SimaArnyalas);
  }

  // Lays out the scene block. The order of writes is the file layout, and the has_ flags insert
  // fields at fixed places.
  void Scene(const SceneBlock& s) {
    for (const tFeny* l : {&s.Feny1, &s.Feny2}) {
      w.U8(l->Be), w.F32(l->X), w.F32(l->Y), w.F32(l->Z), w.F32(l->Intenzitas);
      // The headlight flag of each light comes from the scene's own KameraFeny1 and KameraFeny2
      // fields, not from the light record.
      w.U8(l == &s.Feny1 ? s.KameraFeny1 : s.KameraFeny2);
      w.F32(l->Szin[0]), w.F32(l->Szin[1]), w.F32(l->Szin[2]);
    }
    w.F32(s.KornyezetiFeny[0]), w.F32(s.KornyezetiFeny[1]), w.F32(s.KornyezetiFeny[2]), w.U8(s.Csillog);
    if (has_.viewState)
      w.U8(s.KameraFeny1Ismet), w.U8(s.KameraFeny2Ismet), w.U8(s.CsakAktivLathato), w.I32(s.AktAlakzat),
          w.Color(s.HatterSzin);
    w.F32(s.KameraPoz[0]), w.F32(s.KameraPoz[1]), w.F32(s.KameraPoz[2]);
    if (has_.faceMode) w.U8(s.LapRajzolasMod);
    if (has_.perspective) w.U8(s.Perspektiv);
    // Only the letters get a count. The values follow with no count of their own, so the layout
    // holds only when there are as many values as letters.
    w.I32(static_cast<std::int32_t>(s.KonstansBetuk.size()));
    for (const char c : s.KonstansBetuk) w.Char(c);
    for (const float v : s.KonstansErtekek) w.F32(v);
    if (has_.checkOptions) w.U8(s.KontrollAzonosSik), w.U8(s.KontrollOnatmetszes), w.U8(s.KontrollSikTores);
    if (has_.interval) w.I32(s.AnimLepesIntervallum);
    if (has_.description) w.String(s.ProjectLeiras);
    if (has_.author) w.String(s.ProjectSzerzo);
  }

  // Public so tests can write version doubles and counts between sections and scene blocks.
  BinaryWriter w;

 private:
  Gates has_;
};

// What a reader of that version gives back: absent fields zero or default.
inline tAlakzat ExpectedSolid(tAlakzat a, const Gates& has) {
  // Animation states are never stored, so a reader always gives one default state per step.
  a.AnimAllapotok.assign(a.AnimLepesek.size(), tAnimAllapot{});
  if (!has.layers) {
    for (tCsucs& c : a.Csucsok) c.Folia = 0;
    for (tEl& e : a.Elek) e.Folia = 0;
    for (tLap& f : a.Lapok) f.Folia = 0, f.Elojel = 0;
    a.AlapFolia = a.ElCimkeMutat = a.LapCimkeMutat = 0;
    a.Foliak.clear();
  }
  // Without the steps group both lists are empty, which overrides the reset made above.
  if (!has.steps) a.AnimLepesek.clear(), a.AnimAllapotok.clear();
  if (!has.normals) {
    for (tCsucs& c : a.Csucsok) c.NX = c.NY = c.NZ = 0;
    for (tLap& f : a.Lapok) f.NX = f.NY = f.NZ = 0;
    a.SimaArnyalas = 0;
  }
  // Triangle normals have their own gate. Vertex and face normals can be present without them, as
  // in row 2.035.
  if (!has.triangleNormals)
    for (tLap& f : a.Lapok)
      for (tHaromszog& t : f.Haromszogek) t.NX = t.NY = t.NZ = 0;
  if (!has.origin) a.Eredet.clear();
  if (!has.labels) {
    for (tCsucs& c : a.Csucsok) c.Cimke = 0;
    for (tEl& e : a.Elek) e.Cimke = 0;
    for (tLap& f : a.Lapok) f.Cimke = 0;
    a.CsucsCimkek.clear(), a.ElCimkek.clear(), a.LapCimkek.clear();
  }
  return a;
}

inline SceneBlock ExpectedScene(SceneBlock s, const Gates& has) {
  if (!has.viewState) {
    // Without view state the repeated headlight flags are expected to equal the first ones.
    s.KameraFeny1Ismet = s.KameraFeny1;
    s.KameraFeny2Ismet = s.KameraFeny2;
    s.CsakAktivLathato = 0;
    s.AktAlakzat = 0;
    s.HatterSzin = 0;
  }
  if (!has.faceMode) s.LapRajzolasMod = 0;
  if (!has.perspective) s.Perspektiv = 0;
  if (!has.checkOptions) s.KontrollAzonosSik = s.KontrollOnatmetszes = s.KontrollSikTores = 0;
  // An absent interval reads as 10, not 0.
  if (!has.interval) s.AnimLepesIntervallum = 10;
  if (!has.description) s.ProjectLeiras.clear();
  if (!has.author) s.ProjectSzerzo.clear();
  return s;
}


// One tested version and the field groups a file of that version carries.
struct Row {
  double version;
  Gates has;
};

// One row per gate threshold: exactly at it and on the side that differs.
//                      layers steps  normals triNorm origin labels | view   check  interv descr  face   persp  author
inline constexpr Gates kNone = {false, false, false, false, false, false, false, false, false, false, false, false, false};
// Every group on.
inline constexpr Gates kAll = {true, true, true, true, true, true, true, true, true, true, true, true, true};

// Rows come in pairs around each threshold. For example, 1.0999 has nothing, while 1.1 gains view
// state. 2.0349 lacks normals, while 2.035 has them. At 2.005 steps and interval appear together.
inline const Row kRows[] = {
    {1.0, kNone},
    {1.0999, kNone},
    {1.1, {false, false, false, false, false, false, true, false, false, false, false, false, false}},
    {1.15, {false, false, false, false, false, false, true, true, false, false, false, false, false}},
    {1.9999, {false, false, false, false, false, false, true, true, false, false, false, false, false}},
    {2.0, {true, false, false, false, false, false, true, true, false, false, false, false, false}},
    {2.005, {true, true, false, false, false, false, true, true, true, false, false, false, false}},
    {2.01, {true, true, false, false, false, false, true, true, true, false, false, false, false}},
    {2.015, {true, true, false, false, false, false, true, true, true, true, false, false, false}},
    {2.021, {true, true, false, false, false, false, true, true, true, true, false, false, false}},
    {2.025, {true, true, false, false, false, false, true, true, true, true, true, false, false}},
    {2.0349, {true, true, false, false, false, false, true, true, true, true, true, false, false}},
    {2.035, {true, true, true, false, false, false, true, true, true, true, true, false, false}},
    {2.045, {true, true, true, true, false, false, true, true, true, true, true, false, false}},
    {2.0549, {true, true, true, true, false, false, true, true, true, true, true, false, false}},
    {2.055, {true, true, true, true, false, false, true, true, true, true, true, true, false}},
    {2.065, {true, true, true, true, false, false, true, true, true, true, true, true, false}},
    {2.07, {true, true, true, true, false, false, true, true, true, true, true, true, true}},
    {2.075, {true, true, true, true, true, false, true, true, true, true, true, true, true}},
    {2.0949, {true, true, true, true, true, false, true, true, true, true, true, true, true}},
    {2.095, kAll},
    {2.1, kAll},
};

// The row of a version of the table.
const Gates& GatesAt(double version);

// A project of `solids` with every section of `version`, fields as `has` says.
std::string OldProject(double version, const Gates& has, const std::vector<tAlakzat>& solids,
                       const SceneBlock& scene);
// A solid file of `version`.
std::string OldSolidFile(double version, const Gates& has, const tAlakzat& solid);

}  // namespace oldfiles
