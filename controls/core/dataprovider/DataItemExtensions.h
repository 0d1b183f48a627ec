/*
 * Declares the two item extensions that hold what an item shows: its caption, and its image
 * alignment and two image indexes. Every setter goes through ChangeShownValue. Storing a different
 * value therefore sends a changing and a changed item notice to the provider, while an equal value
 * sends neither. Getters return the stored fields directly, and the field defaults match the
 * values that writing leaves out.
 */
#pragma once
#include <string>
#include <string_view>

#include "controls/core/dataprovider/DataItem.h"
#include "controls/core/dataprovider/ItemInterfaces.h"

// The text of an item: published "Caption".
class TVcDataItemTextImpl : public TVcDataItemAggregatedObject, public IVcDataItemText {
 public:
  static constexpr std::string_view kClassName = "TVcDataItemTextImpl";

  using TVcDataItemAggregatedObject::TVcDataItemAggregatedObject;
  std::string_view ClassName() const override { return kClassName; }

  std::string GetText() override { return caption_; }
  // Setting the same caption again sends no notice.
  void SetText(const std::string& text) override { ChangeShownValue(caption_, text); }
  // The caption is always reported as editable.
  bool CanEdit() override { return true; }

 protected:
  void WritePublished(PropertyList& out) const override;
  bool ReadProperty(const Property& property) override;

 private:
  std::string caption_;
};

// The images of an item: published "Alignment" (taLeftJustify by default),
// "ImageIndex" and "SelectedIndex" (0 by default).
class TVcDataItemImageImpl : public TVcDataItemAggregatedObject, public IVcDataItemImage {
 public:
  static constexpr std::string_view kClassName = "TVcDataItemImageImpl";

  using TVcDataItemAggregatedObject::TVcDataItemAggregatedObject;
  std::string_view ClassName() const override { return kClassName; }

  TVcDataAlignment GetAlignment() override { return alignment_; }
  void SetAlignment(TVcDataAlignment alignment) override { ChangeShownValue(alignment_, alignment); }
  int GetImageIndex() override { return imageIndex_; }
  // Any int is stored unchecked, including negative indexes.
  void SetImageIndex(int index) override { ChangeShownValue(imageIndex_, index); }
  int GetSelectedIndex() override { return selectedIndex_; }
  void SetSelectedIndex(int index) override { ChangeShownValue(selectedIndex_, index); }

 protected:
  void WritePublished(PropertyList& out) const override;
  bool ReadProperty(const Property& property) override;

 private:
  // Alignment is written only when it differs from this default.
  TVcDataAlignment alignment_ = TVcDataAlignment::taLeftJustify;
  int imageIndex_ = 0;
  int selectedIndex_ = 0;
};
