#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Colours are 32-bit values laid out 0x00BBGGRR. A top byte of 0xFF marks a
// system colour (its low byte indexes the system colour table).
using TColor = std::uint32_t;

inline constexpr TColor clNone = 0x1FFFFFFF;
inline constexpr TColor clDefault = 0x20000000;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clWhite = 0xFFFFFF;

// System colours: 0xFF000000 + index of the classic colour table.
enum class SystemColorIndex : std::uint8_t {
  ScrollBar = 0, Background = 1, ActiveCaption = 2, InactiveCaption = 3, Menu = 4, Window = 5,
  WindowFrame = 6, MenuText = 7, WindowText = 8, CaptionText = 9, ActiveBorder = 10,
  InactiveBorder = 11, AppWorkSpace = 12, Highlight = 13, HighlightText = 14, BtnFace = 15,
  BtnShadow = 16, GrayText = 17, BtnText = 18, InactiveCaptionText = 19, BtnHighlight = 20,
  Dkshadow3D = 21, Light3D = 22, InfoText = 23, InfoBk = 24, HotLight = 26,
  GradientActiveCaption = 27, GradientInactiveCaption = 28, MenuHighlight = 29, MenuBar = 30,
};
inline constexpr TColor SystemColor(SystemColorIndex i) { return 0xFF000000u | static_cast<TColor>(i); }

inline constexpr TColor clScrollBar = SystemColor(SystemColorIndex::ScrollBar);
inline constexpr TColor clBackground = SystemColor(SystemColorIndex::Background);
inline constexpr TColor clActiveCaption = SystemColor(SystemColorIndex::ActiveCaption);
inline constexpr TColor clInactiveCaption = SystemColor(SystemColorIndex::InactiveCaption);
inline constexpr TColor clMenu = SystemColor(SystemColorIndex::Menu);
inline constexpr TColor clWindow = SystemColor(SystemColorIndex::Window);
inline constexpr TColor clWindowFrame = SystemColor(SystemColorIndex::WindowFrame);
inline constexpr TColor clMenuText = SystemColor(SystemColorIndex::MenuText);
inline constexpr TColor clWindowText = SystemColor(SystemColorIndex::WindowText);
inline constexpr TColor clCaptionText = SystemColor(SystemColorIndex::CaptionText);
inline constexpr TColor clActiveBorder = SystemColor(SystemColorIndex::ActiveBorder);
inline constexpr TColor clInactiveBorder = SystemColor(SystemColorIndex::InactiveBorder);
inline constexpr TColor clAppWorkSpace = SystemColor(SystemColorIndex::AppWorkSpace);
inline constexpr TColor clHighlight = SystemColor(SystemColorIndex::Highlight);
inline constexpr TColor clHighlightText = SystemColor(SystemColorIndex::HighlightText);
inline constexpr TColor clBtnFace = SystemColor(SystemColorIndex::BtnFace);
inline constexpr TColor clBtnShadow = SystemColor(SystemColorIndex::BtnShadow);
inline constexpr TColor clGrayText = SystemColor(SystemColorIndex::GrayText);
inline constexpr TColor clBtnText = SystemColor(SystemColorIndex::BtnText);
inline constexpr TColor clInactiveCaptionText = SystemColor(SystemColorIndex::InactiveCaptionText);
inline constexpr TColor clBtnHighlight = SystemColor(SystemColorIndex::BtnHighlight);
inline constexpr TColor cl3DDkShadow = SystemColor(SystemColorIndex::Dkshadow3D);
inline constexpr TColor cl3DLight = SystemColor(SystemColorIndex::Light3D);
inline constexpr TColor clInfoText = SystemColor(SystemColorIndex::InfoText);
inline constexpr TColor clInfoBk = SystemColor(SystemColorIndex::InfoBk);
inline constexpr TColor clHotLight = SystemColor(SystemColorIndex::HotLight);
inline constexpr TColor clGradientActiveCaption = SystemColor(SystemColorIndex::GradientActiveCaption);
inline constexpr TColor clGradientInactiveCaption =
    SystemColor(SystemColorIndex::GradientInactiveCaption);
inline constexpr TColor clMenuHighlight = SystemColor(SystemColorIndex::MenuHighlight);
inline constexpr TColor clMenuBar = SystemColor(SystemColorIndex::MenuBar);

inline constexpr TColor RGB(int r, int g, int b) {
  return static_cast<TColor>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
// The lowest, second and third byte, always 0..255, with no conversion of
// system colour constants.
inline constexpr int ColorRedByte(TColor c) { return static_cast<int>(c & 0xFF); }
inline constexpr int ColorGreenByte(TColor c) { return static_cast<int>((c >> 8) & 0xFF); }
inline constexpr int ColorBlueByte(TColor c) { return static_cast<int>((c >> 16) & 0xFF); }

inline constexpr bool IsSystemColor(TColor c) { return (c & 0xFF000000u) == 0xFF000000u; }

// The RGB value of a colour, resolving system colours through the fixed
// classic table; other values lose their top byte.
TColor ColorToRGB(TColor c);

// The colour's name ("clBlack", "clBtnFace", "clNone", "clDefault") where the
// colour table has one, otherwise "$" and the value as eight hexadecimal
// digits ("$00003399"). Colour hints show this text.
std::string ColorToString(TColor c);
// The reverse: a colour name, "$" and hexadecimal digits, or a decimal
// number; nullopt for anything else.
std::optional<TColor> StringToColor(std::string_view text);
