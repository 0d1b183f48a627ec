#pragma once
#include <functional>

#include "scene/base/Classes.h"
#include "scene/base/VectorTypes.h"

class TGLStateCache;
class TGLWorld;
class TGLWorldBuffer;

// The order in which an object's children are drawn.
enum class TGLObjectsSorting { osInherited, osNone, osRenderFarthestFirst, osRenderBlendedLast, osRenderNearestFirst };
// Which objects are left out because they lie outside the view.
enum class TGLVisibilityCulling { vcInherited, vcNone, vcObjectBased, vcHierarchical };

// What a frame is drawn for: the screen, the selection of objects under the
// mouse, or a print.
enum class TDrawState { dsRendering, dsPicking, dsPrinting };

// The view as culling sees it, in world coordinates.
struct TRenderContextClippingInfo {
  TVector origin{};
  TVector clippingDirection{};
  float viewPortRadius = 0;
  float farClippingDistance = 0;
  TFrustum frustum{};
};

// Everything an object needs to know while it draws itself in one frame.
// The scene fills it at the start of the object tree; objects may change
// it for their subtree.
struct TRenderContextInfo {
  TGLWorld* scene = nullptr;
  TGLWorldBuffer* buffer = nullptr;
  TVector cameraPosition{};
  TVector cameraDirection{};
  TVector cameraUp{};
  int viewPortWidth = 0;
  int viewPortHeight = 0;
  int renderDPI = 0;
  TGLObjectsSorting objectsSorting = TGLObjectsSorting::osInherited;
  TGLVisibilityCulling visibilityCulling = TGLVisibilityCulling::vcInherited;
  TGLStateCache* GLStates = nullptr;
  TRenderContextClippingInfo rcci;
  TVector sceneAmbientColor{};
  // Whether the buffer culls back faces by default.
  bool bufferFaceCulling = false;
  // Set while a proxy draws its master: no display lists are built or
  // called, and picking names are pushed rather than loaded.
  bool proxySubObject = false;
  // Objects draw without applying their material (no colour buffer, or
  // picking).
  bool ignoreMaterials = false;
  bool ignoreBlendingRequests = false;
  TDrawState drawState = TDrawState::dsRendering;
  // The model-view matrix read back after the camera was placed.
  const TMatrix* modelViewMatrix = nullptr;
  // How many applied materials have switched lighting or fog off.
  int lightingDisabledCounter = 0;
  int fogDisabledCounter = 0;
};

// An event that draws: the sender and the frame's context.
using TDirectRenderEvent = std::function<void(TObject* sender, TRenderContextInfo& rci)>;
