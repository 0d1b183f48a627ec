#include <benchmark/benchmark.h>

#include <random>

#include "fixtures/scene/FakeGLContext.h"
#include "scene/GLCamera.h"
#include "scene/GLWorld.h"
#include "scene/GLWorldBuffer.h"

// The engine's own cost of a frame: 10 000 objects drawn farthest first on
// the fake call table, which answers without logging. Each object builds
// its display list in the first frame and calls it afterwards.
namespace {

constexpr int kObjects = 10'000;

class Scene {
 public:
  Scene() {
    TGLFakeContext::ClassOn(gl);
    gl.Integers[GL_MAX_LIGHTS] = 8;
    gl.Integers[GL_BLUE_BITS] = 8;
    gl.Recording = false;
    std::mt19937 random(1);
    std::uniform_real_distribution<float> coordinate(-100, 100);
    TGLBaseSceneObject& root = world.ObjectTree();
    root.SetObjectsSorting(TGLObjectsSorting::osRenderFarthestFirst);
    for (int i = 0; i < kObjects; ++i) {
      auto* object = new TGLBaseSceneObject(nullptr);
      object->Position().AssignPointXYZ(coordinate(random), coordinate(random), coordinate(random));
      root.AppendChild(object);
    }
    world.CameraTree().AppendChild(camera);
    camera->Position().AssignPointXYZ(0, 0, 300);
    camera->SetDepthOfView(1000);
    buffer.SetViewportSize(800, 600);
    buffer.CreateRenderingContext(nullptr, true);
    buffer.AssignCamera(camera);
    buffer.RenderFrame();
  }

  TGLFakeCalls gl;
  TGLWorld world{nullptr};
  TGLWorldBuffer buffer{nullptr};
  TGLCamera* camera = new TGLCamera(nullptr);
};

void BM_FrameOfObjectsFarthestFirst(benchmark::State& state) {
  Scene scene;
  for (auto _ : state) scene.buffer.RenderFrame();
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_FrameOfObjectsFarthestFirst)->Unit(benchmark::kMillisecond);

// The camera moves between frames, so the order of the objects changes.
void BM_FrameOfObjectsFarthestFirstMovingCamera(benchmark::State& state) {
  Scene scene;
  for (auto _ : state) {
    scene.camera->ShiftSideways(5);
    scene.buffer.RenderFrame();
  }
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_FrameOfObjectsFarthestFirstMovingCamera)->Unit(benchmark::kMillisecond);

}  // namespace
