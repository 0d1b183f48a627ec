#include "main/drawing/SolidBuffers.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "scene/GLContext.h"

namespace {

// Ends a writing through a mapping and lets go of the buffer; false when
// OpenGL lost what was written (the store is then undefined) or refused to
// map it.
bool Unmap(GLenum target, bool mapped) {
  TGLCalls& gl = GL();
  const bool kept = mapped && gl.UnmapBuffer(target) == GL_TRUE;
  gl.BindBuffer(target, 0);
  // A refused store leaves an error behind that the frame would report.
  if (!kept) DropPendingGLErrors(gl);
  return kept;
}

// Whether the store of `buffer` begins with the `bytes` at `expected`.
bool StoreHolds(GLenum target, GLuint buffer, const void* expected, std::size_t bytes) {
  if (bytes == 0) return true;
  TGLCalls& gl = GL();
  gl.BindBuffer(target, buffer);
  const void* store = gl.MapBuffer(target, GL_READ_ONLY);
  const bool same = store && std::memcmp(store, expected, bytes) == 0;
  Unmap(target, store != nullptr);
  return same;
}

std::size_t IndexBytes(const ElementChunk& chunk) {
  return ShortIndexes(chunk) ? sizeof(std::uint16_t) : sizeof(std::uint32_t);
}

}  // namespace

bool SolidBuffers::Buffer::Reachable() const {
  const TGLContext* owner = handle_.RenderingContext();
  const TGLContext* current = CurrentGLContext();
  return !owner || owner == current || (current && current->SharesListsWith(*owner));
}

void* SolidBuffers::Buffer::MapForWriting(GLenum target, std::size_t bytes) {
  if (!handle_.Handle()) {
    handle_.AcquireName();
    size_ = 0;
  }
  if (!handle_.Handle()) return nullptr;
  TGLCalls& gl = GL();
  gl.BindBuffer(target, handle_.Handle());
  if (bytes > size_ || bytes < size_ / 2) {
    gl.BufferData(target, static_cast<GLsizeiptr>(bytes), nullptr, GL_STATIC_DRAW);
    size_ = bytes;
  }
  void* store = gl.MapBuffer(target, GL_WRITE_ONLY);
  // Whatever OpenGL made of the store, the next writing makes it again.
  if (!store) size_ = 0;
  return store;
}

SolidBuffers::Look SolidBuffers::LookOf(const tAlakzat& a, std::size_t elements, std::uint8_t colours,
                                        std::uint8_t smooth, TColor base) {
  Look look{a.Stamp.Value(), a.Csucsok.size(), elements, colours, smooth, base, {}};
  look.LayersShown.reserve(a.Foliak.size());
  for (const tFolia& layer : a.Foliak) look.LayersShown.push_back(layer.Lathato == 1);
  return look;
}

const SolidBuffers::KeptChunks* SolidBuffers::Points(const tAlakzat& a) {
  return Arrays(points_, Shape::Points, LookOf(a, 0, a.SzinesCsucsok, 0, a.AlapCsucsSzin), a);
}

const SolidBuffers::KeptChunks* SolidBuffers::Lines(const tAlakzat& a) {
  return Arrays(lines_, Shape::Lines, LookOf(a, a.Elek.size(), a.SzinesElek, 0, 0), a);
}

const SolidBuffers::KeptChunks* SolidBuffers::Faces(const tAlakzat& a) {
  return Arrays(faces_, Shape::Faces, LookOf(a, a.Lapok.size(), a.SzinesLapok, a.SimaArnyalas, 0), a);
}

const SolidBuffers::KeptChunks* SolidBuffers::Arrays(Kind& kind, Shape shape, Look look, const tAlakzat& a) {
  const auto reachable = [](const std::unique_ptr<Stores>& s) { return s->Corners.Reachable() && s->Indexes.Reachable(); };
  if (!std::all_of(kind.Buffers.begin(), kind.Buffers.end(), reachable)) return nullptr;
  // A context that went away with no other to hand its buffers to took
  // them with it.
  bool kept = kind.Written && kind.From == look;
  for (std::size_t k = 0; kept && k < kind.Arrays.size(); ++k)
    kept = kind.Arrays[k].Corners == kind.Buffers[k]->Corners.Name() &&
           kind.Arrays[k].Indexes == kind.Buffers[k]->Indexes.Name();
  if (kept) {
    if (checked_) Check(kind, shape, a);
    return &kind.Arrays;
  }
  kind.Written = Write(kind, shape, a);
  if (!kind.Written) return nullptr;
  kind.From = std::move(look);
  return &kind.Arrays;
}

std::vector<ElementChunk> SolidBuffers::ChunksOf(Shape shape, const tAlakzat& a) {
  return shape == Shape::Faces ? FaceChunks(a) : shape == Shape::Lines ? LineChunks(a) : PointChunks(a);
}

