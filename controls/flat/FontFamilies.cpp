/*
 * Turns the font database into FontFamilyInfo records, filters them by option bits, drops repeated
 * names and sorts what remains for the font list. A family counts as a symbol font only when it
 * has the Symbol writing system and lacks Latin.
 */
#include "controls/flat/FontFamilies.h"

#include <QFontDatabase>
#include <QSet>

#include <algorithm>

QList<FontFamilyInfo> SystemFontFamilies() {
  QList<FontFamilyInfo> families;
  for (const QString& name : QFontDatabase::families()) {
    const QList<QFontDatabase::WritingSystem> systems = QFontDatabase::writingSystems(name);
    FontFamilyInfo info;
    info.Name = name;
    info.Latin = systems.contains(QFontDatabase::Latin);
    info.Symbol = !info.Latin && systems.contains(QFontDatabase::Symbol);
    info.FixedPitch = QFontDatabase::isFixedPitch(name);
    info.Scalable = QFontDatabase::isScalable(name);
    families.append(info);
  }
  return families;
}

bool MatchesFontOptions(const FontFamilyInfo& family, TflFontOptions options) {
  const auto has = [options](TflFontOption option) { return (options & FontOption(option)) != 0; };
  // One matching option is enough: foFixed alone takes only fixed-pitch families, foNonOEM alone
  // takes everything, and 0 takes nothing.
  return (has(foAnsi) && family.Latin) || (has(foFixed) && family.FixedPitch) ||
         (has(foNoSymbol) && !family.Symbol) || has(foNonOEM) ||
         ((has(foScalable) || has(foTrueType)) && family.Scalable);
}

QList<FontListEntry> SelectFontFamilies(const QList<FontFamilyInfo>& reported, TflFontOptions options) {
  QList<FontListEntry> entries;
  QSet<QString> listed;
  for (const FontFamilyInfo& family : reported) {
    // Case-folded, so "Arial" and "ARIAL" are listed once.
    const QString key = family.Name.toCaseFolded();
    if (listed.contains(key) || !MatchesFontOptions(family, options)) continue;
    listed.insert(key);
    // A scalable family that is not a symbol font gets 4 | 256 = 260; a raster symbol family gets
    // 1.
    const int type = family.Scalable ? TRUETYPE_FONTTYPE : RASTER_FONTTYPE;
    entries.append({family.Name, type | (family.Symbol ? 0 : kNotSymbolFont)});
  }
  std::stable_sort(entries.begin(), entries.end(), [](const FontListEntry& a, const FontListEntry& b) {
    return QString::compare(a.Name, b.Name, Qt::CaseInsensitive) < 0;
  });
  return entries;
}
