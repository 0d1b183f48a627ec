/*
 * Keeps a solid's point, line and face arrays in OpenGL buffer objects across frames and rewrites
 * them only when what they were written from changes. Each kind has a Kind record holding its
 * chunks, one corner and index store per chunk, a shared vertex buffer for indexed lines, the Kept
 * names and counts the drawing uses, and the Look it was written from. Arrays compares the current
 * Look with the stored one, then reuses the buffers, rewrites only the chunks the drawing stamp
 * marks as touched, or rewrites the whole kind. Writing maps every needed store on the calling
 * thread, fills the stores (possibly in parallel), then unmaps them.
 */
#include "main/drawing/SolidBuffers.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>

#include "platform/core/ParallelEach.h"
#include "scene/GLContext.h"

namespace {

// Ends a writing through a mapping and lets go of the buffer; false when
// OpenGL lost what was written (the store is then undefined) or refused to
// map it.
bool Unmap(GLenum target, bool mapped) {
  TGLCalls& gl = GL();
  // Unmapping is attempted only for a store that was mapped; the binding is cleared either way.
  const bool kept = mapped && gl.UnmapBuffer(target) == GL_TRUE;
  gl.BindBuffer(target, 0);
  // A refused store leaves an error behind that the frame would report.
  if (!kept) DropPendingGLErrors(gl);
  return kept;
}

// Whether the store of `buffer` begins with the `bytes` at `expected`.
bool StoreHolds(GLenum target, GLuint buffer, const void* expected, std::size_t bytes) {
  // Zero bytes compare equal without any OpenGL call, which also covers a buffer that has no name.
  if (bytes == 0) return true;
  TGLCalls& gl = GL();
  gl.BindBuffer(target, buffer);
  const void* store = gl.MapBuffer(target, GL_READ_ONLY);
  const bool same = store && std::memcmp(store, expected, bytes) == 0;
  Unmap(target, store != nullptr);
  return same;
}

// Below this many corners and indexes a solid's kind is written by the
// drawing thread alone: threads would cost more than they save.
constexpr std::size_t kSerialRoom = 4 * kCornersPerChunk;

std::size_t IndexBytes(GLenum type) { return type == GL_UNSIGNED_SHORT ? sizeof(std::uint16_t) : sizeof(std::uint32_t); }

}  // namespace

bool SolidBuffers::Buffer::Reachable() const {
  const TGLContext* owner = handle_.RenderingContext();
  const TGLContext* current = CurrentGLContext();
  // A buffer can be used from the current context if it has no owning context yet, if its owner is
  // current, or if its owner shares lists with the current context.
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
  // The store is reallocated when it is too small or when less than half of it would be used.
  // Example: with 1000 bytes held, a request for 400 reallocates to 400, while a request for 600
  // reuses the 1000.
  if (bytes > size_ || bytes < size_ / 2) {
    gl.BufferData(target, static_cast<GLsizeiptr>(bytes), nullptr, GL_STATIC_DRAW);
    size_ = bytes;
  }
  void* store = gl.MapBuffer(target, GL_WRITE_ONLY);
  // Whatever OpenGL made of the store, the next writing makes it again.
  if (!store) size_ = 0;
  return store;
}

bool SolidBuffers::Buffer::Unmap(GLenum target, bool mapped) const {
  // Rebinds its own name first, because between mapping and unmapping other chunks' stores are
  // bound to the same target.
  GL().BindBuffer(target, handle_.Handle());
  return ::Unmap(target, mapped);
}

void SolidBuffers::Buffer::Release() {
  // size_ goes to 0 so that a later MapForWriting allocates afresh.
  handle_.ReleaseName();
  size_ = 0;
}

std::size_t SolidBuffers::StoreBytes(const tAlakzat& a) {
  // Adds up what Write would allocate for each counted kind: the shared vertex array, plus each
  // chunk's room in corners and indexes at the widths Write would use.
  std::size_t bytes = 0;
  const auto add = [&](Shape shape) {
    const CornerLayout layout = LayoutOf(shape, a);
    const std::vector<ElementChunk> chunks = ChunksOf(shape, layout, a);
    bytes += VertexBytes(layout, a, chunks.size());
    for (const ElementChunk& chunk : chunks)
      bytes += chunk.Room.Corners * CornerBytes(shape, layout.Colors) +
               chunk.Room.Indexes * IndexBytes(IndexType(layout, chunk));
  };
  if (a.CsucsokMutat && !a.CsucsCimkeMutat) add(Shape::Points);
  if (a.ElekMutat && !a.ElCimkeMutat) add(Shape::Lines);
  if (a.LapokMutat && !a.LapCimkeMutat) add(Shape::Faces);
  return bytes;
}

