/*
 * Draws one solid each frame: its vertices as points, its edges as lines and its faces as filled
 * or outlined polygons, in that order, under the solid's animation matrix when animation is
 * prepared. Each kind first tries the arrays SolidBuffers keeps in OpenGL buffer objects. It falls
 * back to the frame's own pass through the vertex batch when labels, an edited vertex, edge or
 * face, a followed constant or the dual preview rule kept arrays out, or when Points, Lines or
 * Faces returns null. Both ways read elements through the SolidElements.h helpers, so they draw
 * the same. Kept chunks whose boxes the view volume misses are skipped, and each chunk drawn is
 * flushed at once.
 */
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "constructions/core/animation/AnimationMatrix.h"
#include "main/drawing/SceneColors.h"
#include "main/drawing/SceneFrame.h"
#include "main/drawing/SolidElements.h"


namespace {

// The bytes of a kept point's or line's corner.
GLsizei PlainStride(const SolidBuffers::Kept& chunk) {
  return chunk.Colors ? sizeof(PlainCorner) : sizeof(VertexBatch::Vec);
}
// The bytes of a kept face's corner.
GLsizei LitStride(const SolidBuffers::Kept& chunk) { return chunk.Colors ? sizeof(LitCorner) : sizeof(LitPosition); }

}  // namespace

bool SceneDrawing::Frame::SolidShown(int i) const {
  // With every solid on show, a solid's own visibility flag decides, and only the value 1 counts
  // as visible.
  if (!in_.ShowOnlyCurrentSolid) return state_.Alakzatok[static_cast<std::size_t>(i)].Lathato == 1;
  // With the dual dialog closed, only the current solid is drawn.
  if (!state_.DualisNyitva) return i == state_.AktAlakzat;
  // The dual's source, and the dual itself while it is shown (last solid).
  return i == in_.DualisForras || (state_.AlakzatSzam != in_.DualisEredetiSzam && i == state_.AlakzatSzam - 1);
}

// Each coordinate bound to the edited constant's letter takes the typed value, negated unless its
// sign is '+'. For example, with ElojelX '-' and the value 2.5, x becomes -2.5. An index past the
// letter list leaves the stored coordinate.
SceneDrawing::Frame::Point SceneDrawing::Frame::FollowingConstant(const tCsucs& c) const {
  Point p{c.X, c.Y, c.Z};
  const std::uint8_t indexes[3] = {c.KonstansX, c.KonstansY, c.KonstansZ};
  const char signs[3] = {c.ElojelX, c.ElojelY, c.ElojelZ};
  for (std::size_t k = 0; k < 3; ++k)
    if (indexes[k] < state_.KonstansBetuk.size() && state_.KonstansBetuk[indexes[k]] == in_.EditedConstantLetter[0])
      p[k] = signs[k] == '+' ? in_.EditedConstantValue : -in_.EditedConstantValue;
  return p;
}

// Vertex numbers are 1-based, so 0 means no vertex is being edited; only the current solid can
// have one.
std::int32_t SceneDrawing::Frame::EditedVertex(int i) const { return i == state_.AktAlakzat ? state_.SzerkCsucs : 0; }

void SceneDrawing::Frame::NumberLabel(const Point& anchor, const std::vector<std::string>& labels, std::int32_t label,
                                      int index) {
  // A label number below 1 shows the element's position, so the third vertex (index 2) is labelled
  // "3"; label 2 shows labels[1].
  if (label < 1) {
    Label(anchor, std::to_string(index + 1));
  } else if (label <= static_cast<std::int32_t>(labels.size())) {
    Label(anchor, labels[static_cast<std::size_t>(label - 1)]);
  }
  // A label number past the list names no label: nothing is drawn.
}

