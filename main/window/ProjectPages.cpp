/*
 * Builds the five tabs of the project page control: solids, constants, lights, data and project
 * info. Each tab is a plain QWidget sized to the design size, filled by its builder and then added
 * as a tab. Popup menus are looked up on the window by object name, so they must already exist
 * when the pages are built; otherwise findChild yields null. The solids page alone keeps a resize
 * filter that stretches its list and moves the controls below it.
 */
#include <QEvent>
#include <QMenu>
#include <QTreeWidget>

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "controls/forms/FormControls.h"
#include "controls/lists/CheckListBox.h"
#include "controls/groupbox/FormGroupBox.h"
#include "controls/buttons/OfficeColorButton.h"
#include "controls/tabs/PageControl.h"
#include "controls/xp/XPButton.h"
#include "controls/xp/XPCheckbox.h"
#include "controls/flat/FlatComboBox.h"
#include "main/window/DescriptionEdit.h"
#include "main/window/MainWindow.h"
#include "main/window/MainWindowParts.h"
#include "model/tables/TableLayouts.h"
#include "platform/AlignLayout.h"
#include "platform/HelpContext.h"

namespace {

// The design size of a project page: its fixed controls fit in it, and
// its aligned ones fill what the page becomes.
constexpr int kPageWidth = 278;
// SolidsPageLayout measures growth against this height and kPageWidth.
constexpr int kPageHeight = 236;

// A page is filled at its design size before it joins the page control,
// so its anchored controls keep the design distances to its edges.
template <class Fill>
void AddPage(TVcPageControl& pages, const char* name, const char* caption, int help, Fill fill) {
  // Created without a parent; addTab reparents it into the page control.
  auto* page = new QWidget;
  page->setObjectName(name);
  // Resizing before filling lets SolidsPageLayout record design geometries and lets aligned
  // controls measure against the design size.
  page->resize(kPageWidth, kPageHeight);
  SetHelpContext(page, help);
  fill(*page);
  pages.addTab(page, caption);
}

// A colour button of the solid's defaults, whose popup makes its colour
// the default.
TVcOfficeColorButton* DefaultColorButton(Tf_Main& window, QWidget& parent, const char* name, QRect bounds) {
  auto* button = Place<TVcOfficeColorButton>(&parent, name, bounds);
  button->SetPopupMenu(window.findChild<QMenu*>("pm_AlapSzin"));
  return button;
}

template <class T>
T* WithHint(T* control, const char* hint) {
  control->SetHint(hint);
  control->setToolTip(hint);
  return control;
}

// The list of solids takes the height the page is given beyond its design
// height; the controls below it and the group of defaults move down with
// the page's bottom, and everything widens with the page.
class SolidsPageLayout : public QObject {
 public:
  // Records each widget's current geometry as its design geometry. It must therefore be built
  // after those widgets are placed at their design bounds.
  SolidsPageLayout(QWidget& page, std::initializer_list<QWidget*> stretched, std::initializer_list<QWidget*> moved)
      : QObject(&page) {
    for (QWidget* w : stretched) stretched_.push_back({w, w->geometry()});
    for (QWidget* w : moved) moved_.push_back({w, w->geometry()});
    // Parented to the page and filtering it, so it is destroyed with the page.
    page.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Resize) return false;
    const QSize page = static_cast<QWidget*>(watched)->size();
    // Clamped at zero, so a page smaller than the design leaves everything at design geometry. For
    // a 300x280 page, grow is 44 and widen is 22: the solids group becomes 296x172, the list
    // 280x100, Rename moves from y 78 to 122, and the defaults group moves from 134 to 178.
    const int grow = std::max(0, page.height() - kPageHeight);
    const int widen = std::max(0, page.width() - kPageWidth);
    for (const auto& [widget, design] : stretched_) widget->setGeometry(design.adjusted(0, 0, widen, grow));
    for (const auto& [widget, design] : moved_) widget->move(design.topLeft() + QPoint(0, grow));
    // Returning false lets the page handle its own resize as usual.
    return false;
  }

 private:
  std::vector<std::pair<QWidget*, QRect>> stretched_;
  std::vector<std::pair<QWidget*, QRect>> moved_;
};