SolidBuffers::Look SolidBuffers::LookOf(const tAlakzat& a, std::size_t elements, std::uint8_t colours,
                                        std::uint8_t smooth, TColor base) {
  // Collects what the written arrays depend on besides the element data: the stamp, the counts,
  // the colour and smoothing flags, the base colour, and which layers have Lathato == 1. Equal
  // Looks let the arrays be reused.
  Look look{a.Stamp.Value(), a.Csucsok.size(), elements, colours, smooth, base, {}};
  look.LayersShown.reserve(a.Foliak.size());
  for (const tFolia& layer : a.Foliak) look.LayersShown.push_back(layer.Lathato == 1);
  return look;
}

const SolidBuffers::KeptChunks* SolidBuffers::Points(const tAlakzat& a) {
  // Points pass 0 elements because the vertex count is already in the Look. Fields a kind does not
  // depend on are 0, so they never force a rewrite.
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
  // Returns null when any of the kind's buffers belongs to a context the current one cannot use;
  // nothing is written then.
  if (!kind.Vertices.Reachable() || !std::all_of(kind.Buffers.begin(), kind.Buffers.end(), reachable)) return nullptr;
  // A context that went away with no other to hand its buffers to took
  // them with it.
  bool inStores = kind.Written;
  // inStores stays true only if the kind was written and every chunk's recorded names still match
  // its buffers' names.
  for (std::size_t k = 0; inStores && k < kind.Arrays.size(); ++k) inStores = InItsStores(kind, k);
  const bool kept = inStores && kind.From == look;
  // The arrays are reused when the Look is unchanged. Otherwise a rewrite of the touched chunks is
  // tried before the whole kind is written. When checking is on, Check compares the buffers with a
  // fresh writing.
  if (kept || (inStores && WriteTouched(kind, shape, look, a))) {
    kind.From = std::move(look);
    if (checked_) Check(kind, shape, a);
    return &kind.Arrays;
  }
  kind.Written = Write(kind, shape, a);
  // A failed write leaves Written false, so the next call finds inStores false and writes the
  // whole kind again.
  if (!kind.Written) return nullptr;
  kind.From = std::move(look);
  return &kind.Arrays;
}

bool SolidBuffers::InItsStores(const Kind& kind, std::size_t k) {
  const Kept& arrays = kind.Arrays[k];
  const Stores& stores = *kind.Buffers[k];
  // The vertices' buffer has a name only while the chunks are indexed.
  const GLuint corners = kind.Vertices.Name() ? kind.Vertices.Name() : stores.Corners.Name();
  return arrays.Corners == corners && arrays.Indexes == stores.Indexes.Name();
}

CornerLayout SolidBuffers::LayoutOf(Shape shape, const tAlakzat& a) {
  switch (shape) {
    case Shape::Points:
      return {false, !PointsOfOneColor(a), a.AlapCsucsSzin};
    case Shape::Lines:
      return LayoutOfLines(a);
    case Shape::Faces:
      break;
  }
  return LayoutOfFaces(a);
}

std::vector<ElementChunk> SolidBuffers::ChunksOf(Shape shape, const CornerLayout& layout, const tAlakzat& a) {
  if (shape == Shape::Faces) return FaceChunks(a);
  if (shape == Shape::Points) return PointChunks(a);
  return layout.Indexed ? IndexedLineChunks(a) : LineChunks(a);
}

std::size_t SolidBuffers::CornerBytes(Shape shape, bool colors) {
  if (shape == Shape::Faces) return colors ? sizeof(LitCorner) : sizeof(LitPosition);
  return colors ? sizeof(PlainCorner) : sizeof(VertexBatch::Vec);
}

