#pragma once
#include <QEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <vector>

#include "controls/core/appearance/AppearanceOptions.h"
#include "controls/core/groupbox/CaptionLayout.h"
#include "controls/core/groupbox/CollapseRules.h"
#include "controls/extension/ExControl.h"
#include "platform/Control.h"

// The framed group box: a bevelled frame whose top edge runs through the
// middle of a caption box (bevelled, filled, with an optional gradient and
// glyph and styled text). A click on the caption can collapse the box to
// its caption and expand it again, alone or as one of a group (the boxes
// of the window with the same GroupIndex). Pressing elsewhere and dragging
// scrolls a scroll area the box sits in. The colour set has an "active"
// half used while the box is expanded; a change of any option repaints.
class TVcgGroupBox : public ControlMixin<QWidget> {
 public:
  explicit TVcgGroupBox(QWidget* parent = nullptr);

  QString Caption() const { return caption_; }
  void SetCaption(const QString& caption);

  TVcgBevelOptions& Border() { return border_; }
  TVcgBevelOptions& CaptionBorder() { return captionBorder_; }
  TVcgGradient& Gradient() { return gradient_; }
  TVcgGradient& CaptionGradient() { return captionGradient_; }
  // X places the caption box with fcaNone; Y shortens it.
  TVcgPointClass& CaptionShift() { return captionShift_; }
  TVcgGroupBoxColors& Colors() { return colors_; }
  TVcgIllumination& Illumination() { return illumination_; }

  TglTextStyle CaptionTextStyle() const { return captionTextStyle_; }
  void SetCaptionTextStyle(TglTextStyle style);
  TCaptionAlignment CaptionAlignment() const { return captionAlignment_; }
  void SetCaptionAlignment(TCaptionAlignment alignment);
  // No fill behind the frame.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);
  // No fill behind the caption.
  bool TransparentCaption() const { return transparentCaption_; }
  void SetTransparentCaption(bool transparent);
  TglGroupBoxOptions Options() const { return options_; }
  // Also derives the automatic highlight and shadow colours from the parent's colour.
  void SetOptions(TglGroupBoxOptions options);

  bool Collapsed() const { return collapsed_; }
  // Collapses or expands without the group rules and without events; to
  // collapsed only with fgoCanCollapse; never for a client-aligned box.
  void SetCollapsed(bool collapsed);
  // A non-zero index collapses the group's other boxes while this one is expanded.
  int GroupIndex() const { return groupIndex_; }
  void SetGroupIndex(int index);
  // The expanded height, kept while collapsed.
  int FullHeight() const { return fullHeight_; }
  void SetFullHeight(int height) { fullHeight_ = height; }

  // Shown left of the caption text, the first while collapsed.
  QImage GlyphCollapsed() const { return glyphCollapsed_; }
  void SetGlyphCollapsed(const QImage& glyph);
  QImage GlyphExpanded() const { return glyphExpanded_; }
  void SetGlyphExpanded(const QImage& glyph);

  // The caption box as last laid out.
  TRect CaptionRect() const { return captionRect_; }

  TNotifyEvent AfterPaint;
  TNotifyEvent OnCollapsed;
  TNotifyEvent OnExpanded;

  // A box set collapsed while loading collapses now, keeping a FullHeight
  // given with it as the height it expands to.
  void Loaded() override;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void changeEvent(QEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  TCollapsingBox Description() const;
  // The other group boxes of the window.
  std::vector<TVcgGroupBox*> OtherBoxes() const;
  void UpdateCaptionRect();
  int CaptionTextHeight() const;
  int GlyphWidth() const;
  void CaptionClick();
  void Collapse();
  void Expand();
  // The box's new height, and the parent's with fgoResizeParent.
  void ApplyHeights(const TCollapseHeights& heights);
  void UpdateOpacity();

  QString caption_;
  TVcgBevelOptions border_;
  TVcgBevelOptions captionBorder_;
  TVcgGradient gradient_;
  TVcgGradient captionGradient_;
  TVcgPointClass captionShift_;
  TglTextStyle captionTextStyle_ = fstNone;
  TCaptionAlignment captionAlignment_ = fcaNone;
  TVcgGroupBoxColors colors_;
  TVcgIllumination illumination_;
  bool transparent_ = false;
  bool transparentCaption_ = false;
  TglGroupBoxOptions options_ = fgoCanCollapse | fgoFilledCaption | fgoFluentlyCollapse | fgoFluentlyExpand |
                                fgoHideChildrenWhenCollapsed | fgoSaveChildFocus;
  bool collapsed_ = false;
  int groupIndex_ = 0;
  QImage glyphCollapsed_;
  QImage glyphExpanded_;
  int fullHeight_ = 0;
  QPointer<QWidget> focusedChild_;
  TRect captionRect_;
  int dragOrigin_ = 0;
  bool dragging_ = false;
  // The box's own enabled setting, apart from its parent's.
  bool ownEnabled_ = true;
};
