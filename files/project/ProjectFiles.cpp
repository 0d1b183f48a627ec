/*
 * Saves and opens whole projects and opens the file named on the command line. Saving collects the
 * scene block from the state and from the host's controls, encodes the counted solids and writes
 * the file in one call, renaming the project only after the write returns. Opening waits for the
 * previous project's freeing, stops the animation, takes a prefetched read or reads the file now,
 * and applies the parsed data in a fixed order: solids swapped in, face analysis for old sections,
 * scene values into state and controls, views refreshed, normals recomputed, then captions, menus
 * and camera style. Any failure except SilentAbort is shown in a box and leaves a new empty
 * project.
 */
#include "files/project/ProjectFiles.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <optional>
#include <span>
#include <utility>

#include "files/project/FileErrors.h"
#include "files/project/FileMessages.h"
#include "files/project/FileVersion.h"
#include "files/project/ProjectFile.h"
#include "files/project/ProjectPrefetch.h"
#include "files/project/SolidFiles.h"
#include "files/project/ViewRefresh.h"
#include "model/CheckedAccess.h"
#include "model/ControlNames.h"
#include "model/ProjectLifecycle.h"
#include "model/geometry/FaceAnalysis.h"
#include "model/geometry/Normals.h"
#include "model/tables/TableFilling.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/BackgroundRelease.h"
#include "platform/core/Paths.h"
#include "platform/core/SilentAbort.h"

