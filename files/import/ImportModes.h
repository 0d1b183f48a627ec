#pragma once
#include <string>
#include <string_view>

struct ProjectState;

// The two modes of the import dialog.
enum class ImportMode { Vrml1, VexorText };

// What a mode decides: the dialog's texts, the options shown, the help
// context, the last-folder variable and the origin note of the new solids.
struct ImportModeData {
  std::string_view Caption;      // the form's caption
  std::string_view l_Fajl;       // the file label
  std::string_view Filter;       // fe_File's filter
  std::string_view DialogTitle;  // the browse dialog's title
  bool BackgroundColorShown;     // cb_HatterSzin shown
  bool ColorsShown;              // the three colour buttons and their labels shown
  int HelpContext;
  std::string ProjectState::*LastFolder;  // the mode's last-folder variable
  std::string_view OriginPrefix;          // first line of the origin note
};

const ImportModeData& ModeData(ImportMode mode);

// The mode is recognised by fe_File's filter: the VRML filter exactly means
// VRML 1.0, anything else Vexor Text.
ImportMode ModeOfFilter(std::string_view filter);
