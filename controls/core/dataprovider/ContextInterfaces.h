#pragma once
#include <string>
#include <string_view>

#include "controls/core/dataprovider/Unknown.h"

// Named contexts: variants of a provider's tree that a consumer selects by
// name. Contexts sit in context lists, which belong to a provider and, below
// the root list, to an ancestor context.

class TVcPersistent;
class IVcDataProvider;
class IVcDataContexts;

class IVcDataContext : public virtual IVcUnknown {
 public:
  virtual TVcPersistent& GetImplementer() = 0;
  virtual IVcDataContexts* GetContexts() = 0;  // the owning list
  virtual std::string GetName() const = 0;
  virtual bool IsDeletable() = 0;
};

class IVcDataContexts : public virtual IVcUnknown {
 public:
  virtual IVcDataProvider* GetProvider() const = 0;
  virtual IVcDataContext* GetAncestor() const = 0;  // nullptr for a provider's root list
  virtual int GetCount() const = 0;
  virtual IVcDataContext* ContextAt(int index) const = 0;  // nullptr outside 0…count−1
  // Names separated by '\' or '/'; see TVcBaseDataContexts.
  virtual IVcDataContext* FindContextByPath(std::string_view path) = 0;
  virtual int IndexOfContext(const IVcDataContext* context) const = 0;  // −1 when absent
};

// A context whose name can be changed.
class IVcManagedDataContext : public virtual IVcUnknown {
 public:
  virtual void SetName(const std::string& name) = 0;
};
