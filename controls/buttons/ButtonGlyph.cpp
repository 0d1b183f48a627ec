/*
 * Draws a button's glyph and caption, and keeps an index per button state into a shared
 * TVcGlyphList of the glyph's cell size. MakeStateImage makes each look only when it is first
 * needed, from the matching cell of the glyph bitmap, or from cell 0 where the bitmap has too few
 * cells. The inactive look of an image from a separate ImageList is made by MakeInactiveListImage
 * and tied to that list through inactiveSource_. Changing the glyph, its count or the grey style
 * goes through ReleaseImages, which returns every slot and the list to the cache, so the next draw
 * rebuilds them.
 */
#include "controls/buttons/ButtonGlyph.h"

#include "controls/drawing/DisabledImages.h"
#include "platform/QtColors.h"
#include "platform/ThemeServices.h"

namespace {

// A state's enum value is its slot in indexes_.
constexpr std::size_t Slot(TButtonState state) { return static_cast<std::size_t>(state); }

TColor PixelColor(const QImage& image, int x, int y) { return ToTColor(QColor(image.pixel(x, y))); }

// Every pixel in its inactive grey.
QImage GrayImage(const QImage& source, TColor transparent) {
  // RGB32 lets setPixel write plain colours, while every pixel is still read from the unconverted
  // source.
  QImage gray = source.convertToFormat(QImage::Format_RGB32);
  const TColor face = ColorToRGB(clBtnFace);
  for (int y = 0; y < gray.height(); ++y) {
    for (int x = 0; x < gray.width(); ++x) {
      gray.setPixel(x, y, ToQColor(GrayForm(PixelColor(source, x, y), transparent, face)).rgb());
    }
  }
  return gray;
}

}  // namespace

TVcxButtonGlyph::TVcxButtonGlyph() {
  // -1 marks a look not made yet; the shared cache is created here and freed in the destructor
  // once empty.
  indexes_.fill(-1);
  TVcGlyphCache::Ensure();
}

TVcxButtonGlyph::~TVcxButtonGlyph() {
  ReleaseImages();
  TVcGlyphCache::FreeIfEmpty();
}

void TVcxButtonGlyph::SetGlyph(const QImage& glyph, std::optional<TColor> transparentColor) {
  ReleaseImages();
  glyph_ = glyph;
  GlyphChanged(transparentColor);
}

void TVcxButtonGlyph::SetNumGlyphs(int count) {
  // A new count changes the cell width, so every image made so far is invalid.
  if (count == 0 || count == numGlyphs_) return;
  ReleaseImages();
  numGlyphs_ = count;
}

void TVcxButtonGlyph::SetGrayNewStyle(bool grayNewStyle) {
  if (grayNewStyle == grayNewStyle_) return;
  ReleaseImages();
  grayNewStyle_ = grayNewStyle;
}

void TVcxButtonGlyph::GlyphChanged(std::optional<TColor> transparentColor) {
  ReleaseImages();
  // An empty bitmap keeps the old transparent colour and count, but OnChange still fires.
  if (glyph_.height() > 0) {
    // A bitmap's transparent colour is its bottom-left pixel unless given.
    transparentColor_ = transparentColor.value_or(TransparentColorOf(glyph_));
    SetNumGlyphs(NumGlyphsOfBitmap(glyph_.width(), glyph_.height(), numGlyphs_));
  }
  if (OnChange) OnChange();
}

void TVcxButtonGlyph::ReleaseImages() {
  // Every look made so far is deleted from the shared list before the list itself goes back to the
  // cache.
  for (int& index : indexes_) {
    if (index == -1) continue;
    glyphList_->Delete(index);
    index = -1;
  }
  inactiveSource_.SetImages(nullptr);
  inactiveSourceIndex_ = -1;
  if (glyphList_) TVcGlyphCache::Ensure().ReleaseList(glyphList_);
  glyphList_ = nullptr;
}

TVcGlyphList& TVcxButtonGlyph::ListOfSize(int width, int height) {
  // Indexes into a list of another size mean nothing there, so all looks are released before the
  // list of the new size is fetched.
  if (glyphList_ && (glyphList_->Width() != width || glyphList_->Height() != height)) ReleaseImages();
  if (!glyphList_) glyphList_ = &TVcGlyphCache::Ensure().ListForSize(width, height);
  return *glyphList_;
}

