#pragma once
#include "gridview/headers/StyleDisplay.h"

// The three header styles a grid chooses from.

// The themed look when the theme is on, else raised buttons; the grids'
// usual style.
class TDefaultStyleDisplay : public TStyleDisplay {
 public:
  using TStyleDisplay::TStyleDisplay;
  TStyleFeatures GetFeatures() const override;
  void DrawCornerCell(const TRect& rect) override;
  void DrawHeaderFiller(const TRect& rect) override;

 protected:
  void DrawHeaderFrame(const IStyledColumn& column, const TRect& rect) override;
  void DrawClassicHeaderFrame(const IStyledColumn& column, const TRect& rect);
  void DrawThemedHeaderFrame(const IStyledColumn& column, const TRect& rect);
};

// Flat cells with a grey line at the right and bottom.
class TFlatStyleDisplay : public TStyleDisplay {
 public:
  using TStyleDisplay::TStyleDisplay;
  void DrawCornerCell(const TRect& rect) override;

 protected:
  void DrawHeaderFrame(const IStyledColumn& column, const TRect& rect) override;
  void DrawFlatHeaderFrame(TColor color, const TRect& rect);
};

// Button faces with a dark bottom and right edge.
class TOldStyleDisplay : public TStyleDisplay {
 public:
  using TStyleDisplay::TStyleDisplay;
  TStyleFeatures GetFeatures() const override { return sfPressedInversion; }
  void DrawCornerCell(const TRect& rect) override;

 protected:
  void DrawHeaderFrame(const IStyledColumn& column, const TRect& rect) override;
};
