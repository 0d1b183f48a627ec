/*
 * Builds the five tabs of the solid page control: vertices, edges, faces, layers and description.
 * It uses the same fill-then-add pattern as the project pages, with a 300-pixel design height.
 * Each table page has a strip of editors at kRowTop above a data table starting at kTableTop. The
 * edge and face pages add a disabled vertex check list on the left. Each list page creates its own
 * pair of up/down actions on the window and fetches its table's popup menu from the window by
 * name.
 */
#include <QLayout>
#include <QMenu>
#include <QTextEdit>

#include "controls/forms/FormControls.h"
#include "controls/lists/CheckListBox.h"
#include "controls/buttons/OfficeColorButton.h"
#include "controls/tabs/PageControl.h"
#include "controls/menus/PaintedToolBar.h"
#include "gridview/view/GridView.h"
#include "main/window/DescriptionEdit.h"
#include "main/window/MainWindow.h"
#include "main/window/MainWindowParts.h"
#include "main/window/ToolBarGlyphs.h"
#include "model/tables/TableLayouts.h"
#include "platform/Action.h"
#include "platform/AlignLayout.h"
#include "platform/HelpContext.h"

namespace {

constexpr int kPageWidth = 278;
// Taller than the 236-pixel project pages.
constexpr int kPageHeight = 300;
// The editor row above each table.
constexpr int kRowTop = 4;
constexpr int kTableTop = 30;
constexpr int kVertexListWidth = 68;

// A page is filled at its design size before it joins the page control,
// so its anchored controls keep the design distances to its edges.
template <class Fill>
void AddPage(TVcPageControl& pages, const char* name, const char* caption, int help, Fill fill) {
  auto* page = new QWidget;
  page->setObjectName(name);
  page->resize(kPageWidth, kPageHeight);
  SetHelpContext(page, help);
  fill(*page);
  pages.addTab(page, caption);
}

template <class T>
T* WithHint(T* control, const char* hint) {
  control->SetHint(hint);
  control->setToolTip(hint);
  return control;
}

TVcOfficeColorButton* ColorButton(Tf_Main& window, QWidget& page, const char* name, int left) {
  auto* button = Place<TVcOfficeColorButton>(&page, name, {left, kRowTop, 36, 22});
  button->SetPopupMenu(window.findChild<QMenu*>("pm_AlapSzin"));
  return button;
}

// The pair of buttons that move the selected rows up or down, disabled
// until rows are selected.
void MoveButtons(Tf_Main& window, QWidget& page, int left, const char* up, const char* down, const char* what) {
  // A 50-pixel toolbar with no margins or spacing, so its two 12-pixel-icon buttons sit side by
  // side within it.
  auto* bar = Place<TVcToolBar>(&page, nullptr, {left, kRowTop, 50, 22});
  bar->setIconSize({12, 12});
  bar->layout()->setContentsMargins(0, 0, 0, 0);
  bar->layout()->setSpacing(0);
  const struct {
    const char* Name;
    const char* Hint;
    QStyle::StandardPixmap Picture;
  } buttons[] = {{up, "Up", QStyle::SP_ArrowUp}, {down, "Down", QStyle::SP_ArrowDown}};
  for (const auto& row : buttons) {
    // Parented to the window, not the toolbar, so the action lives with the window and findChild
    // on the window reaches it by name.
    auto* action = new TAction(&window);
    action->setObjectName(row.Name);
    // For example, "Move Selected Vertices Up".
    const QString hint = QString("Move Selected %1 %2").arg(what, row.Hint);
    action->SetCaption(hint);
    action->SetHint(hint);
    action->setIcon(StandardGlyph(row.Picture));
    action->SetEnabled(false);
    bar->addAction(action);
  }
}

TflFlatSpinEdit* LayerEdit(QWidget& page, const char* name, int left) {
  auto* layer = PlaceNumber<TflFlatSpinEdit>(&page, name, {left, kRowTop, 44, 22}, {0, 100, 1, 0, 0});
  return layer;
}

TVcCheckListBox* VertexList(QWidget& page, const char* name) {
  // Runs from the table top to the page bottom, left of the table.
  auto* list = Place<TVcCheckListBox>(&page, name, {0, kTableTop, kVertexListWidth, kPageHeight - kTableTop});
  SetAlign(list, alLeft);
  list->setEnabled(false);
  return list;
}

void BuildVerticesPage(Tf_Main& window, QWidget& page) {
  QWidget& row = *TopStrip(page, kTableTop);
  WithHint(ColorButton(window, row, "cb_CsucsSzin", 0), "Vertex Color");
  const char* axes[] = {"X", "Y", "Z"};
  for (int a = 0; a < 3; ++a) {
    const std::string name = std::string("fe_UjCsucs") + axes[a];
    // The three edits sit at 38, 86 and 134, each 46 wide, between the 36-pixel colour button and
    // the move buttons at 182.
    auto* edit = Place<TflFlatEdit>(&row, name.c_str(), {38 + a * 48, kRowTop, 46, 22});
    edit->setText("0");
    edit->SetCharCase(ecUpperCase);
    const std::string hint = std::string(axes[a]) + " Coordinate of the Vertex";
    WithHint(edit, hint.c_str());
  }
  MoveButtons(window, row, 182, "tb_CsucsFel", "tb_CsucsLe", "Vertices");
  // At 234 and 44 wide, it ends exactly at the 278-pixel page edge.
  WithHint(LayerEdit(row, "se_CsucsFolia", 234), "Vertex's Layer ID");
  auto* grid = BuildDataTable(page, VerticesTable, {44, 57, 57, 57, 19, 32});
  grid->SetPopupMenu(window.findChild<QMenu*>("pm_CsucsLista"));
}

void BuildEdgesPage(Tf_Main& window, QWidget& page) {
  QWidget& row = *TopStrip(page, kTableTop);
  // Labels sit 4 pixels lower than the 22-high editors so their text lines up.
  PlaceLabel(&row, nullptr, {0, kRowTop + 4, 62, 16}, "Edge Color:");
  ColorButton(window, row, "cb_ElSzin", 62);
  MoveButtons(window, row, 112, "tb_ElFel", "tb_ElLe", "Edges");
  PlaceLabel(&row, nullptr, {170, kRowTop + 4, 36, 16}, "Layer:");
  LayerEdit(row, "se_ElFolia", 206);
  VertexList(page, "clb_ElCsucsok");
  auto* grid = BuildDataTable(page, EdgesTable, {48, 47, 47, 19, 35});
  grid->SetPopupMenu(window.findChild<QMenu*>("pm_ElLista"));
}

void BuildFacesPage(Tf_Main& window, QWidget& page) {
  QWidget& row = *TopStrip(page, kTableTop);
  PlaceLabel(&row, nullptr, {0, kRowTop + 4, 62, 16}, "Face Color:");
  ColorButton(window, row, "cb_LapSzin", 62);
  MoveButtons(window, row, 112, "tb_LapFel", "tb_LapLe", "Faces");
  PlaceLabel(&row, nullptr, {170, kRowTop + 4, 36, 16}, "Layer:");
  LayerEdit(row, "se_LapFolia", 206);
  VertexList(page, "clb_LapCsucsok");
  auto* grid = BuildDataTable(page, FacesTable, {49, 80, 14, 19, 35});
  grid->SetPopupMenu(window.findChild<QMenu*>("pm_LapLista"));
}

void BuildLayersPage(Tf_Main& window, QWidget& page) {
  QWidget& row = *TopStrip(page, kTableTop);
  PlaceLabel(&row, nullptr, {0, kRowTop + 4, 36, 16}, "Name:");
  auto* name = Place<TflFlatEdit>(&row, "fe_FoliaNev", {36, kRowTop, 150, 22});
  name->setEnabled(false);
  MoveButtons(window, row, 192, "tb_FoliaFel", "tb_FoliaLe", "Layers");
  auto* grid = BuildDataTable(page, LayersTable, {35, 45, 184});
  grid->SetPopupMenu(window.findChild<QMenu*>("pm_FoliaLista"));
}

void BuildDescriptionPage(QWidget& page) {
  // A read-only plain-text area 50 high along the top. The editable description begins 2 pixels
  // below it.
  auto* origin = Place<QTextEdit>(&page, "re_LeirasRO", {0, 0, kPageWidth, 50});
  origin->setReadOnly(true);
  origin->setAcceptRichText(false);
  SetAlign(origin, alTop);
  SetAlign(Place<DescriptionEdit>(&page, "re_Leiras", {0, 52, kPageWidth, kPageHeight - 52}), alClient);
}

}  // namespace

// Tab indices follow the call order below, and the help contexts run from 17 to 21.
void BuildSolidPages(Tf_Main& window, TVcPageControl& pages) {
  pages.setObjectName("pc_AlakzatAdatai");
  AddPage(pages, "ts_Csucsok", "Vertices", 17, [&](QWidget& page) { BuildVerticesPage(window, page); });
  AddPage(pages, "ts_Elek", "Edges", 18, [&](QWidget& page) { BuildEdgesPage(window, page); });
  AddPage(pages, "ts_Lapok", "Faces", 19, [&](QWidget& page) { BuildFacesPage(window, page); });
  AddPage(pages, "ts_Foliak", "Layers", 20, [&](QWidget& page) { BuildLayersPage(window, page); });
  AddPage(pages, "ts_Leiras", "Description", 21, [](QWidget& page) { BuildDescriptionPage(page); });
  pages.SetActivePageIndex(0);
}