SolidBuffers* SceneDrawing::Frame::Kept(int i) {
  // Bound coordinates follow a typed constant, and the dual dialog's
  // preview changes with each of its controls: both are drawn as they are.
  if (followEditedConstant_ || (state_.DualisNyitva && i >= in_.DualisEredetiSzam)) return nullptr;
  // The extension is queried once and cached in keeps_; without it nothing is kept and every solid
  // takes the frame's own pass.
  if (!keeps_) keeps_ = gl_.HasExtension("GL_ARB_vertex_buffer_object");
  if (!*keeps_) return nullptr;
  // The SolidBuffers lives in drawing_, not in the frame, so arrays written in one frame are drawn
  // again in the next. It is created when the solid is first drawn kept.
  std::unique_ptr<SolidBuffers>& kept = drawing_.kept_[static_cast<std::size_t>(i)];
  if (!kept) kept = std::make_unique<SolidBuffers>(drawing_.checked_);
  return kept.get();
}

bool SceneDrawing::Frame::Unseen(const SolidBuffers::Kept& chunk, float size) {
  // Points and lines of a size OpenGL refuses are drawn in the size in
  // force, which may be any.
  const float margin = size > 0 && std::isfinite(size) ? size / 2 + 2 : std::numeric_limits<float>::infinity();
  // The volume is worked out at most once per solid, after Solid has pushed the solid's animation
  // matrix.
  if (!volume_) volume_ = ViewVolume::Current(gl_);
  return volume_->Misses(chunk.Low, chunk.High, margin);
}

void SceneDrawing::Frame::Solid(int i) {
  const tAlakzat& a = state_.Alakzatok[static_cast<std::size_t>(i)];
  // Each solid may multiply in its own matrix, so the volume of the previous solid cannot be
  // reused.
  volume_.reset();
  if (state_.AnimElokeszitve) {
    gl_.PushMatrix();
    gl_.MultMatrixd(AnimationModelMatrix(state_, i).data());
  }
  // Smooth points and lines need alpha testing and blending, but only around vertices and edges;
  // both are switched off again before the faces.
  if (in_.SmoothPoints || in_.SmoothLines) {
    states_.EnableCached(TGLState::stAlphaTest);
    states_.EnableCached(TGLState::stBlend);
  }
  ModelColor(a.AlapCsucsSzin);
  const bool shown = SolidShown(i);
  // A hidden solid draws nothing at all: every kind below also checks shown.
  SolidBuffers* kept = shown ? Kept(i) : nullptr;
  if (shown && a.CsucsokMutat) Vertices(i, a, kept);
  if (shown && a.ElekMutat) Edges(i, a, kept);
  if (in_.SmoothPoints || in_.SmoothLines) {
    states_.DisableCached(TGLState::stAlphaTest);
    states_.DisableCached(TGLState::stBlend);
  }
  Lighting(AnyLight());
  if (state_.Feny1.Be) gl_.Enable(GL_LIGHT0);
  if (state_.Feny2.Be) gl_.Enable(GL_LIGHT1);
  if (shown && a.LapokMutat) Faces(i, a, kept);
  Lighting(false);
  if (state_.AnimElokeszitve) gl_.PopMatrix();
}

