// The main window's inventory against one table transcribed from the
// description of the window: menu items (order, separators, captions,
// shortcuts, help, ticks), popups, tool bars, pages, tables and dialogs,
// as designed: before the start-up applies the settings.
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStringList>
#include <QTabWidget>
#include <QToolBar>

#include <algorithm>
#include <map>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "controls/buttons/OfficeColorButton.h"
#include "controls/lists/CheckListBox.h"
#include "controls/panels/ControlBar.h"
#include "controls/menus/MenuItemProperties.h"
#include "controls/menus/PaintedMenus.h"
#include "controls/panels/StatusPanels.h"
#include "controls/system/ThreadedTimer.h"
#include "controls/flat/SpinEdit.h"
#include "controls/flat/TipDialog.h"
#include "platform/Action.h"
#include "gridview/columns/CheckBoxColumn.h"
#include "gridview/view/GridView.h"
#include "platform/HelpContext.h"
#include "scene/GLCamera.h"
#include "scene/GLDirectOpenGL.h"
#include "scene/platform/GLFullScreenViewer.h"
#include "scene/platform/GLWorldViewer.h"
#include "files/dialogs/ImportDialog.h"
#include "main/window/ControlLookup.h"
#include "model/ControlNames.h"
#include "tests/main/MainWindowFixture.h"

