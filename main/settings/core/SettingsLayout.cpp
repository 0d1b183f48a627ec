/*
 * Constant tables map every stored setting to its sub-key, value name, kind, Options control and
 * first-run default. Further tables cover the folder values and the ProjectState fields they feed,
 * the tool bars, the table columns and the values a first run forces. Accessors return these
 * arrays as spans, and the key builders put sub-key paths under the presence key. The loader and
 * writer walk OptionSubKeys and, for each sub-key, take the kSettings entries whose SubKey
 * compares equal by content. An entry is therefore read and written only if its sub-key is listed,
 * and its place among its sub-key's entries is its order.
 */
#include "main/settings/core/SettingsLayout.h"

#include <array>

namespace {

using K = SettingKind;

// As a double this value is held exactly, as is every integer up to 2^53.
constexpr double kAutomatic = 0x20000000;  // the colour buttons' "Automatic"

// Entries stay grouped by sub-key. The loader and the writer visit a sub-key's entries in the
// order shown here. TipsAtStartup has no control, so both read and write TippekIndulaskor instead.
// On load, a "Use ... Color" check box enables its EnabledWhenClear colour button only while
// clear; UseLapSzamSzin's first-run value 0 therefore leaves cb_LapSzamSzin enabled. A Choice
// entry's ItemCount bounds the stored index to 0..ItemCount-1, with Default used outside it.
// FuggoTengely's three items are passed on as the Up component 0, 1 or 2.
constexpr Setting kSettings[] = {
    {"Inditas", "ShowHint", K::Check, f_Beallitas::cb_ShowHint, 1},
    {"Inditas", "ShowTippsAtStartup", K::TipsAtStartup, nullptr, 1},

    {"Szinek", "HatterSzin", K::Color, f_Beallitas::cb_HatterSzin, kAutomatic},
    {"Szinek", "CsucsSzin", K::Color, f_Beallitas::cb_CsucsSzin, 0x0080FFFF},
    {"Szinek", "ElSzin", K::Color, f_Beallitas::cb_ElSzin, 0x004080FF},
    {"Szinek", "LapSzin", K::Color, f_Beallitas::cb_LapSzin, 0x000000FF},
    {"Szinek", "SegedCsucsSzin", K::Color, f_Beallitas::cb_SegedCsucsSzin, 0x0000FF00},
    {"Szinek", "SegedElSzin", K::Color, f_Beallitas::cb_SegedElSzin, 0x00808000},
    {"Szinek", "SegedLapSzin", K::Color, f_Beallitas::cb_SegedLapSzin, 0x00408000},

    {"Meretek", "CsucsMeret", K::Float, f_Beallitas::se_CsucsMeret, 6.0},
    {"Meretek", "ElVastagsag", K::Float, f_Beallitas::se_ElVastagsag, 2.0},
    {"Meretek", "SegedCsucsMeret", K::Float, f_Beallitas::se_SegedCsucsMeret, 6.0},
    {"Meretek", "SegedElVastagsag", K::Float, f_Beallitas::se_SegedElVastagsag, 2.0},
    {"Meretek", "SegedLapVastagsag", K::Float, f_Beallitas::se_SegedLapVastagsag, 2.0},

    {"Abrazolas", "CsucsSimitas", K::Check, f_Beallitas::cb_CsucsSimitas, 1},
    {"Abrazolas", "ElSimitas", K::Check, f_Beallitas::cb_ElSimitas, 1},

    {"Sorszamok", "SzamMeret", K::Spin, f_Beallitas::se_CsucsSzamMeret, 16},
    {"Sorszamok", "SzamBetu", K::Font, f_Beallitas::se_CsucsSzamBetu, 0},
    {"Sorszamok", "SzamBold", K::Check, f_Beallitas::cb_CsucsSzamBold, 0},
    {"Sorszamok", "SzamItalic", K::Check, f_Beallitas::cb_CsucsSzamItalic, 0},
    {"Sorszamok", "CsucsSzamSzin", K::Color, f_Beallitas::cb_CsucsSzamSzin, 0x0080FFFF},
    {"Sorszamok", "ElSzamSzin", K::Color, f_Beallitas::cb_ElSzamSzin, 0x000080FF},
    {"Sorszamok", "LapSzamSzin", K::Color, f_Beallitas::cb_LapSzamSzin, 0x00FFFFFF},
    {"Sorszamok", "UseCsucsSzamSzin", K::Check, f_Beallitas::cb_UseCsucsSzin, 1, f_Beallitas::cb_CsucsSzamSzin},
    {"Sorszamok", "UseElSzamSzin", K::Check, f_Beallitas::cb_UseElSzin, 1, f_Beallitas::cb_ElSzamSzin},
    {"Sorszamok", "UseLapSzamSzin", K::Check, f_Beallitas::cb_UseLapSzin, 0, f_Beallitas::cb_LapSzamSzin},

    {"UjProject", "UjAlakzatUjProjectnel", K::Check, f_Beallitas::cb_UjAlakzatUjProjectnel, 1},
    {"UjProject", "AzonosSikVizsgalat", K::Check, f_Beallitas::cb_AzonosSik, 1},
    {"UjProject", "OnatmetszesVizsgalat", K::Check, f_Beallitas::cb_Onatmetszes, 1},
    {"UjProject", "SiktoresVizsgalat", K::Check, f_Beallitas::cb_Siktores, 1},

    {"Dir", "ProjectDir", K::Folder, f_Beallitas::de_ProjectDir, 0},
    {"Dir", "AlakzatDir", K::Folder, f_Beallitas::de_AlakzatDir, 0},
    {"Dir", "VrmlDir", K::Folder, f_Beallitas::de_VRMLDir, 0},
    {"Dir", "SzovegDir", K::Folder, f_Beallitas::de_SzovegDir, 0},
    {"Dir", "JavaViewDir", K::Folder, f_Beallitas::de_JavaViewDir, 0},
    {"Dir", "MapleDir", K::Folder, f_Beallitas::de_MapleDir, 0},
    {"Dir", "MgsDir", K::Folder, f_Beallitas::de_MgsDir, 0},
    {"Dir", "OtherDir", K::Folder, f_Beallitas::de_EgyebDir, 0},
    {"Dir", "WebDir", K::Folder, f_Beallitas::de_HtmlDir, 0},
    {"Dir", "KepDir", K::Folder, f_Beallitas::de_KepDir, 0},

    {"Kamera", "KameraX", K::Float, f_Beallitas::le_KameraAlapX, 5.0},
    {"Kamera", "KameraY", K::Float, f_Beallitas::le_KameraAlapY, 5.0},
    {"Kamera", "KameraZ", K::Float, f_Beallitas::le_KameraAlapZ, 5.0},
    {"Kamera", "FokuszTavolsag", K::Spin, f_Beallitas::se_Fokusz, 100},
    {"Kamera", "MaxMelyseg", K::Spin, f_Beallitas::se_MaxMelyseg, 10000},
    {"Kamera", "AlapVetites", K::Choice, f_Beallitas::cb_AlapVetites, 0, nullptr, 2},

    {"KoordinataTengelyek", "TengelyBetu", K::Check, f_Beallitas::cb_ShowKoordBetu, 1},
    {"KoordinataTengelyek", "FuggoTengely", K::Choice, f_Beallitas::cb_FuggolegesTengely, 1, nullptr, 3},
    {"KoordinataTengelyek", "TengelyVastagsag", K::Float, f_Beallitas::se_TengelyVastagsag, 1.0},
    {"KoordinataTengelyek", "TengelyStilus", K::Choice, f_Beallitas::cb_TengelyStilus, 1, nullptr, 2},
    {"KoordinataTengelyek", "XColor", K::Color, f_Beallitas::cb_XColor, 0x000000FF},
    {"KoordinataTengelyek", "mXColor", K::Color, f_Beallitas::cb_mXColor, 0x00000080},
    {"KoordinataTengelyek", "YColor", K::Color, f_Beallitas::cb_YColor, 0x00FF0000},
    {"KoordinataTengelyek", "mYColor", K::Color, f_Beallitas::cb_mYColor, 0x00800000},
    {"KoordinataTengelyek", "ZColor", K::Color, f_Beallitas::cb_ZColor, 0x0000FF00},
    {"KoordinataTengelyek", "mZColor", K::Color, f_Beallitas::cb_mZColor, 0x00008000},

    {"Fenyek", "AutoFeny1", K::Check, f_Beallitas::cb_AutoFeny1, 1},
    {"Fenyek", "Feny1AlapX", K::Float, f_Beallitas::le_Feny1AlapX, 5.0},
    {"Fenyek", "Feny1AlapY", K::Float, f_Beallitas::le_Feny1AlapY, 5.0},
    {"Fenyek", "Feny1AlapZ", K::Float, f_Beallitas::le_Feny1AlapZ, 5.0},
    {"Fenyek", "Feny1AlapInt", K::Float, f_Beallitas::se_Feny1AlapInt, 0.5},
    {"Fenyek", "Feny1KamKovet", K::Check, f_Beallitas::cb_KamKovet1, 1},
    {"Fenyek", "AutoFeny2", K::Check, f_Beallitas::cb_AutoFeny2, 0},
    {"Fenyek", "Feny2AlapX", K::Float, f_Beallitas::le_Feny2AlapX, 5.0},
    {"Fenyek", "Feny2AlapY", K::Float, f_Beallitas::le_Feny2AlapY, 5.0},
    {"Fenyek", "Feny2AlapZ", K::Float, f_Beallitas::le_Feny2AlapZ, 5.0},
    {"Fenyek", "Feny2AlapInt", K::Float, f_Beallitas::se_Feny2AlapInt, 0.5},
    {"Fenyek", "Feny2KamKovet", K::Check, f_Beallitas::cb_KamKovet2, 0},
    {"Fenyek", "Ragyogas", K::Check, f_Beallitas::cb_Ragyogas, 1},
    {"Fenyek", "RagyogasiFaktor", K::Spin, f_Beallitas::se_RagyogasiFaktor, 100},
};

// The loader reads the sub-keys in this order and stops at the first failed read. The sub-keys
// before the failing one have then already reached the dialog, and the later ones have not.
constexpr const char* kSubKeys[] = {"Inditas", "Szinek", "Meretek", "Abrazolas", "Sorszamok",
                                    "UjProject", "Dir", "Kamera", "KoordinataTengelyek", "Fenyek"};

// The member pointers name the ProjectState strings each folder feeds. First is always set and
// Second only where it is not nullptr. The loader copies every control's text into them at
// start-up. The writer copies a text only when it differs from the stored value.
const FolderSetting kFolders[] = {
    {"ProjectDir", f_Beallitas::de_ProjectDir, &ProjectState::ProjectMegnyitasDir, &ProjectState::ProjectMentesDir},
    {"AlakzatDir", f_Beallitas::de_AlakzatDir, &ProjectState::AlakzatMegnyitasDir, &ProjectState::AlakzatMentesDir},
    {"VrmlDir", f_Beallitas::de_VRMLDir, &ProjectState::VrmlImportDir, &ProjectState::VrmlExportDir},
    {"SzovegDir", f_Beallitas::de_SzovegDir, &ProjectState::SzovegImportDir, &ProjectState::SzovegExportDir},
    {"JavaViewDir", f_Beallitas::de_JavaViewDir, &ProjectState::JavaViewExportDir, nullptr},
    {"MapleDir", f_Beallitas::de_MapleDir, &ProjectState::MapleExportDir, nullptr},
    {"MgsDir", f_Beallitas::de_MgsDir, &ProjectState::MgsExportDir, nullptr},
    {"OtherDir", f_Beallitas::de_EgyebDir, &ProjectState::EgyebExportDir, nullptr},
    {"WebDir", f_Beallitas::de_HtmlDir, &ProjectState::WebExportDir, nullptr},
    {"KepDir", f_Beallitas::de_KepDir, &ProjectState::KepExportDir, nullptr},
};

// This order differs from kFolders: KepDir comes before OtherDir and WebDir. Each name must also
// appear as a Value in kFolders, because the writer looks it up there and uses the entry it finds.
constexpr const char* kFolderWriteOrder[] = {"ProjectDir", "AlakzatDir", "VrmlDir", "SzovegDir", "JavaViewDir",
                                             "MapleDir",   "MgsDir",     "KepDir",  "OtherDir",   "WebDir"};

// SubKey prefixes the value names, so "Navigator" holds NavigatorLathato, NavigatorLeft and
// NavigatorTop. MenuItem's check follows the tool bar's visibility after loading. DefaultLeft
// replaces a stored Left outside 0..width-1 of the virtual screen. For example, a stored Left of
// 5000 on a screen 1920 wide puts Navigator at 616.
constexpr ToolBarSetting kToolBars[] = {
    {"AlakzatMegjelenitese", f_Main::tb_AlakzatMegjelenese, f_Main::mi_AlakzatMegjelenitese, 95},
    {"FajlMuveletek", f_Main::tb_FajlMuveletek, f_Main::mi_FajlMuveletek, 11},
    {"Navigator", f_Main::tb_Navigator, f_Main::mi_Navigator, 616},
    {"SzerkPanel", f_Main::tb_SzerkInfoPanel, f_Main::mi_SzerkInfoPanel, 724},
    {"ProjectMegjelenitese", f_Main::tb_ProjectMegjelenese, f_Main::mi_ProjectMegjelenitese, 444},
    {"Animacio", f_Main::tb_Animacio, f_Main::mi_AnimVezerles, 329},
};

// These are default widths in pixels, one per column. An array's length fixes how many columns are
// read and written: the six entries here give Csucsok[0] to Csucsok[5].
constexpr int kVertexWidths[] = {44, 57, 57, 57, 19, 32};
constexpr int kEdgeWidths[] = {48, 47, 47, 19, 35};
constexpr int kFaceWidths[] = {49, 80, 14, 19, 35};
constexpr int kLayerWidths[] = {35, 45, 184};
constexpr int kConstantWidths[] = {50, 106, 106};

// The loader bounds each stored width with BoundedColumnWidth and falls back to the matching
// default from these arrays.
constexpr GridSetting kGrids[] = {
    {"Csucsok", f_Main::sg_Csucsok, kVertexWidths},
    {"Elek", f_Main::sg_Elek, kEdgeWidths},
    {"Lapok", f_Main::sg_Lapok, kFaceWidths},
    {"Foliak", f_Main::sg_Foliak, kLayerWidths},
    {"Konstansok", f_Main::sg_Konstansok, kConstantWidths},
};

// Each Float entry of kSettings appears here with SetValue (Choice false), and each Choice entry
// with SetItemIndex (Choice true), all with the same default values. A changed default must
// therefore change in both tables. Spin, Check, Color, Font and Folder controls are not forced, so
// a first run stores whatever the dialog holds for them.
constexpr ForcedSetting kForced[] = {
    {f_Beallitas::se_CsucsMeret, false, 6.0},        {f_Beallitas::se_ElVastagsag, false, 2.0},
    {f_Beallitas::se_SegedCsucsMeret, false, 6.0},   {f_Beallitas::se_SegedElVastagsag, false, 2.0},
    {f_Beallitas::se_SegedLapVastagsag, false, 2.0}, {f_Beallitas::le_KameraAlapX, false, 5.0},
    {f_Beallitas::le_KameraAlapY, false, 5.0},       {f_Beallitas::le_KameraAlapZ, false, 5.0},
    {f_Beallitas::se_TengelyVastagsag, false, 1.0},  {f_Beallitas::le_Feny1AlapX, false, 5.0},
    {f_Beallitas::le_Feny1AlapY, false, 5.0},        {f_Beallitas::le_Feny1AlapZ, false, 5.0},
    {f_Beallitas::le_Feny2AlapX, false, 5.0},        {f_Beallitas::le_Feny2AlapY, false, 5.0},
    {f_Beallitas::le_Feny2AlapZ, false, 5.0},        {f_Beallitas::se_Feny1AlapInt, false, 0.5},
    {f_Beallitas::se_Feny2AlapInt, false, 0.5},      {f_Beallitas::cb_FuggolegesTengely, true, 1},
    {f_Beallitas::cb_TengelyStilus, true, 1},        {f_Beallitas::cb_AlapVetites, true, 0},
};

}  // namespace

