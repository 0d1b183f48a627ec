/*
 * Turns a solid's points, edges and faces into the flat corner and index arrays that are copied
 * into buffer objects. The chunking functions first split each kind into element ranges with a
 * room estimate. The layout functions decide whether corners carry colours and whether lines are
 * indexed. The Write functions then fill caller-provided memory for one chunk, skip hidden layers
 * and elements naming no vertex, and widen a CornerBox with every position written. Faces go
 * through FaceWriter, which also records FaceRuns so that outlines and filled triangles can be
 * drawn by separate calls.
 */
#include "main/drawing/SolidArrays.h"

#include "main/drawing/SolidElements.h"

#include <optional>
#include <utility>

namespace {

// Chunks of `count` elements in order, element j taking at most room(j).
template <class Room>
std::vector<ElementChunk> Chunks(std::size_t count, Room room) {
  // A new chunk starts only when the current chunk already has corners and this element would push
  // it past kCornersPerChunk. So one element larger than the limit still gets a chunk of its own,
  // and an element with no corners joins the current chunk. Example: faces of 40000 and 30000
  // corners give 40000 + 30000 = 70000 > 65536, hence two chunks.
  std::vector<ElementChunk> chunks;
  for (std::size_t j = 0; j < count; ++j) {
    const ArraySizes element = room(j);
    const ArraySizes* last = chunks.empty() ? nullptr : &chunks.back().Room;
    if (!last || (last->Corners > 0 && last->Corners + element.Corners > kCornersPerChunk)) chunks.push_back({j, j, {}});
    ElementChunk& chunk = chunks.back();
    chunk.End = j + 1;
    chunk.Room.Corners += element.Corners;
    chunk.Room.Indexes += element.Indexes;
  }
  return chunks;
}

// The room is an upper bound. Convex needs corners - 2 triangles, so 5 corners give {5, 9}.
// Triangles gives every triangle three corners of its own, so 4 triangles give {12, 12}. Outline
// needs no indexes. Corners skipped later make the written counts smaller.
ArraySizes FaceRoom(const tLap& face) {
  const std::size_t corners = face.Csucsok.size(), triangles = face.Haromszogek.size();
  switch (ShapeOf(face)) {
    case FaceShape::Outline:
      return {corners, 0};
    case FaceShape::Convex:
      return {corners, corners >= 3 ? 3 * (corners - 2) : 0};
    case FaceShape::Triangles:
      return {3 * triangles, 3 * triangles};
    case FaceShape::None:
      break;
  }
  return {};
}

// Writes the faces of a chunk, keeping count, and starts a run where the
// drawing changes: at each outline and at the first filled face after one.
template <class Index, class Corner>
class FaceWriter {
 public:
  FaceWriter(const tAlakzat& a, Corner* corners, Index* indexes, std::vector<FaceRun>& runs, CornerBox& box)
      : a_(a), corners_{corners}, indexes_(indexes), runs_(runs), box_(box) {}

  void Outline(const tLap& face) {
    const std::uint32_t first = corners_.Count;
    // Outline runs count corners, not indexes: First is the corner offset where this face's
    // corners begin, and Count is how many were written.
    runs_.push_back({true, first, Corners(face.Csucsok.data(), face.Csucsok.size(), face, {})});
  }
  void Convex(const tLap& face) {
    const std::uint32_t first = corners_.Count;
    // Corners are written first so that their count is known. CutPolygon then fills indexes from
    // the current index end, before Filled moves that end forward.
    const std::uint32_t count = Corners(face.Csucsok.data(), face.Csucsok.size(), face, {face.NX, face.NY, face.NZ});
    if (count < 3) return Filled(0);
    VertexBatch::CutPolygon(first, count, indexes_ + indexCount_);
    Filled(3 * (count - 2));
  }
  void Triangles(const tLap& face) {
    std::uint32_t added = 0;
    for (const tHaromszog& h : face.Haromszogek) {
      const std::int32_t numbers[3] = {h.Csucs1, h.Csucs2, h.Csucs3};
      // A triangle naming any missing vertex is dropped whole. Each kept triangle gets three fresh
      // corners carrying its own normal, indexed first, first + 1 and first + 2.
      if (!VertexOf(a_, h.Csucs1) || !VertexOf(a_, h.Csucs2) || !VertexOf(a_, h.Csucs3)) continue;
      const std::uint32_t first = corners_.Count;
      Corners(numbers, 3, face, {h.NX, h.NY, h.NZ});
      for (std::uint32_t k = 0; k < 3; ++k) indexes_[indexCount_ + added + k] = static_cast<Index>(first + k);
      added += 3;
    }
    Filled(added);
  }
  ArraySizes Written() const { return {corners_.Count, indexCount_}; }