namespace {

// A radio item: one of a group its handlers tick one at a time (no Qt
// action group, which would untick behind their back).
bool RadioItem(const QAction& item) {
  // qobject_cast only succeeds for TAction items, so a plain QAction is never a radio item. A
  // nonzero GroupIndex counts only while no Qt action group is attached.
  const auto* action = qobject_cast<const TAction*>(&item);
  return action && action->GroupIndex() != 0 && !item.actionGroup();
}

// parent | name | caption | shortcut | help | flags (c checkable, r radio,
// t ticked). A separator is "-" as its name.
constexpr const char* kMainMenu = R"(
|mi_Fajl|File||0|
mi_Fajl|mi_UjProject|New Project|Ctrl+N|24|
mi_Fajl|mi_UjAlakzat|New Solid||25|
mi_Fajl|-
mi_Fajl|mi_ProjectMegnyitas|Open Project|Ctrl+O|56|
mi_Fajl|mi_AlakzatMegnyitas|Open Solid||58|
mi_Fajl|-
mi_Fajl|mi_ProjectMentes|Save Project|Ctrl+S|57|
mi_Fajl|mi_ProjectMentesMaskent|Save Project as...||57|
mi_Fajl|mi_AlakzatMentes|Save Solid||59|
mi_Fajl|-
mi_Fajl|mi_Import|Import||0|
mi_Import|mi_Vrml1Import|VRML 1.0 (*.wrl)|Ctrl+Alt+W|60|
mi_Import|mi_VexorSzovegImport|Vexor Text (*.vxt)|Ctrl+Alt+E|61|
mi_Fajl|mi_Export|Export||0|
mi_Export|mi_Vrml1Export|VRML 1.0 (*.wrl)||62|
mi_Export|mi_VexorTextExport|Vexor Text (*.vxt)||63|
mi_Export|mi_JvxExport|JavaView Model (*.jvx)||64|
mi_Export|mi_MgsExport|Mathematica Graphics (*.mgs)||65|
mi_Export|mi_MtxExport|Maple Text (*.txt)||66|
mi_Export|mi_MplExport|Maple Input (*.mpl)||67|
mi_Export|mi_StlExport|Stereo Lithography Text (*.stl)||68|
mi_Export|mi_OffExport|GeomView (*.off)||71|
mi_Export|-
mi_Export|mi_ByuExport|Movie.Byu (*.byu)||69|
mi_Export|mi_ObjExport|Wavefront/Alias (*.obj)||70|
mi_Export|-
mi_Export|mi_KepExport|Image File (*.jpg, *.bmp, *.emf, *.wmf)||72|
mi_Fajl|mi_MentesWebre|Save to Web...||73|
mi_Fajl|-
mi_Fajl|mi_Kilepes|Exit|Alt+F4|0|
|mi_Beszuras|Insert||0|
mi_Beszuras|mi_AlakzatBeszurasProjectbol|Insert Solid from External Project|Ctrl+I|74|
mi_Beszuras|-
mi_Beszuras|mi_Forgastest|Insert Solid of a Rotated Regular Polygon||75|
mi_Beszuras|mi_KetCsucsraHarmadikCsucs|Insert Vertex that Fits into Line Defined by Two Vertices||76|
mi_Beszuras|-
mi_Beszuras|mi_Dualis|Insert Dual of Solid|Ctrl+D|77|
|mi_Eszkozok|Tools||0|
mi_Eszkozok|mi_Transzformaciok|Transformations|Ctrl+T|78|
mi_Eszkozok|-
mi_Eszkozok|mi_Osszefesules|Merge Solids||86|
mi_Eszkozok|mi_AlakzatDuplikalas|Duplicate Solid||87|
mi_Eszkozok|-
mi_Eszkozok|mi_ElekLapokAlapjan|Insert Edges on the Basis of Faces||88|
mi_Eszkozok|mi_AutoCimkezes|Automatic Labelling||89|
mi_Eszkozok|-
mi_Eszkozok|mi_AzonosCsucsSzures|Filtering Equal Vertices||90|
mi_Eszkozok|mi_KonstansErtekKeres|Locate Constant Values||91|
mi_Eszkozok|-
mi_Eszkozok|mi_FeluletIranyithatosag|Checking Orientable Surface||92|
mi_Eszkozok|-
mi_Eszkozok|mi_KoordinataPontszin|Generate Vertex Colors According to Coordinate Values|Ctrl+K|93|
mi_Eszkozok|mi_ElLapSzinCsucsSzinAlapjan|Generate Edge and Face Colors According to Vertex Colors|Ctrl+L|94|
mi_Eszkozok|mi_VeletlenPontszin|Generate Random Vertex Colors|Ctrl+R|95|
mi_Eszkozok|mi_VeletlenLapszin|Generate Random Face Colors|Ctrl+Alt+R|96|
mi_Eszkozok|-
mi_Eszkozok|mi_Beallitasok|Options||97|
|mi_Kontroll|Control||0|
mi_Kontroll|mi_AzonosSikMetszoSokszoglapok|Filtering Coplanar Intersecting Polygons||106|c
mi_Kontroll|mi_OnatmetszoLapok|Filtering Self-Intersecting Polygons||106|c
mi_Kontroll|mi_SikTores|Filtering Coplanar Vertices of a Face||106|c
|mi_Nezet|View||0|
mi_Nezet|mi_Vetites|Projection Mode||50|
mi_Vetites|mi_Perspektiv|Perspective|Ctrl+Alt+P|50|crt
mi_Vetites|mi_Ortogonalis|Orthogonal|Ctrl+Alt+O|50|cr
mi_Nezet|Kameramd1|Camera Mode||49|
Kameramd1|mi_MenuKorbejaras|Walk Around (Rotate Solid)|F9|49|crt
Kameramd1|mi_MenuKorbenezes|Look Around (Rotate Camera)|F10|49|cr
Kameramd1|mi_MenuCsuszas|Slide (Move Camera)|F11|49|cr
mi_Nezet|Krljrsszerintibrzols1|Face Culling||51|
Krljrsszerintibrzols1|mi_MenuMindenLapRajzol|Show Both Sides of Faces|Ctrl+F9|51|crt
Krljrsszerintibrzols1|mi_MenuPozLapRajzol|Show only Faces with Counter-Clockwise Orientation|Ctrl+F10|51|cr
Krljrsszerintibrzols1|mi_MenuNegLapRajzol|Show only Faces with Clockwise Orientation|Ctrl+F11|51|cr
mi_Nezet|-
mi_Nezet|mi_AlakzatMegjelenese|Display Solid||7|
mi_AlakzatMegjelenese|mi_CsucsokMegjelenitese|Show Vertices|F2|7|c
mi_AlakzatMegjelenese|mi_ElekMegjelenitese|Show Edges|F3|7|c
mi_AlakzatMegjelenese|mi_LapokMegjelenitese|Show Faces|F4|7|c
mi_AlakzatMegjelenese|-
mi_AlakzatMegjelenese|mi_SzinesCsucsok|Show Vertices with Different Colors|F5|7|c
mi_AlakzatMegjelenese|mi_SzinesElek|Show Edges with Blended Colors|F6|7|c
mi_AlakzatMegjelenese|mi_SzinesLapok|Show Faces with Blended Colors|F7|7|c
mi_AlakzatMegjelenese|-
mi_AlakzatMegjelenese|mi_CsucsSorszam|Show Vertex Labels|Ctrl+F5|7|c
mi_AlakzatMegjelenese|mi_ElSorszam|Show Edge Labels|Ctrl+F6|7|c
mi_AlakzatMegjelenese|mi_LapSorszam|Show Face Labels|Ctrl+F7|7|c
mi_AlakzatMegjelenese|-
mi_AlakzatMegjelenese|mi_SmoothShade|Smooth Shading|Ctrl+Alt+S|7|c
mi_AlakzatMegjelenese|mi_MultiVezerlo|Use Viewing Options for All Solids|F8|7|c
mi_AlakzatMegjelenese|-
mi_Nezet|mi_ProjectMegjelenese|Display Project||8|
mi_ProjectMegjelenese|mi_Feny1|Turn On/Off the 1st Light Source|Ctrl+F1|8|c
mi_ProjectMegjelenese|mi_Feny2|Turn On/Off the 2nd Light Source|Ctrl+F2|8|c
mi_ProjectMegjelenese|-
mi_ProjectMegjelenese|mi_Koord|Show Axes|F12|8|ct
mi_ProjectMegjelenese|mi_HatterSzin|Set Background Color||8|
mi_ProjectMegjelenese|mi_KameraHome|Move Camera to Default Position|Ctrl+H|8|
mi_Nezet|-
mi_Nezet|mi_SzerkPanel|Show Editing Panel|Ctrl+P|10|ct
mi_Nezet|mi_FullScr|FullScreen View|Ctrl+F|10|
mi_Nezet|-
mi_Nezet|mi_Eszkoztarak|Toolbars||5|
mi_Eszkoztarak|mi_FajlMuveletek|File Operations||6|ct
mi_Eszkoztarak|mi_AlakzatMegjelenitese|Solid View||7|ct
mi_Eszkoztarak|mi_ProjectMegjelenitese|Project View||8|ct
mi_Eszkoztarak|mi_Navigator|Navigator||9|ct
mi_Eszkoztarak|mi_SzerkInfoPanel|Editing Panel and FullScreen||10|ct
mi_Eszkoztarak|mi_AnimVezerles|Animation Controls||11|ct
|mi_Animacio|Animation||0|
mi_Animacio|mi_AnimacioStart|Play Animation|Ctrl+A|84|
mi_Animacio|mi_AnimacioStop|Stop Animation|Ctrl+Alt+A|84|
mi_Animacio|-
mi_Animacio|mi_AnimacioBeallitas|Edit Animations||84|
|mi_Sugo|Help||0|
mi_Sugo|mi_NapTippje|Tip of the Day||107|
mi_Sugo|-
mi_Sugo|mi_HomePage|Visit Vexor 3D Homepage||0|
mi_Sugo|mi_Nevjegy|About||1|
)";

// One line of a "|"-separated table. Help is parsed from the fifth field and Flags from the sixth.
// The tool bar table reuses ShortCut for a button's kind and Flags for its state.
struct Row {
  std::string Parent, Name, Caption, ShortCut, Flags;
  int Help = 0;
};

