/*
 * Checks VertexBatch against immediate-mode drawing. The same scattered elements are drawn once
 * with a Begin/End each and once through the batch, and the two captured frames must match pixel
 * for pixel. Scattered draws from a generator with a fixed seed, so both passes and every run get
 * the same data. Render sets up depth test, normalisation, smooth shading, two lights and colour
 * material, runs the given draw function, and then turns lighting, colour material and depth test
 * off. Faces are drawn lit and everything else unlit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <vector>

#include "fixtures/scene/OffscreenWorld.h"
#include "main/drawing/FrameCapture.h"
#include "main/drawing/VertexBatch.h"

namespace {

using Vec = VertexBatch::Vec;

struct Element {
  // Positions, colours and normals run in parallel, one entry per corner. Normals stay empty for
  // points and lines.
  GLenum mode;  // GL_POLYGON for a face
  std::vector<Vec> positions, colors, normals;
};

// Elements of every kind around the origin: a bumpy sheet of quads whose
// pixels on shared sides show how each quad is cut, convex faces of 3 to 8
// corners facing either way, with their own colours (some past 1, as model
// colours reach 1.02) and normals of any length; points, lines and
// outlines.
std::vector<Element> Scattered() {
  // Seed 7 keeps the elements fixed. Values are drawn in one sequence, so adding or moving a draw
  // changes every element after it.
  std::mt19937 random(7);
  std::uniform_real_distribution<float> unit(-1, 1), colour(0, 1.02f);
  const auto vec = [&](float scale) { return Vec{scale * unit(random), scale * unit(random), scale * unit(random)}; };
  std::vector<Element> elements;
  // Corner (x, y) of a 70×45 grid spanning x from -4 to 3.7 and y from -3 to 2.85, its height
  // waved around z = -1. For example, sheet(0, 0) = (-4, -3, -1).
  const auto sheet = [](int x, int y) {
    return Vec{-4 + 0.11f * x, -3 + 0.13f * y, 0.3f * std::sin(0.7f * x) * std::cos(0.5f * y) - 1};
  };
  for (int y = 0; y < 45; ++y)
    for (int x = 0; x < 70; ++x) {
      Element e{GL_POLYGON, {sheet(x, y), sheet(x + 1, y), sheet(x + 1, y + 1), sheet(x, y + 1)}, {}, {}};
      // Each quad gets its own random corner colours and normals, so neighbours that share
      // positions still differ in colour along the shared side.
      for (int c = 0; c < 4; ++c) {
        e.colors.push_back({colour(random), colour(random), colour(random)});
        e.normals.push_back(vec(1));
      }
      elements.push_back(e);
    }
  // Sixty polygons whose corner count cycles from 3 to 8 as k % 6. Odd k winds with turn 1
  // (counter-clockwise in x and y) and even k with turn -1. For example, k = 5 gives 8 corners
  // wound with turn 1.
  for (int k = 0; k < 60; ++k) {
    Element e{GL_POLYGON, {}, {}, {}};
    const int corners = 3 + k % 6;
    const Vec centre = vec(3);
    // Radius lies between 0.3 and 0.8.
    const float radius = 0.3f + 0.5f * std::abs(unit(random)), turn = k % 2 ? 1.0f : -1.0f;
    for (int c = 0; c < corners; ++c) {
      const double angle = turn * 2 * M_PI * c / corners;
      e.positions.push_back({centre[0] + radius * static_cast<float>(std::cos(angle)),
                             centre[1] + radius * static_cast<float>(std::sin(angle)), centre[2] + 0.2f * unit(random)});
      e.colors.push_back({colour(random), colour(random), colour(random)});
      e.normals.push_back(vec(2));
    }
    elements.push_back(e);
  }
  // Twenty each of single points, two-vertex lines and four-vertex loops, placed within ±3, with
  // colours but no normals.
  for (GLenum mode : {GL_POINTS, GL_LINES, GL_LINE_LOOP})
    for (int k = 0; k < 20; ++k) {
      Element e{mode, {}, {}, {}};
      for (int c = 0; c < (mode == GL_POINTS ? 1 : mode == GL_LINES ? 2 : 4); ++c) {
        e.positions.push_back(vec(3));
        e.colors.push_back({colour(random), colour(random), colour(random)});
      }
      elements.push_back(e);
    }
  return elements;
}

// The same elements once with a Begin/End each and once through the batch,
// under the lit, two-sided, smooth state the scene drawing gives faces.
class VertexBatchOnOpenGL : public ::testing::Test, protected OffscreenWorld {
 protected:
  VertexBatchOnOpenGL() : OffscreenWorld(320, 240, {2, 3, 9}, 0, false) {}

  // The draw function runs inside the render event, between the shared light and material setup
  // and the reset.
  FrameImage Render(const std::function<void(TGLCalls&)>& draw) {
    dopengl->OnRender = [&](TObject*, TRenderContextInfo&) {
      TGLCalls& gl = GL();
      gl.Enable(GL_DEPTH_TEST);
      gl.Enable(GL_NORMALIZE);
      gl.ShadeModel(GL_SMOOTH);
      // Both w components are non-zero, so both lights are positional.
      const float position0[4] = {4, 5, 6, 0.5f}, position1[4] = {-6, -2, 3, 1}, white[4] = {1, 1, 1, 1},
                  blue[4] = {0.2f, 0.3f, 1, 1}, ambient[4] = {0.2f, 0.2f, 0.2f, 1};
      const struct {
        GLenum light;
        const float* position;
        const float* colour;
      } lights[] = {{GL_LIGHT0, position0, white}, {GL_LIGHT1, position1, blue}};
      for (const auto& l : lights) {
        gl.Lightfv(l.light, GL_POSITION, l.position);
        gl.Lightfv(l.light, GL_AMBIENT, ambient);
        gl.Lightfv(l.light, GL_DIFFUSE, l.colour);
        gl.Lightfv(l.light, GL_SPECULAR, l.colour);
        gl.Enable(l.light);
      }
      // Colour material lets each glColor set front and back ambient and diffuse. Two-sided
      // lighting lights back faces with reversed normals, so faces wound either way are lit.
      gl.Materialfv(GL_FRONT_AND_BACK, GL_SPECULAR, white);
      gl.Materialf(GL_FRONT_AND_BACK, GL_SHININESS, 30);
      gl.ColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
      gl.Enable(GL_COLOR_MATERIAL);
      gl.LightModeli(GL_LIGHT_MODEL_TWO_SIDE, 1);
      draw(gl);
      gl.Disable(GL_LIGHTING);
      gl.Disable(GL_COLOR_MATERIAL);
      gl.Disable(GL_DEPTH_TEST);
    };
    buffer.RenderFrame();
    return CaptureFrame(buffer);
  }
};

TEST_F(VertexBatchOnOpenGL, ElementsFromTheBatchLightThePixelsOfABeginEndEach) {
  const std::vector<Element> elements = Scattered();
  const auto lighting = [](TGLCalls& gl, const Element& e) {
    if (e.mode == GL_POLYGON)
      gl.Enable(GL_LIGHTING);
    else
      gl.Disable(GL_LIGHTING);
  };
  const FrameImage reference = Render([&](TGLCalls& gl) {
    for (const Element& e : elements) {
      lighting(gl, e);
      gl.Begin(e.mode);
      for (std::size_t c = 0; c < e.positions.size(); ++c) {
        gl.Color3f(e.colors[c][0], e.colors[c][1], e.colors[c][2]);
        if (e.mode == GL_POLYGON) gl.Normal3f(e.normals[c][0], e.normals[c][1], e.normals[c][2]);
        gl.Vertex3f(e.positions[c][0], e.positions[c][1], e.positions[c][2]);
      }
      gl.End();
    }
  });
  // Lighting changes only where faces and non-faces alternate. The batch is flushed first so
  // vertices already queued draw under the lighting they were added with.
  const FrameImage batched = Render([&](TGLCalls& gl) {
    VertexBatch batch(gl);
    bool lighted = false;
    for (const Element& e : elements) {
      const bool face = e.mode == GL_POLYGON;
      if (face != lighted) {
        batch.Flush();
        lighting(gl, e);
        lighted = face;
      }
      // Count() before the adds gives the index of the face's first corner. After its corners are
      // in, Polygon receives that index and the corner count.
      batch.Begin(face ? GL_TRIANGLES : e.mode, face);
      const std::uint32_t first = batch.Count();
      for (std::size_t c = 0; c < e.positions.size(); ++c)
        batch.Add(e.positions[c], e.colors[c], face ? e.normals[c] : Vec{});
      if (face) batch.Polygon(first, static_cast<std::uint32_t>(e.positions.size()));
    }
    batch.Flush();
  });
  ASSERT_EQ(reference.Pixels.size(), batched.Pixels.size());
  std::size_t lit = 0, differing = 0;
  for (std::size_t k = 0; k < reference.Pixels.size(); ++k) {
    lit += (reference.Pixels[k] & 0xFFFFFF) != 0;
    differing += reference.Pixels[k] != batched.Pixels[k];
  }
  // Requiring more than a tenth of the pixels lit keeps two empty frames from passing as equal.
  EXPECT_GT(lit, reference.Pixels.size() / 10) << "the elements cover the view";
  EXPECT_EQ(differing, 0u);
}

}  // namespace
