#pragma once
#include <cstdint>
#include <functional>

#include "platform/core/BevelCut.h"
#include "platform/core/BrushStyles.h"
#include "platform/core/Colors.h"

// The small option objects a decorated control publishes as
// sub-properties (gradient, bevel, alignment, point, illumination, colour
// sets). Each tells its owner through OnChange whenever a setter changes a
// value, and not otherwise; Assign copies every value from another object
// of the same class and then tells.

enum TglGradientDir {
  fgdHorizontal,      // stripes down the height
  fgdVertical,        // stripes across the width
  fgdLeftBias,        // diagonals from the top-left corner
  fgdRightBias,       // diagonals from the top-right corner
  fgdRectangle,       // nested rectangles towards the middle
  fgdHorzConvergent,  // horizontal in the top half, mirrored in the bottom half
  fgdVertConvergent,  // vertical in the left half, mirrored in the right half
};
enum TglTextStyle { fstNone, fstRaised, fstRecessed, fstPushed, fstShadow, fstVolumetric };
enum TglHorAlign { fhaLeft, fhaCenter, fhaRight };
enum TglVertAlign { fvaTop, fvaCenter, fvaBottom };

using TglSides = std::uint8_t;
inline constexpr TglSides fsdLeft = 0x1;
inline constexpr TglSides fsdTop = 0x2;
inline constexpr TglSides fsdRight = 0x4;
inline constexpr TglSides fsdBottom = 0x8;
inline constexpr TglSides fsdAllSides = fsdLeft | fsdTop | fsdRight | fsdBottom;

class TVcgPersistent {
 public:
  virtual ~TVcgPersistent() = default;

  std::function<void(TVcgPersistent& sender)> OnChange;

 protected:
  TVcgPersistent() = default;
  TVcgPersistent(const TVcgPersistent&) = default;
  TVcgPersistent& operator=(const TVcgPersistent&) = default;

  void Changed() {
    if (OnChange) OnChange(*this);
  }
  template <class T>
  void Store(T& field, T value) {
    if (field == value) return;
    field = value;
    Changed();
  }
  // Every value of the source, the own OnChange kept, then one notice.
  template <class Options>
  void AssignFrom(Options& self, const Options& source) {
    auto keep = std::move(OnChange);
    self = source;
    OnChange = std::move(keep);
    Changed();
  }
};

// Two colours, each also kept resolved to RGB (system colours looked up).
class TVcgTwainColors : public TVcgPersistent {
 public:
  TColor FromColor() const { return fromColor_; }
  TColor ToColor() const { return toColor_; }
  void SetFromColor(TColor color);
  void SetToColor(TColor color);
  TColor RGBFrom() const { return rgbFrom_; }
  TColor RGBTo() const { return rgbTo_; }

  void Assign(const TVcgTwainColors& source) { AssignFrom(*this, source); }

 private:
  TColor fromColor_ = 0x808080;
  TColor toColor_ = 0x000000;
  TColor rgbFrom_ = 0x808080;
  TColor rgbTo_ = 0x000000;
};

class TVcgGradient : public TVcgTwainColors {
 public:
  bool Active() const { return active_; }
  void SetActive(bool active) { Store(active_, active); }
  // The stripes go through a picture of their own before they reach the device.
  bool BufferedDraw() const { return bufferedDraw_; }
  void SetBufferedDraw(bool buffered) { Store(bufferedDraw_, buffered); }
  TglGradientDir Orientation() const { return orientation_; }
  void SetOrientation(TglGradientDir orientation) { Store(orientation_, orientation); }
  // 1 .. 255; values outside are brought to the nearest end.
  int Steps() const { return steps_; }
  void SetSteps(int steps);
  // The fill stops after the first stripe past this share of the stripes.
  int PercentFilling() const { return percentFilling_; }
  void SetPercentFilling(int percent) { Store(percentFilling_, percent); }
  TBrushStyle BrushStyle() const { return brushStyle_; }
  void SetBrushStyle(TBrushStyle style) { Store(brushStyle_, style); }

  void Assign(const TVcgGradient& source) { AssignFrom(*this, source); }

 private:
  bool active_ = false;
  bool bufferedDraw_ = false;
  TglGradientDir orientation_ = fgdHorizontal;
  int steps_ = 255;
  int percentFilling_ = 100;
  TBrushStyle brushStyle_ = bsSolid;
};

class TVcg2DAlign : public TVcgPersistent {
 public:
  TglHorAlign Horizontal() const { return horizontal_; }
  void SetHorizontal(TglHorAlign align) { Store(horizontal_, align); }
  TglVertAlign Vertical() const { return vertical_; }
  void SetVertical(TglVertAlign align) { Store(vertical_, align); }

  void Assign(const TVcg2DAlign& source) { AssignFrom(*this, source); }

 private:
  TglHorAlign horizontal_ = fhaLeft;
  TglVertAlign vertical_ = fvaTop;
};

class TVcgPointClass : public TVcgPersistent {
 public:
  int X() const { return x_; }
  void SetX(int x) { Store(x_, x); }
  int Y() const { return y_; }
  void SetY(int y) { Store(y_, y); }

