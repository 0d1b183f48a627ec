#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "scene/base/BinaryFiler.h"
#include "scene/base/Classes.h"

class TXCollection;
class TXCollectionItem;

// The class reference of a collection item, carrying the class functions an
// item class answers. An item class overrides the functions in a subclass
// of this and makes its reference with TXCollectionItemClassOf.
class TXCollectionItemClass : public TClass {
 public:
  using TClass::TClass;

  // A new item of this class. With a collection that accepts the class it
  // joins the collection, which owns it; a refusing collection fails the
  // assertion "Addition of <item class> to <collection class> rejected.".
  // Without a collection the caller owns it. Its name is DisplayName.
  TXCollectionItem* Create(TXCollection* owner) const;

  virtual std::string DisplayName() const { throw EAbstractError(); }
  virtual std::string DisplayDescription() const { return DisplayName(); }
  virtual std::string Category() const { return {}; }
  virtual bool IsUniqueItem() const { return false; }
  virtual bool AcceptsCollection(const TXCollection&) const { return true; }

 protected:
  virtual std::unique_ptr<TXCollectionItem> NewInstance() const { throw EAbstractError(); }
};

// The reference of item class T, with the class functions of MetaBase.
template <class T, class MetaBase = TXCollectionItemClass>
class TXCollectionItemClassOf : public MetaBase {
 public:
  using MetaBase::MetaBase;

 protected:
  std::unique_ptr<TXCollectionItem> NewInstance() const override { return std::make_unique<T>(); }
};

// An item of a heterogeneous collection. Destroying it takes it out of its
// collection.
class TXCollectionItem : public TPersistent {
 public:
  static const TXCollectionItemClass& Class();
  const TXCollectionItemClass& ClassType() const override { return Class(); }

  ~TXCollectionItem() override;

  TXCollection* Owner() const { return owner_; }
  TPersistent* GetOwner() const override;
  const std::string& Name() const { return name_; }
  virtual void SetName(const std::string& name) { name_ = name; }
  // Position in the collection; −1 without one.
  int Index() const;
  // "<collection name path>[<index>]"; without a collection the persistent
  // default.
  std::string GetNamePath() const override;

  // Archive version 0, then Name.
  virtual void WriteContents(TVirtualWriter& writer) const;
  virtual void ReadContents(TVirtualReader& reader);
  virtual void Loaded() {}
  // From another item: its Name.
  void Assign(const TPersistent* source) override;

 protected:
  TXCollectionItem() = default;

 private:
  friend class TXCollection;
  friend class TXCollectionItemClass;

  TXCollection* owner_ = nullptr;
  std::string name_;
};

// A list of items of any registered item class, owned by the collection and
// streamed by class name.
class TXCollection : public TPersistent {
 public:
  static const TClass& Class();
  const TClass& ClassType() const override { return Class(); }

  explicit TXCollection(TPersistent* owner) : owner_(owner) {}
  ~TXCollection() override;

  TPersistent* Owner() const { return owner_; }
  TPersistent* GetOwner() const override { return owner_; }
  int Count() const { return static_cast<int>(items_.size()); }
  // Indexes outside 0..Count−1 raise EListError.
  TXCollectionItem* Items(int index) const;

  // The class every item descends from.
  virtual const TXCollectionItemClass& ItemsClass() const;
  // False when the class refuses this collection; for a unique class, when
  // an item of it or of a descendant is already here; for any other class,
  // when it descends from the class of a unique item already here.
  virtual bool CanAdd(const TXCollectionItemClass& cls) const;

  // Frees every item.
  void Clear();
  // From a collection of exactly this class: cleared, then a copy of each
  // source item of the same class. From nothing: cleared. Otherwise the
  // persistent default.
  void Assign(const TPersistent* source) override;
  // Each item's Loaded, in order.
  void Loaded();
  // The owner's name path and ".XCollection", or the class name when the
  // owner has no name path.
  std::string GetNamePath() const override;

  // Count, then each item as its class name (first time) or class index
  // (later) followed by its contents.
  void WriteContents(TVirtualWriter& writer) const;
  // Reads what WriteContents writes in place of the items. An unregistered
  // class name fails the assertion "Class <name> unknown. Add the relevant
  // unit to your "uses"."; a stream that fails part-way leaves the
  // collection as it was.
  void ReadContents(TVirtualReader& reader);

 private:
  friend class TXCollectionItem;
  friend class TXCollectionItemClass;

  // Frees the items, the last first, each let go of before it is freed.
  static void FreeItems(std::vector<TXCollectionItem*>& items);

  TPersistent* owner_;
  std::vector<TXCollectionItem*> items_;
};

// The process-wide registry of item classes, by exact class name.
void RegisterXCollectionItemClass(const TXCollectionItemClass& cls);
void UnregisterXCollectionItemClass(const TXCollectionItemClass& cls);
// nullptr for an unknown name.
const TXCollectionItemClass* FindXCollectionItemClass(std::string_view name);