// Splits each non-empty line on "|" and reads an empty help field as 0. "mi_Fajl|-" gives the name
// "-" with an empty caption and help 0.
std::vector<Row> Rows(const char* table) {
  std::vector<Row> rows;
  std::istringstream lines(table);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.empty()) continue;
    std::vector<std::string> fields;
    std::istringstream cells(line);
    for (std::string cell; std::getline(cells, cell, '|');) fields.push_back(cell);
    // Trailing empty fields produce no cell from getline, so padding to six keeps every index
    // valid. "|mi_Fajl|File||0|" yields five cells, and the sixth, Flags, is empty.
    fields.resize(6);
    rows.push_back({fields[0], fields[1], fields[2], fields[3], fields[5],
                    fields[4].empty() ? 0 : std::stoi(fields[4])});
  }
  return rows;
}

// Removes the accelerator marks, so "&File" compares as "File".
QString Plain(QString caption) { return caption.remove('&'); }

// The items of a menu level as the table writes them.
std::vector<std::string> Names(const QList<QAction*>& items) {
  std::vector<std::string> names;
  // Separators are written as "-", as in the table, so the order check covers them too.
  for (QAction* item : items) names.push_back(item->isSeparator() ? "-" : item->objectName().toStdString());
  return names;
}

QAction* MenuItem(QWidget& window, const std::string& name) {
  // Returns the first QAction with that object name anywhere under the window, or nullptr.
  for (QAction* action : window.findChildren<QAction*>(QString::fromStdString(name))) return action;
  return nullptr;
}

// expectedChildren lists each parent's items in table order, and the empty parent holds the menu
// bar's top items. Each named item is then checked for caption, shortcut, help topic and flags.
// Each item with a submenu is also checked for its children in order.
TEST_F(DesignedWindowTest, MainMenuHasEveryItemInOrderWithItsSettings) {
  const std::vector<Row> rows = Rows(kMainMenu);
  std::map<std::string, std::vector<std::string>> expectedChildren;
  for (const Row& row : rows) expectedChildren[row.Parent].push_back(row.Name);

  EXPECT_EQ(Names(window->mm_MainMenu().actions()), expectedChildren[""]);
  for (const Row& row : rows) {
    if (row.Name == "-") continue;
    SCOPED_TRACE(row.Name);
    QAction* item = MenuItem(*window, row.Name);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(Plain(item->text()).toStdString(), row.Caption);
    // PortableText writes "Ctrl+Alt+W" the same way on every platform, which is the form the table
    // uses; no shortcut gives "".
    EXPECT_EQ(item->shortcut().toString(QKeySequence::PortableText).toStdString(), row.ShortCut);
    EXPECT_EQ(ItemHelpContext(item), row.Help);
    // The flags are tested by presence: "crt" means checkable, radio and ticked, and an item
    // without "t" must start unticked.
    EXPECT_EQ(item->isCheckable(), row.Flags.find('c') != std::string::npos);
    EXPECT_EQ(item->isChecked(), row.Flags.find('t') != std::string::npos);
    EXPECT_EQ(RadioItem(*item), row.Flags.find('r') != std::string::npos);
    if (item->menu()) {
      EXPECT_EQ(Names(item->menu()->actions()), expectedChildren[row.Name]);
    }
  }
}

