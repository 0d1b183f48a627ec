/*
 * Describes every tool bar of the band and its buttons as compile-time tables, which the builder
 * reads in order through ToolBarRows. Each button row fills ToolButtonRow's fields by position:
 * name, hint, kind, then picture, theme name, style picture, drop-down menu, initial check,
 * initial enabling. Fields left out keep their defaults. Each tool bar row holds a span over one
 * of the button arrays. All the arrays are static, so the spans stay valid for the life of the
 * program.
 */
#include "main/window/ToolBarTables.h"

#include <array>

namespace {

using K = ButtonKind;
using P = QStyle::StandardPixmap;

// A row with its enabling rule; a row without one is kAlways.
constexpr ToolButtonRow When(EnableRule rule, ToolButtonRow row) {
  // Only the enabling rule is replaced; every other field of the row keeps what the braced list
  // gave it.
  row.Enabling = rule;
  return row;
}

constexpr auto kFile = std::to_array<ToolButtonRow>({
    When(kWhileUnlocked, {"tb_UjProject", "New Project (CTRL+N)", K::Push, "new-project", "document-new"}),
    When(kWhileUnlocked, {"tb_ProjectMegnyitas", "Open Project (CTRL+O)", K::Push, "open-project", "document-open"}),
    When(kWhileUnlockedWithSolid,
         {"tb_ProjectMentes", "Save Project (CTRL+S)", K::Push, "save-project", "document-save"}),
});
constexpr auto kSolid = std::to_array<ToolButtonRow>({
    {"tb_CsucsMutat", "Show Vertices (F2)", K::Check, "show-vertices"},
    {"tb_ElMutat", "Show Edges (F3)", K::Check, "show-edges"},
    {"tb_LapMutat", "Show Faces (F4)", K::Check, "show-faces"},
    {"tb_Szivarvany", "Blend Colours", K::DropDown, "blend-colours", nullptr, P::SP_CustomBase, "pm_Szinatmenet"},
    {"tb_Sorszamok", "Labels", K::DropDown, "labels", nullptr, P::SP_CustomBase, "pm_Sorszam"},
    {"tb_SmoothShade", "Smooth Shading", K::Check, "smooth-shading"},
    {"tb_MultiVezerlo", "Use Viewing Options for All Solids (F8)", K::Check, "all-solids"},
});
// The axes button's eighth field is true, so it starts checked. The background colour entry gives
// no picture, since a colour button draws its own.
constexpr auto kProject = std::to_array<ToolButtonRow>({
    {"tb_Feny1", "Turn On/Off the 1st Light Source (CTRL+F1)", K::Check, "light-1"},
    {"tb_Feny2", "Turn On/Off the 2nd Light Source (CTRL+F2)", K::Check, "light-2"},
    {"tb_Koord", "Show Axes (F12)", K::Check, "axes", nullptr, P::SP_CustomBase, nullptr, true},
    {"cb_HatterSzin", "Set Background Color", K::ColorButton},
    {"tb_KameraMod", "Projection and Camera Mode", K::DropDown, "camera-mode", nullptr, P::SP_CustomBase,
     "pm_KameraMod"},
});
constexpr auto kNavigator = std::to_array<ToolButtonRow>({
    {"tb_Elso", "First Solid", K::Push, "first-solid", "go-first"},
    {"tb_Elozo", "Previous Solid", K::Push, "previous-solid", "go-previous"},
    {"tb_Kovetkezo", "Next Solid", K::Push, "next-solid", "go-next"},
    {"tb_Utolso", "Last Solid", K::Push, "last-solid", "go-last"},
});
constexpr auto kEditInfo = std::to_array<ToolButtonRow>({
    {"tb_SzerkPanel", "Show Editing Panel (CTRL+P)", K::Check, "editing-panel", nullptr, P::SP_CustomBase, nullptr,
     true},
    {"tb_FullScr", "FullScreen View (CTRL+F)", K::Push, "full-screen", "view-fullscreen"},
});
// The trailing false, false sets Down and Enabled, so all four animation buttons start disabled.
// Step Backward and Step Forward name no picture of their own, so they fall back to the style's
// seek pictures.
constexpr auto kAnimation = std::to_array<ToolButtonRow>({
    {"tb_Play", "Play Animation (CTRL+A)", K::Push, "play", "media-playback-start", P::SP_CustomBase, nullptr, false,
     false},
    {"tb_Stop", "Stop Animation (CTRL+ALT+A)", K::Push, "stop", "media-playback-stop", P::SP_CustomBase, nullptr, false,
     false},
    {"tb_Prev", "Step Backward", K::Push, nullptr, nullptr, P::SP_MediaSeekBackward, nullptr, false, false},
    {"tb_Next", "Step Forward", K::Push, nullptr, nullptr, P::SP_MediaSeekForward, nullptr, false, false},
});

// The order here is the order in which the bars are placed left to right in the band.
constexpr auto kToolBars = std::to_array<ToolBarRow>({
    {"tb_FajlMuveletek", kFile},
    {"tb_AlakzatMegjelenese", kSolid},
    {"tb_ProjectMegjelenese", kProject},
    {"tb_Navigator", kNavigator},
    {"tb_SzerkInfoPanel", kEditInfo},
    {"tb_Animacio", kAnimation},
});

}  // namespace

std::span<const ToolBarRow> ToolBarRows() { return kToolBars; }
