/*
 * Keeps, across frames, the label font, the lights' work positions, each solid's kept buffers and
 * each solid's largest coordinates. Each render builds a Frame that switches capabilities through
 * the engine's state cache. The Frame draws in a fixed order (culling, lights, materials, font,
 * axes, smoothing, sphere, solids, previews), then turns off the capabilities CleanUp covers and
 * pops the matrix it pushed. Frame helpers that change colour, size, lighting or raster position
 * flush the vertex batch first, so batched corners are drawn with the state they were added under.
 */
#include "main/drawing/SceneDrawing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "main/drawing/SceneColors.h"
#include "main/drawing/SceneFrame.h"
#include "main/drawing/SolidBuffers.h"
#include "model/CheckedAccess.h"
#include "model/geometry/AxisLengths.h"
#include "scene/GLContext.h"

SceneDrawing::SceneDrawing(GlyphSource glyphs)
    : glyphs_(std::move(glyphs)), checked_(std::getenv("VEXOR3D_TEST_BUFFERS") != nullptr) {}

SceneDrawing::~SceneDrawing() = default;

void SceneDrawing::DOpenGLRender(ProjectState& state, const SceneInputs& in, TRenderContextInfo& rci) {
  // A Frame lives for one render only; whatever must outlast the frame is held in SceneDrawing.
  Frame(*this, state, in, rci).Draw();
}

SceneDrawing::Frame::Frame(SceneDrawing& drawing, ProjectState& state, const SceneInputs& in, TRenderContextInfo& rci)
    : drawing_(drawing), state_(state), in_(in), states_(*rci.GLStates), gl_(GL()) {
  // For a camera at (0,0,50), labels move by (0,0,1), toward the camera.
  for (std::size_t k = 0; k < 3; ++k) labelOffset_[k] = 0.02f * in.LabelCamera[k];
  // Following needs all three: constant editing on, a valid value and a non-empty letter.
  followEditedConstant_ = state.KonstansSzerkesztes && in.EditedConstantValueValid && !in.EditedConstantLetter.empty();
}

void SceneDrawing::Frame::Draw() {
  gl_.MatrixMode(GL_MODELVIEW);
  // Matched by the PopMatrix in CleanUp; DualSphere undoes its own translation inside this
  // bracket.
  gl_.PushMatrix();
  Culling();
  states_.EnableCached(TGLState::stDepthTest);
  states_.EnableCached(TGLState::stNormalize);
  gl_.ShadeModel(GL_SMOOTH);
  gl_.Hint(GL_POLYGON_SMOOTH_HINT, GL_NICEST);
  Lights();
  if (in_.SpecularHighlights) {
    gl_.Materialfv(GL_FRONT_AND_BACK, GL_SPECULAR, state_.AnyagSpekularis.data());
    // OpenGL refuses a shininess outside 0..128 (the frame would fail).
    gl_.Materialf(GL_FRONT_AND_BACK, GL_SHININESS, static_cast<float>(std::clamp(state_.RagyogasiFaktor, 0, 128)));
  }
  gl_.ColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
  states_.EnableCached(TGLState::stColorMaterial);
  gl_.LightModeli(GL_LIGHT_MODEL_TWO_SIDE, 1);
  // Lighting starts off; solid drawing switches it through Lighting, which acts only when the
  // cached state differs.
  states_.DisableCached(TGLState::stLighting);
  LabelFontLists();
  if (state_.KoordTengelyMutat) Axes();
  Smoothing();
  if (state_.DualisNyitva) DualSphere();
  // The solid array may hold the closed dual dialog's preview past the count.
  const int count = std::min<int>(state_.AlakzatSzam, static_cast<int>(state_.Alakzatok.size()));
  // The buffers of solids no longer there go now, while a context is current.
  drawing_.kept_.resize(static_cast<std::size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i) Solid(i);
  Previews();
  CleanUp();
}

