/*
 * Draws a numeric cell as a progress bar. The value's percentage of Max lays out the frame, the
 * bar and the optional percentage text. The frame is then drawn, as an outline only when
 * Transparent and otherwise filled with the column's colour, and the bar is filled in the chosen
 * style. Setters that repaint do so only when the value changes.
 */
#include "gridview/columns/ProgressColumn.h"

#include <cmath>

#include "gridview/core/CalcProvider.h"
#include "gridview/core/ProgressLayout.h"
#include "gridview/painting/GraphicsProvider.h"
#include "platform/core/NumberText.h"

TProgressColumn::TProgressColumn() {
  SetCellKind(TCellKind::Float);
  SetSortType(stNumeric);
  SetDefaultValue(QStringLiteral("0"));
}

void TProgressColumn::Assign(const TCustomColumn& source) {
  TCustomColumn::Assign(source);
  const auto* progress = dynamic_cast<const TProgressColumn*>(&source);
  if (!progress) return;
  SetBorderColor(progress->borderColor_);
  SetMargin(progress->margin_);
  SetMax(progress->max_);
  SetProgressColor(progress->progressColor_);
  SetProgressStyle(progress->progressStyle_);
  SetShowText(progress->showText_);
}

void TProgressColumn::SetHideWhenEmpty(bool hide) {
  if (hide == hideWhenEmpty_) return;
  hideWhenEmpty_ = hide;
  RepaintCells();
}

void TProgressColumn::SetProgressColor(TColor color) {
  if (color == progressColor_) return;
  progressColor_ = color;
  RepaintCells();
}

void TProgressColumn::SetProgressHeight(int height) {
  if (height == progressHeight_) return;
  progressHeight_ = height;
  RepaintCells();
}

void TProgressColumn::SetProgressStyle(TProgressStyle style) {
  if (style == progressStyle_) return;
  progressStyle_ = style;
  RepaintCells();
}

std::unique_ptr<TColumnDisplay> TProgressColumn::CreateDisplay() {
  return std::make_unique<TProgressColumnDisplay>(*this);
}

void TProgressColumnDisplay::Draw() {
  const auto& column = static_cast<const TProgressColumn&>(Column());
  // Only an exact 0 with HideWhenEmpty leaves the cell unpainted; every other value is drawn.
  if (FloatValue == 0 && column.HideWhenEmpty()) return;
  Canvas& canvas = Target();
  // Percent(Max, value): value 25 with Max 200 gives 12.5. A Max of 0 gives infinity or NaN, which
  // is passed to LayOutProgress as is.
  const double percent = TCalcProvider::Percent(column.Max(), FloatValue);
  const TProgressLayout layout = LayOutProgress(CellRect, column.Margin(), column.ProgressHeight(),
                                                column.VerticalAlignment(), column.ShowText(), percent);
  if (column.ShowText()) {
    // The text shows 0% when the percentage is infinite or NaN, and otherwise the percentage with
    // no decimals.
    const double shown = std::isfinite(percent) ? percent : 0;
    DrawCellText(QString::fromStdString(FormatFixed(shown, 0)) + u'%', layout.Text);
  }
  // The transparent branch outlines the frame in the brush colour and leaves its inside untouched.
  // The other branch draws the border with the pen and fills the inside with the column's colour.
  if (column.Transparent()) {
    canvas.Brush.Color = column.BorderColor();
    canvas.FrameRect(layout.Frame);
  } else {
    canvas.Pen = TPen{column.BorderColor()};
    canvas.Brush.Color = column.Color();
    canvas.Brush.Style = bsSolid;
    canvas.Rectangle(layout.Frame);
  }
  switch (column.ProgressStyle()) {
    case TProgressStyle::psSolid:
      canvas.FillRect(layout.Bar, column.ProgressColor());
      break;
    case TProgressStyle::psGradient:
      TGraphicsProvider::GradientHorizontal(canvas, layout.Bar, column.ProgressColor(), column.Color());
      break;
    case TProgressStyle::psCylinder:
      TGraphicsProvider::GradientVertical(canvas, layout.Bar, column.ProgressColor(), column.Color());
      break;
  }
}
