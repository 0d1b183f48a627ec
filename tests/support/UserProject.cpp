/*
 * Sets up FakeHost with default settings, then runs the new-project routine on State, with both
 * named viewer cameras and the project camera at the host's camera position. Add appends a fresh
 * solid through the program's own path, then replaces it with the given one, keeping the fresh
 * solid's colours and sizes where the given one leaves 0.
 */
#include "tests/support/UserProject.h"

#include <utility>

#include "model/ProjectLifecycle.h"

UserProject::UserProject() {
  Host.UseDefaultSettings();
  UjProjectAlapallapot(State, Host);
  // The window puts its viewer's camera there; both cameras start alike.
  Host.NamedCameras["GLC_Koruljar"] = Host.NamedCameras["GLC_Szabad"] = Host.CameraPosition();
  State.ProjectKameraPoz = Host.CameraPosition();
}

tAlakzat& UserProject::Add(tAlakzat solid) {
  AppendNewSolid(State, Host, solid.Nev);
  tAlakzat& added = State.Akt();
  const auto fallBack = [](auto& own, auto fresh) {
    // Only a zero field falls back; any non-zero value the caller set is kept.
    if (own == 0) own = fresh;
  };
  fallBack(solid.AlapCsucsSzin, added.AlapCsucsSzin);
  fallBack(solid.AlapElSzin, added.AlapElSzin);
  fallBack(solid.AlapLapSzin, added.AlapLapSzin);
  fallBack(solid.CsucsMeretAlak, added.CsucsMeretAlak);
  fallBack(solid.ElVastagsagAlak, added.ElVastagsagAlak);
  // The move comes after the fallbacks, which read the fresh solid's values before it is
  // overwritten.
  added = std::move(solid);
  return added;
}