// Example: a chunk of exactly 65536 corners still uses 16-bit indexes, since its largest index is
// 65535.
GLenum SolidBuffers::IndexType(const CornerLayout& layout, const ElementChunk& chunk) {
  // Indexes into the solid's vertices may name any of a million.
  return !layout.Indexed && ShortIndexes(chunk) ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
}

std::size_t SolidBuffers::VertexBytes(const CornerLayout& layout, const tAlakzat& a, std::size_t chunks) {
  // Only indexed lines have a vertex array, and they have none when there are no chunks, that is,
  // no edges.
  return layout.Indexed && chunks > 0 ? a.Csucsok.size() * CornerBytes(Shape::Lines, layout.Colors) : 0;
}

ArraySizes SolidBuffers::WriteChunk(Shape shape, const CornerLayout& layout, const tAlakzat& a,
                                    const ElementChunk& chunk, void* corners, void* indexes,
                                    std::vector<FaceRun>& runs, CornerBox& box) {
  if (shape == Shape::Faces)
    return layout.Colors ? WriteFaces(a, chunk, static_cast<LitCorner*>(corners), indexes, runs, box)
                         : WriteFaces(a, chunk, static_cast<LitPosition*>(corners), indexes, runs, box);
  // Indexed lines write only indexes here; their corners come from WriteVertices.
  if (layout.Indexed) return {0, WriteLineIndexes(a, chunk, static_cast<std::uint32_t*>(indexes), box)};
  if (!layout.Colors) return {WritePointPositions(a, chunk, static_cast<VertexBatch::Vec*>(corners), box), 0};
  return {(shape == Shape::Lines ? WriteLines : WritePoints)(a, chunk, static_cast<PlainCorner*>(corners), box), 0};
}

void SolidBuffers::WriteVertices(const CornerLayout& layout, const tAlakzat& a, void* out) {
  if (layout.Colors)
    WriteVertexCorners(a, static_cast<PlainCorner*>(out));
  else
    WriteVertexPositions(a, static_cast<VertexBatch::Vec*>(out));
}

bool SolidBuffers::Write(Kind& kind, Shape shape, const tAlakzat& a) {
  const CornerLayout layout = LayoutOf(shape, a);
  // Chunks and Arrays are rebuilt from scratch, while Buffers keeps the existing Stores of chunks
  // that remain so that their names and allocations can be reused.
  kind.Chunks = ChunksOf(shape, layout, a);
  // Stores past the chunks go, and those the arrays no longer use, while
  // the context they belong to is current.
  kind.Buffers.resize(kind.Chunks.size());
  kind.Arrays.assign(kind.Chunks.size(), {});
  const std::size_t vertexBytes = VertexBytes(layout, a, kind.Chunks.size());
  if (vertexBytes) {
    void* vertices = kind.Vertices.MapForWriting(GL_ARRAY_BUFFER, vertexBytes);
    if (vertices) WriteVertices(layout, a, vertices);
    // A vertex array that failed to map or lost its contents ends the write before any chunk is
    // touched.
    if (!Unmap(GL_ARRAY_BUFFER, vertices != nullptr)) return false;
  } else {
    kind.Vertices.Release();
  }
  // Every chunk's stores are mapped first, so that the chunks can be
  // written by several threads at once: a large solid's first frame writes
  // hundreds of MB.
  std::vector<Mapping> mappings(kind.Chunks.size());
  // Mapping is done serially on this thread, where the context is current; only the memory writes
  // run in parallel.
  for (std::size_t k = 0; k < kind.Chunks.size(); ++k) mappings[k] = MapChunkStores(kind, shape, layout, k);
  std::size_t room = 0;
  for (const ElementChunk& chunk : kind.Chunks) room += chunk.Room.Corners + chunk.Room.Indexes;
  // The serial flag is set below kSerialRoom, which is 4 × 65536 = 262144 corners and indexes
  // summed over all chunks. Each call writes only its own chunk's Kept entry and mapping.
  ForEachShared(kind.Chunks.size(), room < kSerialRoom,
                [&](std::size_t k) { WriteMappedChunk(kind, shape, layout, a, k, mappings[k]); });
  bool written = true;
  for (std::size_t k = 0; k < kind.Chunks.size(); ++k)
    written = UnmapChunkStores(kind, layout, k, mappings[k]) && written;
  return written;
}

