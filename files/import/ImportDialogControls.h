#pragma once
#include <string_view>

// The import dialog's controls that the import procedure and the readers
// reach through the Host. Several names also occur on the main window, so
// they carry the dialog's name as a prefix.
namespace f_Import {
inline constexpr std::string_view g_Szazalek = "f_Import.g_Szazalek";  // progress gauge 0..100
inline constexpr std::string_view sb_Info = "f_Import.sb_Info";        // status bar
inline constexpr std::string_view b_Feldolgoz = "f_Import.b_Feldolgoz";
}  // namespace f_Import
