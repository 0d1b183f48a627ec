/*
 * Implements the base class model. Each class reference is one function-local static, so ancestry
 * and identity are tested by address. Assignment first asks the source to assign itself, and
 * raises an error when it cannot.
 */
#include "scene/base/Classes.h"

bool TClass::InheritsFrom(const TClass& ancestor) const {
  // The walk starts at this class itself, so a class inherits from itself.
  for (const TClass* c = this; c; c = c->parent_)
    if (c == &ancestor) return true;
  return false;
}

const TClass& TObject::Class() {
  static const TClass c("TObject", nullptr);
  return c;
}

const TClass& TPersistent::Class() {
  static const TClass c("TPersistent", &TObject::Class());
  return c;
}

void TPersistent::Assign(const TPersistent* source) {
  // AssignError never returns, so a null source is never dereferenced.
  if (!source) AssignError(nullptr);
  source->AssignTo(this);
}

void TPersistent::AssignTo(TPersistent* dest) const { dest->AssignError(this); }

void TPersistent::AssignError(const TPersistent* source) const {
  const std::string sourceName = source ? source->ClassName() : "nil";
  throw EAssignError("Cannot assign a " + sourceName + " to a " + ClassName());
}

std::string TPersistent::GetNamePath() const {
  std::string path = ClassName();
  if (const TPersistent* owner = GetOwner()) {
    const std::string ownerPath = owner->GetNamePath();
    // An owner whose path is empty adds no leading '.'.
    if (!ownerPath.empty()) path = ownerPath + "." + path;
  }
  return path;
}