void BuildSolidsPage(Tf_Main& window, QWidget& page) {
  // 128 high, ending at 130, so the defaults group at 134 leaves a 4-pixel gap that the moves
  // keep.
  auto* solids = MakeFormGroupBox(&page, nullptr, {2, 2, kPageWidth - 4, 128}, "Solids ");
  auto* list = Place<TVcCheckListBox>(solids, "clb_AlakzatLista", {8, 18, kPageWidth - 20, 56});
  list->SetPopupMenu(window.findChild<QMenu*>("pm_AlakzatLista"));
  auto* rename = Place<TVcXPButton>(solids, "b_AlakzatAtnevez", {8, 78, 80, 22});
  rename->SetCaption("Rename");
  auto* remove = Place<TVcXPButton>(solids, "b_AlakzatTorol", {94, 78, 80, 22});
  remove->SetCaption("Delete");
  auto* onlyCurrent = Place<TVcXPCheckbox>(solids, "cb_CsakAktivLathato", {8, 104, 200, 18});
  WithHint(onlyCurrent, "Show Only Current Solid")->SetCaption("Show Only Current Solid");

  auto* defaults =
      MakeFormGroupBox(&page, nullptr, {2, 134, kPageWidth - 4, 98}, " Default Values of the Current Solid  ");
  // Built after both groups' top-level controls are placed. The defaults group's children need no
  // entries because they move with the group.
  new SolidsPageLayout(page, {solids, list}, {rename, remove, onlyCurrent, defaults});
  PlaceLabel(defaults, nullptr, {8, 20, 80, 16}, "Vertex Color:");
  DefaultColorButton(window, *defaults, "cb_AlakCsucsSzin", {90, 16, 44, 22});
  PlaceLabel(defaults, nullptr, {8, 44, 80, 16}, "Edge Color:");
  DefaultColorButton(window, *defaults, "cb_AlakElSzin", {90, 40, 44, 22});
  PlaceLabel(defaults, nullptr, {8, 68, 80, 16}, "Face Color:");
  DefaultColorButton(window, *defaults, "cb_AlakLapSzin", {90, 64, 44, 22});
  // One step menu shared by both float spin edits below.
  QMenu* step = window.findChild<QMenu*>("pm_Lepeskoz");
  PlaceLabel(defaults, nullptr, {138, 20, 76, 16}, "Point Size:");
  WithHint(PlaceNumber<TflFlatFloatSpinEdit>(defaults, "se_AlakCsucsMeret", {214, 16, 56, 22},
                                             {0.01, 20, 0.1, 2, 6.0}, step),
           "Default Point Size");
  PlaceLabel(defaults, nullptr, {138, 44, 76, 16}, "Edge Width:");
  WithHint(PlaceNumber<TflFlatFloatSpinEdit>(defaults, "se_AlakElVastagsag", {214, 40, 56, 22},
                                             {0.01, 20, 0.1, 2, 2.0}, step),
           "Default Edge Width");
  PlaceLabel(defaults, nullptr, {138, 68, 76, 16}, "Layer:");
  WithHint(PlaceNumber<TflFlatSpinEdit>(defaults, "se_AlakFolia", {214, 64, 56, 22}, {0, 100, 1, 0, 0}),
           "Default Layer Index");
}

void BuildConstantsPage(Tf_Main& window, QWidget& page) {
  QWidget& row = *TopStrip(page, 30);
  PlaceLabel(&row, nullptr, {4, 8, 40, 16}, "Letter:");
  auto* letter = Place<TflFlatComboBox>(&row, "cb_Konstans", {44, 4, 50, 22});
  // 26 items, 'A' to 'Z'.
  for (char c = 'A'; c <= 'Z'; ++c) letter->addItem(QString(QChar(c)));
  // "?" is set on both sides of clearing the selection, so the shown text is "?" whatever
  // setCurrentIndex(-1) does to the edit text.
  letter->setEditText("?");
  letter->setCurrentIndex(-1);
  letter->setEditText("?");
  WithHint(letter, "Constant Character (A..Z)");
  SetHelpContext(letter, 41);
  // The letter box and the value edit both start disabled.
  letter->setEnabled(false);
  PlaceLabel(&row, nullptr, {102, 8, 40, 16}, "Value:");
  auto* value = PlaceNumber<TflFlatFloatSpinEdit>(&row, "fe_KonstansErtek", {142, 4, 132, 22},
                                                  {-1000000, 1000000, 1, 6, 0}, window.findChild<QMenu*>("pm_Lepeskoz"));
  WithHint(value, "Constant Value");
  value->setEnabled(false);
  BuildDataTable(page, ConstantsTable, {50, 106, 106});
}