 private:
  struct Out {
    Corner* At;
    std::uint32_t Count = 0;
  };

  // Returns the number of corners WriteFaceCorners actually wrote, which can be fewer than count
  // when numbers name no vertex; the box takes only the vertices that are found.
  std::uint32_t Corners(const std::int32_t* numbers, std::size_t count, const tLap& face, const VertexBatch::Vec& normal) {
    const std::uint32_t n =
        WriteFaceCorners(a_, numbers, count, ::ModelColor(face.Szin), normal, StoredPosition, corners_.At + corners_.Count);
    corners_.Count += n;
    // From the vertices, just read: the buffer's store is for writing only.
    for (std::size_t k = 0; k < count; ++k)
      if (const tCsucs* c = VertexOf(a_, numbers[k])) box_.Take(StoredPosition(*c, 0));
    return n;
  }
  // `count` more triangle indexes, in the run of filled faces.
  void Filled(std::uint32_t count) {
    // Consecutive filled faces share one run. A new run starts after an outline, so runs follow
    // the order in which the faces come.
    if (runs_.empty() || runs_.back().Outline) runs_.push_back({false, indexCount_, 0});
    runs_.back().Count += count;
    indexCount_ += count;
  }

  const tAlakzat& a_;
  Out corners_;
  Index* indexes_;
  std::uint32_t indexCount_ = 0;
  std::vector<FaceRun>& runs_;
  CornerBox& box_;
};

template <class Index, class Corner>
ArraySizes WriteFacesOf(const tAlakzat& a, const ElementChunk& chunk, Corner* corners, Index* indexes,
                        std::vector<FaceRun>& runs, CornerBox& box) {
  // runs belongs to this chunk alone and is emptied before writing.
  runs.clear();
  FaceWriter<Index, Corner> writer(a, corners, indexes, runs, box);
  // Asked once per chunk, so the per-face layer lookup is skipped when no layer is hidden.
  const bool layers = AnyLayerHidden(a);
  for (std::size_t j = chunk.First; j < chunk.End; ++j) {
    const tLap& face = a.Lapok[j];
    Prefetch(a.Lapok, j);
    if (layers && LayerHidden(a, face.Folia)) continue;
    switch (ShapeOf(face)) {
      case FaceShape::Outline:
        writer.Outline(face);
        break;
      case FaceShape::Convex:
        writer.Convex(face);
        break;
      case FaceShape::Triangles:
        writer.Triangles(face);
        break;
      case FaceShape::None:
        break;
    }
  }
  return writer.Written();
}

// Calls `visit` with each edge of a chunk drawn and its two vertices.
template <class Visit>
void VisitDrawnEdges(const tAlakzat& a, const ElementChunk& chunk, Visit visit) {
  for (std::size_t j = chunk.First; j < chunk.End; ++j) {
    const tEl& edge = a.Elek[j];
    const tCsucs* v1 = VertexOf(a, edge.Csucs1);
    const tCsucs* v2 = VertexOf(a, edge.Csucs2);
    // An edge is visited only if its layer is shown and both of its vertex numbers resolve.
    if (!LayerHidden(a, edge.Folia) && v1 && v2) visit(edge, *v1, *v2);
  }
}

// Writes the shown points of a chunk, each through `write` with its vertex
// and position.
template <class Write>
std::uint32_t WriteShownPoints(const tAlakzat& a, const ElementChunk& chunk, CornerBox& box, Write write) {
  const bool layers = AnyLayerHidden(a);
  std::uint32_t written = 0;
  for (std::size_t j = chunk.First; j < chunk.End; ++j) {
    const tCsucs& c = a.Csucsok[j];
    Prefetch(a.Csucsok, j);
    if (layers && LayerHidden(a, c.Folia)) continue;
    const VertexBatch::Vec position = StoredPosition(c, 0);
    // written counts only shown points, so out is packed without gaps and its final value is the
    // count returned.
    write(written++, c, position);
    box.Take(position);
  }
  return written;
}

}  // namespace