namespace {

// Indexed by light, 0 or 1, as ApplyHeadlight is called.
constexpr const char* kLightPositionEditors[2][3] = {{f_Main::le_Feny1PozX, f_Main::le_Feny1PozY, f_Main::le_Feny1PozZ},
                                            {f_Main::le_Feny2PozX, f_Main::le_Feny2PozY, f_Main::le_Feny2PozZ}};
constexpr const char* kLightFollowsCamera[2] = {f_Main::cb_KameraFeny1, f_Main::cb_KameraFeny2};
// The menu pairs of the face drawing modes 0, 1 and 2.
constexpr const char* kFaceDrawingItems[3][2] = {{f_Main::mi_MenuMindenLapRajzol, f_Main::mi_MindenLapRajzol},
                                                 {f_Main::mi_MenuPozLapRajzol, f_Main::mi_PozLapRajzol},
                                                 {f_Main::mi_MenuNegLapRajzol, f_Main::mi_NegLapRajzol}};

// Only the first SolidCount solids are written; a negative count writes none.
std::span<const tAlakzat> SavedSolids(const ProjectState& state) {
  return std::span<const tAlakzat>(state.Alakzatok).first(static_cast<std::size_t>(std::max(SolidCount(state), 0)));
}

// Copies the stored fields one by one rather than the whole record, so the state light keeps its
// own alpha and any member the file does not carry.
void StoreLight(tFeny& light, const tFeny& read) {
  light.Be = read.Be;
  light.X = read.X;
  light.Y = read.Y;
  light.Z = read.Z;
  light.Intenzitas = read.Intenzitas;
  for (int i = 0; i < 3; ++i) light.Szin[i] = read.Szin[i];
}

// The first headlight byte of a light also locks its position editors.
void ApplyHeadlight(Host& host, int light, bool followsCamera) {
  host.SetChecked(kLightFollowsCamera[light], followsCamera);
  // A light that follows the camera has its position editors disabled, since its position is not
  // edited by hand.
  for (const char* editor : kLightPositionEditors[light]) host.SetEnabled(editor, !followsCamera);
}

void ApplyFaceDrawingMode(Host& host, std::uint8_t mode) {
  // A mode above 2 leaves every menu item as it was, though the state still takes the mode.
  if (mode > 2) return;
  // For mode 1 both Poz items are checked and the other four cleared.
  for (std::uint8_t m = 0; m < 3; ++m)
    for (const char* item : kFaceDrawingItems[m]) host.SetChecked(item, m == mode);
}

// Called after the new solids are in place, so AktAlakzat refers to the new list.
void ApplyScene(ProjectState& state, Host& host, const SceneBlock& s, double v) {
  StoreLight(state.Feny1, s.Feny1);
  ApplyHeadlight(host, 0, s.KameraFeny1 != 0);
  StoreLight(state.Feny2, s.Feny2);
  ApplyHeadlight(host, 1, s.KameraFeny2 != 0);
  for (int i = 0; i < 3; ++i) state.KornyezetiFeny[i] = s.KornyezetiFeny[i];
  host.SetChecked(f_Main::cb_Csillog, s.Csillog != 0);
  if (filever::HasViewState(v)) {
    // The repeat, when stored, sets only the checkboxes; the editors stay enabled or disabled by
    // the first byte set above.
    host.SetChecked(kLightFollowsCamera[0], s.KameraFeny1Ismet != 0);
    host.SetChecked(kLightFollowsCamera[1], s.KameraFeny2Ismet != 0);
    host.SetChecked(f_Main::cb_CsakAktivLathato, s.CsakAktivLathato != 0);
    host.SetColor(f_Main::cb_HatterSzin, s.HatterSzin);
  }
  state.AktAlakzat = s.AktAlakzat;
  state.ProjectKameraPoz = s.KameraPoz;
  state.LapRajzolasMod = s.LapRajzolasMod;
  ApplyFaceDrawingMode(host, s.LapRajzolasMod);
  state.KonstansBetuk = s.KonstansBetuk;
  state.KonstansErtekek = s.KonstansErtekek;
  // Cleared before the rebuild so letters of the previous project do not linger; each letter marks
  // the bit of its unsigned byte value.
  state.KonstansBetuHalmaz.reset();
  for (const char c : state.KonstansBetuk) state.KonstansBetuHalmaz.set(static_cast<unsigned char>(c));
  if (filever::HasCheckOptions(v)) {
    state.KontrollAzonosSik = s.KontrollAzonosSik != 0;
    state.KontrollOnatmetszes = s.KontrollOnatmetszes != 0;
    state.KontrollSikTores = s.KontrollSikTores != 0;
    host.SetChecked(f_Main::mi_AzonosSikMetszoSokszoglapok, state.KontrollAzonosSik);
    host.SetChecked(f_Main::mi_OnatmetszoLapok, state.KontrollOnatmetszes);
    host.SetChecked(f_Main::mi_SikTores, state.KontrollSikTores);
  }
  state.AnimLepesIntervallum = s.AnimLepesIntervallum;
  // The description box stays empty through the view refresh and is filled again once refreshing
  // and normals are done.
  host.SetText(f_Main::re_ProjectIsmerteto, "");
  state.ProjectLeiras = s.ProjectLeiras;
  // Files without an author field take the host's user name as the author.
  state.ProjectSzerzo = filever::HasAuthor(v) ? s.ProjectSzerzo : host.UserName();
  host.SetText(f_Main::l_Szerzo, state.ProjectSzerzo);
  host.SetHint(f_Main::l_Szerzo, state.ProjectSzerzo);
}

// The solids an open replaces: a large project's millions of small lists
// are freed beside the new project's showing, not before it. Waited for at
// the next open, so that its reading never shares the heap with the freeing,
// and at exit.
BackgroundRelease& ReplacedSolids() {
  // One instance for the whole run, built on first use, so every open waits on the same freeing.
  static BackgroundRelease release;
  return release;
}

void ApplyProject(ProjectState& state, Host& host, ProjectFileData&& data, const std::string& fileName) {
  // Taken from the section versions, which the move of the solids below leaves in place.
  const double lastVersion = data.SceneVersion();
  // The old solids go to the background release while the new ones take their place in one step.
  ReplacedSolids().Release(std::exchange(state.Alakzatok, std::move(data.Alakzatok)));
  state.AlakzatSzam = static_cast<std::int32_t>(state.Alakzatok.size());
  // Only a file with at least one solid carries the axes byte; otherwise the setting is kept.
  if (data.KoordTengelyMutat) state.KoordTengelyMutat = *data.KoordTengelyMutat != 0;
  // SzakaszVerziok runs parallel to the solids, one version per index; sections older than 2.0
  // stored no face analysis, so it is computed here.
  for (int i = 0; i < state.AlakzatSzam; ++i)
    if (filever::NeedsFaceAnalysis(data.SzakaszVerziok[static_cast<std::size_t>(i)]))
      LapokElemzese(state, host, i, i);
  ApplyScene(state, host, data.Szene, lastVersion);

  RefreshViewsAfterRead(state, host);
  // Normals a section did not store, and every solid's when the scene block
  // is older than stored normals.
  for (int i = 0; i < state.AlakzatSzam; ++i)
    if (filever::NeedsNormals(lastVersion) ||
        !filever::HasTriangleNormals(data.SzakaszVerziok[static_cast<std::size_t>(i)]))
      NormalisokSzamitasa(state, i);
  host.FenyVezerlokFeltoltese();
  AnimacioGombokFrissitese(state, host);
  host.SetText(f_Main::re_ProjectIsmerteto, state.ProjectLeiras);

  const std::string name = ExtractFileName(fileName);
  state.ProjectFajlNev = fileName;
  host.SetCaption(std::string(ProjectState::ProgramCim) + " - " + name);
  state.Modositott = false;
  host.SetApplicationTitle("Vexor 3D - " + name);
  host.MenukEngedelyezese();
  host.SetChecked(f_Main::tb_Koord, state.KoordTengelyMutat);
  state.ProjectKameraVissza = true;
  // The window gives the focus to the active page only while the control panel is shown.
  host.SetFocus(f_Main::pc_AlakzatAdatai);
  // The camera style is set last, after every view holds the new project.
  if (data.Szene.Perspektiv != 0)
    host.Perspektiv();
  else
    host.Ortogonalis();
}

// A project that could not be opened leaves a new empty project, which has
// nothing to save.
void ResetAfterFailure(ProjectState& state, Host& host) {
  // Leaves the same state as starting a new project, then marks it unmodified so no save is
  // offered for the failed file.
  UjProjectAlapallapot(state, host);
  state.ProjectKameraVissza = true;
  state.Modositott = false;
}

}  // namespace

