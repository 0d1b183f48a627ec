/*
 * Tests the bar's colour and writes a panel: panel 0 by its own name, any other panel as the
 * host's status text.
 */
#include "main/drawing/StatusBar.h"

bool StatusBarNormal(const Host& host) { return host.Color("sb_Info") == clBtnFace; }

void SetStatusPanel(Host& host, int panel, const std::string& text) {
  if (panel == 0)
    host.SetText("sb_Info.0", text);
  else
    host.SetStatusText(text);
}