std::vector<ElementChunk> PointChunks(const tAlakzat& a) {
  // One corner per vertex, so a chunk holds at most 65536 points.
  return Chunks(a.Csucsok.size(), [](std::size_t) { return ArraySizes{1, 0}; });
}

std::vector<ElementChunk> LineChunks(const tAlakzat& a) {
  // Two corners per edge, so a chunk takes at most 32768 edges.
  return Chunks(a.Elek.size(), [](std::size_t) { return ArraySizes{2, 0}; });
}

std::vector<ElementChunk> FaceChunks(const tAlakzat& a) {
  return Chunks(a.Lapok.size(), [&a](std::size_t j) { return FaceRoom(a.Lapok[j]); });
}

std::vector<ElementChunk> IndexedLineChunks(const tAlakzat& a) {
  std::vector<ElementChunk> chunks = LineChunks(a);
  // Indexed lines write no corners of their own: the room becomes two indexes per edge over the
  // shared vertex array.
  for (ElementChunk& chunk : chunks) chunk.Room = {0, chunk.Room.Corners};
  return chunks;
}

CornerLayout LayoutOfLines(const tAlakzat& a) {
  // With SzinesElek set, lines are indexed over vertex corners that carry colours.
  if (a.SzinesElek) return {true, true, 0};
  std::optional<TColor> first;
  bool oneColor = true;
  VisitDrawnEdges(a, {0, a.Elek.size(), {}}, [&](const tEl& edge, const tCsucs&, const tCsucs&) {
    if (!first) first = edge.Szin;
    // Colours OpenGL is given alike are alike.
    oneColor = oneColor && ::ModelColor(edge.Szin) == ::ModelColor(*first);
  });
  // Edges of differing colours fall back to the default layout of two coloured corners per edge,
  // not indexed. With no drawn edge, first stays empty and the colour is 0.
  if (!oneColor) return {};
  return {true, false, first.value_or(0)};
}

CornerLayout LayoutOfFaces(const tAlakzat& a) {
  // With SzinesLapok set, faces get the default layout, where every corner carries its own colour.
  if (a.SzinesLapok) return {};
  const bool layers = AnyLayerHidden(a);
  std::optional<TColor> first;
  for (const tLap& face : a.Lapok) {
    // Hidden and undrawable faces are not counted, so they cannot force the coloured layout.
    if ((layers && LayerHidden(a, face.Folia)) || ShapeOf(face) == FaceShape::None) continue;
    if (!first) first = face.Szin;
    // Colours OpenGL is given alike are alike.
    if (face.Szin != *first && ::ModelColor(face.Szin) != ::ModelColor(*first)) return {};
  }
  return {false, false, first.value_or(0)};
}

