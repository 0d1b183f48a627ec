#pragma once
#include <array>
#include <string>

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
};
