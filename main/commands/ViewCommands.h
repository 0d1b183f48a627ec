#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "model/Host.h"
#include "model/ProjectState.h"
#include "model/commands/ColorCommands.h"

// The View menu and the display tool bars. Each handler sets every tick it
// concerns itself, so the menu item and its tool-bar twin always agree
// whatever Qt toggled before the handler ran.

// The ten per-solid display switches: the control whose state is written
// (tool button down or drop-down item ticked) and its View menu twin.
enum class ViewSwitch {
  Vertices, Edges, Faces, ColoredVertices, ColoredEdges, ColoredFaces,
  VertexLabels, EdgeLabels, FaceLabels, SmoothShading
};
struct ViewSwitchData {
  ViewSwitch Kind;
  std::string_view Source;  // tb_CsucsMutat, mi_SzCsucsMutat, ...
  std::string_view Menu;    // mi_CsucsokMegjelenitese, ...
  std::uint8_t tAlakzat::*Field;
};
extern const std::array<ViewSwitchData, 10> kToggles;
const ViewSwitchData& ToggleOf(ViewSwitch kind);

// tb_CsucsMutatClick ... tb_SmoothShadeClick: the source's state written to
// the current solid, or to every solid while tb_MultiVezerlo is down; the
// View item ticked to match; the full-screen camera bracketed (not for
// smooth shading); Modositas; repaint.
void ViewSwitchClicked(ProjectState& state, Host& host, ViewSwitch kind);
// The View item: inverts the source, runs its handler, then Modositas
// again (not for smooth shading).
void ViewSwitchMenuClicked(ProjectState& state, Host& host, ViewSwitch kind);

// tb_MultiVezerloClick: mi_MultiVezerlo ticked as the button, the
// full-screen camera bracketed. mi_MultivezerloClick inverts the button.
void AllSolidsButtonClicked(Host& host);
void AllSolidsMenuClicked(Host& host);

// tb_Feny1Click / tb_Feny2Click and their View twins (`light` 1 or 2).
void LightButtonClicked(ProjectState& state, Host& host, int light);
void LightMenuClicked(ProjectState& state, Host& host, int light);

// tb_KoordClick (no Modositas) and mi_KoordClick (with it).
void AxesButtonClicked(ProjectState& state, Host& host);
void AxesMenuClicked(ProjectState& state, Host& host);

// Face culling, mode 0 both sides, 1 back faces culled, 2 front faces
// culled: both copies of the chosen item ticked, the other four not.
void SetFaceDrawingMode(ProjectState& state, Host& host, int mod);
inline constexpr std::array<std::array<std::string_view, 2>, 3> kFaceDrawingItems = {{
    {"mi_MenuMindenLapRajzol", "mi_MindenLapRajzol"},
    {"mi_MenuPozLapRajzol", "mi_PozLapRajzol"},
    {"mi_MenuNegLapRajzol", "mi_NegLapRajzol"},
}};

// The background colour. mi_HatterSzinClick: a choice starting from the
// viewer's background sets cb_HatterSzin only when confirmed (`chooseColor`
// returns the colour, or nothing on Cancel). cb_HatterSzinClick: the
// Options dialog's default background. cb_HatterSzinColorChange: both
// viewers' background, Modositas.
void ChooseBackgroundColor(Host& host, const ColorChooser& chooseColor);
void ResetBackgroundColor(Host& host);
void BackgroundColorChanged(ProjectState& state, Host& host);

// "Set as Default Color" on the colour button `button` the popup was opened
// on: the default it stands for takes its colour; any other button,
// nothing.
void SetAsDefaultColor(Host& host, std::string_view button);

// mi_SzerkPanelClick inverts tb_SzerkPanel; both show or hide p_Vezerlok as
// the button says and tick mi_SzerkPanel.
void EditPanelButtonClicked(Host& host);
void EditPanelMenuClicked(Host& host);

// The Toolbars items: each shows or hides its tool bar as its tick says.
inline constexpr std::array<std::array<std::string_view, 2>, 6> kToolBarItems = {{
    {"mi_FajlMuveletek", "tb_FajlMuveletek"},
    {"mi_AlakzatMegjelenitese", "tb_AlakzatMegjelenese"},
    {"mi_ProjectMegjelenitese", "tb_ProjectMegjelenese"},
    {"mi_Navigator", "tb_Navigator"},
    {"mi_SzerkInfoPanel", "tb_SzerkInfoPanel"},
    {"mi_AnimVezerles", "tb_Animacio"},
}};
void SetToolBarVisibility(Host& host, std::string_view item, std::string_view toolBar);

// The solid navigator: a move that changes AktAlakzat refills the eight
// views and repaints; one that cannot move does nothing.
enum class SolidNavigation { First, Previous, Next, Last };
void NavigateSolids(ProjectState& state, Host& host, SolidNavigation direction);