void SceneDrawing::Frame::Vertices(int i, const tAlakzat& a, SolidBuffers* kept) {
  const bool labels = a.CsucsCimkeMutat && !state_.KonstansSzerkesztes;
  const std::int32_t edited = EditedVertex(i);
  // Kept points carry no labels and no gap for an edited vertex, so they are used only when
  // neither is needed.
  if (kept && !labels && edited < 1)
    if (const SolidBuffers::KeptChunks* points = kept->Points(a)) {
      // Points kept without colours take the one in force.
      ModelColor(a.AlapCsucsSzin);
      bool sized = false;
      for (const SolidBuffers::Kept& chunk : *points) {
        if (chunk.Count == 0) continue;
        // As below.
        if (!sized) PointSize(a.CsucsMeretAlak);
        sized = true;
        if (Unseen(chunk, a.CsucsMeretAlak)) continue;
        DrawKept(chunk, PlainStride(chunk), GL_POINTS, 0, chunk.Count);
        KeptChunkDrawn();
      }
      // Once the kept points are drawn the own pass is skipped; a null from Points falls through
      // to it.
      return;
    }
  // These are read once per solid, so LayerHidden is not tested for each vertex when every layer
  // is shown.
  const bool layers = AnyLayerHidden(a), coloredVertices = a.SzinesCsucsok;
  const Point baseColor = ::ModelColor(a.AlapCsucsSzin);
  bool sized = false;
  for (std::size_t j = 0; j < a.Csucsok.size(); ++j) {
    const tCsucs& c = a.Csucsok[j];
    Prefetch(a.Csucsok, j);
    // The edited vertex is left out; j + 1 turns the 0-based index into its 1-based number.
    if (static_cast<std::int32_t>(j) + 1 == edited || (layers && LayerHidden(a, c.Folia))) continue;
    // Set with the first point drawn: a solid that draws none leaves the
    // size in force, as the guide point may rely on.
    if (!sized) {
      PointSize(a.CsucsMeretAlak);
      sized = true;
    }
    batch_.Begin(GL_POINTS);
    batch_.Add(Coordinates(c), coloredVertices ? ::ModelColor(c.Szin) : baseColor);
    if (labels) {
      ModelColor(in_.UseVertexColor ? (a.SzinesCsucsok ? c.Szin : in_.SolidVertexColor) : in_.VertexLabelColor);
      NumberLabel({c.X, c.Y, c.Z}, a.CsucsCimkek, c.Cimke, static_cast<int>(j));
    }
  }
  batch_.Flush();
}

void SceneDrawing::Frame::Edges(int i, const tAlakzat& a, SolidBuffers* kept) {
  const bool labels = a.ElCimkeMutat && !state_.KonstansSzerkesztes;
  const bool current = i == state_.AktAlakzat;
  const std::int32_t edited = EditedVertex(i);
  LineWidth(a.ElVastagsagAlak);
  // Kept lines also hold the edge being edited in the current solid, so an edited edge rules them
  // out as well.
  if (kept && !labels && edited < 1 && !(current && state_.SzerkEl > 0))
    if (const SolidBuffers::KeptChunks* lines = kept->Lines(a)) {
      // Lines kept without colours are of one, put in force.
      if (!lines->empty() && !lines->front().Colors) ModelColor(lines->front().Color);
      for (const SolidBuffers::Kept& chunk : *lines)
        if (chunk.Count && !Unseen(chunk, a.ElVastagsagAlak)) {
          // A chunk with an element buffer draws its edges through indexes into the vertices its
          // chunks share.
          DrawKept(chunk, PlainStride(chunk), GL_LINES, 0, chunk.Count, chunk.Indexes != 0);
          KeptChunkDrawn();
        }
      return;
    }
  for (std::size_t j = 0; j < a.Elek.size(); ++j) {
    const tEl& edge = a.Elek[j];
    if ((current && static_cast<std::int32_t>(j) + 1 == state_.SzerkEl) || LayerHidden(a, edge.Folia)) continue;
    const tCsucs* v1 = VertexOf(a, edge.Csucs1);
    const tCsucs* v2 = VertexOf(a, edge.Csucs2);
    // An edge whose end names no vertex is skipped whole.
    if (!v1 || !v2) continue;
    batch_.Begin(GL_LINES);
    const auto [color1, color2] = EdgeColors(a, edge, *v1, *v2);
    batch_.Add(Corner(*v1, edge.Csucs1, edited), color1);
    batch_.Add(Corner(*v2, edge.Csucs2, edited), color2);
    if (labels) {
      ModelColor(in_.UseEdgeColor ? edge.Szin : in_.EdgeLabelColor);
      // The label sits at the midpoint of the edge's two ends.
      NumberLabel({(v1->X + v2->X) / 2, (v1->Y + v2->Y) / 2, (v1->Z + v2->Z) / 2}, a.ElCimkek, edge.Cimke,
                  static_cast<int>(j));
    }
  }
  batch_.Flush();
}

