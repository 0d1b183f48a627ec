#pragma once
#include <array>
#include <string>

#include "model/Host.h"
#include "platform/core/Colors.h"

// What the text writers take from outside the project state, filled by the
// caller so that a writer's output depends on its arguments alone.
struct ExportContext {
  // The current local date and time as the short date and long time text.
  std::string DateText;
  // The maker's lines of the comment block: name and years, e-mail, web.
  std::array<std::string, 3> MakerLines{
      "Vexor 3D Team, 2004-2025",
      "E-mail: vexor3d@example.org",
      "Web: vexor3d.example.org",
  };
  // The file name the shared export save dialog holds once the writer has
  // finished; the writer stores its last folder from it.
  std::string DialogFileName;

  // The settings' guide colours and widths (JVX, the JavaView display file).
  TColor GuideVertexColor = 0;
  TColor GuideEdgeColor = 0;
  TColor GuideFaceColor = 0;
  double GuideEdgeWidth = 0;
  double GuideFaceWidth = 0;

  // The main viewer at the moment of export.
  TColor Background = 0;
  std::array<float, 3> CameraPosition{};
  CameraStyle Projection = CameraStyle::Perspective;
  int ViewerWidth = 0;
  int ViewerHeight = 0;
  // The main window's shininess box and whether the animation timer runs.
  bool Shininess = false;
  bool AnimTimerRunning = false;
};

// Fills the guide colours and widths from the settings dialog.
void ReadGuideStyle(const Host& host, ExportContext& context);
// Fills the main viewer's values, the shininess box and the timer state.
void ReadViewState(const Host& host, ExportContext& context);