void SceneDrawing::Frame::Culling() {
  // Mode 1 culls back faces, 2 front faces, and any other value culls none.
  switch (state_.LapRajzolasMod) {
    case 1:
      states_.EnableCached(TGLState::stCullFace);
      gl_.CullFace(GL_BACK);
      break;
    case 2:
      states_.EnableCached(TGLState::stCullFace);
      gl_.CullFace(GL_FRONT);
      break;
    default:
      states_.DisableCached(TGLState::stCullFace);
      break;
  }
}

void SceneDrawing::Frame::Lights() {
  // The ambient colour's alpha is forced to 1 every frame, whatever the colour handlers wrote.
  state_.KornyezetiFeny[3] = 1.0f;
  // One refresh request places both camera-following lights; the flag is
  // cleared once both have had it.
  const bool refresh = state_.FenyPozFrissites && (in_.Light1FollowsCamera || in_.Light2FollowsCamera);
  // With neither light following the camera, FenyPozFrissites stays set until one does.
  if (refresh) FenyKameraPozicio(in_.ViewerCamera, in_.Light1Intensity, in_.Light2Intensity, drawing_.workPositions_);
  const struct {
    GLenum light;
    const tFeny& lightData;
    bool followsCamera;
    const std::array<float, 4>& workPosition;
  } lights[] = {{GL_LIGHT0, state_.Feny1, in_.Light1FollowsCamera, drawing_.workPositions_.Feny1MunkaPoz},
                {GL_LIGHT1, state_.Feny2, in_.Light2FollowsCamera, drawing_.workPositions_.Feny2MunkaPoz}};
  for (const auto& l : lights) {
    // A light that does not follow the camera gets its record position every frame, with the
    // intensity as w. A following light is given a position only on a refresh; between refreshes
    // OpenGL keeps the last position it was given.
    if (!l.followsCamera) {
      const float position[4] = {l.lightData.X, l.lightData.Y, l.lightData.Z, l.lightData.Intenzitas};
      gl_.Lightfv(l.light, GL_POSITION, position);
    } else if (refresh) {
      gl_.Lightfv(l.light, GL_POSITION, l.workPosition.data());
    }
    // Both lights share the one ambient colour; the light's own colour serves as both diffuse and
    // specular.
    gl_.Lightfv(l.light, GL_AMBIENT, state_.KornyezetiFeny.data());
    gl_.Lightfv(l.light, GL_DIFFUSE, l.lightData.Szin.data());
    gl_.Lightfv(l.light, GL_SPECULAR, l.lightData.Szin.data());
  }
  if (refresh) state_.FenyPozFrissites = false;
}

void SceneDrawing::Frame::LabelFontLists() {
  // The font is rebuilt when the flag is clear or when the font reports it is not built.
  if (state_.BetukeszletKesz && drawing_.font_.IsBuilt()) return;
  drawing_.font_.OGLBetukeszlet(drawing_.glyphs_(in_.Font));
  state_.BetukeszletKesz = true;
}