// popup | name or caption of a nameless submenu / title | caption | flags.
// Submenu items are indented by "  ".
constexpr const char* kPopups = R"(
pm_KameraMod||Projection Mode|
pm_KameraMod|  mi_Pers|Perspective (CTRL+ALT+P)|crt
pm_KameraMod|  mi_Ortho|Orthogonal (CTRL+ALT+O)|cr
pm_KameraMod||Camera Mode|
pm_KameraMod|  mi_KorbeJaras|Walk Around (Rotate Solid) (F9)|crt
pm_KameraMod|  mi_KorbeNezes|Look Around (Rotate Camera) (F10)|cr
pm_KameraMod|  mi_Csuszas|Slide (Move Camera) (F11)|cr
pm_KameraMod||Face Culling|
pm_KameraMod|  mi_MindenLapRajzol|Show Both Sides of Faces (CTRL+F9)|crt
pm_KameraMod|  mi_PozLapRajzol|Show only Faces with Counter-Clockwise Orientation (CTRL+F10)|cr
pm_KameraMod|  mi_NegLapRajzol|Show only Faces with Clockwise Orientation (CTRL+F11)|cr
pm_Lepeskoz||Increment:|
pm_Lepeskoz|mi_Lepeskoz1|1|cr
pm_Lepeskoz|mi_Lepeskoz05|0.5|cr
pm_Lepeskoz|mi_Lepeskoz02|0.2|cr
pm_Lepeskoz|mi_Lepeskoz01|0.1|cr
pm_Lepeskoz|mi_Lepeskoz005|0.05|cr
pm_Lepeskoz|mi_Lepeskoz002|0.02|cr
pm_Lepeskoz|mi_Lepeskoz001|0.01|cr
pm_CsucsLista|mi_CsucsCimkeModositas|Edit Label|
pm_CsucsLista|mi_CsucsCimkeTorles|Delete Label|
pm_CsucsLista||Modify Color|
pm_CsucsLista|  mi_CsucsSzinModositas|Modify Vertex Color|
pm_CsucsLista|  mi_HasCsucsSzinModositas|Modify Same Vertex Colors|
pm_CsucsLista|  mi_KijeloltcsucsSzinModositas|Modify Selected Vertex Colors|
pm_CsucsLista|  mi_OsszCsucsSzinModositas|Modify All Vertex Colors|
pm_CsucsLista||Delete|
pm_CsucsLista|  mi_CsucsTorlese|Delete Vertex|
pm_CsucsLista|  mi_KijeloltCsucsTorlese|Delete Selected Vertices|
pm_CsucsLista|  mi_NemHasznaltCsucsKijeloles|Delete Unused Vertices|
pm_CsucsLista||Modify Layer ID|
pm_CsucsLista|  mi_CsucsFoliaModositas|Modify Vertex's Layer ID|
pm_CsucsLista|  mi_HasCsucsFoliaModositas|Modify All Vertices with Same Layer ID|
pm_CsucsLista|  mi_KijeloltCsucsFoliaModositas|Modify Layer ID of Selected Vertices|
pm_CsucsLista|  mi_OsszCsucsFoliaModositas|Modify All Layer ID|
pm_CsucsLista|mi_CsucsInverzKijeloles|Inverse Highlight|
pm_ElLista|mi_ElCimkeModositas|Edit Label|
pm_ElLista|mi_ElCimkeTorles|Delete Label|
pm_ElLista||Modify Color|
pm_ElLista|  mi_ElSzinModositas|Modify Edge Color|
pm_ElLista|  mi_HasElSzinModositas|Modify Same Edge Colors|
pm_ElLista|  mi_KijeloltElSzinModositas|Modify Selected Edge Colors|
pm_ElLista|  mi_OsszElSzinModositas|Modify All Edge Colors|
pm_ElLista||Delete|
pm_ElLista|  mi_ElTorlese|Delete Edge|
pm_ElLista|  mi_KijeloltElTorlese|Delete Selected Edges|
pm_ElLista|  mi_OsszesElTorlese|Delete All Edges|
pm_ElLista||Modify Layer ID|
pm_ElLista|  mi_ElFoliaModositas|Modify Edge's Layer ID|
pm_ElLista|  mi_HasElFoliaModositas|Modify All Edges with Same Layer ID|
pm_ElLista|  mi_KijElFoliaModositas|Modify Layer ID of Selected Edges|
pm_ElLista|  mi_OsszElFoliaModositas|Modify All Layer ID|
pm_ElLista|mi_ElInverzKijeloles|Inverse Highlight|
pm_LapLista|mi_LapCimkeModositas|Edit Label|
pm_LapLista|mi_LapCimkeTorles|Delete Label|
pm_LapLista||Modify Colors|
pm_LapLista|  mi_LapSzinModositas|Modify Face Color|
pm_LapLista|  mi_HasLapSzinModositas|Modify Same Face Colors|
pm_LapLista|  mi_KijeloltLapSzinModositas|Modify Selected Face Colors|
pm_LapLista|  mi_OsszLapSzinModositas|Modify All Face Colors|
pm_LapLista||Delete|
pm_LapLista|  mi_LapTorlese|Delete Face|
pm_LapLista|  mi_KijeloltLapTorlese|Delete Selected Faces|
pm_LapLista|  mi_OsszesLapTorlese|Delete All Faces|
pm_LapLista||Modify Orientation|
pm_LapLista|  mi_LapKoruljarasa|Modify Face's Orientation|
pm_LapLista|  mi_KijeloltLapKoruljarasa|Modify Orientation of Selected Faces|
pm_LapLista|  mi_OsszesLapKoruljarasa|Modify Orientation of All Faces|
pm_LapLista||Modify Layer ID|
pm_LapLista|  mi_LapFoliaModositas|Modify Face's Layer ID|
pm_LapLista|  mi_HasLapFoliaModositas|Modify All Faces with Same Layer ID|
pm_LapLista|  mi_KijLapFoliaModositas|Modify Layer ID of Selected Faces|
pm_LapLista|  mi_OsszLapFoliaModositas|Delete All Layer ID|
pm_LapLista|mi_LapInverzKijeloles|Inverse Highlight|
pm_FoliaLista|mi_FoliaTorlese|Delete Layer|
pm_FoliaLista|mi_KijeloltFoliaTorlese|Delete Selected Layers|
pm_FoliaLista|mi_OsszFoliaTorlese|Delete All Layers|
pm_FoliaLista|mi_FoliaInverz|Inverse Highlight|
pm_AlakzatLista|mi_MindLathato|Show All|
pm_AlakzatLista|mi_EgyikSemLathato|Hide All|
pm_AlakzatLista|mi_InverzKijeloles|Inverse Highlight|
pm_Szinatmenet|mi_SzCsucsMutat|Show Vertices with Different Colors (F5)|c
pm_Szinatmenet|mi_SzElMutat|Show Edges with Blended Colors (F6)|c
pm_Szinatmenet|mi_SzLapMutat|Show Faces with Blended Colors (F7)|c
pm_Sorszam|mi_CsucsSzamMutat|Show Vertex Labels (CTRL+F5)|c
pm_Sorszam|mi_ElSzamMutat|Show Edge Labels (CTRL+F6)|c
pm_Sorszam|mi_LapSzamMutat|Show Face Labels (CTRL+F7)|c
pm_AlapSzin|mi_AlapertelmezettHatter|Set as Default Color|
)";

// A popup written back in the table's form: "name|caption|flags" per item,
// submenu items indented.
std::vector<std::string> PopupLines(const QMenu& menu, const std::string& indent = "") {
  // Separators are skipped. A submenu entry is written with an empty name, and its items follow,
  // indented by two spaces. "Projection Mode" becomes "|Projection Mode|", followed by "
  // mi_Pers|Perspective (CTRL+ALT+P)|crt".
  std::vector<std::string> lines;
  for (QAction* item : menu.actions()) {
    if (item->isSeparator()) continue;
    std::string flags;
    if (item->isCheckable()) flags += 'c';
    if (RadioItem(*item)) flags += 'r';
    if (item->isChecked()) flags += 't';
    // The raw text is used here, accelerator marks included, unlike the main menu check.
    lines.push_back(indent + (item->menu() ? "" : item->objectName().toStdString()) + "|" +
                    item->text().toStdString() + "|" + flags);
    if (item->menu()) {
      // The recursion always passes two spaces, so deeper levels would get the same indent as the
      // first.
      for (const std::string& line : PopupLines(*item->menu(), "  ")) lines.push_back(line);
    }
  }
  return lines;
}

