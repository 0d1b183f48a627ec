/*
 * Gives group boxes the program's shared look: ApplyFormLook sets borders, caption alignment,
 * colours and options on an existing box, and MakeFormGroupBox creates, names and places a box,
 * applies that look, then sets its caption.
 */
#include "controls/groupbox/FormGroupBox.h"

void ApplyFormLook(TVcgGroupBox& box) {
  box.Border().SetInner(bvSpace);
  box.Border().SetOuter(bvNone);
  box.SetCaptionAlignment(fcaCenter);
  box.CaptionBorder().SetInner(bvLowered);
  box.CaptionBorder().SetOuter(bvRaised);
  box.Colors().SetText(clHighlightText);
  box.Colors().SetTextActive(clHighlightText);
  box.Colors().SetCaption(clBtnShadow);
  box.Colors().SetCaptionActive(clBtnShadow);
  box.Colors().SetClient(clBtnFace);
  box.Colors().SetClientActive(clBtnFace);
  // fgoCanCollapse is absent, so mousePressEvent never treats a caption click as a collapse.
  box.SetOptions(fgoFluentlyCollapse | fgoFilledCaption | fgoSaveChildFocus | fgoFluentlyExpand |
                 fgoHideChildrenWhenCollapsed);
}

TVcgGroupBox* MakeFormGroupBox(QWidget* parent, const char* name, const QRect& geometry, const QString& caption) {
  auto* box = new TVcgGroupBox(parent);
  if (name) box->setObjectName(name);
  box->setGeometry(geometry);
  ApplyFormLook(*box);
  box->SetCaption(caption);
  return box;
}
