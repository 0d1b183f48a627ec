/*
 * Runs the dialog that previews and fixes the dual of a chosen solid with respect to a sphere of
 * given centre and radius. The constructor lays out the sphere group, the dual-solid group and the
 * foot; then FormCreate records the project's solid count and fills the source list, and only
 * after that are handlers bound. A preview lives as solids appended past the recorded count.
 * DiscardPreview truncates back to that count, Fix raises the count by one so the preview
 * survives, and FormClose discards whatever is left.
 */
#include "constructions/dual/DualSolidDialog.h"

#include <QApplication>
#include <QPointer>
#include <QStyle>

#include <algorithm>

#include "controls/groupbox/FormGroupBox.h"
#include "model/ControlNames.h"
#include "model/ProjectLifecycle.h"
#include "model/tables/TableFilling.h"
#include "platform/CommandWrapper.h"

namespace {

constexpr TColor kSphereColor = 16119285;
constexpr int kHelpContext = 77;
constexpr double kMaxCoordinateEdit = 1000000000;

// Left column: captions at x 12, controls at 126; right column: captions at
// 262, controls at 366.
constexpr int kLeft = 12, kLeftEdit = 126, kRight = 262, kRightEdit = 366;

}  // namespace

Tf_Dualis::Tf_Dualis(ProjectState& state, Host& host, QMenu* stepMenu, QWidget* parent)
    : ConstructionDialog(parent, "f_Dualis", "Insert Dual of Solid", QSize(460, 398), kHelpContext, true),
      state_(state),
      host_(host) {
  BuildSphereGroup(stepMenu);
  BuildDualGroup(stepMenu);
  std::tie(b_Rogzites, b_Bezaras, sb_Dualis) = AddFoot({.Top = 346,
                                                        .Command = {"b_Rogzites", "Fix", "Fix Dual Solid"},
                                                        .CommandIsDefault = false,
                                                        .StatusBar = "sb_Dualis"});
  // Fix stays off until a preview exists; b_ElonezetClick turns it on.
  b_Rogzites->setEnabled(false);

  SetStatusText(se_GombSugar, "Specify Sphere Radius!");
  SetStatusText(se_GombX, "Specify X Coordinate of the Center of the Sphere!");
  SetStatusText(se_GombY, "Specify Y Coordinate of the Center of the Sphere!");
  SetStatusText(se_GombZ, "Specify Z Coordinate of the Center of the Sphere!");
  SetStatusText(se_RacsVastagsag, "Specify Wire Frame Width of the Sphere!");
  SetStatusText(cb_Alakzatok, "Select Source Solid!");
  SetStatusText(se_CsucsMeret, "Specify Point Size of the Dual Solid!");
  SetStatusText(se_ElVastagsag, "Specify Edge Width of the Dual Solid!");
  SetStatusText(b_Elonezet, "Preview");

  // FormCreate sets the source combo's index before BindHandlers runs, so that first selection
  // does not reach cb_AlakzatokChange.
  FormCreate();
  BindHandlers();
}

