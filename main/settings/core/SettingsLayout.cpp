#include "main/settings/core/SettingsLayout.h"

#include <array>

namespace {

using K = SettingKind;

constexpr double kAutomatic = 0x20000000;  // the colour buttons' "Automatic"

constexpr Setting kSettings[] = {
    {"Inditas", "ShowHint", K::Check, "cb_ShowHint", 1},
    {"Inditas", "ShowTippsAtStartup", K::TipsAtStartup, nullptr, 1},

    {"Szinek", "HatterSzin", K::Color, "cb_HatterSzin", kAutomatic},
    {"Szinek", "CsucsSzin", K::Color, "cb_CsucsSzin", 0x0080FFFF},
    {"Szinek", "ElSzin", K::Color, "cb_ElSzin", 0x004080FF},
    {"Szinek", "LapSzin", K::Color, "cb_LapSzin", 0x000000FF},
    {"Szinek", "SegedCsucsSzin", K::Color, "cb_SegedCsucsSzin", 0x0000FF00},
    {"Szinek", "SegedElSzin", K::Color, "cb_SegedElSzin", 0x00808000},
    {"Szinek", "SegedLapSzin", K::Color, "cb_SegedLapSzin", 0x00408000},

    {"Meretek", "CsucsMeret", K::Float, "se_CsucsMeret", 6.0},
    {"Meretek", "ElVastagsag", K::Float, "se_ElVastagsag", 2.0},
    {"Meretek", "SegedCsucsMeret", K::Float, "se_SegedCsucsMeret", 6.0},
    {"Meretek", "SegedElVastagsag", K::Float, "se_SegedElVastagsag", 2.0},
    {"Meretek", "SegedLapVastagsag", K::Float, "se_SegedLapVastagsag", 2.0},

    {"Abrazolas", "CsucsSimitas", K::Check, "cb_CsucsSimitas", 1},
    {"Abrazolas", "ElSimitas", K::Check, "cb_ElSimitas", 1},

    {"Sorszamok", "SzamMeret", K::Spin, "se_CsucsSzamMeret", 16},
    {"Sorszamok", "SzamBetu", K::Font, "se_CsucsSzamBetu", 0},
    {"Sorszamok", "SzamBold", K::Check, "cb_CsucsSzamBold", 0},
    {"Sorszamok", "SzamItalic", K::Check, "cb_CsucsSzamItalic", 0},
    {"Sorszamok", "CsucsSzamSzin", K::Color, "cb_CsucsSzamSzin", 0x0080FFFF},
    {"Sorszamok", "ElSzamSzin", K::Color, "cb_ElSzamSzin", 0x000080FF},
    {"Sorszamok", "LapSzamSzin", K::Color, "cb_LapSzamSzin", 0x00FFFFFF},
    {"Sorszamok", "UseCsucsSzamSzin", K::Check, "cb_UseCsucsSzin", 1, "cb_CsucsSzamSzin"},
    {"Sorszamok", "UseElSzamSzin", K::Check, "cb_UseElSzin", 1, "cb_ElSzamSzin"},
    {"Sorszamok", "UseLapSzamSzin", K::Check, "cb_UseLapSzin", 0, "cb_LapSzamSzin"},

    {"UjProject", "UjAlakzatUjProjectnel", K::Check, "cb_UjAlakzatUjProjectnel", 1},
    {"UjProject", "AzonosSikVizsgalat", K::Check, "cb_AzonosSik", 1},
    {"UjProject", "OnatmetszesVizsgalat", K::Check, "cb_Onatmetszes", 1},
    {"UjProject", "SiktoresVizsgalat", K::Check, "cb_Siktores", 1},

    {"Dir", "ProjectDir", K::Folder, "de_ProjectDir", 0},
    {"Dir", "AlakzatDir", K::Folder, "de_AlakzatDir", 0},
    {"Dir", "VrmlDir", K::Folder, "de_VRMLDir", 0},
    {"Dir", "SzovegDir", K::Folder, "de_SzovegDir", 0},
    {"Dir", "JavaViewDir", K::Folder, "de_JavaViewDir", 0},
    {"Dir", "MapleDir", K::Folder, "de_MapleDir", 0},
    {"Dir", "MgsDir", K::Folder, "de_MgsDir", 0},
    {"Dir", "OtherDir", K::Folder, "de_EgyebDir", 0},
    {"Dir", "WebDir", K::Folder, "de_HtmlDir", 0},
    {"Dir", "KepDir", K::Folder, "de_KepDir", 0},

    {"Kamera", "KameraX", K::Float, "le_KameraAlapX", 5.0},
    {"Kamera", "KameraY", K::Float, "le_KameraAlapY", 5.0},
    {"Kamera", "KameraZ", K::Float, "le_KameraAlapZ", 5.0},
    {"Kamera", "FokuszTavolsag", K::Spin, "se_Fokusz", 100},
    {"Kamera", "MaxMelyseg", K::Spin, "se_MaxMelyseg", 10000},
    {"Kamera", "AlapVetites", K::Choice, "cb_AlapVetites", 0, nullptr, 2},

    {"KoordinataTengelyek", "TengelyBetu", K::Check, "cb_ShowKoordBetu", 1},
    {"KoordinataTengelyek", "FuggoTengely", K::Choice, "cb_FuggolegesTengely", 1, nullptr, 3},
    {"KoordinataTengelyek", "TengelyVastagsag", K::Float, "se_TengelyVastagsag", 1.0},
    {"KoordinataTengelyek", "TengelyStilus", K::Choice, "cb_TengelyStilus", 1, nullptr, 2},
    {"KoordinataTengelyek", "XColor", K::Color, "cb_XColor", 0x000000FF},
    {"KoordinataTengelyek", "mXColor", K::Color, "cb_mXColor", 0x00000080},
    {"KoordinataTengelyek", "YColor", K::Color, "cb_YColor", 0x00FF0000},
    {"KoordinataTengelyek", "mYColor", K::Color, "cb_mYColor", 0x00800000},
    {"KoordinataTengelyek", "ZColor", K::Color, "cb_ZColor", 0x0000FF00},
    {"KoordinataTengelyek", "mZColor", K::Color, "cb_mZColor", 0x00008000},

    {"Fenyek", "AutoFeny1", K::Check, "cb_AutoFeny1", 1},
    {"Fenyek", "Feny1AlapX", K::Float, "le_Feny1AlapX", 5.0},
    {"Fenyek", "Feny1AlapY", K::Float, "le_Feny1AlapY", 5.0},
    {"Fenyek", "Feny1AlapZ", K::Float, "le_Feny1AlapZ", 5.0},
    {"Fenyek", "Feny1AlapInt", K::Float, "se_Feny1AlapInt", 0.5},
    {"Fenyek", "Feny1KamKovet", K::Check, "cb_KamKovet1", 1},
    {"Fenyek", "AutoFeny2", K::Check, "cb_AutoFeny2", 0},
    {"Fenyek", "Feny2AlapX", K::Float, "le_Feny2AlapX", 5.0},
    {"Fenyek", "Feny2AlapY", K::Float, "le_Feny2AlapY", 5.0},
    {"Fenyek", "Feny2AlapZ", K::Float, "le_Feny2AlapZ", 5.0},
    {"Fenyek", "Feny2AlapInt", K::Float, "se_Feny2AlapInt", 0.5},
    {"Fenyek", "Feny2KamKovet", K::Check, "cb_KamKovet2", 0},
    {"Fenyek", "Ragyogas", K::Check, "cb_Ragyogas", 1},
    {"Fenyek", "RagyogasiFaktor", K::Spin, "se_RagyogasiFaktor", 100},
};

constexpr const char* kSubKeys[] = {"Inditas", "Szinek", "Meretek", "Abrazolas", "Sorszamok",
                                    "UjProject", "Dir", "Kamera", "KoordinataTengelyek", "Fenyek"};

const FolderSetting kFolders[] = {
    {"ProjectDir", "de_ProjectDir", &ProjectState::ProjectMegnyitasDir, &ProjectState::ProjectMentesDir},
    {"AlakzatDir", "de_AlakzatDir", &ProjectState::AlakzatMegnyitasDir, &ProjectState::AlakzatMentesDir},
    {"VrmlDir", "de_VRMLDir", &ProjectState::VrmlImportDir, &ProjectState::VrmlExportDir},
    {"SzovegDir", "de_SzovegDir", &ProjectState::SzovegImportDir, &ProjectState::SzovegExportDir},
    {"JavaViewDir", "de_JavaViewDir", &ProjectState::JavaViewExportDir, nullptr},
    {"MapleDir", "de_MapleDir", &ProjectState::MapleExportDir, nullptr},
    {"MgsDir", "de_MgsDir", &ProjectState::MgsExportDir, nullptr},
    {"OtherDir", "de_EgyebDir", &ProjectState::EgyebExportDir, nullptr},
    {"WebDir", "de_HtmlDir", &ProjectState::WebExportDir, nullptr},
    {"KepDir", "de_KepDir", &ProjectState::KepExportDir, nullptr},
};

constexpr const char* kFolderWriteOrder[] = {"ProjectDir", "AlakzatDir", "VrmlDir", "SzovegDir", "JavaViewDir",
                                             "MapleDir",   "MgsDir",     "KepDir",  "OtherDir",   "WebDir"};

constexpr ToolBarSetting kToolBars[] = {
    {"AlakzatMegjelenitese", "tb_AlakzatMegjelenese", "mi_AlakzatMegjelenitese", 95},
    {"FajlMuveletek", "tb_FajlMuveletek", "mi_FajlMuveletek", 11},
    {"Navigator", "tb_Navigator", "mi_Navigator", 616},
    {"SzerkPanel", "tb_SzerkInfoPanel", "mi_SzerkInfoPanel", 724},
    {"ProjectMegjelenitese", "tb_ProjectMegjelenese", "mi_ProjectMegjelenitese", 444},
    {"Animacio", "tb_Animacio", "mi_AnimVezerles", 329},
};

constexpr int kVertexWidths[] = {44, 57, 57, 57, 19, 32};
constexpr int kEdgeWidths[] = {48, 47, 47, 19, 35};
constexpr int kFaceWidths[] = {49, 80, 14, 19, 35};
constexpr int kLayerWidths[] = {35, 45, 184};
constexpr int kConstantWidths[] = {50, 106, 106};

constexpr GridSetting kGrids[] = {
    {"Csucsok", "sg_Csucsok", kVertexWidths},  {"Elek", "sg_Elek", kEdgeWidths},
    {"Lapok", "sg_Lapok", kFaceWidths},        {"Foliak", "sg_Foliak", kLayerWidths},
    {"Konstansok", "sg_Konstansok", kConstantWidths},
};

constexpr ForcedSetting kForced[] = {
    {"se_CsucsMeret", false, 6.0},       {"se_ElVastagsag", false, 2.0},      {"se_SegedCsucsMeret", false, 6.0},
    {"se_SegedElVastagsag", false, 2.0}, {"se_SegedLapVastagsag", false, 2.0}, {"le_KameraAlapX", false, 5.0},
    {"le_KameraAlapY", false, 5.0},      {"le_KameraAlapZ", false, 5.0},      {"se_TengelyVastagsag", false, 1.0},
    {"le_Feny1AlapX", false, 5.0},       {"le_Feny1AlapY", false, 5.0},       {"le_Feny1AlapZ", false, 5.0},
    {"le_Feny2AlapX", false, 5.0},       {"le_Feny2AlapY", false, 5.0},       {"le_Feny2AlapZ", false, 5.0},
    {"se_Feny1AlapInt", false, 0.5},     {"se_Feny2AlapInt", false, 0.5},     {"cb_FuggolegesTengely", true, 1},
    {"cb_TengelyStilus", true, 1},       {"cb_AlapVetites", true, 0},
};

}  // namespace

std::string OptionsKey(std::string_view subKey) {
  return std::string(kPresenceKey) + "\\Options\\" + std::string(subKey);
}

std::string OptionsControl(std::string_view control) { return std::string(kOptionsDialog) + std::string(control); }

std::span<const Setting> OptionSettings() { return kSettings; }
std::span<const char* const> OptionSubKeys() { return kSubKeys; }
std::span<const FolderSetting> FolderSettings() { return kFolders; }
std::span<const char* const> FolderWriteOrder() { return kFolderWriteOrder; }
std::span<const ToolBarSetting> ToolBarSettings() { return kToolBars; }
std::string ToolBarKey(const ToolBarSetting& bar) { return OptionsKey(std::string("Eszkoztar\\") + bar.SubKey); }
std::span<const GridSetting> GridSettings() { return kGrids; }
std::string GridKey(const GridSetting& grid) { return OptionsKey(std::string("Racsok\\") + grid.SubKey); }
std::string ColumnWidthName(const GridSetting& grid, std::size_t column) {
  return std::string(grid.SubKey) + "[" + std::to_string(column) + "]";
}
std::string EditingPanelKey() { return OptionsKey("Vezerlok"); }
std::span<const ForcedSetting> FirstRunForcedSettings() { return kForced; }
