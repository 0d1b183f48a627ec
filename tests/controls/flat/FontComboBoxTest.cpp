/*
 * Tests the font family selection and the font combo box. SelectFontFamilies is checked on a fixed
 * family list for deduplication, case-blind sorting, type flags and option filtering.
 * SystemFontFamilies is checked against the installed test font. The fixture gives
 * TflFlatFontComboBox an enumerator that returns Reported and counts its calls, so tests see both
 * the list and how often it is rebuilt. The last test paints single items to compare drawing with
 * and without the items' own fonts and pictures.
 */
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include "controls/flat/FontComboBox.h"
#include "tests/support/gui/GuiTestEnvironment.h"

namespace {

// Families as a font system might report them: one name twice in other
// letters, a symbol font, a bitmap font, a fixed-pitch font without Latin.
QList<FontFamilyInfo> Reported() {
  return {
      {"beta", true, false, false, true},    {"Alpha", true, false, false, true},
      {"ALPHA", true, false, false, true},   {"Symbolic", false, false, true, true},
      {"Bitmap", true, false, false, false}, {"Fixy", false, true, false, true},
  };
}

QStringList Names(const QList<FontListEntry>& entries) {
  QStringList names;
  for (const FontListEntry& e : entries) names << e.Name;
  return names;
}

TEST(SelectFontFamilies, EachNameOnceSortedIgnoringCaseWithTypeFlags) {
  // The list is given twice and holds "Alpha"/"ALPHA", yet each family appears once. The first
  // spelling is kept, sorting ignores case (Alpha, beta, Bitmap), and only Symbolic lacks
  // kNotSymbolFont.
  const QList<FontListEntry> all = SelectFontFamilies(Reported() + Reported(), kAllFontOptions);
  EXPECT_EQ(all, (QList<FontListEntry>{{"Alpha", TRUETYPE_FONTTYPE | kNotSymbolFont},
                                       {"beta", TRUETYPE_FONTTYPE | kNotSymbolFont},
                                       {"Bitmap", RASTER_FONTTYPE | kNotSymbolFont},
                                       {"Fixy", TRUETYPE_FONTTYPE | kNotSymbolFont},
                                       {"Symbolic", TRUETYPE_FONTTYPE}}));
}

TEST(SelectFontFamilies, AnyChosenOptionTakesAFamily) {
  struct Case {
    TflFontOptions options;
    QStringList names;
  };
  // A family passes when any chosen option accepts it: foFixed alone takes only Fixy, foAnsi takes
  // the three others without Symbolic, and together they take all four; no options and foOEMFont
  // take none.
  const Case cases[] = {
      {FontOption(foAnsi), {"Alpha", "beta", "Bitmap"}},
      {FontOption(foFixed), {"Fixy"}},
      {FontOption(foNoSymbol), {"Alpha", "beta", "Bitmap", "Fixy"}},
      {FontOption(foNonOEM), {"Alpha", "beta", "Bitmap", "Fixy", "Symbolic"}},
      {FontOption(foOEMFont), {}},
      {FontOption(foScalable), {"Alpha", "beta", "Fixy", "Symbolic"}},
      {FontOption(foTrueType), {"Alpha", "beta", "Fixy", "Symbolic"}},
      {FontOption(foFixed) | FontOption(foAnsi), {"Alpha", "beta", "Bitmap", "Fixy"}},
      {0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options);
    EXPECT_EQ(Names(SelectFontFamilies(Reported(), c.options)), c.names);
  }
}

TEST(SystemFontFamilies, ReportsTheInstalledTestFont) {
  // The test environment's font must be reported by the real font system as Latin, scalable and
  // not a symbol font.
  const QList<FontFamilyInfo> families = SystemFontFamilies();
  const auto found = std::find_if(families.begin(), families.end(),
                                  [](const FontFamilyInfo& f) { return f.Name == TestFont().family(); });
  ASSERT_NE(found, families.end());
  EXPECT_TRUE(found->Latin);
  EXPECT_TRUE(found->Scalable);
  EXPECT_FALSE(found->Symbol);
}

class FontComboFixture : public testing::Test {
 protected:
  // The enumerator counts its own calls and returns Reported, so the box always sees the same six
  // families. The counters are declared before box_, so they are initialized before the box's
  // constructor can call the enumerator.
  FontComboFixture()
      : box_(nullptr, [this] {
          ++enumerations_;
          return Reported();
        }) {
    // OnChange is attached after construction, so selecting the first family while the box is
    // being built is not counted.
    box_.OnChange = [this](QObject*) { ++changes_; };
  }

