/*
 * Holds the main menu and the ten popup menus as constant flat tables of MenuRow, which BuildMenu
 * turns into menus and actions. A row sits under the nearest shallower row before it, and a row
 * followed by a deeper one opens a submenu, as OpensSubmenu decides. A row with neither name nor
 * caption is a separator. A nameless captioned row that opens nothing is a disabled caption. The
 * macros fill a row in the order depth, name, caption, shortcut, help, group, checkable, checked;
 * When adds the enabling rule.
 */
#include "main/window/MenuTables.h"

#include <array>

namespace {

// Radio groups.
constexpr int kProjection = 1, kCameraMode = 2, kCulling = 3, kStep = 4;
// kTick marks an item that starts ticked; rows given false start unticked.
constexpr bool kTick = true;

// A row with its enabling rule; a row without one is kAlways.
constexpr MenuRow When(EnableRule rule, MenuRow row) {
  // The row is taken by value and the copy returned, so When works inside a constexpr initializer.
  // The rule is set on that row alone, not on the deeper rows under it.
  row.Enabling = rule;
  return row;
}

// Build adds a separator to a popup level, so in the main menu one belongs at depth 1 or deeper,
// never on the bar. Every separator in these tables keeps this.
#define SEP(depth) MenuRow{depth, nullptr, nullptr}
// A check item: group 0, so it ticks and unticks on its own.
#define CHECK(depth, name, caption, shortcut, help, checked) \
  MenuRow { depth, name, caption, shortcut, help, 0, true, checked }
// A radio item. pm_KameraMod's items use the same group constants as the View menu's projection,
// camera and culling items.
#define RADIO(depth, name, caption, shortcut, help, group, checked) \
  MenuRow { depth, name, caption, shortcut, help, group, true, checked }

// Depth 0 rows go on the menu bar. A row's depth may rise by at most one over the row before it,
// because Build sizes its level stack to depth plus one and a skipped level would have no menu.
// Trace: mi_Import at depth 1 is followed by mi_Vrml1Import at depth 2, so it opens a submenu
// named mi_Import. Depth 2 rows go into it until mi_Export, back at depth 1, drops that level. The
// main menu passes help 0, so rows without help of their own, such as mi_Kilepes, get context 0.
constexpr auto kMainMenu = std::to_array<MenuRow>({
    {0, "mi_Fajl", "&File"},
    When(kWhileUnlocked, {1, "mi_UjProject", "New Project", "Ctrl+N", 24}),
    When(kWhileUnlocked, {1, "mi_UjAlakzat", "New Solid", "", 25}),
    SEP(1),
    When(kWhileUnlocked, {1, "mi_ProjectMegnyitas", "Open Project", "Ctrl+O", 56}),
    When(kWhileUnlocked, {1, "mi_AlakzatMegnyitas", "Open Solid", "", 58}),
    SEP(1),
    When(kWhileUnlockedWithSolid, {1, "mi_ProjectMentes", "Save Project", "Ctrl+S", 57}),
    When(kWhileUnlockedWithSolid, {1, "mi_ProjectMentesMaskent", "Save Project as...", "", 57}),
    When(kWhileUnlockedWithSolid, {1, "mi_AlakzatMentes", "Save Solid", "", 59}),
    SEP(1),
    When(kWhileUnlocked, {1, "mi_Import", "Import"}),
    {2, "mi_Vrml1Import", "VRML 1.0 (*.wrl)", "Ctrl+Alt+W", 60},
    {2, "mi_VexorSzovegImport", "Vexor Text (*.vxt)", "Ctrl+Alt+E", 61},
    When(kWhileUnlockedWithSolid, {1, "mi_Export", "Export"}),
    {2, "mi_Vrml1Export", "VRML 1.0 (*.wrl)", "", 62},
    {2, "mi_VexorTextExport", "Vexor Text (*.vxt)", "", 63},
    {2, "mi_JvxExport", "JavaView Model (*.jvx)", "", 64},
    {2, "mi_MgsExport", "Mathematica Graphics (*.mgs)", "", 65},
    {2, "mi_MtxExport", "Maple Text (*.txt)", "", 66},
    {2, "mi_MplExport", "Maple Input (*.mpl)", "", 67},
    {2, "mi_StlExport", "Stereo Lithography Text (*.stl)", "", 68},
    {2, "mi_OffExport", "GeomView (*.off)", "", 71},
    SEP(2),
    {2, "mi_ByuExport", "Movie.Byu (*.byu)", "", 69},
    {2, "mi_ObjExport", "Wavefront/Alias (*.obj)", "", 70},
    SEP(2),
    {2, "mi_KepExport", "Image File (*.jpg, *.bmp, *.emf, *.wmf)", "", 72},
    When(kWhileUnlockedWithSolid, {1, "mi_MentesWebre", "Save to Web...", "", 73}),
    SEP(1),
    {1, "mi_Kilepes", "Exit", "Alt+F4"},

    When(kWhileUnlocked, {0, "mi_Beszuras", "&Insert"}),
    {1, "mi_AlakzatBeszurasProjectbol", "Insert Solid from External Project", "Ctrl+I", 74},
    SEP(1),
    {1, "mi_Forgastest", "Insert Solid of a Rotated Regular Polygon", "", 75},
    When(kWithSolid,
         {1, "mi_KetCsucsraHarmadikCsucs", "Insert Vertex that Fits into Line Defined by Two Vertices", "", 76}),
    SEP(1),
    When(kWithSolid, {1, "mi_Dualis", "Insert Dual of Solid", "Ctrl+D", 77}),

    {0, "mi_Eszkozok", "&Tools"},
    When(kWhileUnlockedWithSolid, {1, "mi_Transzformaciok", "Transformations", "Ctrl+T", 78}),
    SEP(1),
    When(kWhileUnlockedWithSolid, {1, "mi_Osszefesules", "Merge Solids", "", 86}),
    When(kWhileUnlockedWithSolid, {1, "mi_AlakzatDuplikalas", "Duplicate Solid", "", 87}),
    SEP(1),
    When(kWhileUnlockedWithSolid, {1, "mi_ElekLapokAlapjan", "Insert Edges on the Basis of Faces", "", 88}),
    When(kWhileUnlockedWithSolid, {1, "mi_AutoCimkezes", "Automatic Labelling", "", 89}),
    SEP(1),
    When(kWhileUnlockedWithSolid, {1, "mi_AzonosCsucsSzures", "Filtering Equal Vertices", "", 90}),
    When(kWhileUnlockedWithSolid, {1, "mi_KonstansErtekKeres", "Locate Constant Values", "", 91}),
    SEP(1),
    When(kWhileUnlockedWithSolid, {1, "mi_FeluletIranyithatosag", "Checking Orientable Surface", "", 92}),
    SEP(1),
    When(kWhileUnlockedWithSolid,
         {1, "mi_KoordinataPontszin", "Generate Vertex Colors According to Coordinate Values", "Ctrl+K", 93}),
    When(kWhileUnlockedWithSolid, {1, "mi_ElLapSzinCsucsSzinAlapjan",
                                   "Generate Edge and Face Colors According to Vertex Colors", "Ctrl+L", 94}),
    When(kWhileUnlockedWithSolid, {1, "mi_VeletlenPontszin", "Generate Random Vertex Colors", "Ctrl+R", 95}),
    When(kWhileUnlockedWithSolid, {1, "mi_VeletlenLapszin", "Generate Random Face Colors", "Ctrl+Alt+R", 96}),
    SEP(1),
    {1, "mi_Beallitasok", "Options", "", 97},

    When(kWithSolid, {0, "mi_Kontroll", "&Control"}),
    CHECK(1, "mi_AzonosSikMetszoSokszoglapok", "Filtering Coplanar Intersecting Polygons", "", 106, false),
    CHECK(1, "mi_OnatmetszoLapok", "Filtering Self-Intersecting Polygons", "", 106, false),
    CHECK(1, "mi_SikTores", "Filtering Coplanar Vertices of a Face", "", 106, false),

    {0, "mi_Nezet", "&View"},
    {1, "mi_Vetites", "Projection Mode", "", 50},
    RADIO(2, "mi_Perspektiv", "Perspective", "Ctrl+Alt+P", 50, kProjection, kTick),
    RADIO(2, "mi_Ortogonalis", "Orthogonal", "Ctrl+Alt+O", 50, kProjection, false),
    {1, "Kameramd1", "Camera Mode", "", 49},
    RADIO(2, "mi_MenuKorbejaras", "Walk Around (Rotate Solid)", "F9", 49, kCameraMode, kTick),
    RADIO(2, "mi_MenuKorbenezes", "Look Around (Rotate Camera)", "F10", 49, kCameraMode, false),
    RADIO(2, "mi_MenuCsuszas", "Slide (Move Camera)", "F11", 49, kCameraMode, false),
    {1, "Krljrsszerintibrzols1", "Face Culling", "", 51},
    RADIO(2, "mi_MenuMindenLapRajzol", "Show Both Sides of Faces", "Ctrl+F9", 51, kCulling, kTick),
    RADIO(2, "mi_MenuPozLapRajzol", "Show only Faces with Counter-Clockwise Orientation", "Ctrl+F10", 51, kCulling,
          false),
    RADIO(2, "mi_MenuNegLapRajzol", "Show only Faces with Clockwise Orientation", "Ctrl+F11", 51, kCulling, false),
    SEP(1),
    When(kWithSolid, {1, "mi_AlakzatMegjelenese", "Display Solid", "", 7}),
    CHECK(2, "mi_CsucsokMegjelenitese", "Show Vertices", "F2", 7, false),
    CHECK(2, "mi_ElekMegjelenitese", "Show Edges", "F3", 7, false),
    CHECK(2, "mi_LapokMegjelenitese", "Show Faces", "F4", 7, false),
    SEP(2),
    CHECK(2, "mi_SzinesCsucsok", "Show Vertices with Different Colors", "F5", 7, false),
    CHECK(2, "mi_SzinesElek", "Show Edges with Blended Colors", "F6", 7, false),
    CHECK(2, "mi_SzinesLapok", "Show Faces with Blended Colors", "F7", 7, false),
    SEP(2),
    CHECK(2, "mi_CsucsSorszam", "Show Vertex Labels", "Ctrl+F5", 7, false),
    CHECK(2, "mi_ElSorszam", "Show Edge Labels", "Ctrl+F6", 7, false),
    CHECK(2, "mi_LapSorszam", "Show Face Labels", "Ctrl+F7", 7, false),
    SEP(2),
    CHECK(2, "mi_SmoothShade", "Smooth Shading", "Ctrl+Alt+S", 7, false),
    When(kWithSolid, CHECK(2, "mi_MultiVezerlo", "Use Viewing Options for All Solids", "F8", 7, false)),
    SEP(2),
    {1, "mi_ProjectMegjelenese", "Display Project", "", 8},
    When(kWithSolid, CHECK(2, "mi_Feny1", "Turn On/Off the 1st Light Source", "Ctrl+F1", 8, false)),
    When(kWithSolid, CHECK(2, "mi_Feny2", "Turn On/Off the 2nd Light Source", "Ctrl+F2", 8, false)),
    SEP(2),
    CHECK(2, "mi_Koord", "Show Axes", "F12", 8, kTick),
    {2, "mi_HatterSzin", "Set Background Color", "", 8},
    When(kWithSolid, {2, "mi_KameraHome", "Move Camera to Default Position", "Ctrl+H", 8}),
    SEP(1),
    CHECK(1, "mi_SzerkPanel", "Show Editing Panel", "Ctrl+P", 10, kTick),
    When(kWhileUnlocked, {1, "mi_FullScr", "FullScreen View", "Ctrl+F", 10}),
    SEP(1),
    {1, "mi_Eszkoztarak", "Toolbars", "", 5},
    CHECK(2, "mi_FajlMuveletek", "File Operations", "", 6, kTick),
    CHECK(2, "mi_AlakzatMegjelenitese", "Solid View", "", 7, kTick),
    CHECK(2, "mi_ProjectMegjelenitese", "Project View", "", 8, kTick),
    CHECK(2, "mi_Navigator", "Navigator", "", 9, kTick),
    CHECK(2, "mi_SzerkInfoPanel", "Editing Panel and FullScreen", "", 10, kTick),
    CHECK(2, "mi_AnimVezerles", "Animation Controls", "", 11, kTick),

    {0, "mi_Animacio", "&Animation"},
    {1, "mi_AnimacioStart", "Play Animation", "Ctrl+A", 84},
    {1, "mi_AnimacioStop", "Stop Animation", "Ctrl+Alt+A", 84},
    SEP(1),
    When(kWhileUnlockedWithSolid, {1, "mi_AnimacioBeallitas", "Edit Animations", "", 84}),

    {0, "mi_Sugo", "&Help"},
    {1, "mi_NapTippje", "Tip of the Day", "", 107},
    SEP(1),
    {1, "mi_HomePage", "Visit Vexor 3D Homepage"},
    {1, "mi_Nevjegy", "About", "", 1},
});

// Each nameless depth 0 row here is followed by depth 1 rows, so it opens an unnamed submenu
// rather than becoming a disabled caption. The key names appear in the captions only. The ShortCut
// fields are empty, so these items bind no keys.
constexpr auto kCameraModeMenu = std::to_array<MenuRow>({
    {0, nullptr, "Projection Mode"},
    RADIO(1, "mi_Pers", "Perspective (CTRL+ALT+P)", "", 0, kProjection, kTick),
    RADIO(1, "mi_Ortho", "Orthogonal (CTRL+ALT+O)", "", 0, kProjection, false),
    {0, nullptr, "Camera Mode"},
    RADIO(1, "mi_KorbeJaras", "Walk Around (Rotate Solid) (F9)", "", 0, kCameraMode, kTick),
    RADIO(1, "mi_KorbeNezes", "Look Around (Rotate Camera) (F10)", "", 0, kCameraMode, false),
    RADIO(1, "mi_Csuszas", "Slide (Move Camera) (F11)", "", 0, kCameraMode, false),
    {0, nullptr, "Face Culling"},
    RADIO(1, "mi_MindenLapRajzol", "Show Both Sides of Faces (CTRL+F9)", "", 0, kCulling, kTick),
    RADIO(1, "mi_PozLapRajzol", "Show only Faces with Counter-Clockwise Orientation (CTRL+F10)", "", 0, kCulling,
          false),
    RADIO(1, "mi_NegLapRajzol", "Show only Faces with Clockwise Orientation (CTRL+F11)", "", 0, kCulling, false),
});

// The first item is the menu's title, not a command.
constexpr auto kStepSize = std::to_array<MenuRow>({
    {0, nullptr, "Increment:"},
    RADIO(0, "mi_Lepeskoz1", "1", "", 0, kStep, false),
    RADIO(0, "mi_Lepeskoz05", "0.5", "", 0, kStep, false),
    RADIO(0, "mi_Lepeskoz02", "0.2", "", 0, kStep, false),
    RADIO(0, "mi_Lepeskoz01", "0.1", "", 0, kStep, false),
    RADIO(0, "mi_Lepeskoz005", "0.05", "", 0, kStep, false),
    RADIO(0, "mi_Lepeskoz002", "0.02", "", 0, kStep, false),
    RADIO(0, "mi_Lepeskoz001", "0.01", "", 0, kStep, false),
});

// Named depth 0 rows are plain items. Each nameless depth 0 row opens a submenu of the depth 1
// rows after it, and the final depth 0 row returns to the top level. No row has help of its own,
// so all of them take the popup's context 26 from kPopups.
constexpr auto kVertexList = std::to_array<MenuRow>({
    {0, "mi_CsucsCimkeModositas", "Edit Label"},
    {0, "mi_CsucsCimkeTorles", "Delete Label"},
    {0, nullptr, "Modify Color"},
    {1, "mi_CsucsSzinModositas", "Modify Vertex Color"},
    {1, "mi_HasCsucsSzinModositas", "Modify Same Vertex Colors"},
    {1, "mi_KijeloltcsucsSzinModositas", "Modify Selected Vertex Colors"},
    {1, "mi_OsszCsucsSzinModositas", "Modify All Vertex Colors"},
    {0, nullptr, "Delete"},
    {1, "mi_CsucsTorlese", "Delete Vertex"},
    {1, "mi_KijeloltCsucsTorlese", "Delete Selected Vertices"},
    {1, "mi_NemHasznaltCsucsKijeloles", "Delete Unused Vertices"},
    {0, nullptr, "Modify Layer ID"},
    {1, "mi_CsucsFoliaModositas", "Modify Vertex's Layer ID"},
    {1, "mi_HasCsucsFoliaModositas", "Modify All Vertices with Same Layer ID"},
    {1, "mi_KijeloltCsucsFoliaModositas", "Modify Layer ID of Selected Vertices"},
    {1, "mi_OsszCsucsFoliaModositas", "Modify All Layer ID"},
    {0, "mi_CsucsInverzKijeloles", "Inverse Highlight"},
});

// Laid out like the vertex list, with the edge items; its rows take help context 27.
constexpr auto kEdgeList = std::to_array<MenuRow>({
    {0, "mi_ElCimkeModositas", "Edit Label"},
    {0, "mi_ElCimkeTorles", "Delete Label"},
    {0, nullptr, "Modify Color"},
    {1, "mi_ElSzinModositas", "Modify Edge Color"},
    {1, "mi_HasElSzinModositas", "Modify Same Edge Colors"},
    {1, "mi_KijeloltElSzinModositas", "Modify Selected Edge Colors"},
    {1, "mi_OsszElSzinModositas", "Modify All Edge Colors"},
    {0, nullptr, "Delete"},
    {1, "mi_ElTorlese", "Delete Edge"},
    {1, "mi_KijeloltElTorlese", "Delete Selected Edges"},
    {1, "mi_OsszesElTorlese", "Delete All Edges"},
    {0, nullptr, "Modify Layer ID"},
    {1, "mi_ElFoliaModositas", "Modify Edge's Layer ID"},
    {1, "mi_HasElFoliaModositas", "Modify All Edges with Same Layer ID"},
    {1, "mi_KijElFoliaModositas", "Modify Layer ID of Selected Edges"},
    {1, "mi_OsszElFoliaModositas", "Modify All Layer ID"},
    {0, "mi_ElInverzKijeloles", "Inverse Highlight"},
});

// Like the vertex list, with a fourth submenu for face orientation; its rows take help context 28.
constexpr auto kFaceList = std::to_array<MenuRow>({
    {0, "mi_LapCimkeModositas", "Edit Label"},
    {0, "mi_LapCimkeTorles", "Delete Label"},
    {0, nullptr, "Modify Colors"},
    {1, "mi_LapSzinModositas", "Modify Face Color"},
    {1, "mi_HasLapSzinModositas", "Modify Same Face Colors"},
    {1, "mi_KijeloltLapSzinModositas", "Modify Selected Face Colors"},
    {1, "mi_OsszLapSzinModositas", "Modify All Face Colors"},
    {0, nullptr, "Delete"},
    {1, "mi_LapTorlese", "Delete Face"},
    {1, "mi_KijeloltLapTorlese", "Delete Selected Faces"},
    {1, "mi_OsszesLapTorlese", "Delete All Faces"},
    {0, nullptr, "Modify Orientation"},
    {1, "mi_LapKoruljarasa", "Modify Face's Orientation"},
    {1, "mi_KijeloltLapKoruljarasa", "Modify Orientation of Selected Faces"},
    {1, "mi_OsszesLapKoruljarasa", "Modify Orientation of All Faces"},
    {0, nullptr, "Modify Layer ID"},
    {1, "mi_LapFoliaModositas", "Modify Face's Layer ID"},
    {1, "mi_HasLapFoliaModositas", "Modify All Faces with Same Layer ID"},
    {1, "mi_KijLapFoliaModositas", "Modify Layer ID of Selected Faces"},
    {1, "mi_OsszLapFoliaModositas", "Delete All Layer ID"},
    {0, "mi_LapInverzKijeloles", "Inverse Highlight"},
});

// A flat list of four items with help context 29.
constexpr auto kLayerList = std::to_array<MenuRow>({
    {0, "mi_FoliaTorlese", "Delete Layer"},
    {0, "mi_KijeloltFoliaTorlese", "Delete Selected Layers"},
    {0, "mi_OsszFoliaTorlese", "Delete All Layers"},
    {0, "mi_FoliaInverz", "Inverse Highlight"},
});

// Flat, and since the popup's help is 0 its items carry context 0.
constexpr auto kSolidList = std::to_array<MenuRow>({
    {0, "mi_MindLathato", "Show All"},
    {0, "mi_EgyikSemLathato", "Hide All"},
    {0, "mi_InverzKijeloles", "Inverse Highlight"},
});

// Three check items, all starting unticked; the key names are only part of the captions.
constexpr auto kColorGradient = std::to_array<MenuRow>({
    CHECK(0, "mi_SzCsucsMutat", "Show Vertices with Different Colors (F5)", "", 0, false),
    CHECK(0, "mi_SzElMutat", "Show Edges with Blended Colors (F6)", "", 0, false),
    CHECK(0, "mi_SzLapMutat", "Show Faces with Blended Colors (F7)", "", 0, false),
});

// Same shape as the colour gradient menu, for the labels.
constexpr auto kNumbering = std::to_array<MenuRow>({
    CHECK(0, "mi_CsucsSzamMutat", "Show Vertex Labels (CTRL+F5)", "", 0, false),
    CHECK(0, "mi_ElSzamMutat", "Show Edge Labels (CTRL+F6)", "", 0, false),
    CHECK(0, "mi_LapSzamMutat", "Show Face Labels (CTRL+F7)", "", 0, false),
});

constexpr auto kDefaultColor = std::to_array<MenuRow>({
    {0, "mi_AlapertelmezettHatter", "Set as Default Color"},
});

#undef SEP
#undef CHECK
#undef RADIO

// Each popup's name, the help context taken by its rows that have none, and its rows. In
// pm_Lepeskoz the first row is nameless and the next row is also at depth 0. It therefore opens
// nothing and is built as a disabled caption, which is how that menu shows its title.
constexpr auto kPopups = std::to_array<PopupMenuTable>({
    {"pm_KameraMod", 0, kCameraModeMenu},
    {"pm_Lepeskoz", 0, kStepSize},
    {"pm_CsucsLista", 26, kVertexList},
    {"pm_ElLista", 27, kEdgeList},
    {"pm_LapLista", 28, kFaceList},
    {"pm_FoliaLista", 29, kLayerList},
    {"pm_AlakzatLista", 0, kSolidList},
    {"pm_Szinatmenet", 0, kColorGradient},
    {"pm_Sorszam", 0, kNumbering},
    {"pm_AlapSzin", 0, kDefaultColor},
});

}  // namespace

// The bounds check comes first, so the last row never opens a submenu and nothing past the end is
// read. Example: a depth 1 row followed by a depth 2 row gives true; followed by a row at depth 1
// or 0, it gives false.
bool OpensSubmenu(std::span<const MenuRow> rows, std::size_t index) {
  return index + 1 < rows.size() && rows[index + 1].Depth > rows[index].Depth;
}

// Both spans view constexpr arrays with static storage, so they stay valid for the whole run.
std::span<const MenuRow> MainMenuRows() { return kMainMenu; }
std::span<const PopupMenuTable> PopupMenuTables() { return kPopups; }