// For example, "Kamera" gives the presence key followed by "\Options\Kamera".
std::string OptionsKey(std::string_view subKey) {
  return std::string(kPresenceKey) + "\\Options\\" + std::string(subKey);
}

// Each accessor returns a span over a namespace-scope array that lives as long as the program, so
// callers may keep it.
std::span<const Setting> OptionSettings() { return kSettings; }
std::span<const char* const> OptionSubKeys() { return kSubKeys; }
std::span<const FolderSetting> FolderSettings() { return kFolders; }
std::span<const char* const> FolderWriteOrder() { return kFolderWriteOrder; }
std::span<const ToolBarSetting> ToolBarSettings() { return kToolBars; }
// For example, Navigator gives OptionsKey("Eszkoztar\\Navigator").
std::string ToolBarKey(const ToolBarSetting& bar) { return OptionsKey(std::string("Eszkoztar\\") + bar.SubKey); }
std::span<const GridSetting> GridSettings() { return kGrids; }
std::string GridKey(const GridSetting& grid) { return OptionsKey(std::string("Racsok\\") + grid.SubKey); }
// The name is relative to GridKey's sub-key: grid Csucsok with column 2 gives "Csucsok[2]".
std::string ColumnWidthName(const GridSetting& grid, std::size_t column) {
  return std::string(grid.SubKey) + "[" + std::to_string(column) + "]";
}
std::string EditingPanelKey() { return OptionsKey("Vezerlok"); }
std::span<const ForcedSetting> FirstRunForcedSettings() { return kForced; }
