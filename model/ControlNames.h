#pragma once
#include <array>
#include <string>
#include <string_view>

// The published names of the window controls that the core (the model, the
// file readers and writers, the settings core) addresses through the Host.
// Each name is written once, in its form's list below: it becomes a constant
// of the same name, so a misspelt name does not compile, and it joins its
// form's kAll, which the inventory test checks against the built window.

// The main window's controls.
#define VEXOR_MAIN_WINDOW_CONTROLS(X) \
  X(b_AlakzatAtnevez) X(b_AlakzatTorol) X(cb_AlakCsucsSzin) X(cb_AlakElSzin) X(cb_AlakLapSzin) \
  X(cb_CsakAktivLathato) X(cb_Csillog) X(cb_CsucsSzin) X(cb_ElSzin) X(cb_Feny1SzortFeny) X(cb_Feny2SzortFeny) \
  X(cb_HatterSzin) X(cb_KameraFeny1) X(cb_KameraFeny2) X(cb_Konstans) X(cb_KornyFeny) X(cb_LapSzin) \
  X(clb_AlakzatLista) X(clb_ElCsucsok) X(clb_LapCsucsok) X(fe_FoliaNev) X(fe_KonstansErtek) X(fe_UjCsucsX) \
  X(fe_UjCsucsY) X(fe_UjCsucsZ) X(l_Szerzo) X(le_Feny1PozX) X(le_Feny1PozY) X(le_Feny1PozZ) X(le_Feny2PozX) \
  X(le_Feny2PozY) X(le_Feny2PozZ) X(mi_AlakzatMegjelenitese) X(mi_AnimVezerles) X(mi_AnimacioStart) \
  X(mi_AnimacioStop) X(mi_AzonosSikMetszoSokszoglapok) X(mi_CsucsSorszam) X(mi_CsucsSzamMutat) \
  X(mi_CsucsokMegjelenitese) X(mi_ElSzamMutat) X(mi_ElekMegjelenitese) X(mi_FajlMuveletek) X(mi_Feny1) \
  X(mi_Feny2) X(mi_Koord) X(mi_LapSzamMutat) X(mi_LapokMegjelenitese) X(mi_MenuMindenLapRajzol) \
  X(mi_MenuNegLapRajzol) X(mi_MenuPozLapRajzol) X(mi_MindenLapRajzol) X(mi_Navigator) X(mi_NegLapRajzol) \
  X(mi_OnatmetszoLapok) X(mi_PozLapRajzol) X(mi_ProjectMegjelenitese) X(mi_SikTores) X(mi_SmoothShade) \
  X(mi_SzCsucsMutat) X(mi_SzElMutat) X(mi_SzLapMutat) X(mi_SzerkInfoPanel) X(mi_SzinesCsucsok) \
  X(mi_SzinesElek) X(mi_SzinesLapok) X(pc_AlakzatAdatai) X(re_Leiras) X(re_LeirasRO) X(re_ProjectIsmerteto) \
  X(sb_Info) X(se_AlakCsucsMeret) X(se_AlakElVastagsag) X(se_AlakFolia) X(se_CsucsFolia) X(se_ElFolia) X(se_Feny1Int) \
  X(se_Feny2Int) X(se_LapFolia) X(sg_Csucsok) X(sg_Elek) X(sg_Foliak) X(sg_Konstansok) X(sg_Lapok) \
  X(tb_AlakzatMegjelenese) X(tb_Animacio) X(tb_CsucsFel) X(tb_CsucsLe) X(tb_CsucsMutat) X(tb_ElFel) \
  X(tb_ElLe) X(tb_ElMutat) X(tb_FajlMuveletek) X(tb_Feny1) X(tb_Feny2) X(tb_FoliaFel) X(tb_FoliaLe) \
  X(tb_Koord) X(tb_LapFel) X(tb_LapLe) X(tb_LapMutat) X(tb_MultiVezerlo) X(tb_Navigator) X(tb_Play) \
  X(tb_ProjectMegjelenese) X(tb_SmoothShade) X(tb_Sorszamok) X(tb_Stop) X(tb_SzerkInfoPanel) X(tb_Szivarvany) \
  X(tv_Info)

