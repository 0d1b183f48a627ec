#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "model/Host.h"
#include "model/ProjectState.h"
#include "model/geometry/Vec3.h"

// The dual of a solid by spherical polarity: every face plane becomes a
// vertex (its pole), every edge an edge between the poles of its two faces,
// every vertex a face through the poles of the faces around it. The dual is
// the solid at index `DualisEredetiSzam`, inside the solid count while it is
// shown. `DualisCsucsSzamitas` and then `DualisTopologia` build it, always
// with the same parameters.

// What the dual dialog reads from its controls at the start of each run.
struct DualisParameterek {
  Vec3 Kozeppont;  // se_GombX, se_GombY, se_GombZ
  float Sugar = 2.0f;  // se_GombSugar
  TColor CsucsSzin = 0, ElSzin = 0, LapSzin = 0;
  float CsucsMeret = 0, ElVastagsag = 0;
  bool CsucsokMutat = true, ElekMutat = true, LapokMutat = true;  // cb_ShowDualCsucs, ...El, ...Lap
};

// The construction's state, kept by the dual dialog between runs.
struct DualisAllapot {
  int DualisEredetiSzam = 0;  // the solid count when the dialog opened
  int DualisForras = 0;       // 0-based index of the source solid
  tAlakzat DualisMunka;       // collects the poles in face order
  std::vector<std::int32_t> KozepSikLapok;  // source faces whose plane holds the centre, ascending
  // A run is under way. The pole loop lets pending window events through, so
  // a change of the dialog's edits could start a second run in the middle of
  // the first; such a nested run is ignored, as if the edits were disabled.
  bool Fut = false;
};

// Computes the poles and (re)creates the dual with its vertices only. Shows
// the dialog's warning image when some face plane holds the centre. The
// dialog's controls are reached through the host by their names prefixed
// with the form's: "f_Dualis.l_Hiba" (warning image) and "f_Dualis.sb_Dualis"
// (status bar). Does nothing while a run is under way.
void DualisCsucsSzamitas(ProjectState& state, Host& host, DualisAllapot& dual, const DualisParameterek& p);

// Adds the dual's edges and faces with their flags, signs and triangles, and
// its normals. Does nothing while a run is under way.
void DualisTopologia(ProjectState& state, Host& host, DualisAllapot& dual, const DualisParameterek& p);

// The dual's description when it is fixed: the previous description followed
// by the sphere's data, lines ended by a carriage return, numbers with two
// decimals and the locale's separator.
std::string DualDescription(const std::string& previousDescription, double x, double y, double z, double sugar);
