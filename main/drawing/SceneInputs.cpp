/*
 * Copies, once per frame, the state of dialog and window controls, the open dual dialog and the
 * cameras into a SceneInputs, which the drawing then reads instead of the controls. Every read
 * goes through the host by control name. A numeric field is written only when its text converts,
 * so otherwise it keeps its previous value across frames. The dual dialog's fields are touched
 * only while a DualState is given, and the cameras are read last.
 */
#include "main/drawing/SceneInputs.h"

#include <string_view>

#include "constructions/core/dual/DualSolid.h"
#include "platform/core/NumberText.h"
#include "scene/GLCamera.h"

namespace {

// A frame must never fail on a half-typed number: the field keeps its
// last good value.
void ReadFloat(const Host& host, std::string_view control, float& field) {
  try {
    field = static_cast<float>(host.Value(control));
  } catch (const ConvertError&) {
  }
}

// Same rule as ReadFloat for integer controls: a ConvertError leaves the field untouched, so the
// font size keeps its last good value.
void ReadInt(const Host& host, std::string_view control, int& field) {
  try {
    field = host.IntValue(control);
  } catch (const ConvertError&) {
  }
}

// Copies the camera's position into the three plain floats that SceneInputs keeps.
std::array<float, 3> PositionOf(const TGLCamera& camera) {
  const TGLCoordinates& p = camera.Position();
  return {p.X(), p.Y(), p.Z()};
}

}  // namespace

void ReadSceneInputs(const Host& host, const TGLCamera& viewerCamera, const TGLCamera* fullScreenCamera,
                     const DualState* dual, SceneInputs& in) {
  // The order must match AxisColors' slots (+X, -X, +Y, -Y, +Z, -Z), because entry i of this list
  // fills slot i of the array.
  constexpr std::string_view kAxisColors[] = {"f_Beallitas.cb_XColor", "f_Beallitas.cb_mXColor",
                                                 "f_Beallitas.cb_YColor", "f_Beallitas.cb_mYColor",
                                                 "f_Beallitas.cb_ZColor", "f_Beallitas.cb_mZColor"};
  for (std::size_t i = 0; i < in.AxisColors.size(); ++i) in.AxisColors[i] = host.Color(kAxisColors[i]);
  // Only item index 1 means dashed axes; any other index gives false.
  in.DashedAxes = host.ItemIndex("f_Beallitas.cb_TengelyStilus") == 1;
  ReadFloat(host, "f_Beallitas.se_TengelyVastagsag", in.AxisWidth);
  in.ShowAxisLetters = host.Checked("f_Beallitas.cb_ShowKoordBetu");
  in.SmoothPoints = host.Checked("f_Beallitas.cb_CsucsSimitas");
  in.SmoothLines = host.Checked("f_Beallitas.cb_ElSimitas");
  in.Font.Face = host.Text("f_Beallitas.se_CsucsSzamBetu");
  ReadInt(host, "f_Beallitas.se_CsucsSzamMeret", in.Font.Size);
  in.Font.Bold = host.Checked("f_Beallitas.cb_CsucsSzamBold");
  in.Font.Italic = host.Checked("f_Beallitas.cb_CsucsSzamItalic");
  in.VertexLabelColor = host.Color("f_Beallitas.cb_CsucsSzamSzin");
  in.EdgeLabelColor = host.Color("f_Beallitas.cb_ElSzamSzin");
  in.FaceLabelColor = host.Color("f_Beallitas.cb_LapSzamSzin");
  in.UseVertexColor = host.Checked("f_Beallitas.cb_UseCsucsSzin");
  in.UseEdgeColor = host.Checked("f_Beallitas.cb_UseElSzin");
  in.UseFaceColor = host.Checked("f_Beallitas.cb_UseLapSzin");

  in.Light1FollowsCamera = host.Checked("cb_KameraFeny1");
  in.Light2FollowsCamera = host.Checked("cb_KameraFeny2");
  in.SpecularHighlights = host.Checked("cb_Csillog");
  in.ShowOnlyCurrentSolid = host.Checked("cb_CsakAktivLathato");
  in.EditedConstantLetter = host.Text("cb_Konstans");
  // Parsed without exceptions. When the text is not a number, the valid flag turns false but
  // EditedConstantValue keeps its previous number.
  const std::optional<double> value = TryParseNumber(host.Text("fe_KonstansErtek"));
  in.EditedConstantValueValid = value.has_value();
  if (value) in.EditedConstantValue = static_cast<float>(*value);
  in.SolidVertexColor = host.Color("cb_AlakCsucsSzin");
  ReadFloat(host, "se_AlakElVastagsag", in.SolidEdgeWidth);
  ReadFloat(host, "se_Feny1Int", in.Light1Intensity);
  ReadFloat(host, "se_Feny2Int", in.Light2Intensity);

  // While the dual dialog is closed, these fields are not touched and keep whatever they last
  // held.
  if (dual) {
    in.DualisForras = dual->DualisForras;
    in.DualisEredetiSzam = dual->DualisEredetiSzam;
    ReadFloat(host, "f_Dualis.se_GombSugar", in.SphereRadius);
    ReadFloat(host, "f_Dualis.se_GombX", in.SphereCenter[0]);
    ReadFloat(host, "f_Dualis.se_GombY", in.SphereCenter[1]);
    ReadFloat(host, "f_Dualis.se_GombZ", in.SphereCenter[2]);
    in.SphereColor = host.Color("f_Dualis.cb_GombSzin");
    // Read through TryParseNumber rather than ReadFloat, with the same outcome: unparseable text
    // keeps the last width.
    if (const std::optional<double> grid = TryParseNumber(host.Text("f_Dualis.se_RacsVastagsag")))
      in.SphereLineWidth = static_cast<float>(*grid);
  }

  // Labels follow the camera the frame is drawn for, so the full-screen camera is used when one is
  // given; DepthOfView and ViewerCamera always come from the window's camera.
  in.LabelCamera = PositionOf(fullScreenCamera ? *fullScreenCamera : viewerCamera);
  in.DepthOfView = viewerCamera.DepthOfView();
  in.ViewerCamera = PositionOf(viewerCamera);
}
