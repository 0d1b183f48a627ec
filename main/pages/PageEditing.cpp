/*
 * Small helpers the project pages call when an edit starts: the two status-bar texts, stopping the
 * animation, and disabling the other data tables, the solid list and the solid default editors.
 */
#include "main/pages/PageEditing.h"

#include "model/tables/TableFilling.h"

void SetEditTitle(Host& host, const std::string& title) { host.SetText("sb_Info.0", title); }

void SetKeyHint(Host& host, const std::string& hint) { host.SetStatusText(hint); }

void StopAnimation(ProjectState& state, Host& host) {
  host.AnimacioStop();
  AnimacioGombokFrissitese(state, host);
}

void DisableOtherEditors(Host& host, LayerTable layers) {
  for (const char* control : {"sg_Csucsok", "sg_Elek", "sg_Lapok", "sg_Konstansok", "clb_AlakzatLista",
                              "b_AlakzatAtnevez", "b_AlakzatTorol", "cb_AlakCsucsSzin", "cb_AlakElSzin",
                              "cb_AlakLapSzin", "se_AlakCsucsMeret", "se_AlakElVastagsag", "se_AlakFolia"})
    host.SetEnabled(control, false);
  // KeepEnabled leaves sg_Foliak usable; Disable greys it out too.
  if (layers == LayerTable::Disable) host.SetEnabled("sg_Foliak", false);
}

// Any colour other than clBtnFace counts as tinted.
bool StatusBarUntinted(const Host& host) { return host.Color("sb_Info") == clBtnFace; }