TEST_F(DesignedWindowTest, PopupMenusHaveTheirItemsInOrder) {
  std::map<std::string, std::vector<std::string>> expected;
  std::istringstream lines(kPopups);
  // Each line is split at its first "|": the popup name is the key, and the rest is the expected
  // line.
  for (std::string line; std::getline(lines, line);) {
    if (line.empty()) continue;
    const std::size_t bar = line.find('|');
    expected[line.substr(0, bar)].push_back(line.substr(bar + 1));
  }
  // Guards the parse: exactly the ten popups of the table, so a broken line cannot quietly drop a
  // popup from the check.
  ASSERT_EQ(expected.size(), 10u);
  for (const auto& [name, items] : expected) {
    SCOPED_TRACE(name);
    auto* popup = Named<TVcPopupMenu>(name.c_str());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(PopupLines(*popup), items);
  }
  // The title of the step popup is no command.
  EXPECT_FALSE(Named<QMenu>("pm_Lepeskoz")->actions().front()->isEnabled());
  // The table popups give their items the table's help topic.
  const std::pair<const char*, int> tableItems[] = {
      {"mi_CsucsTorlese", 26}, {"mi_ElInverzKijeloles", 27}, {"mi_OsszLapFoliaModositas", 28}, {"mi_FoliaTorlese", 29}};
  // Help topics 26 to 29 belong to the vertex, edge, face and layer tables' popups, one item each.
  for (const auto& [item, help] : tableItems) EXPECT_EQ(ItemHelpContext(MenuItem(*window, item)), help) << item;
}

// tool bar | button | hint | kind (p push, c check, d drop-down with its
// menu, k colour button) | 0 | state after start (t down, x disabled).
constexpr const char* kToolBars = R"(
tb_FajlMuveletek|tb_UjProject|New Project (CTRL+N)|p|0|
tb_FajlMuveletek|tb_ProjectMegnyitas|Open Project (CTRL+O)|p|0|
tb_FajlMuveletek|tb_ProjectMentes|Save Project (CTRL+S)|p|0|x
tb_AlakzatMegjelenese|tb_CsucsMutat|Show Vertices (F2)|c|0|
tb_AlakzatMegjelenese|tb_ElMutat|Show Edges (F3)|c|0|
tb_AlakzatMegjelenese|tb_LapMutat|Show Faces (F4)|c|0|
tb_AlakzatMegjelenese|tb_Szivarvany|Blend Colours|d pm_Szinatmenet|0|
tb_AlakzatMegjelenese|tb_Sorszamok|Labels|d pm_Sorszam|0|
tb_AlakzatMegjelenese|tb_SmoothShade|Smooth Shading|c|0|
tb_AlakzatMegjelenese|tb_MultiVezerlo|Use Viewing Options for All Solids (F8)|c|0|
tb_ProjectMegjelenese|tb_Feny1|Turn On/Off the 1st Light Source (CTRL+F1)|c|0|
tb_ProjectMegjelenese|tb_Feny2|Turn On/Off the 2nd Light Source (CTRL+F2)|c|0|
tb_ProjectMegjelenese|tb_Koord|Show Axes (F12)|c|0|t
tb_ProjectMegjelenese|cb_HatterSzin|Set Background Color|k|0|
tb_ProjectMegjelenese|tb_KameraMod|Projection and Camera Mode|d pm_KameraMod|0|
tb_Navigator|tb_Elso|First Solid|p|0|x
tb_Navigator|tb_Elozo|Previous Solid|p|0|x
tb_Navigator|tb_Kovetkezo|Next Solid|p|0|x
tb_Navigator|tb_Utolso|Last Solid|p|0|x
tb_SzerkInfoPanel|tb_SzerkPanel|Show Editing Panel (CTRL+P)|c|0|t
tb_SzerkInfoPanel|tb_FullScr|FullScreen View (CTRL+F)|p|0|
tb_Animacio|tb_Play|Play Animation (CTRL+A)|p|0|x
tb_Animacio|tb_Stop|Stop Animation (CTRL+ALT+A)|p|0|x
tb_Animacio|tb_Prev|Step Backward|p|0|x
tb_Animacio|tb_Next|Step Forward|p|0|x
)";

TEST_F(DesignedWindowTest, ToolBarsCarryTheirButtonsWithHintsOnTheControlBar) {
  const std::vector<Row> rows = Rows(kToolBars);
  std::vector<std::string> bars;
  for (const Row& row : rows)
    if (bars.empty() || bars.back() != row.Parent) bars.push_back(row.Parent);
  std::vector<std::string> onBand;
  for (auto* bar : window->cb_Eszkoztar().findChildren<QToolBar*>(Qt::FindDirectChildrenOnly))
    onBand.push_back(bar->objectName().toStdString());
  EXPECT_EQ(onBand, bars);
  EXPECT_EQ(HelpContext(&window->cb_Eszkoztar()), 5);

  std::map<std::string, std::vector<std::string>> buttons;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Name);
    buttons[row.Parent].push_back(row.Name);
    // The kind stands in the shortcut's column, the state in the flags'.
    const std::string& kind = row.ShortCut;
    // The colour button is a widget rather than an action, so only its tooltip and parent tool bar
    // are checked.
    if (kind == "k") {
      auto* button = Named<QWidget>(row.Name.c_str());
      ASSERT_NE(button, nullptr);
      EXPECT_EQ(button->toolTip().toStdString(), row.Caption);
      EXPECT_EQ(button->parentWidget()->objectName().toStdString(), row.Parent);
      continue;
    }
    QAction* action = window->Action(row.Name);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->toolTip().toStdString(), row.Caption);
    EXPECT_EQ(action->isCheckable(), kind == "c");
    // "d pm_Szinatmenet" names the drop-down's menu after the "d ", so substr(2) gives
    // "pm_Szinatmenet".
    if (kind[0] == 'd') {
      ASSERT_NE(action->menu(), nullptr);
      EXPECT_EQ(action->menu()->objectName().toStdString(), kind.substr(2));
    }
    // The state column is "t" (down), "x" (disabled) or empty. Any other value would fail both
    // checks.
    EXPECT_EQ(action->isChecked(), row.Flags == "t");
    EXPECT_EQ(action->isEnabled(), row.Flags != "x");
  }
  for (const auto& [bar, names] : buttons) {
    SCOPED_TRACE(bar);
    auto* toolBar = Named<QToolBar>(bar.c_str());
    ASSERT_NE(toolBar, nullptr);
    std::vector<std::string> shown;
    for (QAction* action : toolBar->actions()) {
      QWidget* widget = toolBar->widgetForAction(action);
      // A widget action carries no object name, so the widget's own name is used, as the table
      // writes cb_HatterSzin.
      shown.push_back(action->objectName().isEmpty() && widget ? widget->objectName().toStdString()
                                                               : action->objectName().toStdString());
    }
    EXPECT_EQ(shown, names);
  }
}