void SceneDrawing::Frame::Faces(int i, const tAlakzat& a, SolidBuffers* kept) {
  const bool labels = a.LapCimkeMutat && !state_.KonstansSzerkesztes;
  // The face being modified (1-based) is left out; none but in the current
  // solid.
  const std::int32_t skipped = i == state_.AktAlakzat ? state_.SzerkLap : 0;
  const bool layers = AnyLayerHidden(a), lit = AnyLight();
  // Stored positions are used unless a constant is followed; in that case Corner places each
  // vertex.
  const FaceCornerStyle style{a, EditedVertex(i), !followEditedConstant_};
  // Kept faces include every face and stored positions, so an edited vertex or a left-out face
  // rules them out.
  if (kept && !labels && style.Edited < 1 && skipped < 1)
    if (const SolidBuffers::KeptChunks* faces = kept->Faces(a)) return KeptFaces(*faces);
  for (std::size_t j = 0; j < a.Lapok.size(); ++j) {
    const tLap& face = a.Lapok[j];
    Prefetch(a.Lapok, j);
    if (static_cast<std::int32_t>(j) + 1 == skipped || (layers && LayerHidden(a, face.Folia))) continue;
    switch (ShapeOf(face)) {
      case FaceShape::Outline:
        Outline(style, face);
        break;
      case FaceShape::Convex: {
        Lighting(lit);
        batch_.Begin(GL_TRIANGLES, lit);
        // The polygon's corners are appended from the batch's current count, and first marks where
        // they start.
        const std::uint32_t first = batch_.Count();
        batch_.Polygon(first, FaceCorners(style, face.Csucsok.data(), face.Csucsok.size(), ::ModelColor(face.Szin),
                                          {face.NX, face.NY, face.NZ}));
        break;
      }
      case FaceShape::Triangles:
        Lighting(lit);
        batch_.Begin(GL_TRIANGLES, lit);
        Triangles(style, face);
        break;
      case FaceShape::None:
        break;
    }
    // The label sits at the mean of the vertices the face names. For example, (0,0,0), (2,0,0) and
    // (2,2,0) give (4/3, 2/3, 0). Lighting is off while the label is drawn and restored
    // afterwards.
    if (labels && !face.Csucsok.empty()) {
      Lighting(false);
      ModelColor(in_.UseFaceColor ? face.Szin : in_.FaceLabelColor);
      double sum[3] = {0, 0, 0};
      int n = 0;
      for (std::int32_t number : face.Csucsok)
        if (const tCsucs* c = VertexOf(a, number)) {
          sum[0] += c->X, sum[1] += c->Y, sum[2] += c->Z;
          ++n;
        }
      if (n > 0)
        NumberLabel({static_cast<float>(sum[0] / n), static_cast<float>(sum[1] / n), static_cast<float>(sum[2] / n)},
                    a.LapCimkek, face.Cimke, static_cast<int>(j));
      Lighting(lit);
    }
  }
  batch_.Flush();
}

void SceneDrawing::Frame::KeptFaces(const SolidBuffers::KeptChunks& faces) {
  const bool lit = AnyLight();
  // Faces kept without colours take the one in force.
  if (!faces.empty() && !faces.front().Colors) ModelColor(faces.front().Color);
  // The states the frame's own pass sets face by face, set run by run,
  // also where nothing of a chunk can be seen.
  for (const SolidBuffers::Kept& chunk : faces) {
    // The edge width serves as the culling margin for every run, filled or outlined.
    const bool seen = chunk.Count && !Unseen(chunk, in_.SolidEdgeWidth);
    for (const FaceRun& run : chunk.Runs) {
      if (run.Outline) {
        LineWidth(in_.SolidEdgeWidth);
        Lighting(false);
        if (seen && run.Count) DrawKept(chunk, LitStride(chunk), GL_LINE_LOOP, run.First, run.Count);
      } else {
        Lighting(lit);
        // Triangle runs are always indexed, and they pass normals only when lit.
        if (seen && run.Count) DrawKept(chunk, LitStride(chunk), GL_TRIANGLES, run.First, run.Count, true, lit);
      }
    }
    if (seen) KeptChunkDrawn();
  }
}

