#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Colors.h"

// What an import reads of its dialog, one field per control, read once by
// the dialog when the import starts: nothing the import does per element
// asks the window.
struct ImportOptions {
  std::string fe_File;                // the file to import
  // The preview's text, which the VRML reader parses line by line: a view
  // of the preview's own characters (UTF-8), which must outlive the import.
  std::string_view re_Forras;
  double se_Nyujtas = 1.0;            // every coordinate is multiplied by it
  double se_CsucsMeret = 0;           // point size of the new solids
  double se_ElVastagsag = 0;          // edge width of the new solids
  TColor cb_CsucsSzin = 0;            // Vexor Text: colour of the vertices
  TColor cb_ElSzin = 0;               // Vexor Text: colour of the edges
  TColor cb_LapSzin = 0;              // Vexor Text: colour of the faces
  bool cb_KoordRendszer = false;      // show the axes afterwards
  bool cb_HatterSzin = true;          // VRML: take the file's background colour
  bool cb_Siktores = true;            // plane test of faces with more than three vertices
};

// What a running import has done so far; valid also when it ends by an error.
struct ImportResult {
  // Solids started, counted as the readers name them.
  std::int32_t ImportAlakzatSzam = 0;
  // Indexes of the solids the import filled (appended or an empty current
  // solid reused), in order: exactly these are completed afterwards.
  std::vector<std::int32_t> FilledSolids;
};