void Tf_Dualis::BuildSphereGroup(QMenu* stepMenu) {
  gb_Gomb = MakeFormGroupBox(this, "gb_Gomb", QRect(8, 8, 444, 206), " Data of Polarity Base Sphere ");
  QWidget* g = gb_Gomb;
  PlaceCaption(g, QRect(kLeft, 26, 104, 16), "Source Solid:");
  // A width of 432 minus the column's x makes the control end at x 432, for example 432 - 126 =
  // 306.
  cb_Alakzatok = PlaceDropDownList(g, "cb_Alakzatok", QRect(kLeftEdit, 22, 432 - kLeftEdit, 22));

  PlaceCaption(g, QRect(kLeft, 56, 104, 16), "Sphere Radius:");
  se_GombSugar = PlaceNumber<TflFlatFloatSpinEdit>(g, "se_GombSugar", QRect(kLeftEdit, 52, 120, 22),
                                                   {0.001, kMaxCoordinateEdit, 0.1, 6, 2.0}, stepMenu);
  l_Hiba = new QLabel(g);
  l_Hiba->setObjectName("l_Hiba");
  l_Hiba->setGeometry(kRight, 141, 24, 24);
  l_Hiba->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(24, 24));
  l_Hiba->setCursor(Qt::WhatsThisCursor);
  l_Hiba->hide();

  PlaceCaption(g, QRect(kLeft, 86, 90, 16), "Sphere Centre:");
  const char* axes[] = {"X = ", "Y = ", "Z = "};
  const char* names[] = {"se_GombX", "se_GombY", "se_GombZ"};
  TflFlatFloatSpinEdit** edits[] = {&se_GombX, &se_GombY, &se_GombZ};
  for (int i = 0; i < 3; ++i) {
    // Rows sit 30 pixels apart, at y 82, 112 and 142, with each axis caption in the 24 pixels just
    // left of its edit.
    const int y = 82 + 30 * i;
    PlaceCaption(g, QRect(kLeftEdit - 24, y + 4, 24, 16), axes[i]);
    *edits[i] = PlaceNumber<TflFlatFloatSpinEdit>(g, names[i], QRect(kLeftEdit, y, 120, 22),
                                                  {-kMaxCoordinateEdit, kMaxCoordinateEdit, 0.1, 6, 0}, stepMenu);
  }

  PlaceCaption(g, QRect(kRight, 56, 104, 16), "Wire Frame Width:");
  se_RacsVastagsag = PlaceNumber<TflFlatFloatSpinEdit>(g, "se_RacsVastagsag", QRect(kRightEdit, 52, 432 - kRightEdit, 22),
                                                       {0.01, 20, 0.1, 2, 1.0}, stepMenu);
  PlaceCaption(g, QRect(kRight, 86, 104, 16), "Sphere Color:");
  cb_GombSzin =
      PlaceColorButton(g, "cb_GombSzin", QRect(kRightEdit, 82, 432 - kRightEdit, 22), kSphereColor, DragBar::Hidden);
  cb_ParameterKovetes =
      PlaceCheckBox(g, "cb_ParameterKovetes", QRect(kLeft, 176, 240, 17), "Continuous Parameter Tracking", false);
  // Tracking is offered only after a first preview.
  cb_ParameterKovetes->setEnabled(false);
  b_Elonezet = PlaceButton(g, "b_Elonezet", QRect(357, 172, 75, 25), "Preview", "Calculate Dual Solid");
  // Enter previews (while tracking is off); fixing stays a click of its own.
  b_Elonezet->SetDefault(true);
}

void Tf_Dualis::BuildDualGroup(QMenu* stepMenu) {
  gb_Dualis = MakeFormGroupBox(this, "gb_Dualis", QRect(8, 222, 444, 116), " Dual Solid Data  ");
  QWidget* g = gb_Dualis;
  const char* colorCaptions[] = {"Vertex Color:", "Edge Color:", "Face Color:"};
  const char* colorNames[] = {"cb_CsucsSzin", "cb_ElSzin", "cb_LapSzin"};
  // The dual's colour buttons start from the project's current default colours.
  const TColor colors[] = {state_.CsucsSzin, state_.ElSzin, state_.LapSzin};
  TVcOfficeColorButton** buttons[] = {&cb_CsucsSzin, &cb_ElSzin, &cb_LapSzin};
  const char* visibleNames[] = {"cb_ShowDualCsucs", "cb_ShowDualEl", "cb_ShowDualLap"};
  TVcXPCheckbox** shown[] = {&cb_ShowDualCsucs, &cb_ShowDualEl, &cb_ShowDualLap};
  for (int i = 0; i < 3; ++i) {
    // Rows sit at y 22, 52 and 82, matching the size edits placed beside the first two.
    const int y = 22 + 30 * i;
    PlaceCaption(g, QRect(kLeft, y + 4, 90, 16), colorCaptions[i]);
    *buttons[i] = PlaceColorButton(g, colorNames[i], QRect(104, y, 60, 22), colors[i], DragBar::Hidden);
    *shown[i] = PlaceCheckBox(g, visibleNames[i], QRect(kRightEdit, y + 3, 72, 17), "Visible", true);
  }
  PlaceCaption(g, QRect(180, 26, 80, 16), "Point Size:");
  se_CsucsMeret = PlaceNumber<TflFlatFloatSpinEdit>(g, "se_CsucsMeret", QRect(264, 22, 72, 22),
                                                    {0, 20, 0.1, 2, state_.CsucsMeret}, stepMenu);
  PlaceCaption(g, QRect(180, 56, 80, 16), "Edge Width:");
  se_ElVastagsag = PlaceNumber<TflFlatFloatSpinEdit>(g, "se_ElVastagsag", QRect(264, 52, 72, 22),
                                                     {0, 20, 0.1, 2, state_.ElVastagsag}, stepMenu);
}

