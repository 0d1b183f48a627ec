/*
 * Defines the class descriptors of behaviours and effects, their archive version, and the two
 * collections that split item classes between them. Behaviours take every allowed class except
 * effects, and effects take only effect classes.
 */
#include "scene/GLBehaviours.h"

#include "scene/GLBaseSceneObject.h"

const TXCollectionItemClass& TGLBaseBehaviour::Class() {
  // Each descriptor is built once and names its parent descriptor.
  static const TXCollectionItemClass c("TGLBaseBehaviour", &TXCollectionItem::Class());
  return c;
}

TGLBaseSceneObject* TGLBaseBehaviour::OwnerBaseSceneObject() const {
  // The item's owner is its collection, and the collection's owner is the scene object.
  return Owner() ? dynamic_cast<TGLBaseSceneObject*>(Owner()->Owner()) : nullptr;
}

void TGLBaseBehaviour::WriteContents(TVirtualWriter& writer) const {
  TXCollectionItem::WriteContents(writer);
  // Version 0 follows the base contents; ReadContents rejects any other version.
  writer.WriteInteger(0);
}

void TGLBaseBehaviour::ReadContents(TVirtualReader& reader) {
  TXCollectionItem::ReadContents(reader);
  const std::int32_t version = reader.ReadInteger();
  Assert(version == 0, ClassName() + " : unknown archive version " + std::to_string(version));
}

const TXCollectionItemClass& TGLBehaviour::Class() {
  static const TXCollectionItemClass c("TGLBehaviour", &TGLBaseBehaviour::Class());
  return c;
}

const TXCollectionItemClass& TGLObjectEffect::Class() {
  static const TXCollectionItemClass c("TGLObjectEffect", &TGLBaseBehaviour::Class());
  return c;
}

const TClass& TGLBehaviours::Class() {
  static const TClass c("TGLBehaviours", &TXCollection::Class());
  return c;
}

TGLBehaviours::TGLBehaviours(TGLBaseSceneObject& owner) : TXCollection(&owner) {}

bool TGLBehaviours::CanAdd(const TXCollectionItemClass& cls) const {
  // An effect class is refused here even when the base collection would accept it.
  return !cls.InheritsFrom(TGLObjectEffect::Class()) && TXCollection::CanAdd(cls);
}

std::string TGLBehaviours::GetNamePath() const { return Owner()->GetNamePath() + ".Behaviours"; }

const TClass& TGLObjectEffects::Class() {
  static const TClass c("TGLObjectEffects", &TXCollection::Class());
  return c;
}

TGLObjectEffects::TGLObjectEffects(TGLBaseSceneObject& owner) : TXCollection(&owner) {}

bool TGLObjectEffects::CanAdd(const TXCollectionItemClass& cls) const {
  return cls.InheritsFrom(TGLObjectEffect::Class()) && TXCollection::CanAdd(cls);
}

std::string TGLObjectEffects::GetNamePath() const { return Owner()->GetNamePath() + ".Effects"; }

void TGLObjectEffects::Render(TRenderContextInfo& rci) {
  // Items are cast to effects, which CanAdd makes the only classes admitted.
  for (int i = 0; i < Count(); ++i) static_cast<TGLObjectEffect*>(Items(i))->Render(rci);
}
