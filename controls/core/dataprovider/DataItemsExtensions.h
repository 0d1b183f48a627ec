#pragma once
#include <memory>
#include <string_view>

#include "controls/core/dataprovider/DataItems.h"
#include "controls/core/dataprovider/ItemInterfaces.h"

// Adding and deleting the items of an owning list, with the provider told
// before and after each change.
class TVcBaseDataItemsListManagement : public TVcDataItemsAggregatedObject, public IVcDataItemsManagement {
 public:
  static constexpr std::string_view kClassName = "TVcBaseDataItemsListManagement";
  using Controller = TVcDataItemsList;

  explicit TVcBaseDataItemsListManagement(TVcDataItemsList& list) : TVcDataItemsAggregatedObject(list), list_(list) {}
  std::string_view ClassName() const override { return kClassName; }

  IVcDataItem* Add(std::unique_ptr<TVcBaseDataItem> item) override;
  // Adds a new TVcBaseDataItem.
  IVcDataItem* New() override;
  void Clear() override;
  // An index without an item does nothing; an item that is not deletable
  // raises EVcLibDataItems "Item cannot be deleted".
  void Delete(int index) override;
  void Remove(IVcDataItem*& item) override;

 private:
  TVcDataItemsList& list_;
};

// The image lists a list's items draw from: references, not owned. Image
// lists have no names in a property tree, so they are set in code and not
// streamed.
class TVcCustomDataItemsImages : public TVcDataItemsAggregatedObject, public IVcDataItemsImages {
 public:
  static constexpr std::string_view kClassName = "TVcCustomDataItemsImages";

  using TVcDataItemsAggregatedObject::TVcDataItemsAggregatedObject;
  std::string_view ClassName() const override { return kClassName; }

  TCustomImageList* GetDisabledImages() override { return disabledImages_; }
  void SetDisabledImages(TCustomImageList* images) override { ChangeImages(disabledImages_, images); }
  TCustomImageList* GetHotImages() override { return hotImages_; }
  void SetHotImages(TCustomImageList* images) override { ChangeImages(hotImages_, images); }
  TCustomImageList* GetImages() override { return images_; }
  void SetImages(TCustomImageList* images) override { ChangeImages(images_, images); }

 private:
  // A different list changes the whole list's look.
  void ChangeImages(TCustomImageList*& field, TCustomImageList* images);

  TCustomImageList* disabledImages_ = nullptr;
  TCustomImageList* hotImages_ = nullptr;
  TCustomImageList* images_ = nullptr;
};