void TVcxButtonGlyph::DropInactiveLook() {
  int& kept = indexes_[Slot(bsInactive)];
  if (kept != -1) glyphList_->Delete(kept);
  kept = -1;
  inactiveSource_.SetImages(nullptr);
  inactiveSourceIndex_ = -1;
}

int TVcxButtonGlyph::MakeStateImage(TButtonState state) {
  // Without a third cell, the pressed look is the up look.
  if (state == bsDown && numGlyphs_ < 3) state = bsUp;
  // An inactive look made of a list image is not the bitmap's.
  if (state == bsInactive && inactiveSourceIndex_ != -1) DropInactiveLook();
  int& index = indexes_[Slot(state)];
  if (index != -1) return index;
  if (glyph_.isNull() || glyph_.width() == 0 || glyph_.height() == 0) return -1;

  const int width = glyph_.width() / numGlyphs_;
  const int height = glyph_.height();
  TVcGlyphList& list = ListOfSize(width, height);
  // The cell is the state's own when the bitmap has one for it, else cell 0. With a 96 x 24 bitmap
  // of four cells, the width is 24, and state value 2 takes the cell at x 48 to 71.
  const int number = static_cast<int>(state) < numGlyphs_ ? static_cast<int>(state) : 0;
  const QImage source = BitmapCell(glyph_, numGlyphs_, 1, number);

  switch (state) {
    case bsDisabled:
      // With more than one cell, the cell chosen above is added as drawn.
      if (numGlyphs_ > 1) {
        index = list.AddMasked(source, transparentColor_);
      } else if (grayNewStyle_) {
        // The relief stands on the transparent colour, which the list leaves out.
        index = list.AddMasked(DisabledBitmap(source, transparentColor_, transparentColor_), transparentColor_);
      } else {
        // The old style draws the disabled relief on black and masks out the button face colour.
        index = list.AddMasked(DisabledBitmap(source, clBlack), ColorToRGB(clBtnFace));
      }
      break;
    case bsInactive:
      // The grey look is made of the first image, pixel by pixel.
      index = list.AddMasked(
          numGlyphs_ > 4 ? source : GrayImage(BitmapCell(glyph_, numGlyphs_, 1, 0), transparentColor_),
          transparentColor_);
      break;
    default:
      index = list.AddMasked(source, transparentColor_);
      break;
  }
  return index;
}

bool TVcxButtonGlyph::HoldsListImage(const ImageList* images, int index) const {
  // The index must lie inside the list, and the list must have a width.
  return images && index >= 0 && index < images->Count() && images->Width() >= 1;
}

// The list image is drawn on the button face colour, greyed pixel by pixel, and masked on that
// face colour. The result is kept until another list or another index is asked for.
int TVcxButtonGlyph::MakeInactiveListImage(const ImageList& images, int index) {
  int& kept = indexes_[Slot(bsInactive)];
  // A look made of another image than the one now shown is stale.
  if (kept != -1 && (inactiveSource_.Images() != &images || inactiveSourceIndex_ != index)) DropInactiveLook();
  if (kept != -1) return kept;
  if (images.Width() == 0 || images.Height() == 0 || images.Count() == 0) return -1;
  TVcGlyphList& list = ListOfSize(images.Width(), images.Height());
  QImage work(images.Width(), images.Height(), QImage::Format_RGB32);
  work.fill(ToQColor(clBtnFace));
  {
    QPainter painter(&work);
    Canvas canvas(painter);
    images.Draw(canvas, 0, 0, index);
  }
  kept = list.AddMasked(GrayImage(work, transparentColor_), ColorToRGB(clBtnFace));
  // The link only listens to the list.
  inactiveSource_.SetImages(const_cast<ImageList*>(&images));
  inactiveSourceIndex_ = index;
  return kept;
}