void SceneDrawing::Frame::Axes() {
  // Found again only for solids whose stamp changed.
  const int count = SolidCount(state_);
  drawing_.largest_.resize(static_cast<std::size_t>(count));
  std::vector<std::array<float, 3>> largest;
  for (int i = 0; i < count; ++i) {
    const tAlakzat& a = state_.Alakzatok[static_cast<std::size_t>(i)];
    Largest& found = drawing_.largest_[static_cast<std::size_t>(i)];
    // Largest coordinates are recomputed when the stamp or the vertex count differs. In test mode
    // an unchanged entry is compared with a fresh computation and reported through
    // KeptArraysStale.
    if (found.Stamp != a.Stamp.Value() || found.Vertices != a.Csucsok.size()) {
      found = {a.Stamp.Value(), a.Csucsok.size(), LargestCoordinates(a)};
    } else if (drawing_.checked_ && found.Coordinates != LargestCoordinates(a)) {
      KeptArraysStale("largest coordinates");
    }
    largest.push_back(found.Coordinates);
  }
  // TengelyMeretek sets the TengelyMax values used below to place the axis letters.
  TengelyMeretek(state_, largest);
  if (in_.DashedAxes) {
    gl_.LineStipple(1, 0xCCCC);
    states_.EnableCached(TGLState::stLineStipple);
  }
  LineWidth(in_.AxisWidth);
  const float L = in_.DepthOfView;
  // Six half-axes from the origin. Even k runs along the positive direction and odd k along the
  // negative, each in AxisColors[k].
  const Point ends[6] = {{L, 0, 0}, {-L, 0, 0}, {0, L, 0}, {0, -L, 0}, {0, 0, L}, {0, 0, -L}};
  gl_.Begin(GL_LINES);
  for (std::size_t k = 0; k < 6; ++k) {
    const auto c = AxisColor(in_.AxisColors[k]);
    gl_.Color3f(c[0], c[1], c[2]);
    gl_.Vertex3f(0, 0, 0);
    gl_.Vertex3f(ends[k][0], ends[k][1], ends[k][2]);
  }
  gl_.End();
  if (in_.DashedAxes) states_.DisableCached(TGLState::stLineStipple);
  if (in_.ShowAxisLetters) {
    const struct {
      TColor color;
      Point at;
      const char* text;
    } letters[] = {{in_.AxisColors[0], {4 * state_.TengelyMaxX, 0, 0}, "X "},
                   {in_.AxisColors[2], {0, 4 * state_.TengelyMaxY, 0}, "Y "},
                   {in_.AxisColors[4], {0, 0, 4 * state_.TengelyMaxZ}, "Z "}};
    for (const auto& letter : letters) {
      const auto c = AxisColor(letter.color);
      gl_.Color3f(c[0], c[1], c[2]);
      gl_.RasterPos3f(letter.at[0], letter.at[1], letter.at[2]);
      drawing_.font_.OGLSzoveg(letter.text);
    }
  }
}

void SceneDrawing::Frame::Alpha(bool on) {
  if (on) {
    states_.EnableCached(TGLState::stAlphaTest);
    // Fragments pass only with alpha above 0.5.
    gl_.AlphaFunc(GL_GREATER, 0.5f);
    states_.EnableCached(TGLState::stBlend);
  } else {
    states_.DisableCached(TGLState::stAlphaTest);
    states_.DisableCached(TGLState::stBlend);
  }
}

void SceneDrawing::Frame::Smoothing() {
  if (in_.SmoothPoints || in_.SmoothLines) {
    states_.EnableCached(TGLState::stAlphaTest);
    gl_.AlphaFunc(GL_GREATER, 0.5f);
  }
  if (in_.SmoothPoints) states_.EnableCached(TGLState::stPointSmooth);
  if (in_.SmoothLines) states_.EnableCached(TGLState::stLineSmooth);
  if (in_.SmoothPoints || in_.SmoothLines) {
    states_.EnableCached(TGLState::stBlend);
    gl_.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  }
}

void SceneDrawing::Frame::DualSphere() {
  const auto c = ::ModelColor(in_.SphereColor);
  gl_.Color4f(c[0], c[1], c[2], 1.0f);
  LineWidth(in_.SphereLineWidth);
  states_.CachePolygonMode(GL_FRONT_AND_BACK, GL_LINE);
  const Point& k = in_.SphereCenter;
  gl_.Translatef(k[0], k[1], k[2]);
  // A quadric of its own each frame, freed again.
  if (GLUquadric* quadric = gl_.NewQuadric()) {
    // 50 slices and 50 stacks.
    gl_.Sphere(quadric, in_.SphereRadius, 50, 50);
    gl_.DeleteQuadric(quadric);
  }
  gl_.Translatef(-k[0], -k[1], -k[2]);
  states_.CachePolygonMode(GL_FRONT_AND_BACK, GL_FILL);
}

