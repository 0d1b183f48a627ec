#include "files/export/ExportContext.h"

void ReadGuideStyle(const Host& host, ExportContext& context) {
  context.GuideVertexColor = host.Color("f_Beallitas.cb_SegedCsucsSzin");
  context.GuideEdgeColor = host.Color("f_Beallitas.cb_SegedElSzin");
  context.GuideFaceColor = host.Color("f_Beallitas.cb_SegedLapSzin");
  context.GuideEdgeWidth = host.Value("f_Beallitas.se_SegedElVastagsag");
  context.GuideFaceWidth = host.Value("f_Beallitas.se_SegedLapVastagsag");
}

void ReadViewState(const Host& host, ExportContext& context) {
  context.Background = host.BackgroundColor();
  context.CameraPosition = host.CameraPosition();
  context.Projection = host.GetCameraStyle();
  context.ViewerWidth = host.ViewerWidth();
  context.ViewerHeight = host.ViewerHeight();
  context.Shininess = host.Checked("cb_Csillog");
  context.AnimTimerRunning = host.AnimTimerEnabled();
}
