/*
 * Copies the settings dialog's guide colours and widths, and the main viewer's background, camera,
 * size, shininess box and timer state, from the host into an ExportContext. Each function sets
 * only its own fields, so DateText, MakerLines and DialogFileName stay as the caller left them.
 */
#include "files/export/ExportContext.h"

#include "model/ControlNames.h"

void ReadGuideStyle(const Host& host, ExportContext& context) {
  context.GuideVertexColor = host.Color(OptionsControl(f_Beallitas::cb_SegedCsucsSzin));
  context.GuideEdgeColor = host.Color(OptionsControl(f_Beallitas::cb_SegedElSzin));
  context.GuideFaceColor = host.Color(OptionsControl(f_Beallitas::cb_SegedLapSzin));
  context.GuideEdgeWidth = host.Value(OptionsControl(f_Beallitas::se_SegedElVastagsag));
  context.GuideFaceWidth = host.Value(OptionsControl(f_Beallitas::se_SegedLapVastagsag));
}

void ReadViewState(const Host& host, ExportContext& context) {
  context.Background = host.BackgroundColor();
  context.CameraPosition = host.CameraPosition();
  context.Projection = host.GetCameraStyle();
  context.ViewerWidth = host.ViewerWidth();
  context.ViewerHeight = host.ViewerHeight();
  context.Shininess = host.Checked(f_Main::cb_Csillog);
  context.AnimTimerRunning = host.AnimTimerEnabled();
}
