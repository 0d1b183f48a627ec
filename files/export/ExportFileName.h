#pragma once
#include <string>
#include <string_view>

// Folds a file name for proposing it in a save dialog: Hungarian accented
// vowels lose their accents and blanks become '_'; everything else stays.
std::string FoldFileName(std::string_view name);

// The name an export proposes for a project saved as `projectFileName`: its
// name part without the folder, folded, with its extension replaced by
// `extension` (which carries its leading '.').
std::string ProposedExportName(std::string_view projectFileName, std::string_view extension);
