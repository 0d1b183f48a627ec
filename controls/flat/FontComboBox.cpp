/*
 * Fills the combo with the family list that SelectFontFamilies builds from the source, keeping
 * each item's type flags as its item data. Reset rebuilds the list at construction, on a device or
 * option change and when the font database changes. It then selects the previous family again by
 * name. Items are owner-drawn: DrawItem passes each one to DrawFontItem, which uses those flags to
 * choose the picture and the font. The show settings only trigger a repaint.
 */
#include "controls/flat/FontComboBox.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

namespace {

constexpr int kPictureWidth = 20;
constexpr int kPictureHeight = 12;

// The mark of an outline font: two overlapping letters T.
const QImage& OutlineFontPicture() {
  // Built once on first use and then shared; the lambda paints onto a transparent 20 by 12 image.
  static const QImage picture = [] {
    QImage image(kPictureWidth, kPictureHeight, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    Canvas canvas(painter);
    // Each T is a bar 9 wide and 2 high, with a stem 3 wide and 9 high starting 3 in from its
    // left.
    const auto letterT = [&canvas](int left, int top, TColor color) {
      canvas.FillRect(Rect(left, top, left + 9, top + 2), color);
      canvas.FillRect(Rect(left + 3, top, left + 6, top + 9), color);
    };
    letterT(1, 0, clGray);
    // The black T is painted second, 7 right and 3 down, so it lies over the gray one.
    letterT(8, 3, clBlack);
    return image;
  }();
  return picture;
}

}  // namespace

TflFlatFontComboBox::TflFlatFontComboBox(QWidget* parent, FontFamilySource families)
    : TflCustomFlatComboBox(parent), families_(std::move(families)) {
  SetStyle(csOwnerDrawFixed);
  SetSorted(true);
  connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, this, [this] { Reset(); });
  Reset();
  // Reset finds no earlier name to keep, so this picks the first sorted family.
  setCurrentIndex(0);
}

void TflFlatFontComboBox::SetDevice(TFontDialogDevice device) {
  if (device_ == device) return;
  device_ = device;
  Reset();
}

void TflFlatFontComboBox::SetOptions(TflFontOptions options) {
  if (options_ == options) return;
  options_ = options;
  Reset();
}

void TflFlatFontComboBox::SetShowFonts(bool show) {
  if (showFonts_ == show) return;
  showFonts_ = show;
  // Only drawing reads this flag, so a repaint is enough and the list is not rebuilt.
  update();
}

void TflFlatFontComboBox::SetShowPictures(bool show) {
  if (showPictures_ == show) return;
  showPictures_ = show;
  update();
}

QString TflFlatFontComboBox::FontName() const { return currentIndex() >= 0 ? currentText() : QString(); }

void TflFlatFontComboBox::SetFontName(const QString& name) {
  // This guard compares with letter case while the search ignores it: with "Arial" selected,
  // "arial" gets past it, reselects the same item and fires Change.
  if (name == FontName()) return;
  for (int i = 0; i < count(); ++i) {
    if (QString::compare(itemText(i), name, Qt::CaseInsensitive) == 0) {
      setCurrentIndex(i);
      Change();
      return;
    }
  }
}

void TflFlatFontComboBox::SetItemIndex(int index) {
  if (index == currentIndex()) return;
  setCurrentIndex(index);
  Change();
}

int TflFlatFontComboBox::FontFlags(int index) const { return itemData(index).toInt(); }

void TflFlatFontComboBox::Reset() {
  // Saved before clear(), which empties the selection.
  const QString selected = FontName();
  QList<FontFamilyInfo> reported;
  // The printer has no fonts of its own: both devices report the one list.
  if (device_ == fdScreen || device_ == fdBoth) reported += families_();
  // For fdBoth the same list arrives twice; SelectFontFamilies keeps only the first of each name.
  if (device_ == fdPrinter || device_ == fdBoth) reported += families_();
  const QList<FontListEntry> entries = SelectFontFamilies(reported, options_);
  {
    // Signals stay blocked while the list is cleared and refilled, so no index-change signal fires
    // for those passing states.
    const QSignalBlocker quiet(this);
    clear();
    for (const FontListEntry& entry : entries) addItem(entry.Name, entry.Flags);
    setCurrentIndex(-1);
  }
  // If the family is gone, the box is left with no item selected.
  SetFontName(selected);
  // Change fires even when SetFontName has already fired it, or found nothing.
  Change();
}

void TflFlatFontComboBox::DrawFontItem(Canvas& canvas, const TRect& rect, int index) const {
  canvas.FillRect(rect);
  const int flags = FontFlags(index);
  TRect text = rect;
  if (showPictures_) {
    // Only TRUETYPE_FONTTYPE items get the picture; a raster family leaves the space blank, so all
    // names start at the same point.
    if (flags & TRUETYPE_FONTTYPE)
      canvas.Draw(rect.Left + 2, (rect.Top + rect.Bottom - kPictureHeight) / 2, OutlineFontPicture());
    // 26 is a 2-pixel margin, the 20-pixel picture and a 4-pixel gap.
    text.Left += 26;
  } else {
    text.Left += 6;
  }
  // Restored afterwards, so one item's font does not carry over to the next item drawn on this
  // canvas.
  const TFont own = canvas.Font;
  // Items without kNotSymbolFont, the symbol families, keep the canvas's own font.
  if (showFonts_ && (flags & kNotSymbolFont)) {
    TFont itemFont = own;
    itemFont.setFamilies({itemText(index)});
    canvas.Font = itemFont;
  }
  canvas.DrawText(itemText(index), text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  canvas.Font = own;
}

void TflFlatFontComboBox::DrawItem(Canvas& canvas, int index, const TRect& rect, TOwnerDrawState) {
  DrawFontItem(canvas, rect, index);
}
