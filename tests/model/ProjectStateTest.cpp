/*
 * Pins at compile time the field types that the solid and project files follow. It then checks a
 * default-constructed ProjectState against its expected start values, and checks TIntegerList's
 * indexing and its bounds error. The defaults are compared through one table of doubles, so a
 * failure names the field.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <type_traits>

#include "model/IntegerList.h"
#include "model/ProjectState.h"

namespace {

// The stored widths of the records: the solid and project files follow them.
static_assert(std::is_same_v<decltype(tCsucs::X), float> && std::is_same_v<decltype(tCsucs::Szin), TColor>);
// Sign fields are plain char and flag-like or index-like fields are single unsigned bytes;
// widening any of them changes the stored record.
static_assert(std::is_same_v<decltype(tCsucs::KonstansX), std::uint8_t> && std::is_same_v<decltype(tCsucs::ElojelX), char>);
static_assert(std::is_same_v<decltype(tCsucs::Folia), std::uint8_t> && std::is_same_v<decltype(tCsucs::Cimke), std::int32_t>);
static_assert(std::is_same_v<decltype(tEl::Csucs1), std::int32_t> && std::is_same_v<decltype(tEl::Folia), std::uint8_t>);
// Face vertex lists hold 32-bit vertex numbers, the same width as the corner fields of edges and
// triangles.
static_assert(std::is_same_v<decltype(tLap::Csucsok), std::vector<std::int32_t>>);
static_assert(std::is_same_v<decltype(tLap::Konvex), std::uint8_t> && std::is_same_v<decltype(tLap::Elojel), char>);
static_assert(std::is_same_v<decltype(tLap::NX), float> && std::is_same_v<decltype(tLap::Cimke), std::int32_t>);
static_assert(std::is_same_v<decltype(tHaromszog::Csucs3), std::int32_t> && std::is_same_v<decltype(tHaromszog::NZ), float>);
static_assert(std::is_same_v<decltype(tFolia::Lathato), std::uint8_t>);
static_assert(std::is_same_v<decltype(tAnimLepes::Tipus), std::uint8_t> && std::is_same_v<decltype(tAnimLepes::Novekmeny), float>);
static_assert(std::is_same_v<decltype(tAnimLepes::SzunetElotte), std::int32_t> && std::is_same_v<decltype(tAnimLepes::Irany), std::uint8_t>);
static_assert(std::is_same_v<decltype(tAlakzat::AlapFolia), std::uint8_t> && std::is_same_v<decltype(tAlakzat::CsucsMeretAlak), float>);
static_assert(std::is_same_v<decltype(tFeny::Be), std::uint8_t> && std::is_same_v<decltype(tFeny::Intenzitas), float>);
// FajlVerzio is a double; the defaults test expects 2.1.
static_assert(std::is_same_v<decltype(ProjectState::FajlVerzio), double> && std::is_same_v<decltype(ProjectState::LapRajzolasMod), std::uint8_t>);
// KonstansNincs equals the character code of 'd', so it fits the one-byte KonstansX fields.
static_assert(KonstansNincs == 100 && KonstansNincs == 'd');
// 255 is the largest value a uint8_t Folia field can hold.
static_assert(MaxLayerCount == 255);

// Every value is widened to double so that one table can hold bools, bytes, ints, floats and
// colours. A float expectation such as 0.8f is compared as the float's own double value, not as
// 0.8.
TEST(ProjectState, InitialValues) {
  const ProjectState s;
  struct Case {
    const char* name;
    double actual;
    double expected;
  };
  const Case cases[] = {
      {"AlakzatSzam", double(s.AlakzatSzam), 0},
      {"AktAlakzat", double(s.AktAlakzat), -1},
      {"Modositott", double(s.Modositott), 0},
      {"FajlVerzio", s.FajlVerzio, 2.1},
      {"TengelyMaxX", s.TengelyMaxX, 3.0},
      {"TengelyMaxY", s.TengelyMaxY, 3.0},
      {"TengelyMaxZ", s.TengelyMaxZ, 3.0},
      {"ImportFolyamatban", double(s.ImportFolyamatban), 0},
      {"AnimElokeszitve", double(s.AnimElokeszitve), 0},
      {"AnimLepesIntervallum", double(s.AnimLepesIntervallum), 10},
      {"LapRajzolasMod", double(s.LapRajzolasMod), 0},
      {"MaradoElemSzam", double(s.MaradoElemSzam), 0},
      {"SzerkCsucs", double(s.SzerkCsucs), -1},
      {"SzerkEl", double(s.SzerkEl), -1},
      {"SzerkLap", double(s.SzerkLap), -1},
      {"SzerkFolia", double(s.SzerkFolia), -1},
      {"SzerkKonstans", double(s.SzerkKonstans), -1},
      {"pending flags", double(s.CsucsFelvetel + s.CsucsSzerkesztes + s.SegedCsucsMutat + s.ElFelvetel +
                               s.ElSzerkesztes + s.SegedElMutat + s.LapFelvetel + s.LapSzerkesztes + s.SegedLapMutat +
                               s.FoliaFelvetel + s.FoliaSzerkesztes + s.KonstansFelvetel + s.KonstansSzerkesztes +
                               s.AnimFelvetel + s.AnimModositas),
       0},
      {"AnyagSpekularis[0]", s.AnyagSpekularis[0], 0.8f},
      {"AnyagSpekularis[3]", s.AnyagSpekularis[3], 1.0},
      {"KornyezetiFeny[3]", s.KornyezetiFeny[3], 1.0},
      {"FenyPozFrissites", double(s.FenyPozFrissites), 1},
      {"TippekIndulaskor", double(s.TippekIndulaskor), 1},
      {"ForrasAlakzat", double(s.ForrasAlakzat), -1},
      {"KameraMod", double(s.KameraMod), 0},
      {"camera restore flags", double(s.ProjectKameraVissza + s.AlakzatKameraVissza), 0},
      {"dialog and start-up flags", double(s.DualisNyitva + s.KulsoCsucsNyitva + s.TippekMegjelentek +
                                           s.ParameterFajlVar + s.BetukeszletKesz),
       0},
      // The settings copies start at the settings' first-run values.
      {"CsucsSzin", double(s.CsucsSzin), 0x0080FFFF},
      {"ElSzin", double(s.ElSzin), 0x004080FF},
      {"LapSzin", double(s.LapSzin), 0x000000FF},
      {"SegedCsucsSzin", double(s.SegedCsucsSzin), 0x0000FF00},
      {"SegedElSzin", double(s.SegedElSzin), 0x00808000},
      {"SegedLapSzin", double(s.SegedLapSzin), 0x00408000},
      {"CsucsMeret", s.CsucsMeret, 6.0},
      {"ElVastagsag", s.ElVastagsag, 2.0},
      {"SegedCsucsMeret", s.SegedCsucsMeret, 6.0},
      {"SegedElVastagsag", s.SegedElVastagsag, 2.0},
      {"SegedLapVastagsag", s.SegedLapVastagsag, 2.0},
  };
  // The case name is streamed into the failure message so a mismatch can be traced to its field.
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
  EXPECT_STREQ(ProjectState::ProgramCim, "Vexor 3D v2.1.2");
  EXPECT_TRUE(s.Alakzatok.empty());
  EXPECT_TRUE(s.KonstansBetuk.empty() && s.KonstansErtekek.empty() && s.KonstansBetuHalmaz.none());
  EXPECT_TRUE(s.ProjectFajlNev.empty() && s.ProjectLeiras.empty());
  EXPECT_TRUE(s.UjLapCsucsok.empty() && s.SokszogCsucsok.empty() && s.LapIranyitas.empty());
}

TEST(IntegerList, AddReturnsIndexAndGetItemChecksBounds) {
  TIntegerList list;
  // Add returns the 0-based index of the new item: 0 for the first, 1 for the second.
  EXPECT_EQ(list.Add(7), 0);
  EXPECT_EQ(list.Add(-3), 1);
  EXPECT_EQ(list.GetItem(1), -3);
  EXPECT_EQ(list.Count(), 2);
  // Caught by hand so the message, which carries the bad index, can be checked.
  try {
    (void)list.GetItem(2);
    FAIL() << "no error";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "List index out of bounds (2)");
  }
  // A negative index throws the same error type.
  EXPECT_THROW((void)list.GetItem(-1), std::out_of_range);
}

}  // namespace
