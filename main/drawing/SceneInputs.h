#pragma once
#include <array>
#include <string>

#include "model/Host.h"

class TGLCamera;
struct DualState;

// The label font as the Options dialog sets it.
struct LabelFontChoice {
  std::string Face;  // se_CsucsSzamBetu
  int Size = 16;     // se_CsucsSzamMeret, in pixels
  bool Bold = false;
  bool Italic = false;
  bool operator==(const LabelFontChoice&) const = default;
};

// Everything a frame reads besides the project: the Options dialog's
// controls, a few of the main window's, the dual dialog and the cameras.
// The window keeps one and refreshes it before each frame, so a control
// whose text is not a number (still being typed) keeps its last good value.
struct SceneInputs {
  // Options dialog: axes (+X, -X, +Y, -Y, +Z, -Z), smoothing, labels.
  std::array<TColor, 6> AxisColors{};  // cb_XColor, cb_mXColor, cb_YColor, cb_mYColor, cb_ZColor, cb_mZColor
  bool DashedAxes = false;             // cb_TengelyStilus index 1
  float AxisWidth = 1;                 // se_TengelyVastagsag
  bool ShowAxisLetters = false;
  bool SmoothPoints = false, SmoothLines = false;
  LabelFontChoice Font;
  TColor VertexLabelColor = 0, EdgeLabelColor = 0, FaceLabelColor = 0;
  bool UseVertexColor = false, UseEdgeColor = false, UseFaceColor = false;

  // Main window.
  bool Light1FollowsCamera = false, Light2FollowsCamera = false;
  bool SpecularHighlights = false;
  bool ShowOnlyCurrentSolid = false;
  std::string EditedConstantLetter;       // cb_Konstans
  bool EditedConstantValueValid = false;  // fe_KonstansErtek holds a number
  float EditedConstantValue = 0;
  TColor SolidVertexColor = 0;                           // cb_AlakCsucsSzin
  float SolidEdgeWidth = 2;                              // se_AlakElVastagsag
  float Light1Intensity = 0.5f, Light2Intensity = 0.5f;  // se_Feny1Int, se_Feny2Int

  // Dual dialog, while it is open.
  int DualisForras = -1;
  int DualisEredetiSzam = 0;
  float SphereRadius = 0;
  std::array<float, 3> SphereCenter{};
  TColor SphereColor = 0;
  float SphereLineWidth = 1;  // se_RacsVastagsag's text, last good value

  // Cameras: the label offset follows the camera the frame is drawn for
  // (the full-screen one while active); the axes reach the depth of view of
  // the window viewer's camera, and camera-following lights sit at its
  // position.
  std::array<float, 3> LabelCamera{};
  float DepthOfView = 100;
  std::array<float, 3> ViewerCamera{};
};

// Refreshes `inputs` from the controls (Options controls carry the
// "f_Beallitas." prefix, the dual dialog's "f_Dualis."), the cameras and
// the dual dialog's state (null while it is closed). A numeric control
// whose text is not a number leaves its field as it was.
void ReadSceneInputs(const Host& host, const TGLCamera& viewerCamera, const TGLCamera* fullScreenCamera,
                     const DualState* dual, SceneInputs& inputs);
