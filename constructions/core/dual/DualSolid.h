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
struct DualParameters {
  Vec3 Center;                                                   // se_GombX, se_GombY, se_GombZ
  float Radius = 2.0f;                                           // se_GombSugar
  TColor VertexColor = 0, EdgeColor = 0, FaceColor = 0;          // cb_CsucsSzin, cb_ElSzin, cb_LapSzin
  float VertexSize = 0, EdgeWidth = 0;                           // se_CsucsMeret, se_ElVastagsag
  bool ShowVertices = true, ShowEdges = true, ShowFaces = true;  // cb_ShowDualCsucs, ...El, ...Lap
};

// The construction's state, kept by the dual dialog between runs.
struct DualState {
  int DualisEredetiSzam = 0;  // the solid count when the dialog opened
  int DualisForras = 0;       // 0-based index of the source solid
  tAlakzat DualisMunka;       // collects the poles in face order
  std::vector<std::int32_t> KozepSikLapok;  // source faces whose plane holds the centre, ascending
  // A run is under way. The pole loop lets pending window events through, so
  // a change of the dialog's edits could start a second run in the middle of
  // the first; such a nested run is ignored, as if the edits were disabled.
  bool Running = false;
};

// Computes the poles and (re)creates the dual with its vertices only. Shows
// the dialog's warning image when some face plane holds the centre. The
// dialog's controls are reached through the host by their names prefixed
// with the form's: "f_Dualis.l_Hiba" (warning image) and "f_Dualis.sb_Dualis"
// (status bar). Does nothing while a run is under way.
void DualisCsucsSzamitas(ProjectState& state, Host& host, DualState& dual, const DualParameters& p);

// Adds the dual's edges and faces with their flags, signs and triangles, and
// its normals. Does nothing while a run is under way.
void DualisTopologia(ProjectState& state, Host& host, DualState& dual, const DualParameters& p);

// The dual's description when it is fixed: the previous description followed
// by the sphere's data, lines ended by a carriage return, numbers with two
// decimals and the locale's separator.
std::string DualDescription(const std::string& previousDescription, double x, double y, double z, double radius);
