#include "main/drawing/StatusBar.h"

bool StatusSorNormal(const Host& host) { return host.Color("sb_Info") == clBtnFace; }

void SetStatusPanel(Host& host, int panel, const std::string& text) {
  host.SetText(panel == 0 ? "sb_Info.0" : "sb_Info.1", text);
}
