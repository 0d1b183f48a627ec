#pragma once
#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

#include "model/Records.h"

// Every global of the project: the solids, the named constants, the pending
// edits and the display and camera state the model shares with the window.
// One instance lives for the whole run; tests build their own.
struct ProjectState {
  // The caption base of the main window.
  static constexpr const char* ProgramCim = "Vexor 3D v2.1.2";

  // Solids. `AlakzatSzam` is the authority for how many exist: the dual
  // preview sits inside the count while shown and is removed on close.
  std::vector<tAlakzat> Alakzatok;
  std::int32_t AlakzatSzam = 0;
  std::int32_t AktAlakzat = -1;

  bool Modositott = false;
  std::string ProjectFajlNev;
  std::string ProjectLeiras;
  std::string ProjectSzerzo;
  double FajlVerzio = 2.1;

  float TengelyMaxX = 3.0f, TengelyMaxY = 3.0f, TengelyMaxZ = 3.0f;

  // Check options of the face editors.
  bool KontrollAzonosSik = false;
  bool KontrollOnatmetszes = false;
  bool KontrollSikTores = false;

  bool ImportFolyamatban = false;
  bool AnimElokeszitve = false;
  std::int32_t AnimLepesIntervallum = 10;
  bool KoordTengelyMutat = false;
  std::uint8_t LapRajzolasMod = 0;  // 0 all faces, 1 positive only, 2 negative only
  std::int32_t MaradoElemSzam = 0;

  // Named constants, shared by all solids.
  std::vector<char> KonstansBetuk;
  std::vector<float> KonstansErtekek;
  std::bitset<256> KonstansBetuHalmaz;

  // Pending edits, one group per table.
  bool CsucsFelvetel = false, CsucsSzerkesztes = false, SegedCsucsMutat = false;
  std::int32_t SzerkCsucs = -1;  // 1-based vertex number
  // The faces of solid EditedVertexSolid holding vertex SzerkCsucs (0-based,
  // ascending), which its modification marks `Kiemelt`: its checks and its
  // commit visit these alone while that solid is the current one.
  std::int32_t EditedVertexSolid = -1;
  std::vector<int> EditedVertexFaces;
  bool ElFelvetel = false, ElSzerkesztes = false, SegedElMutat = false;
  std::int32_t SzerkEl = -1;  // 1-based edge number
  bool LapFelvetel = false, LapSzerkesztes = false, SegedLapMutat = false;
  std::int32_t SzerkLap = -1;  // 1-based face number
  bool FoliaFelvetel = false, FoliaSzerkesztes = false;
  std::int32_t SzerkFolia = -1;  // 1-based layer number
  bool KonstansFelvetel = false, KonstansSzerkesztes = false;
  std::int32_t SzerkKonstans = -1;  // 0-based constant index
  bool AnimFelvetel = false, AnimModositas = false;

  // Work values of the editors and of triangulation.
  tCsucs UjCsucs;
  std::int32_t UjElCsucs1 = 0, UjElCsucs2 = 0;
  std::vector<std::int32_t> UjLapCsucsok;   // the face being built, addressed as face -1
  std::vector<std::int32_t> SokszogCsucsok;  // the polygon being triangulated
  std::vector<char> LapIranyitas;           // '?', 'n', 'i' per face of the current solid

  // Copies of the settings, written when the settings are applied.
  TColor CsucsSzin = 0x0080FFFF;
  float CsucsMeret = 6.0f;
  TColor ElSzin = 0x004080FF;
  float ElVastagsag = 2.0f;
  TColor LapSzin = 0x000000FF;
  TColor SegedCsucsSzin = 0x0000FF00;
  float SegedCsucsMeret = 6.0f;
  TColor SegedElSzin = 0x00808000;
  float SegedElVastagsag = 2.0f;
  TColor SegedLapSzin = 0x00408000;
  float SegedLapVastagsag = 2.0f;
  std::int32_t RagyogasiFaktor = 100;

  // Camera and lights.
  std::int32_t KameraMod = 0;  // 0 orbit, 1 look around, 2 slide
  std::array<float, 3> ProjectKameraPoz{};
  bool ProjectKameraVissza = false;
  std::array<float, 3> AlakzatKameraPoz{};
  bool AlakzatKameraVissza = false;
  tFeny Feny1, Feny2;
  std::array<float, 4> KornyezetiFeny{0, 0, 0, 1};
  std::array<float, 4> AnyagSpekularis{0.8f, 0.8f, 0.8f, 1.0f};
  bool FenyPozFrissites = true;
  bool BetukeszletKesz = false;

  // Dialogs and start-up.
  bool DualisNyitva = false;
  bool KulsoCsucsNyitva = false;
  std::int32_t ForrasAlakzat = -1;
  bool TippekIndulaskor = true;
  bool TippekMegjelentek = false;
  bool ParameterFajlVar = false;
  std::string ParameterFajlNev;

  // Last folder of each file dialog, kept in the settings.
  std::string ProjectMegnyitasDir, ProjectMentesDir;
  std::string AlakzatMegnyitasDir, AlakzatMentesDir;
  std::string VrmlImportDir, VrmlExportDir;
  std::string SzovegImportDir, SzovegExportDir;
  std::string KepExportDir, EgyebExportDir, JavaViewExportDir, MapleExportDir, MgsExportDir, WebExportDir;
  // The web page's format list holds the JavaView formats; kept for the run.
  bool JavaViewLista = false;

  // The current solid; only valid while AktAlakzat names one.
  tAlakzat& Current() { return Alakzatok[static_cast<std::size_t>(AktAlakzat)]; }
  const tAlakzat& Current() const { return Alakzatok[static_cast<std::size_t>(AktAlakzat)]; }

  // Every solid may look different now: the scene drawing builds what it
  // keeps of each again.
  void SolidsChanged() {
    for (tAlakzat& solid : Alakzatok) solid.Stamp.Renew();
  }

  // Member-wise: a refused edit must leave the whole project as it was.
  bool operator==(const ProjectState&) const = default;
};
