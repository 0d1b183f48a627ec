/*
 * Numbers objects for OpenGL picking from a rising counter, with one map each way so a hit's
 * number leads back to its object.
 */
#include "scene/GLPickNames.h"

GLuint TGLPickNames::NameOf(TGLBaseSceneObject& object) {
  // Only a newly added object uses up lastName_ + 1, so the first object gets 1.
  const auto [found, added] = names_.try_emplace(&object, lastName_ + 1);
  if (added) objects_.emplace(++lastName_, &object);
  return found->second;
}

TGLBaseSceneObject* TGLPickNames::ObjectOf(GLuint name) const {
  const auto found = objects_.find(name);
  return found == objects_.end() ? nullptr : found->second;
}

void TGLPickNames::Forget(const TGLBaseSceneObject& object) {
  const auto found = names_.find(&object);
  if (found == names_.end()) return;
  objects_.erase(found->second);
  names_.erase(found);
}