void SceneDrawing::Frame::Previews() {
  // Alpha(false) here also turns off the alpha test and blending that Smoothing may have turned on
  // for lines.
  Alpha(in_.SmoothPoints);
  if (state_.SegedCsucsMutat) {
    PointSize(state_.SegedCsucsMeret);
    gl_.Begin(GL_POINTS);
    ModelColor(state_.SegedCsucsSzin);
    gl_.Vertex3f(state_.UjCsucs.X, state_.UjCsucs.Y, state_.UjCsucs.Z);
    gl_.End();
  }
  if (in_.SmoothPoints) Alpha(false);
  Alpha(in_.SmoothLines);
  // Vertex numbers into the current solid; one past its list is left out.
  const tAlakzat* current = state_.AktAlakzat >= 0 && state_.AktAlakzat < static_cast<int>(state_.Alakzatok.size())
                                ? &state_.Current()
                                : nullptr;
  const auto vertex = [&](std::int32_t number) -> const tCsucs* {
    // Numbers are 1-based: 3 gives Csucsok[2], while 0, negatives and numbers past the size give
    // null.
    if (!current || number < 1 || number > static_cast<std::int32_t>(current->Csucsok.size())) return nullptr;
    return &current->Csucsok[static_cast<std::size_t>(number - 1)];
  };
  if (state_.SegedElMutat) {
    LineWidth(state_.SegedElVastagsag);
    gl_.LineStipple(1, 0x0FFF);
    states_.EnableCached(TGLState::stLineStipple);
    ModelColor(state_.SegedElSzin);
    gl_.Begin(GL_LINE_STRIP);
    const tCsucs* a = vertex(state_.UjElCsucs1);
    const tCsucs* b = vertex(state_.UjElCsucs2);
    // Both ends must name vertices; otherwise the strip is an empty Begin/End pair.
    if (a && b) {
      gl_.Vertex3f(a->X, a->Y, a->Z);
      gl_.Vertex3f(b->X, b->Y, b->Z);
    }
    gl_.End();
    states_.DisableCached(TGLState::stLineStipple);
  }
  if (state_.SegedLapMutat) {
    LineWidth(state_.SegedLapVastagsag);
    gl_.LineStipple(1, 0x0FFF);
    states_.EnableCached(TGLState::stLineStipple);
    ModelColor(state_.SegedLapSzin);
    gl_.Begin(GL_LINE_LOOP);
    // Numbers that name no vertex are skipped, and the loop closes through the corners that
    // remain.
    for (std::int32_t number : state_.UjLapCsucsok)
      if (const tCsucs* c = vertex(number)) gl_.Vertex3f(c->X, c->Y, c->Z);
    gl_.End();
    states_.DisableCached(TGLState::stLineStipple);
  }
  if (in_.SmoothLines) Alpha(false);
}

void SceneDrawing::Frame::CleanUp() {
  if (in_.SmoothPoints || in_.SmoothLines) {
    states_.DisableCached(TGLState::stPointSmooth);
    states_.DisableCached(TGLState::stLineSmooth);
  }
  states_.DisableCached(TGLState::stDepthTest);
  states_.DisableCached(TGLState::stColorMaterial);
  states_.DisableCached(TGLState::stNormalize);
  // The materials were set behind the cache's back (specular, shininess and
  // every colour through the colour material).
  states_.ForgetMaterials();
  gl_.PopMatrix();
}

void SceneDrawing::Frame::ModelColor(TColor color) {
  // Flushed first, so batched corners keep the colour in force when they were added.
  batch_.Flush();
  const auto c = ::ModelColor(color);
  gl_.Color3f(c[0], c[1], c[2]);
}

void SceneDrawing::Frame::SwitchLighting(bool on) {
  batch_.Flush();
  if (on)
    states_.EnableCached(TGLState::stLighting);
  else
    states_.DisableCached(TGLState::stLighting);
}

void SceneDrawing::Frame::Label(const Point& anchor, std::string_view text) {
  batch_.Flush();
  gl_.RasterPos3f(anchor[0] + labelOffset_[0], anchor[1] + labelOffset_[1], anchor[2] + labelOffset_[2]);
  drawing_.font_.OGLSzoveg(text);
}

// A size OpenGL refuses (not above 0) would fail the frame: the size in
// force stays.
void SceneDrawing::Frame::PointSize(float size) {
  batch_.Flush();
  if (size > 0 && std::isfinite(size)) gl_.PointSize(size);
}

void SceneDrawing::Frame::LineWidth(float width) {
  batch_.Flush();
  // The same rule as PointSize: a width that is not positive and finite leaves the current width.
  if (width > 0 && std::isfinite(width)) gl_.LineWidth(width);
}