struct PageRow {
  const char* Control;
  // One tuple per page in tab order: object name, tab caption and help topic.
  std::vector<std::tuple<std::string, std::string, int>> Pages;  // name, caption, help
};

TEST_F(DesignedWindowTest, PagesHaveTheirCaptionsAndHelpTopics) {
  const PageRow rows[] = {
      {"pc_ProjectAdatai",
       {{"ts_Alakzatok", "Solids", 12},
        {"ts_Konstansok", "Constants", 13},
        {"ts_Fenyek", "Lights", 14},
        {"ts_Egyenletek", "Data", 15},
        {"ts_Ismerteto", "Project Info", 16}}},
      {"pc_AlakzatAdatai",
       {{"ts_Csucsok", "Vertices", 17},
        {"ts_Elek", "Edges", 18},
        {"ts_Lapok", "Faces", 19},
        {"ts_Foliak", "Layers", 20},
        {"ts_Leiras", "Description", 21}}},
  };
  for (const PageRow& row : rows) {
    auto* pages = Named<QTabWidget>(row.Control);
    ASSERT_NE(pages, nullptr) << row.Control;
    ASSERT_EQ(pages->count(), static_cast<int>(row.Pages.size()));
    EXPECT_EQ(pages->currentIndex(), 0) << "the first page is active at start";
    for (int i = 0; i < pages->count(); ++i) {
      // Pages are read by index, so both the order and the count of tabs must match.
      const auto& [name, caption, help] = row.Pages[static_cast<std::size_t>(i)];
      EXPECT_EQ(pages->widget(i)->objectName().toStdString(), name);
      EXPECT_EQ(pages->tabText(i).toStdString(), caption);
      EXPECT_EQ(HelpContext(pages->widget(i)), help);
    }
  }
  EXPECT_EQ(Named<QWidget>("ro_ProjectAdatai")->windowTitle(), "Project Data");
  EXPECT_EQ(Named<QWidget>("p_Vezerlok")->width(), 290);
  // Pages hang under their page control, and that control under ro_ProjectAdatai.
  EXPECT_TRUE(Named<QWidget>("pc_ProjectAdatai")->isAncestorOf(Named<QWidget>("ts_Alakzatok")));
  EXPECT_TRUE(Named<QWidget>("ro_ProjectAdatai")->isAncestorOf(Named<QWidget>("pc_ProjectAdatai")));
}

struct TableRow {
  const char* Name;
  const char* Page;
  // Headers and the layout's minimum widths, in column order.
  std::vector<std::pair<std::string, int>> Columns;  // header, width
};

TEST_F(DesignedWindowTest, TablesHaveTheirColumnsWidthsAndNoSorting) {
  const TableRow rows[] = {
      {"sg_Konstansok", "ts_Konstansok", {{"#", 50}, {"Constant Letter", 106}, {"Constant Value", 106}}},
      {"sg_Csucsok", "ts_Csucsok", {{"Label", 44}, {"X", 57}, {"Y", 57}, {"Z", 57}, {"C", 19}, {"Layer", 32}}},
      {"sg_Elek", "ts_Elek", {{"Label", 48}, {"SP.", 47}, {"EP.", 47}, {"C", 19}, {"Layer", 35}}},
      {"sg_Lapok", "ts_Lapok", {{"Label", 49}, {"Vertices", 80}, {"Q", 14}, {"C", 19}, {"Layer", 35}}},
      {"sg_Foliak", "ts_Foliak", {{"#", 35}, {"Visible", 45}, {"Name", 184}}},
  };
  for (const TableRow& row : rows) {
    SCOPED_TRACE(row.Name);
    auto* grid = Named<TGridView>(row.Name);
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(Named<QWidget>(row.Page)->isAncestorOf(grid));
    ASSERT_EQ(grid->Columns().Count(), static_cast<int>(row.Columns.size()));
    for (int c = 0; c < grid->Columns().Count(); ++c) {
      const TCustomColumn& column = grid->Columns().Items(c);
      EXPECT_EQ(column.Header().Caption().toStdString(), row.Columns[static_cast<std::size_t>(c)].first);
      // At least the layout's width, and wide enough for the header.
      EXPECT_GE(column.Width(), row.Columns[static_cast<std::size_t>(c)].second);
      // The header caption, measured in the column's font, must fit inside the width that remains
      // after the caption's left offset, so a wider font can only widen the column.
      EXPECT_LE(QFontMetrics(column.Font()).horizontalAdvance(column.Header().Caption()),
                column.Width() - grid->HeaderCaptionLeft(column));
      // No column of any table may offer sorting.
      EXPECT_FALSE(column.Options() & coCanSort);
    }
    EXPECT_EQ(grid->RowCount(), 0) << "an empty project fills no rows";
  }
  // The layers' visibility column holds check boxes.
  EXPECT_NE(dynamic_cast<const TCheckBoxColumn*>(&Named<TGridView>("sg_Foliak")->Columns().Items(1)), nullptr);
  // Both check lists keep a fixed width of 68.
  for (const char* list : {"clb_ElCsucsok", "clb_LapCsucsok"}) EXPECT_EQ(Named<QWidget>(list)->width(), 68);
  EXPECT_EQ(Named<QWidget>("re_LeirasRO")->height(), 50);
}

struct NumberRow {
  const char* Name;
  double Min, Max, Step;
  int Decimals;
  // Start is the value read back through CheckedValue before the settings apply.
  double Start;
};

