#pragma once
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "controls/core/dataprovider/Unknown.h"

// Interfaces of the item tree: items, item lists and what extensions add to
// them.

class TVcPersistent;
class TVcBaseDataItem;
class IVcDataItems;
class IVcDataProvider;
// The platform's image list; the tree only keeps references to image lists.
class TCustomImageList;

class IVcDataItem : public virtual IVcUnknown {
 public:
  virtual IVcDataItems* GetItems() const = 0;  // the owning list
  virtual int GetIndex() = 0;  // −1 when the list does not hold it
  virtual TVcPersistent& GetObject() = 0;
  virtual std::string GetID() const = 0;
  // Passes the message to the item's extensions, then to its sub-item list.
  virtual void Broadcast(IVcUnknown* message) = 0;
  // This item is the parent of `item`'s list, or (directParent false) of any
  // list on the way from `item` up to the root.
  virtual bool IsAncestorOf(IVcDataItem* item, bool directParent) = 0;
  virtual bool IsDeletable() = 0;
};

class IVcDataItems : public virtual IVcUnknown {
 public:
  virtual int GetCount() const = 0;
  virtual IVcDataItem* GetItem(int index) const = 0;  // nullptr outside 0…count−1
  // Identifiers separated by '\' or '/'; see TVcBaseDataItems::FindByPath.
  virtual IVcDataItem* FindByPath(std::string_view path) = 0;
  // Each index selects an item, the next one among that item's sub-items.
  virtual IVcDataItem* FindByIndexPath(std::span<const int> indexes) = 0;
  virtual IVcDataItem* GetParent() const = 0;  // nullptr for a root list
  virtual IVcDataProvider* GetProvider() const = 0;
  virtual TVcPersistent& GetObject() = 0;
  // True when the list's items count references and end at 0; false when
  // the list owns its items.
  virtual bool CountsReferences() const = 0;
  // Passes the message to the list's extensions, then to each item.
  virtual void Broadcast(IVcUnknown* message) = 0;
};

class IVcDataIDSearch : public virtual IVcUnknown {
 public:
  // The list's path lookup of `id`; when that fails and `recursive` is set,
  // the same search in each item's sub-item list, the last item first.
  virtual IVcDataItem* Find(std::string_view id, bool recursive) = 0;
};

class IVcDataItemText : public virtual IVcUnknown {
 public:
  virtual std::string GetText() = 0;
  virtual void SetText(const std::string& text) = 0;
  virtual bool CanEdit() = 0;
};

enum class TVcDataAlignment { taLeftJustify, taRightJustify, taCenter };

class IVcDataItemImage : public virtual IVcUnknown {
 public:
  virtual TVcDataAlignment GetAlignment() = 0;
  virtual void SetAlignment(TVcDataAlignment alignment) = 0;
  virtual int GetImageIndex() = 0;
  virtual void SetImageIndex(int index) = 0;
  virtual int GetSelectedIndex() = 0;
  virtual void SetSelectedIndex(int index) = 0;
};

// Answered by item extensions that want to hear about their item.
class IVcDataItemHooks : public virtual IVcUnknown {
 public:
  virtual void HookNotify(IVcUnknown* message) = 0;
  virtual bool HookQuery(IVcUnknown* question) = 0;
};

// Whether an item is shown: 0 hides it; items without an answer are shown.
// The selected context may answer for all items, and an item for itself.
class IVcDataItemState : public virtual IVcUnknown {
 public:
  virtual int GetItemState() = 0;
};
class IVcDataContextItemState : public virtual IVcUnknown {
 public:
  virtual int GetItemState(IVcDataItem& item) = 0;
};

class IVcDataItemsManagement : public virtual IVcUnknown {
 public:
  // Appends the item, which the list then owns; answers it.
  virtual IVcDataItem* Add(std::unique_ptr<TVcBaseDataItem> item) = 0;
  virtual IVcDataItem* New() = 0;
  virtual void Clear() = 0;
  virtual void Delete(int index) = 0;
  // Deletes the item and clears the caller's pointer.
  virtual void Remove(IVcDataItem*& item) = 0;
};

class IVcDataItemsImages : public virtual IVcUnknown {
 public:
  virtual TCustomImageList* GetDisabledImages() = 0;
  virtual void SetDisabledImages(TCustomImageList* images) = 0;
  virtual TCustomImageList* GetHotImages() = 0;
  virtual void SetHotImages(TCustomImageList* images) = 0;
  virtual TCustomImageList* GetImages() = 0;
  virtual void SetImages(TCustomImageList* images) = 0;
};