bool SolidBuffers::WriteTouched(Kind& kind, Shape shape, const Look& look, const tAlakzat& a) {
  // Lines indexed over the solid's vertices keep them in one array of their
  // own; they are written whole.
  if (shape == Shape::Lines) return false;
  // The Looks are compared with their stamps made equal, so only a stamp change is allowed here;
  // any other difference needs a full write.
  Look stamped = kind.From;
  stamped.Stamp = look.Stamp;
  if (!(stamped == look)) return false;
  const std::optional<DrawingStamp::Touched> touched = a.Stamp.TouchedSince(kind.From.Stamp);
  // When TouchedSince gives no answer, the touched elements cannot be listed, and the kind is
  // written whole.
  if (!touched) return false;
  const CornerLayout layout = LayoutOf(shape, a);
  const auto keptAs = [&](const Kept& chunk) { return chunk.Colors == layout.Colors && chunk.Color == layout.Color; };
  // The chunk bounds and the colour layout must be unchanged; otherwise the untouched chunks would
  // no longer match the solid.
  if (!std::all_of(kind.Arrays.begin(), kind.Arrays.end(), keptAs) || ChunksOf(shape, layout, a) != kind.Chunks)
    return false;
  // Points look at touched vertices and faces at touched faces; a chunk is rewritten when any
  // touched number lies in [First, End). Example: with chunks [0, 65536) and [65536, 100000) and
  // vertex 70000 touched, only the second chunk is rewritten. Negative numbers match nothing.
  const std::vector<int>& elements = shape == Shape::Faces ? touched->Faces : touched->Vertices;
  for (std::size_t k = 0; k < kind.Chunks.size(); ++k) {
    const ElementChunk& chunk = kind.Chunks[k];
    const auto inChunk = [&](int e) {
      return e >= 0 && static_cast<std::size_t>(e) >= chunk.First && static_cast<std::size_t>(e) < chunk.End;
    };
    if (std::any_of(elements.begin(), elements.end(), inChunk) && !WriteChunkStores(kind, shape, layout, a, k))
      return false;
  }
  return true;
}

bool SolidBuffers::WriteChunkStores(Kind& kind, Shape shape, const CornerLayout& layout, const tAlakzat& a,
                                    std::size_t k) {
  const Mapping mapping = MapChunkStores(kind, shape, layout, k);
  WriteMappedChunk(kind, shape, layout, a, k, mapping);
  return UnmapChunkStores(kind, layout, k, mapping);
}

SolidBuffers::Mapping SolidBuffers::MapChunkStores(Kind& kind, Shape shape, const CornerLayout& layout,
                                                   std::size_t k) {
  const ElementChunk& chunk = kind.Chunks[k];
  if (!kind.Buffers[k]) kind.Buffers[k] = std::make_unique<Stores>();
  Stores& stores = *kind.Buffers[k];
  Kept& arrays = kind.Arrays[k];
  // The layout is recorded in Kept before writing, and the runs are cleared so that a failed
  // mapping leaves none behind.
  arrays.IndexType = IndexType(layout, chunk);
  arrays.Colors = layout.Colors;
  arrays.Color = layout.Color;
  arrays.Runs.clear();
  // A store for which the chunk has no room is released rather than kept empty.
  if (!chunk.Room.Corners) stores.Corners.Release();
  if (!chunk.Room.Indexes) stores.Indexes.Release();
  Mapping mapping;
  if (chunk.Room.Corners)
    mapping.Corners =
        stores.Corners.MapForWriting(GL_ARRAY_BUFFER, chunk.Room.Corners * CornerBytes(shape, layout.Colors));
  if (chunk.Room.Indexes)
    mapping.Indexes =
        stores.Indexes.MapForWriting(GL_ELEMENT_ARRAY_BUFFER, chunk.Room.Indexes * IndexBytes(arrays.IndexType));
  // Whole is true only when every store the chunk needs was mapped; otherwise nothing is written
  // into either store.
  mapping.Whole = (mapping.Corners || !chunk.Room.Corners) && (mapping.Indexes || !chunk.Room.Indexes);
  return mapping;
}