  int enumerations_ = 0;
  int changes_ = 0;
  TflFlatFontComboBox box_;
};

TEST_F(FontComboFixture, StartsOnTheFirstFamily) {
  EXPECT_EQ(box_.ItemIndex(), 0);
  EXPECT_EQ(box_.FontName(), "Alpha");
  // Six reported families collapse to five items; the last, Symbolic, carries TrueType without
  // kNotSymbolFont.
  EXPECT_EQ(box_.count(), 5);
  EXPECT_EQ(box_.FontFlags(4), TRUETYPE_FONTTYPE);
}

TEST_F(FontComboFixture, FontNameIgnoresCaseAndAMissChangesNothing) {
  // The name is matched without regard to case but stored in its listed spelling "beta"; an
  // unknown name keeps index 1 and fires no change.
  box_.SetFontName("BETA");
  EXPECT_EQ(box_.FontName(), "beta");
  EXPECT_EQ(changes_, 1);
  box_.SetFontName("Unknown");
  EXPECT_EQ(box_.ItemIndex(), 1);
  EXPECT_EQ(changes_, 1);
  box_.SetItemIndex(1);
  EXPECT_EQ(changes_, 1) << "the same index is no change";
  box_.SetItemIndex(2);
  EXPECT_EQ(changes_, 2);
}

TEST_F(FontComboFixture, ResetKeepsTheSelectedFamilyAndNotifies) {
  box_.SetFontName("Fixy");
  changes_ = enumerations_ = 0;
  // Both devices are enumerated, and their identical lists merge back to five items with Fixy
  // still selected.
  box_.SetDevice(fdBoth);
  EXPECT_EQ(enumerations_, 2) << "screen and printer";
  EXPECT_EQ(box_.count(), 5);
  EXPECT_EQ(box_.FontName(), "Fixy");
  // foAnsi drops Fixy, so the selection becomes -1 with an empty FontName; the two resets together
  // fire three changes.
  box_.SetOptions(FontOption(foAnsi));
  EXPECT_EQ(box_.ItemIndex(), -1) << "the family left the list";
  EXPECT_EQ(box_.FontName(), "");
  EXPECT_EQ(changes_, 3);
}

TEST_F(FontComboFixture, NewlyInstalledFontsRebuildTheList) {
  enumerations_ = 0;
  // Adding and removing an application font must make the box enumerate again at least once; the
  // ASSERT stops the test if the font file is not installed.
  const int id = QFontDatabase::addApplicationFont("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf");
  ASSERT_GE(id, 0);
  QFontDatabase::removeApplicationFont(id);
  EXPECT_GE(enumerations_, 1);
}

// Items are drawn in their own font, except symbol fonts and with
// ShowFonts off.
TEST(FontComboItems, DrawnInTheirOwnFontUnlessSymbol) {
  const QString mono = "DejaVu Sans Mono";
  const int id = QFontDatabase::addApplicationFont("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf");
  ASSERT_GE(id, 0);
  // Item 0 uses a real font family; item 1 is flagged as a symbol font.
  TflFlatFontComboBox box(nullptr, [mono] {
    return QList<FontFamilyInfo>{{mono, true, true, false, true}, {mono + " Sym", false, false, true, true}};
  });
  const auto draw = [&box](int index) {
    // Each draw paints one item on fresh white with the test font and a clear brush, so two images
    // differ only by what the item drawing does.
    QImage image(200, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    Canvas canvas(painter);
    canvas.Font = TFont(TestFont(), clBlack);
    canvas.Brush.Style = bsClear;
    box.DrawFontItem(canvas, Rect(0, 0, 200, 20), index);
    return image;
  };
  const QImage own = draw(0);
  box.SetShowFonts(false);
  const QImage plain = draw(0);
  // With ShowFonts off, item 0 uses the canvas font instead of its own, so the pixels must change.
  EXPECT_NE(own, plain);
  box.SetShowFonts(true);
  // Giving item 1 the same text leaves only its symbol flag different, and that alone must make it
  // draw like the plain item.
  box.setItemText(1, mono);  // the same text, flagged as a symbol font
  EXPECT_EQ(draw(1), plain);
  // The outline-font picture starts at (2, 4) with a gray crossbar; the
  // text starts at 26, or at 6 without pictures.
  EXPECT_EQ(QColor(own.pixel(3, 4)), QColor(128, 128, 128));
  box.SetShowPictures(false);
  const QImage bare = draw(0);
  EXPECT_EQ(QColor(bare.pixel(3, 4)), QColor(Qt::white));
  // Without pictures the text moves 20 pixels left (26 to 6) and is otherwise identical.
  EXPECT_EQ(bare.copy(6, 0, 150, 20), own.copy(26, 0, 150, 20));
  QFontDatabase::removeApplicationFont(id);
}

}  // namespace