void BuildLightGroup(QWidget& page, int light, int top) {
  const std::string n = std::to_string(light);
  auto* group = MakeFormGroupBox(&page, ("gb_Fenyek" + n).c_str(), {2, top, kPageWidth - 4, 96},
                                 light == 1 ? " 1st Light Source " : "2nd Light Source ");
  const char* axes[] = {"X", "Y", "Z"};
  for (int a = 0; a < 3; ++a) {
    // Each axis block is 88 pixels wide: labels sit at 8, 96 and 184, and edits at 28, 116 and
    // 204. The last edit, 62 wide, ends at 266 inside the 274-wide group.
    PlaceLabel(group, nullptr, {8 + a * 88, 22, 20, 16}, (std::string(axes[a]) + "=").c_str());
    // Names come out as le_Feny1PozX through le_Feny2PozZ, one per light and axis.
    PlaceNumber<TflFlatFloatEdit>(group, ("le_Feny" + n + "Poz" + axes[a]).c_str(), {28 + a * 88, 18, 62, 22},
                                  {-1000000000, 1000000000, 0, 2, 0});
  }
  PlaceLabel(group, nullptr, {8, 46, 60, 16}, "Intensity:");
  auto* intensity =
      PlaceNumber<TflFlatFloatSpinEdit>(group, ("se_Feny" + n + "Int").c_str(), {70, 42, 60, 22}, {0, 1, 0.1, 2, 1});
  WithHint(intensity, "Intensity of the Light Source");
  PlaceLabel(group, nullptr, {140, 46, 80, 16}, "Diffuse Color:");
  Place<TVcOfficeColorButton>(group, ("cb_Feny" + n + "SzortFeny").c_str(), {222, 42, 44, 22});
  WithHint(Place<TVcXPCheckbox>(group, ("cb_KameraFeny" + n).c_str(), {8, 70, 120, 18}),
           "Fix Lightsource to the Camera")
      ->SetCaption("Headlight");
}

void BuildLightsPage(QWidget& page) {
  WithHint(Place<TVcXPCheckbox>(&page, "cb_Csillog", {4, 6, 90, 18}), "Shininess")->SetCaption("Shininess");
  PlaceLabel(&page, nullptr, {120, 8, 90, 16}, "Ambient Color:");
  Place<TVcOfficeColorButton>(&page, "cb_KornyFeny", {212, 4, 44, 22});
  // Two 96-high groups at 32 and 132; the second ends at 228, within the 236-pixel page.
  BuildLightGroup(page, 1, 32);
  BuildLightGroup(page, 2, 132);
}

void BuildDataPage(QWidget& page) {
  QWidget& row = *TopStrip(page, 30);
  Place<TVcXPButton>(&row, "b_Betolt", {4, 4, 130, 22})->SetCaption("Load/Refresh Data");
  // Placed in the space below the 30-pixel strip at design size, then given alClient alignment.
  auto* tree = Place<QTreeWidget>(&page, "tv_Info", {0, 30, kPageWidth, kPageHeight - 30});
  tree->setHeaderHidden(true);
  SetAlign(tree, alClient);
}

void BuildProjectInfoPage(QWidget& page) {
  QWidget& row = *TopStrip(page, 26);
  PlaceLabel(&row, nullptr, {4, 6, 90, 16}, "Project Author:");
  // Starts empty and 178 pixels wide, ending 4 pixels short of the page's right edge.
  Place<TVcLabel>(&row, "l_Szerzo", {96, 6, kPageWidth - 100, 16});
  SetAlign(Place<DescriptionEdit>(&page, "re_ProjectIsmerteto", {0, 26, kPageWidth, kPageHeight - 26}), alClient);
}

}  // namespace

// Tab indices follow the call order below, and the help contexts run from 12 to 16.
void BuildProjectPages(Tf_Main& window, TVcPageControl& pages) {
  pages.setObjectName("pc_ProjectAdatai");
  AddPage(pages, "ts_Alakzatok", "Solids", 12, [&](QWidget& page) { BuildSolidsPage(window, page); });
  AddPage(pages, "ts_Konstansok", "Constants", 13, [&](QWidget& page) { BuildConstantsPage(window, page); });
  AddPage(pages, "ts_Fenyek", "Lights", 14, [&](QWidget& page) { BuildLightsPage(page); });
  AddPage(pages, "ts_Egyenletek", "Data", 15, [](QWidget& page) { BuildDataPage(page); });
  AddPage(pages, "ts_Ismerteto", "Project Info", 16, [](QWidget& page) { BuildProjectInfoPage(page); });
  pages.SetActivePageIndex(0);
}