  void Assign(const TVcgPointClass& source) { AssignFrom(*this, source); }

 private:
  int x_ = 0;
  int y_ = 0;
};

class TVcgBevelOptions : public TVcgPersistent {
 public:
  TBevelCut Inner() const { return inner_; }
  void SetInner(TBevelCut cut) { Store(inner_, cut); }
  TBevelCut Outer() const { return outer_; }
  void SetOuter(TBevelCut cut) { Store(outer_, cut); }
  TglSides Sides() const { return sides_; }
  void SetSides(TglSides sides) { Store(sides_, sides); }
  // Sides in the shadow colour get a dark line outside them.
  bool Bold() const { return bold_; }
  void SetBold(bool bold) { Store(bold_, bold); }

  void Assign(const TVcgBevelOptions& source) { AssignFrom(*this, source); }

 private:
  TBevelCut inner_ = bvNone;
  TBevelCut outer_ = bvNone;
  TglSides sides_ = fsdAllSides;
  bool bold_ = false;
};

class TVcgIllumination : public TVcg2DAlign {
 public:
  // How far the shadow text style throws its shadow; never below 0.
  int ShadowDepth() const { return shadowDepth_; }
  void SetShadowDepth(int depth);

  void Assign(const TVcgIllumination& source) { AssignFrom(*this, source); }

 private:
  int shadowDepth_ = 2;
};

class TVcgCustomTextColors : public TVcgPersistent {
 public:
  TColor Text() const { return text_; }
  void SetText(TColor c) { Store(text_, c); }
  TColor DisabledText() const { return disabledText_; }
  void SetDisabledText(TColor c) { Store(disabledText_, c); }
  TColor Delineate() const { return delineate_; }
  void SetDelineate(TColor c) { Store(delineate_, c); }
  TColor Background() const { return background_; }
  void SetBackground(TColor c) { Store(background_, c); }
  TColor Highlight() const { return highlight_; }
  void SetHighlight(TColor c) { Store(highlight_, c); }
  TColor Shadow() const { return shadow_; }
  void SetShadow(TColor c) { Store(shadow_, c); }

  void Assign(const TVcgCustomTextColors& source) { AssignFrom(*this, source); }

 private:
  TColor text_ = 0x000000;
  TColor disabledText_ = 0x808080;
  TColor delineate_ = 0xFFFFFF;
  TColor background_ = clBtnFace;
  TColor highlight_ = clBtnHighlight;
  TColor shadow_ = clBtnShadow;
};

class TVcgCustomLabelColors : public TVcgCustomTextColors {
 public:
  TColor TextActive() const { return textActive_; }
  void SetTextActive(TColor c) { Store(textActive_, c); }
  TColor DelineateActive() const { return delineateActive_; }
  void SetDelineateActive(TColor c) { Store(delineateActive_, c); }
  TColor BackgroundActive() const { return backgroundActive_; }
  void SetBackgroundActive(TColor c) { Store(backgroundActive_, c); }
  // With these set, DeriveAutomaticColors makes Highlight and Shadow from a base colour.
  bool AutomaticHighlight() const { return automaticHighlight_; }
  void SetAutomaticHighlight(bool on) { Store(automaticHighlight_, on); }
  bool AutomaticShadow() const { return automaticShadow_; }
  void SetAutomaticShadow(bool on) { Store(automaticShadow_, on); }
  int HighlightShift() const { return highlightShift_; }
  void SetHighlightShift(int shift) { Store(highlightShift_, shift); }
  int ShadowShift() const { return shadowShift_; }
  void SetShadowShift(int shift) { Store(shadowShift_, shift); }

  // Shadow becomes the base colour darkened by ShadowShift per channel
  // (not below 0) when AutomaticShadow is set; Highlight the base
  // lightened by HighlightShift (not above 255) when AutomaticHighlight is.
  void DeriveAutomaticColors(TColor base);

  void Assign(const TVcgCustomLabelColors& source) { AssignFrom(*this, source); }

 private:
  TColor textActive_ = 0x000000;
  TColor delineateActive_ = 0xFFFFFF;
  TColor backgroundActive_ = clBtnFace;
  bool automaticHighlight_ = false;
  bool automaticShadow_ = false;
  int highlightShift_ = 40;
  int shadowShift_ = 60;
};

class TVcgGroupBoxColors : public TVcgCustomLabelColors {
 public:
  TColor Caption() const { return caption_; }
  void SetCaption(TColor c) { Store(caption_, c); }
  TColor CaptionActive() const { return captionActive_; }
  void SetCaptionActive(TColor c) { Store(captionActive_, c); }
  TColor Client() const { return client_; }
  void SetClient(TColor c) { Store(client_, c); }
  TColor ClientActive() const { return clientActive_; }
  void SetClientActive(TColor c) { Store(clientActive_, c); }

  void Assign(const TVcgGroupBoxColors& source) { AssignFrom(*this, source); }

 private:
  TColor caption_ = clBtnFace;
  TColor captionActive_ = clBtnFace;
  TColor client_ = clBtnFace;
  TColor clientActive_ = clBtnFace;
};
