/*
 * Rasterizes the 224 label characters with Qt into the 1-bit, bottom-up bitmaps that glBitmap
 * takes. RasterizeLabelGlyphs builds one QFont and its metrics from the choice and maps each code
 * 32..255 to Unicode through the Windows-1250 table. Rasterize then draws each character into a
 * greyscale image and thresholds it.
 */
#include "main/drawing/LabelGlyphs.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>

#include "platform/core/Cp1250.h"

namespace {

// A size read from the settings is not trusted with the memory of 224
// pictures of its square.
constexpr int kLargestGlyphSize = 500;

QFont LabelQFont(const LabelFontChoice& choice) {
  QFont font(QString::fromStdString(choice.Face));
  // Sizes below 1 become 1, and sizes above 500 become 500.
  font.setPixelSize(std::clamp(choice.Size, 1, kLargestGlyphSize));
  font.setWeight(choice.Bold ? QFont::Bold : QFont::Normal);
  font.setItalic(choice.Italic);
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

LabelGlyph Rasterize(const QFont& font, const QFontMetrics& metrics, const QString& text) {
  // A box around the character's ink and its advance, a pixel wider on each
  // side so that an italic overhang is not cut.
  const QRect ink = metrics.boundingRect(text);
  const int advance = metrics.horizontalAdvance(text);
  // `left` is at most -1 and `top` is at most -ascent-1, so the box always holds the pen origin
  // and the full ascent. For example, ink from x=1 to right()=7 with advance 9 gives left=-1,
  // right=max(9,8)+1=10, width 11 and XOrig 1.
  const int left = std::min(0, ink.left()) - 1;
  const int right = std::max(advance, ink.right() + 1) + 1;
  const int top = std::min(-metrics.ascent(), ink.top()) - 1;
  const int bottom = std::max(metrics.descent(), ink.bottom() + 1) + 1;

  LabelGlyph glyph;
  glyph.Width = right - left;
  glyph.Height = bottom - top;
  // XOrig is the distance from the box's left edge to the pen origin. YOrig equals `bottom`
  // because the base line is at y=0 in these coordinates, `bottom` rows above the box's lowest
  // row.
  glyph.XOrig = static_cast<float>(-left);
  glyph.YOrig = static_cast<float>(bottom);
  glyph.Advance = static_cast<float>(advance);

  QImage image(glyph.Width, glyph.Height, QImage::Format_Grayscale8);
  image.fill(0);
  {
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // Drawing at (-left, -top) puts the pen origin on the base line inside the image.
    painter.drawText(-left, -top, text);
  }
  // For example, a width of 11 needs (11+7)/8 = 2 bytes per row.
  const int rowBytes = (glyph.Width + 7) / 8;
  glyph.Bits.assign(static_cast<std::size_t>(rowBytes) * static_cast<std::size_t>(glyph.Height), 0);
  for (int y = 0; y < glyph.Height; ++y) {
    const uchar* line = image.constScanLine(y);
    // Image row y goes to bit row Height-1-y, as glBitmap's first row is the bottom one.
    std::uint8_t* row = glyph.Bits.data() + static_cast<std::size_t>(glyph.Height - 1 - y) * rowBytes;
    for (int x = 0; x < glyph.Width; ++x)
      if (line[x] >= 128) row[x / 8] |= static_cast<std::uint8_t>(0x80u >> (x % 8));
  }
  return glyph;
}

}  // namespace

std::vector<LabelGlyph> RasterizeLabelGlyphs(const LabelFontChoice& choice) {
  const QFont font = LabelQFont(choice);
  const QFontMetrics metrics(font);
  std::vector<LabelGlyph> glyphs;
  // Code 32 lands at index 0, so a glyph's index is its code minus 32, matching LabelFont's list
  // numbering.
  glyphs.reserve(kGlyphListCount);
  for (int code = kFirstGlyphCode; code < kFirstGlyphCode + kGlyphListCount; ++code) {
    const char32_t unicode = cp1250::ToUnicode(static_cast<std::uint8_t>(code));
    glyphs.push_back(Rasterize(font, metrics, QString::fromUcs4(&unicode, 1)));
  }
  return glyphs;
}
