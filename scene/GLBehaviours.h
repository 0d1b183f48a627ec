#pragma once
#include "scene/GLRenderContextInfo.h"
#include "scene/base/XCollection.h"

class TGLBaseSceneObject;

// An item attached to a scene object: a behaviour or an effect. Items
// store a version of their own after the item's name and accept only
// version 0.
class TGLBaseBehaviour : public TXCollectionItem {
 public:
  static const TXCollectionItemClass& Class();
  const TXCollectionItemClass& ClassType() const override { return Class(); }

  // The scene object whose collection holds the item, or none.
  TGLBaseSceneObject* OwnerBaseSceneObject() const;

  void WriteContents(TVirtualWriter& writer) const override;
  void ReadContents(TVirtualReader& reader) override;
};

// A behaviour changes its object over time.
class TGLBehaviour : public TGLBaseBehaviour {
 public:
  static const TXCollectionItemClass& Class();
  const TXCollectionItemClass& ClassType() const override { return Class(); }
};

// An effect draws around its object, before the object's own drawing.
class TGLObjectEffect : public TGLBaseBehaviour {
 public:
  static const TXCollectionItemClass& Class();
  const TXCollectionItemClass& ClassType() const override { return Class(); }

  virtual void Render(TRenderContextInfo&) {}
};

// The behaviours of a scene object: any behaviour class but the effects.
class TGLBehaviours final : public TXCollection {
 public:
  static const TClass& Class();
  const TClass& ClassType() const override { return Class(); }

  explicit TGLBehaviours(TGLBaseSceneObject& owner);

  const TXCollectionItemClass& ItemsClass() const override { return TGLBehaviour::Class(); }
  bool CanAdd(const TXCollectionItemClass& cls) const override;
  // The object's name path and ".Behaviours".
  std::string GetNamePath() const override;
};

// The effects of a scene object: effect classes only.
class TGLObjectEffects final : public TXCollection {
 public:
  static const TClass& Class();
  const TClass& ClassType() const override { return Class(); }

  explicit TGLObjectEffects(TGLBaseSceneObject& owner);

  const TXCollectionItemClass& ItemsClass() const override { return TGLObjectEffect::Class(); }
  bool CanAdd(const TXCollectionItemClass& cls) const override;
  // The object's name path and ".Effects".
  std::string GetNamePath() const override;
  // Each effect in order.
  void Render(TRenderContextInfo& rci);
};
