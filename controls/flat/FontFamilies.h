#pragma once
#include <QList>
#include <QString>

#include <functional>

// The font families a font list offers, and how it picks them.

enum TFontDialogDevice { fdScreen, fdPrinter, fdBoth };

enum TflFontOption { foAnsi, foFixed, foNoSymbol, foNonOEM, foOEMFont, foScalable, foTrueType };
using TflFontOptions = unsigned;  // bits 1 << TflFontOption
inline constexpr TflFontOptions FontOption(TflFontOption option) { return 1u << option; }
inline constexpr TflFontOptions kAllFontOptions = 0x7F;

// Type flags of a listed family.
inline constexpr int RASTER_FONTTYPE = 1;
inline constexpr int TRUETYPE_FONTTYPE = 4;
inline constexpr int kNotSymbolFont = 256;

// A family as the font system reports it.
struct FontFamilyInfo {
  QString Name;
  bool Latin = true;  // writes the Latin alphabet
  bool FixedPitch = false;
  bool Symbol = false;   // symbols only, no Latin letters
  bool Scalable = true;  // outlines rather than bitmaps
};

// One pass over the installed families. Screen and printer share the one
// font system, so both devices report the same list.
using FontFamilySource = std::function<QList<FontFamilyInfo>()>;
QList<FontFamilyInfo> SystemFontFamilies();

struct FontListEntry {
  QString Name;
  int Flags = 0;  // RASTER_FONTTYPE or TRUETYPE_FONTTYPE, plus kNotSymbolFont
  friend bool operator==(const FontListEntry&, const FontListEntry&) = default;
};

// Whether any of the options takes the family. There are no OEM character
// sets here: foOEMFont takes nothing and foNonOEM everything.
bool MatchesFontOptions(const FontFamilyInfo& family, TflFontOptions options);

// The families the options take, each name once whatever its letter case
// (the first report wins), sorted ignoring case.
QList<FontListEntry> SelectFontFamilies(const QList<FontFamilyInfo>& reported, TflFontOptions options);