void Tf_Dualis::FormCreate() {
  // Set here and cleared in FormClose, so the flag is true exactly while the dialog is open.
  state_.DualisNyitva = true;
  // The solid count at opening marks where a preview begins.
  dual_.DualisEredetiSzam = state_.AlakzatSzam;
  dual_.DualisMunka = tAlakzat{};
  for (int i = 0; i < state_.AlakzatSzam; ++i)
    cb_Alakzatok->addItem(
        QString::fromStdString(std::to_string(i + 1) + ". " + state_.Alakzatok[static_cast<std::size_t>(i)].Nev));
  // The launcher opens the dialog only on a project with solids; without a
  // current one the first is the source.
  dual_.DualisForras = std::clamp(state_.AktAlakzat, 0, std::max(state_.AlakzatSzam - 1, 0));
  cb_Alakzatok->setCurrentIndex(dual_.DualisForras);
}

void Tf_Dualis::BindHandlers() {
  for (TflFlatFloatSpinEdit* e : SphereEdits()) {
    e->OnChange = Handler([this] { SphereEditChange(); });
    // keyHeld_ is true from key press to key release in a sphere edit; ComputeWhileTracking reads
    // it to decide whether to disable the edits during a run.
    e->OnKeyDown = [this](QObject*, int&, TShiftState) { keyHeld_ = true; };
    e->OnKeyUp = [this](QObject*, int&, TShiftState) { keyHeld_ = false; };
  }
  se_RacsVastagsag->OnChange = Handler([this] {
    // A wire width that is not a number in range triggers no repaint.
    if (HoldsNumberInRange(*se_RacsVastagsag)) host_.Repaint();
  });
  cb_GombSzin->OnColorChange = Handler([this] { host_.Repaint(); });
  cb_ParameterKovetes->OnClick = Handler([this] { cb_ParameterKovetesClick(); });
  cb_Alakzatok->OnChange = Handler([this] { cb_AlakzatokChange(); });
  b_Elonezet->OnClick = Handler([this] { b_ElonezetClick(); });

  cb_CsucsSzin->OnColorChange = Handler([this] { cb_CsucsSzinColorChange(); });
  cb_ElSzin->OnColorChange = Handler([this] { cb_ElSzinColorChange(); });
  cb_LapSzin->OnColorChange = Handler([this] { cb_LapSzinColorChange(); });
  // A click on a colour button's face takes the colour the Options dialog has for it.
  ClickTakesOptionsColor(*cb_CsucsSzin, host_, f_Beallitas::cb_CsucsSzin);
  ClickTakesOptionsColor(*cb_ElSzin, host_, f_Beallitas::cb_ElSzin);
  ClickTakesOptionsColor(*cb_LapSzin, host_, f_Beallitas::cb_LapSzin);
  se_CsucsMeret->OnChange = Handler([this] { se_CsucsMeretChange(); });
  se_ElVastagsag->OnChange = Handler([this] { se_ElVastagsagChange(); });
  for (TVcXPCheckbox* box : {cb_ShowDualCsucs, cb_ShowDualEl, cb_ShowDualLap})
    box->OnClick = Handler([this] { cb_ShowDualClick(); });

  b_Rogzites->OnClick = Handler([this] { b_RogzitesClick(); });
}

bool Tf_Dualis::SphereReadable() const {
  const auto edits = SphereEdits();
  return std::all_of(edits.begin(), edits.end(), [](const TflFlatFloatSpinEdit* e) { return HoldsNumberInRange(*e); });
}