void ProjectMentes(ProjectState& state, Host& host, const std::string& fileName) {
  SceneBlock s;
  s.Feny1 = state.Feny1;
  s.Feny2 = state.Feny2;
  // Both headlight bytes come from the one checkbox, so a reread finds the first byte and its
  // repeat equal.
  s.KameraFeny1 = s.KameraFeny1Ismet = host.Checked(kLightFollowsCamera[0]) ? 1 : 0;
  s.KameraFeny2 = s.KameraFeny2Ismet = host.Checked(kLightFollowsCamera[1]) ? 1 : 0;
  for (int i = 0; i < 3; ++i) s.KornyezetiFeny[i] = state.KornyezetiFeny[i];
  s.Csillog = host.Checked(f_Main::cb_Csillog) ? 1 : 0;
  s.CsakAktivLathato = host.Checked(f_Main::cb_CsakAktivLathato) ? 1 : 0;
  s.AktAlakzat = state.AktAlakzat;
  s.HatterSzin = host.Color(f_Main::cb_HatterSzin);
  // The camera in use: the orbit camera, or the free one in the other modes.
  s.KameraPoz = host.CameraPositionOf(state.KameraMod == 0 ? "GLC_Koruljar" : "GLC_Szabad");
  s.LapRajzolasMod = state.LapRajzolasMod;
  s.Perspektiv = host.GetCameraStyle() == CameraStyle::Perspective ? 1 : 0;
  s.KonstansBetuk = state.KonstansBetuk;
  s.KonstansErtekek = state.KonstansErtekek;
  s.KontrollAzonosSik = state.KontrollAzonosSik ? 1 : 0;
  s.KontrollOnatmetszes = state.KontrollOnatmetszes ? 1 : 0;
  s.KontrollSikTores = state.KontrollSikTores ? 1 : 0;
  s.AnimLepesIntervallum = state.AnimLepesIntervallum;
  s.ProjectLeiras = state.ProjectLeiras;
  s.ProjectSzerzo = state.ProjectSzerzo;
  // The state's camera position is updated even if the write below fails.
  state.ProjectKameraPoz = s.KameraPoz;

  // A failure raised here leaves the project's name, title and modified flag as they were.
  WriteWholeFile(fileName,
                 EncodeProject(SavedSolids(state), state.KoordTengelyMutat ? 1 : 0, s, state.FajlVerzio));

  const std::string name = ExtractFileName(fileName);
  state.ProjectFajlNev = fileName;
  host.SetApplicationTitle("Vexor 3D - " + name);
  state.Modositott = false;
  CimsorFrissitese(state, host);
}

void ProjectBetoltes(ProjectState& state, Host& host, const std::string& fileName) {
  // The freeing of the previously replaced solids must end before this read starts, per
  // ReplacedSolids.
  ReplacedSolids().Wait();
  host.AnimacioStop();
  AnimacioGombokFrissitese(state, host);
  try {
    host.ClearTree(f_Main::tv_Info);
    // A prefetched read is used when one exists for this file; otherwise the file is read now with
    // the same version limit.
    std::optional<ProjectRead> read = TakePrefetchedProject(fileName, state.FajlVerzio);
    if (!read) read = ReadProject(fileName, state.FajlVerzio);
    // The older-version notice is shown before any failure of the same read is raised, so both
    // boxes can appear.
    if (read->Version && *read->Version < state.FajlVerzio) ShowVersionChangeNotice(host);
    if (read->Failure) std::rethrow_exception(read->Failure);
    ApplyProject(state, host, std::move(read->Data), fileName);
  } catch (const SilentAbort&) {
    throw;
  } catch (const NewerVersionError& e) {
    ShowVersionError(host, FileKind::Project, e.Version, state.FajlVerzio);
    ResetAfterFailure(state, host);
  } catch (const std::exception&) {
    ShowFormatError(host);
    ResetAfterFailure(state, host);
  }
}

// Casts to unsigned char before toupper so bytes above 127 stay valid input; "model.vxr" gives
// ".VXR".
std::string UpperCaseExtension(const std::string& fileName) {
  std::string extension = ExtractFileExt(fileName);
  for (char& c : extension) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return extension;
}

void ParameterFajlMegnyitas(ProjectState& state, Host& host, const std::string& fileName) {
  const std::string extension = UpperCaseExtension(fileName);
  if (extension == ".VXR") {
    ProjectBetoltes(state, host, fileName);
  } else if (extension == ".VXA") {
    // The project is emptied first so the solid file becomes its only solid.
    state.Alakzatok.clear();
    state.AlakzatSzam = 0;
    state.AktAlakzat = -1;
    AlakzatFajlBetoltes(state, host, fileName);
    // A file that could not be read leaves no solid: the views must not
    // go on showing the dropped ones.
    if (state.AlakzatSzam == 0) {
      RefreshViewsAfterRead(state, host);
      host.MenukEngedelyezese();
    }
    state.AlakzatKameraVissza = false;
  } else {
    // Any other extension shows the format box and changes nothing.
    ShowFormatError(host);
  }
}