std::uint32_t WritePoints(const tAlakzat& a, const ElementChunk& chunk, PlainCorner* out, CornerBox& box) {
  const bool coloredVertices = a.SzinesCsucsok;
  const VertexBatch::Vec baseColor = ::ModelColor(a.AlapCsucsSzin);
  return WriteShownPoints(a, chunk, box, [&](std::uint32_t k, const tCsucs& c, const VertexBatch::Vec& position) {
    // Without SzinesCsucsok, every point takes the solid's base vertex colour, which is converted
    // once above.
    out[k] = {position, coloredVertices ? ::ModelColor(c.Szin) : baseColor};
  });
}

std::uint32_t WritePointPositions(const tAlakzat& a, const ElementChunk& chunk, VertexBatch::Vec* out, CornerBox& box) {
  return WriteShownPoints(a, chunk, box,
                          [out](std::uint32_t k, const tCsucs&, const VertexBatch::Vec& position) { out[k] = position; });
}

std::uint32_t WriteLines(const tAlakzat& a, const ElementChunk& chunk, PlainCorner* out, CornerBox& box) {
  std::uint32_t written = 0;
  VisitDrawnEdges(a, chunk, [&](const tEl& edge, const tCsucs& v1, const tCsucs& v2) {
    const auto [color1, color2] = EdgeColors(a, edge, v1, v2);
    for (const auto& [v, color] : {std::pair{&v1, color1}, std::pair{&v2, color2}}) {
      // Each end gets its own colour from EdgeColors, and both ends' positions widen the box.
      out[written++] = {StoredPosition(*v, 0), color};
      box.Take(StoredPosition(*v, 0));
    }
  });
  return written;
}

void WriteVertexCorners(const tAlakzat& a, PlainCorner* out) {
  // Every vertex is written, hidden layers included, because line indexes address vertices by
  // their place in Csucsok.
  for (const tCsucs& c : a.Csucsok) *out++ = {StoredPosition(c, 0), ::ModelColor(c.Szin)};
}

void WriteVertexPositions(const tAlakzat& a, VertexBatch::Vec* out) {
  for (const tCsucs& c : a.Csucsok) *out++ = StoredPosition(c, 0);
}

std::uint32_t WriteLineIndexes(const tAlakzat& a, const ElementChunk& chunk, std::uint32_t* out, CornerBox& box) {
  const tCsucs* vertices = a.Csucsok.data();
  std::uint32_t written = 0;
  VisitDrawnEdges(a, chunk, [&](const tEl&, const tCsucs& v1, const tCsucs& v2) {
    for (const tCsucs* v : {&v1, &v2}) {
      // The index is the vertex's offset from the start of Csucsok, which matches the order
      // WriteVertexCorners writes.
      out[written++] = static_cast<std::uint32_t>(v - vertices);
      box.Take(StoredPosition(*v, 0));
    }
  });
  return written;
}

template <class Corner>
ArraySizes WriteFacesWithIndexes(const tAlakzat& a, const ElementChunk& chunk, Corner* corners, void* indexes,
                                 std::vector<FaceRun>& runs, CornerBox& box) {
  // The index width chosen here must agree with the index type the buffer side records for the
  // chunk; otherwise the indexes would be read at the wrong width.
  if (ShortIndexes(chunk)) return WriteFacesOf(a, chunk, corners, static_cast<std::uint16_t*>(indexes), runs, box);
  return WriteFacesOf(a, chunk, corners, static_cast<std::uint32_t*>(indexes), runs, box);
}

ArraySizes WriteFaces(const tAlakzat& a, const ElementChunk& chunk, LitCorner* corners, void* indexes,
                      std::vector<FaceRun>& runs, CornerBox& box) {
  return WriteFacesWithIndexes(a, chunk, corners, indexes, runs, box);
}

ArraySizes WriteFaces(const tAlakzat& a, const ElementChunk& chunk, LitPosition* corners, void* indexes,
                      std::vector<FaceRun>& runs, CornerBox& box) {
  return WriteFacesWithIndexes(a, chunk, corners, indexes, runs, box);
}