void SolidBuffers::WriteMappedChunk(Kind& kind, Shape shape, const CornerLayout& layout, const tAlakzat& a,
                                    std::size_t k, const Mapping& mapping) {
  Kept& arrays = kind.Arrays[k];
  CornerBox box;
  // Without a whole mapping, Count is left as it was and the box stays empty, with zero bounds.
  if (mapping.Whole) {
    const ArraySizes sizes =
        WriteChunk(shape, layout, a, kind.Chunks[k], mapping.Corners, mapping.Indexes, arrays.Runs, box);
    arrays.Count = static_cast<std::uint32_t>(layout.Indexed ? sizes.Indexes : sizes.Corners);
  }
  arrays.Low = box.Low, arrays.High = box.High;
}

bool SolidBuffers::UnmapChunkStores(Kind& kind, const CornerLayout& layout, std::size_t k, const Mapping& mapping) {
  const ElementChunk& chunk = kind.Chunks[k];
  const Stores& stores = *kind.Buffers[k];
  bool written = mapping.Whole;
  // Stores with room are unmapped even when their mapping failed, so that they are unbound and the
  // pending error is dropped; both results count toward the return value.
  if (chunk.Room.Corners) written = stores.Corners.Unmap(GL_ARRAY_BUFFER, mapping.Corners != nullptr) && written;
  if (chunk.Room.Indexes)
    written = stores.Indexes.Unmap(GL_ELEMENT_ARRAY_BUFFER, mapping.Indexes != nullptr) && written;
  Kept& arrays = kind.Arrays[k];
  // The names are recorded after unmapping; for indexed lines the corners are the shared vertex
  // buffer. InItsStores compares against these names.
  arrays.Corners = layout.Indexed ? kind.Vertices.Name() : stores.Corners.Name();
  arrays.Indexes = stores.Indexes.Name();
  return written;
}

void SolidBuffers::Check(const Kind& kind, Shape shape, const tAlakzat& a) const {
  const CornerLayout layout = LayoutOf(shape, a);
  const std::vector<ElementChunk> chunks = ChunksOf(shape, layout, a);
  const std::size_t cornerBytes = CornerBytes(shape, layout.Colors);
  // Corners are floats through and through.
  const std::size_t vertexBytes = VertexBytes(layout, a, chunks.size());
  std::vector<float> vertices(vertexBytes / sizeof(float));
  if (vertexBytes) WriteVertices(layout, a, vertices.data());
  bool same = chunks.size() == kind.Arrays.size() &&
              StoreHolds(GL_ARRAY_BUFFER, kind.Vertices.Name(), vertices.data(), vertexBytes);
  for (std::size_t k = 0; same && k < chunks.size(); ++k) {
    const ElementChunk& chunk = chunks[k];
    const Kept& kept = kind.Arrays[k];
    std::vector<float> corners(chunk.Room.Corners * cornerBytes / sizeof(float));
    // 32-bit index storage also has room for 16-bit indexes, which take half the bytes.
    std::vector<std::uint32_t> indexes(chunk.Room.Indexes);
    std::vector<FaceRun> runs;
    CornerBox box;
    const ArraySizes written = WriteChunk(shape, layout, a, chunk, corners.data(), indexes.data(), runs, box);
    // Only the written prefix of each store is compared, together with the count, the layout, the
    // index type and the runs.
    same = (layout.Indexed ? written.Indexes : written.Corners) == kept.Count && kept.Colors == layout.Colors &&
           kept.Color == layout.Color && kept.IndexType == IndexType(layout, chunk) && runs == kept.Runs &&
           StoreHolds(GL_ARRAY_BUFFER, kept.Corners, corners.data(), written.Corners * cornerBytes) &&
           StoreHolds(GL_ELEMENT_ARRAY_BUFFER, kept.Indexes, indexes.data(),
                      written.Indexes * IndexBytes(kept.IndexType));
  }
  static const char* const kNames[] = {"points", "lines", "faces"};
  // Any difference ends the program through KeptArraysStale.
  if (!same) KeptArraysStale(kNames[static_cast<int>(shape)]);
}

void KeptArraysStale(const char* what) {
  std::fprintf(stderr, "The %s kept of a solid differ from the solid: a change left its drawing stamp as it was.\n",
               what);
  // Does not return: the process aborts after the message.
  std::abort();
}
