#pragma once
#include <QImage>
#include <QString>

#include <array>
#include <functional>
#include <optional>

#include "controls/buttons/GlyphCache.h"
#include "controls/core/buttons/GlyphLayout.h"
#include "platform/Canvas.h"
#include "platform/ImageList.h"
#include "platform/core/Alignment.h"

// Places and draws a button's glyph and caption, and keeps one image per
// look of the glyph in the shared glyph list of its size (GlyphCache.h).
// The glyph bitmap holds NumGlyphs images side by side, one per look in
// TButtonState order; looks without an image of their own are made from
// the first one.
class TVcxButtonGlyph {
 public:
  TVcxButtonGlyph();
  // Gives its slots back, and frees the cache when that leaves it empty.
  ~TVcxButtonGlyph();
  TVcxButtonGlyph(const TVcxButtonGlyph&) = delete;
  TVcxButtonGlyph& operator=(const TVcxButtonGlyph&) = delete;

  const QImage& Glyph() const { return glyph_; }
  // A bitmap whose width is a multiple of its height sets NumGlyphs;
  // TransparentColor becomes the one given, else its bottom-left pixel.
  void SetGlyph(const QImage& glyph, std::optional<TColor> transparentColor = std::nullopt);
  int NumGlyphs() const { return numGlyphs_; }
  // 0 changes nothing.
  void SetNumGlyphs(int count);
  bool GrayNewStyle() const { return grayNewStyle_; }
  void SetGrayNewStyle(bool grayNewStyle);
  TColor TransparentColor() const { return transparentColor_; }

  // Kept for the button, which passes its text flag to the drawing.
  TAlignment Alignment = taCenter;
  bool WordWrap = false;
  // After the glyph bitmap changed.
  std::function<void()> OnChange;

  // Draws the glyph (from `images` when that holds `imageIndex`, else from
  // the glyph bitmap) and the caption in the client rectangle, and the
  // drop-down mark when asked; returns the caption's rectangle.
  TRect DrawGlyphAndCaption(Canvas& canvas, const TRect& client, TPoint offset, const QString& caption,
                            TButtonLayout layout, int margin, int spacing, bool dropDownMark, TButtonState state,
                            unsigned textFlags, const ImageList* images = nullptr, int imageIndex = -1);

  // The glyph list index of the look made from the glyph bitmap, made now
  // when it is not there yet; -1 without a glyph.
  int MakeStateImage(TButtonState state);
  // The shared list this drawer's images are in; nullptr before the first.
  const TVcGlyphList* GlyphList() const { return glyphList_; }

 private:
  void ReleaseImages();
  void GlyphChanged(std::optional<TColor> transparentColor = std::nullopt);
  bool HoldsListImage(const ImageList* images, int index) const;
  // Returns the drawn glyph's size, 0 x 0 when nothing was drawn.
  TPoint DrawListImage(Canvas& canvas, TPoint at, const ImageList& images, int index, TButtonState state);
  TPoint DrawBitmapImage(Canvas& canvas, TPoint at, TButtonState state);
  int MakeInactiveListImage(const ImageList& images, int index);
  // Gives back the inactive look, wherever it was made from.
  void DropInactiveLook();
  TVcGlyphList& ListOfSize(int width, int height);
  void DrawCaption(Canvas& canvas, const QString& caption, TRect rect, TButtonState state, unsigned textFlags);
  static void DrawDropDownMark(Canvas& canvas, TPoint at, TButtonState state);

  QImage glyph_;
  TVcGlyphList* glyphList_ = nullptr;
  std::array<int, kButtonStateCount> indexes_;
  // The list image the inactive look was made of (index -1: made of the
  // glyph bitmap, or not made); a change of that list drops the look.
  ImageListLink inactiveSource_{[this] { DropInactiveLook(); }};
  int inactiveSourceIndex_ = -1;
  bool grayNewStyle_ = false;
  int numGlyphs_ = 1;
  TColor transparentColor_ = 0xFF00FF;
};
