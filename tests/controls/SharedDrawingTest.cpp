/*
 * Checks the shared drawing and system helpers against small hand-made images and stubbed
 * services. It covers gradient bands, embossed disabled glyphs, cells cut from a bitmap strip,
 * selective font copying, message boxes, shell opening and text fitted to a width. Message boxes
 * are answered by a zero-delay timer that clicks a button once the modal box runs. The message-box
 * and shell services are swapped for recording lambdas and set back to nullptr afterwards.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

#include "controls/appearance/FontCopy.h"
#include "controls/drawing/DisabledImages.h"
#include "controls/drawing/GradientFill.h"
#include "controls/system/MessageBoxes.h"
#include "controls/system/Shell.h"
#include "controls/utilities/FitToWidth.h"
#include "platform/QtColors.h"
#include "tests/support/gui/GuiTestEnvironment.h"

namespace {

QColor Pixel(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

TEST(SharedDrawing, GradientFillPaintsItsBands) {
  QImage image(6, 10, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    Canvas canvas(painter);
    canvas.Brush.Color = clLime;
    // The rectangle covers x 1 to 4, so columns 0 and 5 stay white. The first color, black, lands
    // on the bottom row 9 and blue on the top row 0, and the canvas brush keeps its lime
    // afterwards.
    GradientFillRect(canvas, Rect(1, 0, 5, 10), clBlack, clBlue, fdBottomToTop, 255);
    EXPECT_EQ(canvas.Brush.Color, clLime);
  }
  EXPECT_EQ(Pixel(image, 1, 0), QColor(0, 0, 255)) << "bottom to top starts at the bottom";
  EXPECT_EQ(Pixel(image, 4, 9), QColor(0, 0, 0));
  EXPECT_EQ(Pixel(image, 0, 5), QColor(Qt::white)) << "nothing outside the rectangle";
  EXPECT_EQ(Pixel(image, 5, 5), QColor(Qt::white));
}

TEST(SharedDrawing, DisabledGlyphsAreEmbossed) {
  QImage glyph(4, 4, QImage::Format_RGB32);
  glyph.fill(ToQColor(clFuchsia));
  glyph.setPixelColor(1, 1, Qt::black);
  // The fuchsia ground turns to button face, and the black pixel at (1,1) becomes shadow. Its
  // highlight copy, shifted one pixel right and down, lands at (2,2).
  const QImage disabled = DisabledBitmap(glyph, clFuchsia);
  ASSERT_EQ(disabled.size(), glyph.size());
  EXPECT_EQ(Pixel(disabled, 1, 1), ToQColor(clBtnShadow));
  EXPECT_EQ(Pixel(disabled, 2, 2), ToQColor(clBtnHighlight));
  EXPECT_EQ(Pixel(disabled, 0, 0), ToQColor(clBtnFace));
  EXPECT_EQ(Pixel(disabled, 3, 3), ToQColor(clBtnFace));

  ImageList images(4, 4);
  images.AddMasked(glyph, clFuchsia);
  // With highlight, the shape is drawn in red with a lime copy at (2,2); without it, only the red
  // shape is drawn. Index 1 is past the one-image list and leaves the canvas white.
  const struct {
    int index;
    bool highlight;
    QColor at11, at22;
  } cases[] = {
      {0, true, Qt::red, Qt::green},
      {0, false, Qt::red, Qt::white},
      {1, true, Qt::white, Qt::white},  // past the list: nothing
  };
  for (const auto& c : cases) {
    QImage canvasImage(4, 4, QImage::Format_RGB32);
    canvasImage.fill(Qt::white);
    {
      QPainter painter(&canvasImage);
      Canvas canvas(painter);
      DrawDisabledImage(images, canvas, 0, 0, c.index, c.highlight, clRed, clLime);
    }
    EXPECT_EQ(Pixel(canvasImage, 1, 1), c.at11) << c.index << c.highlight;
    EXPECT_EQ(Pixel(canvasImage, 2, 2), c.at22) << c.index << c.highlight;
  }
}

TEST(SharedDrawing, BitmapCellsAreCountedAlongTheRows) {
  // Three columns and two rows of 2 x 2 cells, cell i in grey level 10 * i.
  QImage strip(6, 4, QImage::Format_RGB32);
  for (int i = 0; i < 6; ++i) {
    for (int y = 0; y < 2; ++y) {
      // Cell i sits at column i % 3 and row i / 3, each two pixels wide, so cell 4 starts at (2,
      // 2) with level 40.
      for (int x = 0; x < 2; ++x) strip.setPixelColor(i % 3 * 2 + x, i / 3 * 2 + y, QColor(10 * i, 10 * i, 10 * i));
    }
  }
  // An index of -1 yields cell 0, and zero columns and rows yield the whole 6 x 4 strip, whose
  // pixel (1,1) lies in cell 0.
  const struct {
    int columns, rows, index;
    QSize size;
    int level;
  } cases[] = {
      {3, 2, 4, {2, 2}, 40},
      {3, 2, 0, {2, 2}, 0},
      {3, 2, -1, {2, 2}, 0},
      {0, 0, 0, {6, 4}, 0},
  };
  for (const auto& c : cases) {
    const QImage cell = BitmapCell(strip, c.columns, c.rows, c.index);
    EXPECT_EQ(cell.size(), c.size) << c.index;
    EXPECT_EQ(cell.pixelColor(1, 1).red(), c.level) << c.index;
  }
}

TEST(SharedDrawing, FontsFollowButForWhatIsPreserved) {
  TFont source(QFont("DejaVu Sans"), clRed);
  source.setPixelSize(20);
  source.setBold(true);
  source.setFixedPitch(true);
  // Each call starts from a fresh blue, 9-pixel serif target, so the three checks below cannot see
  // one another's changes.
  const auto copied = [&](TVcTrackFontOptions options) {
    TFont target(QFont("DejaVu Serif"), clBlue);
    target.setPixelSize(9);
    CopyFontExcept(target, source, options);
    return target;
  };
  const TFont none = copied(hoPreserveColor);
  EXPECT_EQ(none.Color, clBlue) << "without hoFollowFont nothing is copied";
  EXPECT_EQ(none.pixelSize(), 9);

  const TFont all = copied(hoFollowFont);
  EXPECT_EQ(all.Color, clRed);
  EXPECT_EQ(all.pixelSize(), 20);
  EXPECT_EQ(all.family(), "DejaVu Sans");
  EXPECT_TRUE(all.bold());
  EXPECT_TRUE(all.fixedPitch());

  const TFont kept = copied(hoFollowFont | hoPreserveColor | hoPreserveHeight | hoPreserveName | hoPreservePitch |
                            hoPreserveStyle);
  EXPECT_EQ(kept.Color, clBlue);
  EXPECT_EQ(kept.pixelSize(), 9);
  EXPECT_EQ(kept.family(), "DejaVu Serif");
  EXPECT_FALSE(kept.bold());
  EXPECT_FALSE(kept.fixedPitch());
}

// Presses the button with the text in the modal box once it shows, noting
// the box's title and buttons.
void AnswerBox(const QString& button, QString* title, QStringList* buttons) {
  // A zero-delay timer fires only when an event loop runs, here the modal box's own loop, so by
  // then the box is the active modal widget.
  QTimer::singleShot(0, [=] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    *title = box->windowTitle();
    for (QAbstractButton* b : box->buttons()) {
      *buttons << b->text().remove('&');
      if (b->text().remove('&') == button) b->click();
    }
  });
}

TEST(SharedDrawing, TheMessageBoxAnswersWithThePressedButton) {
  QString title;
  QStringList buttons;
  AnswerBox("No", &title, &buttons);
  EXPECT_EQ(VcMessageBox("Go on?", "Question", MB_YESNOCANCEL | MB_ICONQUESTION), IDNO);
  EXPECT_EQ(title, "Question");
  EXPECT_EQ(buttons.size(), 3);

  QApplication::setApplicationDisplayName("Test Program");
  buttons.clear();
  AnswerBox("Retry", &title, &buttons);
  EXPECT_EQ(VcMessageBox("Failed.", "", MB_RETRYCANCEL), IDRETRY);
  EXPECT_EQ(title, "Test Program") << "no caption: the application's name";

  std::vector<unsigned> asked;
  // The service receives the flags unchanged, and its return value becomes VcMessageBox's result.
  SetMessageBoxService([&](const QString&, const QString&, unsigned flags) {
    asked.push_back(flags);
    return IDCANCEL;
  });
  EXPECT_EQ(VcMessageBox("x", "y", MB_OKCANCEL), IDCANCEL);
  SetMessageBoxService(nullptr);
  EXPECT_EQ(asked, std::vector<unsigned>{MB_OKCANCEL});
}

TEST(SharedDrawing, ShellOpenTakesPathsAndAddresses) {
  std::vector<QUrl> opened;
  SetShellOpenService([&](const QUrl& url) {
    opened.push_back(url);
    return true;
  });
  EXPECT_TRUE(ShellOpenFile("/tmp/a b.txt"));
  EXPECT_TRUE(ShellOpenFile("notes.txt"));
  EXPECT_TRUE(ShellOpenFile("https://example.org/x?y=1"));
  // The empty path never reaches the service, which is why only three URLs are recorded.
  EXPECT_FALSE(ShellOpenFile(""));
  SetShellOpenService(nullptr);
  ASSERT_EQ(opened.size(), 3u);
  EXPECT_EQ(opened[0], QUrl::fromLocalFile("/tmp/a b.txt"));
  // A relative path is resolved against the current directory before it becomes a file URL.
  EXPECT_EQ(opened[1], QUrl::fromLocalFile(QDir::current().absoluteFilePath("notes.txt")));
  EXPECT_EQ(opened[2], QUrl("https://example.org/x?y=1"));
}

TEST(SharedDrawing, FittedTextsStayWithinTheWidthInTheFont) {
  const QFont font = TestFont();
  const QFontMetrics metrics(font);
  const QString path = "/home/ann/projects/solids/cube.vxr";
  const int tail = metrics.horizontalAdvance(".../cube.vxr");
  // Widths step by 7 from the width of ".../cube.vxr" to just past the full path. Every fitted
  // form must fit its width and still end with the file name.
  for (int width = tail; width < metrics.horizontalAdvance(path) + 5; width += 7) {
    const QString fitted = FitPathToWidth(path, font, width);
    EXPECT_LE(metrics.horizontalAdvance(fitted), width) << fitted.toStdString();
    EXPECT_TRUE(fitted.endsWith("/cube.vxr")) << fitted.toStdString();
  }
  EXPECT_EQ(FitTextToWidth("Caption", font, 0), "...");
  EXPECT_EQ(FitTextToWidth("Caption", font, 500), "Caption");
}

}  // namespace