TEST_F(DesignedWindowTest, NumberEditorsHaveTheirRangesStepsAndDecimals) {
  const NumberRow rows[] = {
      {"se_AlakCsucsMeret", 0.01, 20, 0.1, 2, 6},
      {"se_AlakElVastagsag", 0.01, 20, 0.1, 2, 2},
      {"se_AlakFolia", 0, 100, 1, 0, 0},
      {"fe_KonstansErtek", -1000000, 1000000, 1, 6, 0},
      {"se_Feny1Int", 0, 1, 0.1, 2, 1},
      {"se_Feny2Int", 0, 1, 0.1, 2, 1},
      {"se_CsucsFolia", 0, 100, 1, 0, 0},
      {"se_ElFolia", 0, 100, 1, 0, 0},
      {"se_LapFolia", 0, 100, 1, 0, 0},
  };
  for (const NumberRow& row : rows) {
    SCOPED_TRACE(row.Name);
    auto* edit = Named<TflCustomFlatFloatSpinEdit>(row.Name);
    ASSERT_NE(edit, nullptr);
    // Exact comparisons of doubles: the values must be set from the same literals as the table.
    EXPECT_EQ(edit->MinValue(), row.Min);
    EXPECT_EQ(edit->MaxValue(), row.Max);
    EXPECT_EQ(edit->Increment(), row.Step);
    EXPECT_EQ(edit->Decimals(), row.Decimals);
    EXPECT_EQ(edit->CheckedValue(), row.Start);
  }
  for (const char* name : {"le_Feny1PozX", "le_Feny1PozY", "le_Feny1PozZ", "le_Feny2PozX", "le_Feny2PozY",
                           "le_Feny2PozZ"}) {
    auto* edit = Named<TflCustomFlatFloatEdit>(name);
    ASSERT_NE(edit, nullptr) << name;
    EXPECT_EQ(edit->Decimals(), 2);
  }
  for (const char* name : {"se_AlakCsucsMeret", "se_AlakElVastagsag", "fe_KonstansErtek"})
    EXPECT_EQ(dynamic_cast<Control*>(Named<QWidget>(name))->PopupMenu(), Named<QMenu>("pm_Lepeskoz")) << name;
}

TEST_F(DesignedWindowTest, FileDialogsKeepTheirSettings) {
  struct DialogRow {
    const char* Name;
    const char* Title;
    const char* Filter;
    const char* DefaultExt;
    const char* InitialDir;
    int Help;
  };
  const DialogRow rows[] = {
      {"OpenProjectDialog", "Open Project", "Vexor Project File|*.vxr", "vxr", "", 47},
      {"OpenAlakzatDialog", "Open Solid", "Vexor Solid File|*.vxa", "vxa", "./Vexor Files", 49},
      {"SaveProjectDialog", "Save Project as...", "Vexor project File (*.vxr)|*.vxr", "vxr", "./Vexor Files", 48},
      {"SaveAlakzatDialog", "Save Solid", "Vexor Solid File (*.vxa)|*.vxa", "vxa", "", 50},
      {"SaveExportDialog", "", "", "", "", 53},
      {"SPD", "Save Model as Image",
       "JPEG (*.jpg)|*.jpg|Windows Bitmap (*.bmp)|*.bmp|Win32 Enhanced Metafile (*.emf)|*.emf|"
       "Windows 3.1 Metafile (*.wmf)|*.wmf",
       "jpg", "", 55},
      {"SaveHTMLDialog", "Mentés webre", "HTML dokumentum (*.html)|*.html", "html", "", 0},
  };
  for (const DialogRow& row : rows) {
    SCOPED_TRACE(row.Name);
    // Dialog settings are looked up by name through the Host. An unknown name throws
    // std::invalid_argument, as checked below.
    FileDialogState& state = window->GetHost().FileDialog(row.Name);
    EXPECT_EQ(state.Title, row.Title);
    EXPECT_EQ(state.Filter, row.Filter);
    EXPECT_EQ(state.DefaultExt, row.DefaultExt);
    EXPECT_EQ(state.InitialDir, row.InitialDir);
    EXPECT_EQ(state.HelpContext, row.Help);
  }
  EXPECT_THROW(window->GetHost().FileDialog("NoSuchDialog"), std::invalid_argument);
}