// With a buffer bound, the null pointer given to ArraysOn is an offset of 0 into the buffer. The
// index offset is in bytes: first 30 of GL_UNSIGNED_SHORT gives 60. Both buffers are unbound
// afterwards, so the batch's client-side arrays are not read as offsets.
void SceneDrawing::Frame::DrawKept(const SolidBuffers::Kept& chunk, GLsizei stride, GLenum mode, std::uint32_t first,
                                   std::uint32_t count, bool indexed, bool normals) {
  gl_.BindBuffer(GL_ARRAY_BUFFER, chunk.Corners);
  VertexBatch::ArraysOn(gl_, nullptr, stride, normals, chunk.Colors);
  if (indexed) {
    const std::uintptr_t size = chunk.IndexType == GL_UNSIGNED_SHORT ? sizeof(std::uint16_t) : sizeof(std::uint32_t);
    gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, chunk.Indexes);
    gl_.DrawElements(mode, static_cast<GLsizei>(count), chunk.IndexType, reinterpret_cast<const void*>(first * size));
    gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
  } else {
    gl_.DrawArrays(mode, static_cast<GLint>(first), static_cast<GLsizei>(count));
  }
  VertexBatch::ArraysOff(gl_, normals, chunk.Colors);
  gl_.BindBuffer(GL_ARRAY_BUFFER, 0);
}

void SceneDrawing::Frame::KeptChunkDrawn() { gl_.Flush(); }

void SceneDrawing::Frame::Outline(const FaceCornerStyle& style, const tLap& face) {
  LineWidth(in_.SolidEdgeWidth);
  Lighting(false);
  batch_.Begin(GL_LINE_LOOP);
  FaceCorners(style, face.Csucsok.data(), face.Csucsok.size(), ::ModelColor(face.Szin), {});
  batch_.Flush();
}

// A triangle that names a missing vertex is skipped whole, so first to first + 2 are always the
// three corners just written.
void SceneDrawing::Frame::Triangles(const FaceCornerStyle& style, const tLap& face) {
  const Point faceColor = ::ModelColor(face.Szin);
  for (const tHaromszog& h : face.Haromszogek) {
    const std::int32_t numbers[3] = {h.Csucs1, h.Csucs2, h.Csucs3};
    if (!VertexOf(style.Solid, h.Csucs1) || !VertexOf(style.Solid, h.Csucs2) || !VertexOf(style.Solid, h.Csucs3))
      continue;
    const std::uint32_t first = batch_.Count();
    FaceCorners(style, numbers, 3, faceColor, {h.NX, h.NY, h.NZ});
    batch_.Triangle(first, first + 1, first + 2);
  }
}

std::uint32_t SceneDrawing::Frame::FaceCorners(const FaceCornerStyle& style, const std::int32_t* numbers,
                                               std::size_t count, const Point& color, const Point& normal) {
  // Room reserves all count corners, but numbers that name no vertex write none. Only the corners
  // actually written are committed with Added.
  VertexBatch::Corner* out = batch_.Room(static_cast<std::uint32_t>(count));
  // One loop per way of placing corners, so the usual one tests nothing.
  const std::uint32_t written =
      style.Stored ? WriteFaceCorners(style.Solid, numbers, count, color, normal, StoredPosition, out)
                   : WriteFaceCorners(
                         style.Solid, numbers, count, color, normal,
                         [&](const tCsucs& c, std::int32_t number) { return Corner(c, number, style.Edited); }, out);
  batch_.Added(written);
  return written;
}