DualParameters Tf_Dualis::Parameters() const {
  DualParameters p;
  p.Center = {static_cast<float>(se_GombX->Value()), static_cast<float>(se_GombY->Value()),
              static_cast<float>(se_GombZ->Value())};
  p.Radius = static_cast<float>(se_GombSugar->Value());
  p.VertexColor = cb_CsucsSzin->SelectedColor();
  p.EdgeColor = cb_ElSzin->SelectedColor();
  p.FaceColor = cb_LapSzin->SelectedColor();
  p.VertexSize = static_cast<float>(se_CsucsMeret->Value());
  p.EdgeWidth = static_cast<float>(se_ElVastagsag->Value());
  p.ShowVertices = cb_ShowDualCsucs->Checked();
  p.ShowEdges = cb_ShowDualEl->Checked();
  p.ShowFaces = cb_ShowDualLap->Checked();
  return p;
}

void Tf_Dualis::Compute() {
  // Compute does nothing unless every sphere edit holds a number in range.
  if (!SphereReadable()) return;
  const DualParameters p = Parameters();
  DualisCsucsSzamitas(state_, host_, dual_, p);
  DualisTopologia(state_, host_, dual_, p);
  // Saved after both passes, so it always matches the preview built last.
  previewParameters_ = p;
  // The dialog was closed while the run let events through: its preview
  // must not outlive it.
  if (closed_) DiscardPreview();
}

void Tf_Dualis::SetSphereEditsEnabled(bool enabled) {
  for (TflFlatFloatSpinEdit* e : SphereEdits()) e->setEnabled(enabled);
}

void Tf_Dualis::ComputeWhileTracking() {
  // The guard stops a change fired during a run, for example while events are processed, from
  // starting a second run.
  if (computing_) return;
  // Disabling the focused edit takes its focus away; it gets it back after.
  const QPointer<QWidget> focused = QApplication::focusWidget();
  // The sphere edits are disabled for the run only when no key is held in them.
  const bool disable = !keyHeld_;
  computing_ = true;
  // Restore's destructor runs on every exit from this method, including by exception. When the
  // edits were disabled, it re-enables them and gives focus back, but only if the widget still
  // exists, has lost focus and belongs to this dialog. It always clears computing_.
  struct Restore {
    Tf_Dualis& d;
    bool disable;
    const QPointer<QWidget>& focused;
    ~Restore() {
      if (disable) {
        d.SetSphereEditsEnabled(true);
        if (focused && !focused->hasFocus() && focused->window() == &d) focused->setFocus(Qt::OtherFocusReason);
      }
      d.computing_ = false;
    }
  } restore{*this, disable, focused};
  if (disable) SetSphereEditsEnabled(false);
  Compute();
}

void Tf_Dualis::SphereEditChange() {
  // A change fired inside a run is ignored. Otherwise the sphere is redrawn, tracked or not,
  // because it shows in the main view.
  if (computing_) return;
  if (cb_ParameterKovetes->Checked()) ComputeWhileTracking();
  host_.Repaint();
}

void Tf_Dualis::cb_ParameterKovetesClick() {
  // Preview is offered only while tracking is off, since tracking recomputes on each edit.
  b_Elonezet->setEnabled(!cb_ParameterKovetes->Checked());
  // An existing preview is rebuilt at once so that it matches the current edits.
  if (HasPreview()) Compute();
  host_.Repaint();
}

void Tf_Dualis::DiscardPreview() {
  state_.AlakzatSzam = dual_.DualisEredetiSzam;
  const auto n = static_cast<std::size_t>(dual_.DualisEredetiSzam);
  // resize only ever shrinks here; when nothing lies past the count, the list is left alone.
  if (state_.Alakzatok.size() > n) state_.Alakzatok.resize(n);
}

void Tf_Dualis::cb_AlakzatokChange() {
  const int source = cb_Alakzatok->currentIndex();
  // -1 comes from an empty or cleared combo.
  if (source < 0) return;
  // A new source voids the preview: tracking is switched off and disabled, visibility is reset,
  // and Fix stays off until the next Preview.
  DiscardPreview();
  dual_.DualisForras = source;
  cb_ParameterKovetes->SetChecked(false);
  cb_ParameterKovetes->setEnabled(false);
  for (TVcXPCheckbox* box : {cb_ShowDualCsucs, cb_ShowDualEl, cb_ShowDualLap}) box->SetChecked(true);
  b_Elonezet->setEnabled(true);
  b_Rogzites->setEnabled(false);
  host_.Repaint();
  se_GombSugar->setFocus();
}

