#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "main/drawing/SolidArrays.h"
#include "scene/GLContextHandles.h"

// One solid's points, lines and faces (SolidArrays) kept in OpenGL buffer
// objects from frame to frame, chunk by chunk. Each kind is written when a
// frame first draws it, and again once the solid's drawing stamp, its
// element counts or a setting its arrays hold (the colour modes, smooth
// shading, the default vertex colour, which layers are shown) differ from
// those it was written with. When only the stamp differs, and every change
// since was confined to some faces and vertices (a vertex's edit), only the
// chunks of points and faces that hold them are written again. The arrays
// are written straight into the buffers' stores, and none stays in client
// memory. A store with room for the new arrays is written over, so that a
// changed solid's frame touches no fresh memory.
class SolidBuffers {
 public:
  // A chunk's kept corners, `Count` of them, in the array buffer `Corners`,
  // all inside the box from `Low` to `High`; without `Colors` they are
  // positions alone (with their normals, a face's), drawn in `Color` as the
  // colour in force (PointsOfOneColor, LayoutOfLines, LayoutOfFaces). A
  // chunk of faces has its triangles' indexes (of `IndexType`) in the
  // element buffer `Indexes` and is drawn in `Runs`. A chunk of lines with
  // `Indexes` has `Count` of them, two an edge, into the solid's vertices in
  // `Corners`, which all its chunks share.
  struct Kept {
    GLuint Corners = 0, Indexes = 0;
    std::uint32_t Count = 0;
    bool Colors = true;
    TColor Color = 0;
    GLenum IndexType = GL_UNSIGNED_SHORT;
    std::vector<FaceRun> Runs;
    VertexBatch::Vec Low{}, High{};
  };
  using KeptChunks = std::vector<Kept>;

  // With `checked`, arrays kept from an earlier frame are first compared
  // with arrays written afresh from the solid, and the program stops when
  // they differ: a change did not renew the solid's stamp.
  explicit SolidBuffers(bool checked) : checked_(checked) {}

  // The solid's arrays of each kind, written first where needed. Null when
  // the current context cannot draw from them (it shares no buffer objects
  // with the one that holds them) or OpenGL refused to keep them: the frame
  // then draws the solid by itself.
  const KeptChunks* Points(const tAlakzat& a);
  const KeptChunks* Lines(const tAlakzat& a);
  const KeptChunks* Faces(const tAlakzat& a);

  // The bytes the stores of a solid's arrays take once a frame has written
  // every kind the solid shows and a frame keeps: those with labels shown
  // are drawn by the frame itself.
  static std::size_t StoreBytes(const tAlakzat& a);

 private:
  // What a kind's arrays were written from besides the elements.
  struct Look {
    std::uint64_t Stamp = 0;
    std::size_t Vertices = 0, Elements = 0;
    std::uint8_t Colours = 0, Smooth = 0;
    TColor Base = 0;
    std::vector<std::uint8_t> LayersShown;
    bool operator==(const Look&) const = default;
  };
  // A buffer object and the size of its store.
  class Buffer {
   public:
    GLuint Name() const { return handle_.Handle(); }
    // Whether the current context can use the buffer, or make it.
    bool Reachable() const;
    // Binds the buffer to `target` and maps a store of at least `bytes` for
    // writing, made anew when the old one is too small or more than twice
    // too big; null when OpenGL refuses. It stays mapped, and may be while
    // other buffers are bound to `target`, until Unmap.
    void* MapForWriting(GLenum target, std::size_t bytes);
    // Ends the writing through MapForWriting (`mapped`, what it gave was
    // not null): false when OpenGL lost what was written or refused the
    // mapping.
    bool Unmap(GLenum target, bool mapped) const;
    // Lets go of the buffer and its store, which the arrays no longer use.
    void Release();

   private:
    TGLBufferHandle handle_;
    std::size_t size_ = 0;
  };
  // The buffers of one chunk (they register with their context, so they
  // stay where they were made).
  struct Stores {
    Buffer Corners, Indexes;
  };
  enum class Shape { Points, Lines, Faces };
  struct Kind {
    bool Written = false;
    Look From;
    std::vector<ElementChunk> Chunks;
    KeptChunks Arrays;
    std::vector<std::unique_ptr<Stores>> Buffers;
    // The solid's vertices, when the chunks' indexes name them.
    Buffer Vertices;
  };

  static Look LookOf(const tAlakzat& a, std::size_t elements, std::uint8_t colours, std::uint8_t smooth, TColor base);
  static CornerLayout LayoutOf(Shape shape, const tAlakzat& a);
  static std::vector<ElementChunk> ChunksOf(Shape shape, const CornerLayout& layout, const tAlakzat& a);
  static std::size_t CornerBytes(Shape shape, bool colors);
  static GLenum IndexType(const CornerLayout& layout, const ElementChunk& chunk);
  // The bytes of the vertices an indexed kind's chunks share.
  static std::size_t VertexBytes(const CornerLayout& layout, const tAlakzat& a, std::size_t chunks);
  // Writes a chunk of `shape` from `corners` (and `indexes`) on
  // (SolidArrays): how many corners and indexes it wrote.
  static ArraySizes WriteChunk(Shape shape, const CornerLayout& layout, const tAlakzat& a, const ElementChunk& chunk,
                               void* corners, void* indexes, std::vector<FaceRun>& runs, CornerBox& box);
  static void WriteVertices(const CornerLayout& layout, const tAlakzat& a, void* out);
  // Whether kind's chunk k is drawn from the stores it was written to.
  static bool InItsStores(const Kind& kind, std::size_t k);
  const KeptChunks* Arrays(Kind& kind, Shape shape, Look look, const tAlakzat& a);
  bool Write(Kind& kind, Shape shape, const tAlakzat& a);
  // Writes again, in the stores the kind was written to, the chunks of
  // points or faces that hold what changed since (DrawingStamp::
  // TouchedSince); false when that cannot be told or the chunks are cut
  // otherwise now.
  bool WriteTouched(Kind& kind, Shape shape, const Look& look, const tAlakzat& a);
  // Writes the kind's chunk k into its stores; false when OpenGL refused
  // them.
  static bool WriteChunkStores(Kind& kind, Shape shape, const CornerLayout& layout, const tAlakzat& a, std::size_t k);
  // The stores of a chunk as mapped for writing: null where OpenGL refused
  // one or the chunk needs none.
  struct Mapping {
    void* Corners = nullptr;
    void* Indexes = nullptr;
    bool Whole = false;  // every store the chunk needs
  };
  // The three steps of WriteChunkStores. Chunks mapped together are written
  // by several threads at once: the writing calls no OpenGL.
  static Mapping MapChunkStores(Kind& kind, Shape shape, const CornerLayout& layout, std::size_t k);
  static void WriteMappedChunk(Kind& kind, Shape shape, const CornerLayout& layout, const tAlakzat& a, std::size_t k,
                               const Mapping& mapping);
  static bool UnmapChunkStores(Kind& kind, const CornerLayout& layout, std::size_t k, const Mapping& mapping);
  void Check(const Kind& kind, Shape shape, const tAlakzat& a) const;

  bool checked_;
  Kind points_, lines_, faces_;
};

// Stops the program with a message: what the drawing kept of a solid
// (`what`) differs from the solid, a change left its drawing stamp as it
// was.
[[noreturn]] void KeptArraysStale(const char* what);
