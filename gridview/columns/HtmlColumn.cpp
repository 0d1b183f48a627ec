/*
 * Draws a cell's tagged text through an adapter that passes the markup drawer's font changes,
 * measuring and text output on to the grid's canvas. Draw saves the canvas font first and clears
 * the brush so the text goes on without a background. It then hands over the cell text as UTF-8
 * with the display's counters, which live in the display and so carry from cell to cell. The saved
 * font and a solid brush come back when Draw leaves, even by an exception.
 */
#include "gridview/columns/HtmlColumn.h"

namespace {

// The markup's canvas over the grid's: text on a clear brush.
class CanvasMarkup : public MarkupCanvas {
 public:
  explicit CanvasMarkup(Canvas& canvas) : canvas_(canvas) {}

  void SetBold(bool bold) override { canvas_.Font.setBold(bold); }
  void SetItalic(bool italic) override { canvas_.Font.setItalic(italic); }
  void SetUnderline(bool underline) override { canvas_.Font.setUnderline(underline); }
  void SetFontColor(TColor color) override { canvas_.Font.Color = color; }
  void SetFontName(const std::string& name) override { canvas_.Font.setFamily(QString::fromStdString(name)); }
  void SetFontSize(int size) override { canvas_.Font.setPointSize(size); }
  int TextWidth(std::string_view text) override { return canvas_.TextWidth(Text(text)); }
  int TextHeight(std::string_view text) override { return canvas_.TextHeight(Text(text)); }
  void TextOut(int x, int y, std::string_view text) override { canvas_.TextOut(x, y, Text(text)); }

 private:
  // The explicit length is passed, so the view need not end in a null character.
  static QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

  Canvas& canvas_;
};

// Puts the canvas's font and brush back however the drawing ends.
class CanvasStateKeeper {
 public:
  explicit CanvasStateKeeper(Canvas& canvas) : canvas_(canvas), font_(canvas.Font) {}
  ~CanvasStateKeeper() {
    canvas_.Font = font_;
    // The brush style is not saved but set to solid, the state Draw switched away from.
    canvas_.Brush.Style = bsSolid;
  }
  CanvasStateKeeper(const CanvasStateKeeper&) = delete;
  CanvasStateKeeper& operator=(const CanvasStateKeeper&) = delete;

 private:
  Canvas& canvas_;
  TFont font_;
};

}  // namespace

std::unique_ptr<TColumnDisplay> THtmlColumn::CreateDisplay() { return std::make_unique<THtmlColumnDisplay>(*this); }

// A selected cell keeps the text colour the grid gave it.
void THtmlColumnDisplay::Draw() {
  Canvas& canvas = Target();
  const CanvasStateKeeper keeper(canvas);
  canvas.Brush.Style = bsClear;
  CanvasMarkup markup(canvas);
  DrawMarkup(markup, TextValue.toStdString(), CellRect, counters_, {Selected, canvas.Font.Color});
}