// The Options dialog's controls, by their names on the dialog (its settings
// table builds and reads it by them); the Host reaches one as
// OptionsControl(name), since several of them also occur on the main window.
#define VEXOR_OPTIONS_CONTROLS(X) \
  X(cb_AlapVetites) X(cb_AutoFeny1) X(cb_AutoFeny2) X(cb_AzonosSik) X(cb_CsucsSimitas) X(cb_CsucsSzamBold) \
  X(cb_CsucsSzamItalic) X(cb_CsucsSzamSzin) X(cb_CsucsSzin) X(cb_ElSimitas) X(cb_ElSzamSzin) X(cb_ElSzin) \
  X(cb_FuggolegesTengely) X(cb_HatterSzin) X(cb_KamKovet1) X(cb_KamKovet2) X(cb_LapSzamSzin) X(cb_LapSzin) \
  X(cb_Onatmetszes) X(cb_Ragyogas) X(cb_SegedCsucsSzin) X(cb_SegedElSzin) X(cb_SegedLapSzin) X(cb_ShowHint) \
  X(cb_ShowKoordBetu) X(cb_Siktores) X(cb_TengelyStilus) X(cb_UjAlakzatUjProjectnel) X(cb_UseCsucsSzin) \
  X(cb_UseElSzin) X(cb_UseLapSzin) X(cb_XColor) X(cb_YColor) X(cb_ZColor) X(cb_mXColor) X(cb_mYColor) \
  X(cb_mZColor) X(de_AlakzatDir) X(de_EgyebDir) X(de_HtmlDir) X(de_JavaViewDir) X(de_KepDir) X(de_MapleDir) \
  X(de_MgsDir) X(de_ProjectDir) X(de_SzovegDir) X(de_VRMLDir) X(le_Feny1AlapX) X(le_Feny1AlapY) \
  X(le_Feny1AlapZ) X(le_Feny2AlapX) X(le_Feny2AlapY) X(le_Feny2AlapZ) X(le_KameraAlapX) X(le_KameraAlapY) \
  X(le_KameraAlapZ) X(se_CsucsMeret) X(se_CsucsSzamBetu) X(se_CsucsSzamMeret) X(se_ElVastagsag) \
  X(se_Feny1AlapInt) X(se_Feny2AlapInt) X(se_Fokusz) X(se_MaxMelyseg) X(se_RagyogasiFaktor) \
  X(se_SegedCsucsMeret) X(se_SegedElVastagsag) X(se_SegedLapVastagsag) X(se_TengelyVastagsag)

// The import dialog's controls that the import procedure and the readers
// reach while the dialog runs, by their Host names "f_Import.<name>".
#define VEXOR_IMPORT_CONTROLS(X) X(b_Feldolgoz) X(g_Szazalek) X(sb_Info)

#define VEXOR_CONTROL_NAME(name) inline constexpr const char* name = #name;
#define VEXOR_IMPORT_CONTROL_NAME(name) inline constexpr const char* name = "f_Import." #name;
#define VEXOR_LISTED_NAME(name) name,

namespace f_Main {
VEXOR_MAIN_WINDOW_CONTROLS(VEXOR_CONTROL_NAME)
inline constexpr std::array kAll{VEXOR_MAIN_WINDOW_CONTROLS(VEXOR_LISTED_NAME)};
}  // namespace f_Main

namespace f_Beallitas {
VEXOR_OPTIONS_CONTROLS(VEXOR_CONTROL_NAME)
inline constexpr std::array kAll{VEXOR_OPTIONS_CONTROLS(VEXOR_LISTED_NAME)};
}  // namespace f_Beallitas

namespace f_Import {
VEXOR_IMPORT_CONTROLS(VEXOR_IMPORT_CONTROL_NAME)
inline constexpr std::array kAll{VEXOR_IMPORT_CONTROLS(VEXOR_LISTED_NAME)};
}  // namespace f_Import

#undef VEXOR_LISTED_NAME
#undef VEXOR_IMPORT_CONTROL_NAME
#undef VEXOR_CONTROL_NAME
#undef VEXOR_IMPORT_CONTROLS
#undef VEXOR_OPTIONS_CONTROLS
#undef VEXOR_MAIN_WINDOW_CONTROLS

// The prefix of the Options dialog's controls in the Host's names.
inline constexpr std::string_view kOptionsDialog = "f_Beallitas.";
// The Host's name of an Options control ("f_Beallitas.cb_CsucsSzin").
inline std::string OptionsControl(std::string_view control) {
  return std::string(kOptionsDialog) + std::string(control);
}
