#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "controls/core/dataprovider/ContextInterfaces.h"
#include "controls/core/dataprovider/ExtensibleObject.h"

struct TVcDataClass;

// A list of contexts. Path lookup: the first element (up to '\' or '/') is a
// name searched from the last context to the first without regard to case;
// the rest of the path is looked up in the list the found context reports.
// ".." goes to the list holding the ancestor (none at the root); an empty
// first element below the root starts again at the provider's root list.
class TVcBaseDataContexts : public TExtensibleInterfacedPersistent, public IVcDataContexts {
 public:
  // With an extension class, the list gets an extension of that class.
  TVcBaseDataContexts(IVcDataProvider* provider, IVcDataContext* ancestor, const TVcDataClass* extensionClass = nullptr);

  IVcDataProvider* GetProvider() const override { return provider_; }
  IVcDataContext* GetAncestor() const override { return ancestor_.get(); }
  IVcDataContext* FindContextByPath(std::string_view path) override;
  int IndexOfContext(const IVcDataContext* context) const override;

  // Appends a context with a new name between a changing notice (the
  // ancestor) and a changed notice (the new context) to the provider. The
  // same context again does nothing; another of that name raises
  // EVcLibDataContexts "A context with that name already exists".
  virtual void AddContext(IVcDataContext& context) = 0;
  // Releases a deletable context between a changing notice (the context) and
  // a changed notice (the ancestor); a context that is not deletable stays.
  virtual void DeleteContextAt(int index) = 0;
  void RemoveContext(const IVcDataContext& context);
  // Empties the list without notices.
  virtual void ClearContexts() = 0;

 protected:
  void NotifyChanging(int reason, IVcUnknown* subject) const;
  void NotifyChanged(int reason, IVcUnknown* subject) const;

 private:
  IVcDataProvider* provider_;
  Ref<IVcDataContext> ancestor_;
};

class TVcDataContexts : public TVcBaseDataContexts {
 public:
  static constexpr std::string_view kClassName = "TVcDataContexts";

  using TVcBaseDataContexts::TVcBaseDataContexts;
  ~TVcDataContexts() override;
  std::string_view ClassName() const override { return kClassName; }

  int GetCount() const override { return static_cast<int>(contexts_.size()); }
  IVcDataContext* ContextAt(int index) const override;
  void AddContext(IVcDataContext& context) override;
  void DeleteContextAt(int index) override;
  void ClearContexts() override { contexts_.clear(); }

 private:
  std::vector<Ref<IVcDataContext>> contexts_;
};

// A context of a contexts list (which holds it without a count).
class TVcBaseDataContext : public TExtensibleInterfacedPersistent, public IVcDataContext {
 public:
  // EVcLibDataContexts "Cannot create a context without a context list
  // owner" without a list.
  explicit TVcBaseDataContext(TVcBaseDataContexts* contexts);

  TVcPersistent& GetImplementer() override { return *this; }
  IVcDataContexts* GetContexts() override { return contexts_; }
  bool IsDeletable() override { return true; }

  // A name that differs (with case) from the current one must be free in the
  // owning list (without case), else EVcLibDataContexts "A context with that
  // name already exists".
  virtual void SetName(const std::string& name);

  // The owning list is going away.
  void DetachFromContexts() { contexts_ = nullptr; }

 protected:
  virtual void StoreName(const std::string& name) = 0;

 private:
  TVcBaseDataContexts* contexts_;
};

class TVcDataContext : public TVcBaseDataContext {
 public:
  static constexpr std::string_view kClassName = "TVcDataContext";

  TVcDataContext(TVcBaseDataContexts* contexts, const std::string& name);
  std::string_view ClassName() const override { return kClassName; }
  std::string GetName() const override { return name_; }

 protected:
  void StoreName(const std::string& name) override { name_ = name; }

 private:
  std::string name_;
};

// A context whose name can be changed through IVcManagedDataContext.
class TVcManagedDataContext : public TVcDataContext, public IVcManagedDataContext {
 public:
  static constexpr std::string_view kClassName = "TVcManagedDataContext";

  using TVcDataContext::TVcDataContext;
  std::string_view ClassName() const override { return kClassName; }
  void SetName(const std::string& name) override { TVcDataContext::SetName(name); }
};

class TVcFixedDataContext : public TVcDataContext {
 public:
  static constexpr std::string_view kClassName = "TVcFixedDataContext";

  using TVcDataContext::TVcDataContext;
  std::string_view ClassName() const override { return kClassName; }
};
