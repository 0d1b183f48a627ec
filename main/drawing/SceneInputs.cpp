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

void ReadInt(const Host& host, std::string_view control, int& field) {
  try {
    field = host.IntValue(control);
  } catch (const ConvertError&) {
  }
}

std::array<float, 3> PositionOf(const TGLCamera& camera) {
  const TGLCoordinates& p = camera.Position();
  return {p.X(), p.Y(), p.Z()};
}

}  // namespace

void ReadSceneInputs(const Host& host, const TGLCamera& viewerCamera, const TGLCamera* fullScreenCamera,
                     const DualState* dual, SceneInputs& in) {
  constexpr std::string_view kAxisColors[] = {"f_Beallitas.cb_XColor", "f_Beallitas.cb_mXColor",
                                                 "f_Beallitas.cb_YColor", "f_Beallitas.cb_mYColor",
                                                 "f_Beallitas.cb_ZColor", "f_Beallitas.cb_mZColor"};
  for (std::size_t i = 0; i < in.TengelySzinek.size(); ++i) in.TengelySzinek[i] = host.Color(kAxisColors[i]);
  in.SzaggatottTengely = host.ItemIndex("f_Beallitas.cb_TengelyStilus") == 1;
  ReadFloat(host, "f_Beallitas.se_TengelyVastagsag", in.TengelyVastagsag);
  in.ShowKoordBetu = host.Checked("f_Beallitas.cb_ShowKoordBetu");
  in.CsucsSimitas = host.Checked("f_Beallitas.cb_CsucsSimitas");
  in.ElSimitas = host.Checked("f_Beallitas.cb_ElSimitas");
  in.Betu.Face = host.Text("f_Beallitas.se_CsucsSzamBetu");
  ReadInt(host, "f_Beallitas.se_CsucsSzamMeret", in.Betu.Size);
  in.Betu.Bold = host.Checked("f_Beallitas.cb_CsucsSzamBold");
  in.Betu.Italic = host.Checked("f_Beallitas.cb_CsucsSzamItalic");
  in.CsucsSzamSzin = host.Color("f_Beallitas.cb_CsucsSzamSzin");
  in.ElSzamSzin = host.Color("f_Beallitas.cb_ElSzamSzin");
  in.LapSzamSzin = host.Color("f_Beallitas.cb_LapSzamSzin");
  in.UseCsucsSzin = host.Checked("f_Beallitas.cb_UseCsucsSzin");
  in.UseElSzin = host.Checked("f_Beallitas.cb_UseElSzin");
  in.UseLapSzin = host.Checked("f_Beallitas.cb_UseLapSzin");

  in.KameraFeny1 = host.Checked("cb_KameraFeny1");
  in.KameraFeny2 = host.Checked("cb_KameraFeny2");
  in.Csillog = host.Checked("cb_Csillog");
  in.CsakAktivLathato = host.Checked("cb_CsakAktivLathato");
  in.KonstansBetu = host.Text("cb_Konstans");
  const std::optional<double> value = TryParseNumber(host.Text("fe_KonstansErtek"));
  in.KonstansErtekJo = value.has_value();
  if (value) in.KonstansErtek = static_cast<float>(*value);
  in.AlakCsucsSzin = host.Color("cb_AlakCsucsSzin");
  ReadFloat(host, "se_AlakElVastagsag", in.AlakElVastagsag);
  ReadFloat(host, "se_Feny1Int", in.Feny1Int);
  ReadFloat(host, "se_Feny2Int", in.Feny2Int);

  if (dual) {
    in.DualisForras = dual->DualisForras;
    in.DualisEredetiSzam = dual->DualisEredetiSzam;
    ReadFloat(host, "f_Dualis.se_GombSugar", in.GombSugar);
    ReadFloat(host, "f_Dualis.se_GombX", in.GombKozep[0]);
    ReadFloat(host, "f_Dualis.se_GombY", in.GombKozep[1]);
    ReadFloat(host, "f_Dualis.se_GombZ", in.GombKozep[2]);
    in.GombSzin = host.Color("f_Dualis.cb_GombSzin");
    if (const std::optional<double> grid = TryParseNumber(host.Text("f_Dualis.se_RacsVastagsag")))
      in.RacsVastagsag = static_cast<float>(*grid);
  }

  in.CimkeKamera = PositionOf(fullScreenCamera ? *fullScreenCamera : viewerCamera);
  in.LatoTavolsag = viewerCamera.DepthOfView();
  in.ViewerKamera = PositionOf(viewerCamera);
}
