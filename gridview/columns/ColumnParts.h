#pragma once
#include <QImage>
#include <QString>

#include <cstdint>

#include "gridview/headers/StyleDisplay.h"

class TCustomColumn;

// The formula a footer shows over its column's values.
enum TFormulaKind : std::uint8_t { fkNone, fkAverage, fkCount, fkMaximum, fkMinimum, fkSum };

// A column's header or footer. A new caption or colour repaints the
// column's whole strip; a new glyph or display mode is a change of the
// column's look.
class TColumnPart {
 public:
  TColumnPart(TCustomColumn& column, TColor color) : column_(column), color_(color) {}
  TColumnPart(const TColumnPart&) = delete;
  TColumnPart& operator=(const TColumnPart&) = delete;

  const QString& Caption() const { return caption_; }
  void SetCaption(const QString& caption);
  TColor Color() const { return color_; }
  void SetColor(TColor color);
  // Without an alpha channel, its bottom-left pixel's colour is transparent.
  const QImage& Glyph() const { return glyph_; }
  void SetGlyph(const QImage& glyph);
  TPartDisplayMode DisplayMode() const { return displayMode_; }
  void SetDisplayMode(TPartDisplayMode mode);

  TColumnPartLook Look() const { return {caption_, color_, glyph_, displayMode_}; }

  // Caption, colour, display mode and glyph.
  void Assign(const TColumnPart& source);

 protected:
  void LookChanged();

 private:
  void StripChanged();

  TCustomColumn& column_;
  QString caption_;
  TColor color_;
  QImage glyph_;
  TPartDisplayMode displayMode_ = dmTextOnly;
};

class TColumnHeader : public TColumnPart {
 public:
  explicit TColumnHeader(TCustomColumn& column) : TColumnPart(column, clBtnFace) {}
};

// A footer with the result of its formula as the caption.
class TColumnFooter : public TColumnPart {
 public:
  explicit TColumnFooter(TCustomColumn& column) : TColumnPart(column, clWindow) {}

  TFormulaKind FormulaKind() const { return formulaKind_; }
  void SetFormulaKind(TFormulaKind kind);
  // The part's settings and the formula.
  void Assign(const TColumnFooter& source);
  // The formula's last result.
  double Value() const { return value_; }
  void SetValue(double value) { value_ = value; }

 private:
  TFormulaKind formulaKind_ = fkNone;
  double value_ = 0;
};