TEST_F(DesignedWindowTest, ViewStatusBarAndNonVisualPartsAreSetUp) {
  EXPECT_EQ(window->objectName(), "f_Main");
  EXPECT_EQ(window->minimumSize(), QSize(782, 529));
  // Tested as a flag, since other state bits may be set along with the maximized one.
  EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
  EXPECT_EQ(window->windowTitle(), "Vexor 3D v2.1.2");

  TGLWorldViewer& viewer = window->GLViewer();
  EXPECT_EQ(viewer.parentWidget()->objectName(), "p_GLViewer");
  EXPECT_EQ(HelpContext(&viewer), 22);
  EXPECT_EQ(viewer.cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(viewer.Buffer().BackgroundColor(), clBlack);
  EXPECT_FALSE(viewer.Buffer().Lighting());
  EXPECT_EQ(viewer.Camera(), &window->GLC_Koruljar());
  for (TGLCamera* camera : {&window->GLC_Koruljar(), &window->GLC_Szabad()}) {
    EXPECT_EQ(camera->DepthOfView(), 100000);
    EXPECT_EQ(camera->FocalLength(), 5000);
  }
  // The walk-around camera targets the direct OpenGL object, while the free camera targets
  // nothing.
  EXPECT_EQ(window->GLC_Koruljar().TargetObject(), static_cast<TGLBaseSceneObject*>(&window->DOpenGL()));
  EXPECT_EQ(window->GLC_Szabad().TargetObject(), nullptr);
  EXPECT_FALSE(window->DOpenGL().UseBuildList());

  TGLFullScreenViewer& full = window->GLFullScr();
  EXPECT_EQ(full.Width(), 800);
  EXPECT_EQ(full.Height(), 600);
  EXPECT_TRUE(full.StayOnTop());
  EXPECT_EQ(full.Buffer().BackgroundColor(), clBlack);
  EXPECT_EQ(full.Camera(), &window->GLC_Koruljar());
  // The full-screen viewer shares the walk-around camera and stays inactive until chosen.
  EXPECT_FALSE(full.Active());

  TVcStatusPanels& status = window->sb_Info();
  EXPECT_EQ(HelpContext(&status), 23);
  ASSERT_EQ(status.PanelCount(), 2);
  EXPECT_EQ(status.PanelAt(0).Width, 150);
  EXPECT_EQ(status.PanelAt(0).Alignment, taCenter);

  EXPECT_EQ(window->AnimTimer().objectName(), "AnimTimer");
  EXPECT_FALSE(window->AnimTimer().Enabled());
  EXPECT_EQ(window->AnimTimer().ThreadPriority(), tpIdle);
  EXPECT_EQ(window->tod_Tippek().objectName(), "tod_Tippek");
}

// Published names ("mi_", "tb_", "sg_", ...) are what the Host looks up.
TEST_F(DesignedWindowTest, EveryPublishedNameNamesOneObject) {
  // A published name starts with one to four lowercase letters and an underscore. Qt's own "qt_"
  // children are skipped below.
  const QRegularExpression published("^[a-z]{1,4}_");
  std::map<QString, int> uses;
  for (QObject* object : window->findChildren<QObject*>()) {
    const QString name = object->objectName();
    // Each published name is counted over all descendants of the window; a count above one means
    // the Host's lookup could find the wrong object.
    if (published.match(name).hasMatch() && !name.startsWith("qt_")) ++uses[name];
  }
  std::vector<std::string> repeated;
  for (const auto& [name, count] : uses)
    if (count > 1) repeated.push_back(name.toStdString());
  EXPECT_EQ(repeated, std::vector<std::string>{});
  // A lower bound only: more than 280 distinct published names.
  EXPECT_GT(uses.size(), 280u);
}

// Main-window controls the scene drawing addresses by name besides those
// of model/ControlNames.h, which lists every name the core addresses.
constexpr const char* kDrawingControls[] = {
    "mi_Csuszas",        "mi_KorbeJaras",     "mi_KorbeNezes",  "mi_Lepeskoz001", "mi_Lepeskoz002", "mi_Lepeskoz005",
    "mi_Lepeskoz01",     "mi_Lepeskoz02",     "mi_Lepeskoz05",  "mi_Lepeskoz1",   "mi_MenuCsuszas", "mi_MenuKorbejaras",
    "mi_MenuKorbenezes", "mi_Ortho",          "mi_Ortogonalis", "mi_Pers",        "mi_Perspektiv"};

// The names among `names` whose control the window does not find by the
// Host's name, `form` + name.
std::vector<std::string> Missing(QWidget& window, std::span<const char* const> names, std::string_view form = "") {
  std::vector<std::string> missing;
  for (const char* name : names)
    if (!TryFindControl(window, std::string(form) + name)) missing.push_back(name);
  return missing;
}

TEST_F(DesignedWindowTest, EveryControlTheCoreAddressesIsThere) {
  // Both the core's list and the drawing's extra names must resolve on the designed window.
  EXPECT_EQ(Missing(*window, f_Main::kAll), std::vector<std::string>{});
  EXPECT_EQ(Missing(*window, kDrawingControls), std::vector<std::string>{});
}

// The Options dialog is made by the start-up, and the import dialog while
// it is open: their controls are found by their Host names.
TEST_F(MainWindowTest, EveryDialogControlTheCoreAddressesIsThere) {
  // A MainWindowTest, so the start-up has already built the Options dialog.
  ASSERT_NE(window->f_Beallitas(), nullptr);
  // Options controls are looked up with kOptionsDialog as their prefix.
  EXPECT_EQ(Missing(*window, f_Beallitas::kAll, kOptionsDialog), std::vector<std::string>{});
  for (ImportMode mode : {ImportMode::Vrml1, ImportMode::VexorText}) {
    SCOPED_TRACE(static_cast<int>(mode));
    // The dialog lives on the stack with the window as its parent for the loop body, so its
    // controls are found from the window while it exists. Each mode gets its own dialog.
    Tf_Import dialog(window->State(), window->GetHost(), mode, ImportDefaults{}, window.get());
    EXPECT_EQ(Missing(*window, f_Import::kAll), std::vector<std::string>{});
  }
}

TEST_F(DesignedWindowTest, TheDefaultColourPopupBelongsToTheSevenColourButtons) {
  std::vector<std::string> withPopup;
  // The colour button declares no meta-object of its own: it is told by
  // its C++ type.
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    auto* button = dynamic_cast<TVcOfficeColorButton*>(widget);
    // Only buttons whose popup is pm_AlapSzin are collected, whatever other popups exist.
    if (button && button->PopupMenu() == Named<QMenu>("pm_AlapSzin"))
      withPopup.push_back(button->objectName().toStdString());
  }
  // Sorted because findChildren gives no order that the expected list could follow.
  std::sort(withPopup.begin(), withPopup.end());
  EXPECT_EQ(withPopup, (std::vector<std::string>{"cb_AlakCsucsSzin", "cb_AlakElSzin", "cb_AlakLapSzin", "cb_CsucsSzin",
                                                 "cb_ElSzin", "cb_HatterSzin", "cb_LapSzin"}));
  const std::pair<const char*, const char*> listPopups[] = {{"sg_Csucsok", "pm_CsucsLista"},
                                                            {"sg_Elek", "pm_ElLista"},
                                                            {"sg_Lapok", "pm_LapLista"},
                                                            {"sg_Foliak", "pm_FoliaLista"},
                                                            {"clb_AlakzatLista", "pm_AlakzatLista"}};
  // The four tables and the solid list each carry their own popup menu.
  for (const auto& [list, popup] : listPopups)
    EXPECT_EQ(dynamic_cast<Control*>(Named<QWidget>(list))->PopupMenu(), Named<QMenu>(popup)) << list;
}

}  // namespace