TPoint TVcxButtonGlyph::DrawListImage(Canvas& canvas, TPoint at, const ImageList& images, int index,
                                      TButtonState state) {
  // A disabled image is drawn greyed by the list in the new style, and embossed in shadow and
  // highlight in the old.
  switch (state) {
    case bsDisabled:
      if (grayNewStyle_) {
        images.Draw(canvas, at.X, at.Y, index, false);
      } else {
        DrawDisabledImage(images, canvas, at.X, at.Y, index, true, clBtnShadow, clBtnHighlight);
      }
      break;
    case bsInactive: {
      const int inactive = MakeInactiveListImage(images, index);
      if (inactive >= 0) glyphList_->Images().Draw(canvas, at.X, at.Y, inactive);
      break;
    }
    default:
      images.Draw(canvas, at.X, at.Y, index);
      break;
  }
  // Returns the list's image size even when the inactive look could not be made.
  return {images.Width(), images.Height()};
}

TPoint TVcxButtonGlyph::DrawBitmapImage(Canvas& canvas, TPoint at, TButtonState state) {
  const int index = MakeStateImage(state);
  // Returns 0 x 0 when no look exists, which the drop-down mark's placement then uses.
  if (index < 0) return {};
  glyphList_->Images().Draw(canvas, at.X, at.Y, index);
  return {glyphList_->Width(), glyphList_->Height()};
}

void TVcxButtonGlyph::DrawCaption(Canvas& canvas, const QString& caption, TRect rect, TButtonState state,
                                  unsigned textFlags) {
  // A clear brush draws the text without filling its background.
  canvas.Brush.Style = bsClear;
  const unsigned flags = textFlags | DT_VCENTER | (WordWrap ? DT_WORDBREAK : 0);
  // Disabled captions are flat grey text: an embossed grey is too faint.
  if (state == bsDisabled) canvas.Font.Color = clGrayText;
  canvas.DrawText(caption, rect, flags);
}

void TVcxButtonGlyph::DrawDropDownMark(Canvas& canvas, TPoint at, TButtonState state) {
  const auto draw = [&canvas](TPoint tip, TColor color) {
    for (int row = 0; row < kMarkRows; ++row) {
      const MarkRow line = DropDownMarkRow(tip, row);
      canvas.FillRect(Rect(line.Left, line.Y, line.Right, line.Y + 1), color);
    }
  };
  // The disabled mark is drawn in highlight, shifted one pixel down and right, then in shadow on
  // top, giving an etched look.
  if (state == bsDisabled) {
    draw({at.X + 1, at.Y + 1}, clBtnHighlight);
    draw(at, clBtnShadow);
  } else {
    draw(at, clBtnText);
  }
}

TRect TVcxButtonGlyph::DrawGlyphAndCaption(Canvas& canvas, const TRect& client, TPoint offset, const QString& caption,
                                           TButtonLayout layout, int margin, int spacing, bool dropDownMark,
                                           TButtonState state, unsigned textFlags, const ImageList* images,
                                           int imageIndex) {
  const bool fromList = HoldsListImage(images, imageIndex);
  GlyphLayoutRequest request;
  request.Client = client;
  request.Offset = offset;
  request.Caption = caption.toStdU16String();
  request.Layout = layout;
  request.Margin = margin;
  request.Spacing = spacing;
  request.DropDownMark = dropDownMark;
  request.TextFlags = textFlags;
  request.WordWrap = WordWrap;
  if (fromList) {
    // A list image takes priority over the bitmap; the bitmap's glyph size is one cell wide.
    request.GlyphSize = {images->Width(), images->Height()};
  } else if (!glyph_.isNull()) {
    request.GlyphSize = {glyph_.width() / numGlyphs_, glyph_.height()};
  }
  request.Themed = ThemeServices::ThemesEnabled();
  const GlyphPlacement placement = PlaceGlyphAndCaption(request, MetricsOf(canvas.Font));

  const TPoint drawn = fromList ? DrawListImage(canvas, placement.GlyphPos, *images, imageIndex, state)
                                : DrawBitmapImage(canvas, placement.GlyphPos, state);
  // The placement may return a shortened caption that fits its rectangle, and that text is what is
  // drawn.
  const QString fitted = QString::fromStdU16String(placement.Caption);
  DrawCaption(canvas, fitted, placement.CaptionRect, state, textFlags);
  if (dropDownMark) {
    // Counts the bitmap as drawn whenever it has a width, even when no look could be made for this
    // state.
    const bool glyphDrawn = fromList || glyph_.width() >= 1;
    DrawDropDownMark(canvas, DropDownMarkPos(client, placement, layout, glyphDrawn, drawn), state);
  }
  return placement.CaptionRect;
}