void Tf_Dualis::b_ElonezetClick() {
  host_.SetBusyCursor(true);
  cb_ParameterKovetes->setEnabled(true);
  Compute();
  // Fix is enabled only when Compute left a preview; unreadable sphere edits make Compute do
  // nothing.
  b_Rogzites->setEnabled(HasPreview());
  host_.SetBusyCursor(false);
  host_.Repaint();
}

void Tf_Dualis::cb_CsucsSzinColorChange() {
  if (!HasPreview()) return;
  // Only the default: the dual's vertices keep the colour they were made with.
  Preview().AlapCsucsSzin = cb_CsucsSzin->SelectedColor();
  host_.Repaint();
}

void Tf_Dualis::cb_ElSzinColorChange() {
  if (!HasPreview()) return;
  // Every edge and face is recoloured, unlike the vertices.
  for (tEl& edge : Preview().Elek) edge.Szin = cb_ElSzin->SelectedColor();
  host_.Repaint();
}

void Tf_Dualis::cb_LapSzinColorChange() {
  if (!HasPreview()) return;
  for (tLap& face : Preview().Lapok) face.Szin = cb_LapSzin->SelectedColor();
  host_.Repaint();
}

void Tf_Dualis::se_CsucsMeretChange() {
  // Sizes apply live only while tracking is available, that is after a Preview on the current
  // source, and only for readable values.
  if (!HasPreview() || !cb_ParameterKovetes->isEnabled() || !HoldsNumberInRange(*se_CsucsMeret)) return;
  Preview().CsucsMeretAlak = static_cast<float>(se_CsucsMeret->Value());
  host_.Repaint();
}

void Tf_Dualis::se_ElVastagsagChange() {
  if (!HasPreview() || !cb_ParameterKovetes->isEnabled() || !HoldsNumberInRange(*se_ElVastagsag)) return;
  Preview().ElVastagsagAlak = static_cast<float>(se_ElVastagsag->Value());
  host_.Repaint();
}

void Tf_Dualis::cb_ShowDualClick() {
  if (!HasPreview()) return;
  tAlakzat& d = Preview();
  // The visibility flags are stored as 1 and 0.
  d.CsucsokMutat = cb_ShowDualCsucs->Checked() ? 1 : 0;
  d.ElekMutat = cb_ShowDualEl->Checked() ? 1 : 0;
  d.LapokMutat = cb_ShowDualLap->Checked() ? 1 : 0;
  host_.Repaint();
}

void Tf_Dualis::b_RogzitesClick() {
  if (!HasPreview()) return;
  tAlakzat& d = Preview();
  // The sphere the preview was built with; the edits may hold a text typed since.
  const DualParameters& p = previewParameters_;
  d.Leiras = DualDescription(d.Leiras, p.Center.X, p.Center.Y, p.Center.Z, p.Radius);
  // Counting the preview as an original solid means the discard on closing keeps it.
  dual_.DualisEredetiSzam += 1;
  // The work record is emptied so that nothing from this run carries into a later one.
  dual_.DualisMunka = tAlakzat{};
  b_Rogzites->setEnabled(false);
  dual_.DualisForras = state_.AktAlakzat;
  LoadProjectViews(state_, host_);
  host_.MenukEngedelyezese();
  Modositas(state_, host_);
  host_.Repaint();
  // Closing is the last step, after the project views and menus are refreshed.
  close();
}

void Tf_Dualis::FormClose() {
  // closed_ lets a Compute still running finish by discarding its own preview.
  closed_ = true;
  DiscardPreview();
  state_.DualisNyitva = false;
  host_.SzerkesztesZarolas();
  host_.Repaint();
}

void Tf_Dualis::paintEvent(QPaintEvent* event) {
  ConstructionDialog::paintEvent(event);
  // The sphere is drawn in the main window's view, under the dialog.
  host_.Repaint();
}