bool SolidBuffers::Colored(Shape shape, const tAlakzat& a) { return shape != Shape::Points || !PointsOfOneColor(a); }

std::size_t SolidBuffers::CornerBytes(Shape shape, bool colors) {
  if (!colors) return sizeof(VertexBatch::Vec);
  return shape == Shape::Faces ? sizeof(LitCorner) : sizeof(PlainCorner);
}

ArraySizes SolidBuffers::WriteChunk(Shape shape, const tAlakzat& a, const ElementChunk& chunk, void* corners,
                                    void* indexes, std::vector<FaceRun>& runs, CornerBox& box) {
  if (shape == Shape::Faces) return WriteFaces(a, chunk, static_cast<LitCorner*>(corners), indexes, runs, box);
  if (!Colored(shape, a)) return {WritePointPositions(a, chunk, static_cast<VertexBatch::Vec*>(corners), box), 0};
  return {(shape == Shape::Lines ? WriteLines : WritePoints)(a, chunk, static_cast<PlainCorner*>(corners), box), 0};
}

bool SolidBuffers::Write(Kind& kind, Shape shape, const tAlakzat& a) {
  const std::vector<ElementChunk> chunks = ChunksOf(shape, a);
  const bool colors = Colored(shape, a);
  // Stores past the chunks go, while the context they belong to is current.
  kind.Buffers.resize(chunks.size());
  kind.Arrays.assign(chunks.size(), {});
  for (std::size_t k = 0; k < chunks.size(); ++k) {
    const ElementChunk& chunk = chunks[k];
    if (!kind.Buffers[k]) kind.Buffers[k] = std::make_unique<Stores>();
    Stores& stores = *kind.Buffers[k];
    Kept& arrays = kind.Arrays[k];
    arrays.IndexType = ShortIndexes(chunk) ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
    arrays.Colors = colors;
    void* corners = chunk.Room.Corners
                        ? stores.Corners.MapForWriting(GL_ARRAY_BUFFER, chunk.Room.Corners * CornerBytes(shape, colors))
                        : nullptr;
    void* indexes = chunk.Room.Indexes
                        ? stores.Indexes.MapForWriting(GL_ELEMENT_ARRAY_BUFFER, chunk.Room.Indexes * IndexBytes(chunk))
                        : nullptr;
    bool written = (corners || !chunk.Room.Corners) && (indexes || !chunk.Room.Indexes);
    CornerBox box;
    if (written)
      arrays.Count =
          static_cast<std::uint32_t>(WriteChunk(shape, a, chunk, corners, indexes, arrays.Runs, box).Corners);
    arrays.Low = box.Low, arrays.High = box.High;
    if (chunk.Room.Corners) written = Unmap(GL_ARRAY_BUFFER, corners != nullptr) && written;
    if (chunk.Room.Indexes) written = Unmap(GL_ELEMENT_ARRAY_BUFFER, indexes != nullptr) && written;
    arrays.Corners = stores.Corners.Name();
    arrays.Indexes = stores.Indexes.Name();
    if (!written) return false;
  }
  return true;
}

void SolidBuffers::Check(const Kind& kind, Shape shape, const tAlakzat& a) const {
  const std::vector<ElementChunk> chunks = ChunksOf(shape, a);
  const bool colors = Colored(shape, a);
  const std::size_t cornerBytes = CornerBytes(shape, colors);
  bool same = chunks.size() == kind.Arrays.size();
  for (std::size_t k = 0; same && k < chunks.size(); ++k) {
    const ElementChunk& chunk = chunks[k];
    const Kept& kept = kind.Arrays[k];
    // Corners are floats through and through.
    std::vector<float> corners(chunk.Room.Corners * cornerBytes / sizeof(float));
    std::vector<std::uint32_t> indexes(chunk.Room.Indexes);
    std::vector<FaceRun> runs;
    CornerBox box;
    const ArraySizes written = WriteChunk(shape, a, chunk, corners.data(), indexes.data(), runs, box);
    same = written.Corners == kept.Count && kept.Colors == colors && runs == kept.Runs &&
           StoreHolds(GL_ARRAY_BUFFER, kept.Corners, corners.data(), written.Corners * cornerBytes) &&
           StoreHolds(GL_ELEMENT_ARRAY_BUFFER, kept.Indexes, indexes.data(), written.Indexes * IndexBytes(chunk));
  }
  static const char* const kNames[] = {"points", "lines", "faces"};
  if (!same) KeptArraysStale(kNames[static_cast<int>(shape)]);
}

void KeptArraysStale(const char* what) {
  std::fprintf(stderr, "The %s kept of a solid differ from the solid: a change left its drawing stamp as it was.\n",
               what);
  std::abort();
}
