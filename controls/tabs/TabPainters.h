#pragma once
#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include "controls/core/drawing/GradientFills.h"
#include "controls/core/tabs/TabGlyphLayout.h"
#include "platform/Canvas.h"
#include "platform/ImageList.h"

class TVcPageControl;

// Draws the tabs of the page controls that use it; a change of the
// painter repaints each of them.
class TVcTabControlPainter : public QObject {
 public:
  explicit TVcTabControlPainter(QObject* owner = nullptr);
  ~TVcTabControlPainter() override;

  // Page controls register as they take the painter and go when they
  // leave it or are deleted; each is repainted (unless it is going).
  void RegisterControl(TVcPageControl* control);
  void UnregisterControl(TVcPageControl* control);
  bool IsRegistered(const TVcPageControl* control) const;

  virtual void DrawTab(TVcPageControl& control, Canvas& canvas, const ImageList* images, int imageIndex,
                       const QString& caption, const TRect& rect, bool active, bool enabled) = 0;

 protected:
  // The painter changed: every registered control is repainted.
  void Changed();

 private:
  // As widgets: a control on its way out is no page control any more.
  QList<QPointer<QWidget>> controls_;
};

// Tabs on gradients: one colour pair, direction and font for the active
// tab, the inactive ones and those of disabled pages; an image beside,
// above or below the caption.
class TVcTabDefaultPainter : public TVcTabControlPainter {
 public:
  // The fonts start as the owner window's font (the application's when
  // the owner is no window).
  explicit TVcTabDefaultPainter(QObject* owner = nullptr);

  TFont ActiveFont() const { return activeFont_; }
  void SetActiveFont(const TFont& font) { ChangeFont(activeFont_, font); }
  TFont DisabledFont() const { return disabledFont_; }
  void SetDisabledFont(const TFont& font) { ChangeFont(disabledFont_, font); }
  TFont InactiveFont() const { return inactiveFont_; }
  void SetInactiveFont(const TFont& font) { ChangeFont(inactiveFont_, font); }
  TColor InactiveColorTo() const { return inactiveColorTo_; }
  void SetInactiveColorTo(TColor color) { Change(inactiveColorTo_, color); }
  TColor ActiveColorTo() const { return activeColorTo_; }
  void SetActiveColorTo(TColor color) { Change(activeColorTo_, color); }
  TColor DisabledColorTo() const { return disabledColorTo_; }
  void SetDisabledColorTo(TColor color) { Change(disabledColorTo_, color); }
  TColor InactiveColorFrom() const { return inactiveColorFrom_; }
  void SetInactiveColorFrom(TColor color) { Change(inactiveColorFrom_, color); }
  TColor ActiveColorFrom() const { return activeColorFrom_; }
  void SetActiveColorFrom(TColor color) { Change(activeColorFrom_, color); }
  TColor DisabledColorFrom() const { return disabledColorFrom_; }
  void SetDisabledColorFrom(TColor color) { Change(disabledColorFrom_, color); }
  TFillDirection ActiveGradientDirection() const { return activeDirection_; }
  void SetActiveGradientDirection(TFillDirection direction) { Change(activeDirection_, direction); }
  TFillDirection InactiveGradientDirection() const { return inactiveDirection_; }
  void SetInactiveGradientDirection(TFillDirection direction) { Change(inactiveDirection_, direction); }
  TFillDirection DisabledGradientDirection() const { return disabledDirection_; }
  void SetDisabledGradientDirection(TFillDirection direction) { Change(disabledDirection_, direction); }
  TButtonLayout GlyphLayout() const { return glyphLayout_; }
  void SetGlyphLayout(TButtonLayout layout) { Change(glyphLayout_, layout); }
  bool Divider() const { return divider_; }
  void SetDivider(bool divider) { Change(divider_, divider); }
  bool ShowFocus() const { return showFocus_; }
  void SetShowFocus(bool show) { Change(showFocus_, show); }

  void DrawTab(TVcPageControl& control, Canvas& canvas, const ImageList* images, int imageIndex, const QString& caption,
               const TRect& rect, bool active, bool enabled) override;

 private:
  template <class T>
  void Change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    Changed();
  }
  void ChangeFont(TFont& field, const TFont& font) {
    field = font;
    Changed();
  }

  TFont activeFont_;
  TFont disabledFont_;
  TFont inactiveFont_;
  TColor inactiveColorTo_ = 0xADADAD;
  TColor activeColorTo_ = clBtnFace;
  TColor disabledColorTo_ = clBtnFace;
  TColor inactiveColorFrom_ = 0xD7D7D7;
  TColor activeColorFrom_ = 0xFFFFFF;
  TColor disabledColorFrom_ = clBtnFace;
  TFillDirection activeDirection_ = fdTopToBottom;
  TFillDirection inactiveDirection_ = fdTopToBottom;
  TFillDirection disabledDirection_ = fdTopToBottom;
  TButtonLayout glyphLayout_ = blGlyphLeft;
  bool divider_ = false;
  bool showFocus_ = false;
};
