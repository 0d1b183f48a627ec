#pragma once
#include <unordered_map>

#include "scene/GLCalls.h"

class TGLBaseSceneObject;

// The selection names of a scene's objects. OpenGL selection names are 32
// bits wide, an object's address is not: each object drawn for picking
// gets a number of its own, and a hit's number leads back to the object
// while it stays in the scene.
class TGLPickNames {
 public:
  // The object's name, given on first use; never 0.
  GLuint NameOf(TGLBaseSceneObject& object);
  // The object with that name, or none.
  TGLBaseSceneObject* ObjectOf(GLuint name) const;
  // The object left the scene; its name is not given again.
  void Forget(const TGLBaseSceneObject& object);

 private:
  std::unordered_map<const TGLBaseSceneObject*, GLuint> names_;
  std::unordered_map<GLuint, TGLBaseSceneObject*> objects_;
  GLuint lastName_ = 0;
};
