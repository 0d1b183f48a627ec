#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "main/drawing/VertexBatch.h"
#include "model/Records.h"

// A solid's points, lines and faces as the arrays the scene drawing keeps
// in buffer objects between frames: what a frame draws of the solid when
// nothing of it is being edited, written from the model alone, element by
// element in the order, colours and cuts of the frame's own pass
// (SolidDrawing.cpp). Elements of hidden layers are left out; so are edge
// ends and face corners whose numbers name no vertex.
//
// Each kind comes in chunks of whole elements, none of more than
// kCornersPerChunk corners but a face that has more by itself: a chunk's
// triangles index its corners in 16 bits, and its stores are small blocks
// the heap hands out from what it has, where one store for a million faces
// would be memory fetched fresh from the system.

// A corner of a point or line: position and colour.
struct PlainCorner {
  VertexBatch::Vec Position, Color;
};
// A solid that does not colour its vertices draws every point in its
// default vertex colour: its points' corners then keep their positions
// alone, half the store, and are drawn in that colour as the one in force.
inline bool PointsOfOneColor(const tAlakzat& a) { return !a.SzinesCsucsok; }
// How the corners of a kind are kept: with their colours or as positions
// alone, drawn in `Color` as the colour in force; in each chunk, or,
// `Indexed`, as one array of the solid's vertices that every chunk's
// indexes name.
struct CornerLayout {
  bool Indexed = false, Colors = true;
  TColor Color = 0;
};
// Edges in their vertices' colours, or all of one colour, are kept indexed
// (with the vertices' colours, or in that one colour): OpenGL then reads a
// vertex shared by several edges as one corner, not one per edge end. Edges
// of several colours of their own keep two corners each.
CornerLayout LayoutOfLines(const tAlakzat& a);
// A corner of a face: position, colour and normal.
using LitCorner = VertexBatch::Corner;
// Faces all of one colour as OpenGL is given it, in no vertex's colour,
// keep their corners' positions and normals alone, two thirds of the store,
// and are drawn in that colour as the one in force (all but the faces of
// hidden layers and those not drawn count).
using LitPosition = VertexBatch::LitPosition;
CornerLayout LayoutOfFaces(const tAlakzat& a);

inline constexpr std::size_t kCornersPerChunk = 65536;

// Faces drawn alike one after the other: the triangles of the filled
// faces (indexes into the chunk's corners), or one face's outline (its
// corners, drawn as a closed line).
struct FaceRun {
  bool Outline = false;
  std::uint32_t First = 0, Count = 0;
  bool operator==(const FaceRun&) const = default;
};

struct ArraySizes {
  std::size_t Corners = 0, Indexes = 0;
  bool operator==(const ArraySizes&) const = default;
};

// The elements [First, End) of a kind and the most corners (and triangle
// indexes) they can take.
struct ElementChunk {
  std::size_t First = 0, End = 0;
  ArraySizes Room;
  bool operator==(const ElementChunk&) const = default;
};

// The box around the positions of the corners written.
struct CornerBox {
  VertexBatch::Vec Low{}, High{};
  bool Empty = true;
  void Take(const VertexBatch::Vec& p) {
    if (Empty) Low = High = p;
    for (int axis = 0; axis < 3; ++axis) {
      if (p[axis] < Low[axis]) Low[axis] = p[axis];
      if (p[axis] > High[axis]) High[axis] = p[axis];
    }
    Empty = false;
  }
};

std::vector<ElementChunk> PointChunks(const tAlakzat& a);
std::vector<ElementChunk> LineChunks(const tAlakzat& a);
std::vector<ElementChunk> FaceChunks(const tAlakzat& a);
// The chunks of LineChunks with each edge's two ends as indexes.
std::vector<ElementChunk> IndexedLineChunks(const tAlakzat& a);

// Each writes the corners (and indexes and runs) of a chunk of its kind
// from `out` on, takes their positions into `box` and tells how many it
// wrote. Points of one colour are written as their positions alone.
std::uint32_t WritePoints(const tAlakzat& a, const ElementChunk& chunk, PlainCorner* out, CornerBox& box);
std::uint32_t WritePointPositions(const tAlakzat& a, const ElementChunk& chunk, VertexBatch::Vec* out, CornerBox& box);
std::uint32_t WriteLines(const tAlakzat& a, const ElementChunk& chunk, PlainCorner* out, CornerBox& box);
// The solid's vertices in their order, as the corners indexed lines are
// drawn over: in their colours, or their positions alone.
void WriteVertexCorners(const tAlakzat& a, PlainCorner* out);
void WriteVertexPositions(const tAlakzat& a, VertexBatch::Vec* out);
// The two vertex indexes (from 0) of each edge of a chunk drawn, and how
// many it wrote.
std::uint32_t WriteLineIndexes(const tAlakzat& a, const ElementChunk& chunk, std::uint32_t* out, CornerBox& box);
// Indexes of 16 bits while the chunk's room holds kCornersPerChunk corners at
// most, else of 32. Faces of one colour are written without it.
ArraySizes WriteFaces(const tAlakzat& a, const ElementChunk& chunk, LitCorner* corners, void* indexes,
                      std::vector<FaceRun>& runs, CornerBox& box);
ArraySizes WriteFaces(const tAlakzat& a, const ElementChunk& chunk, LitPosition* corners, void* indexes,
                      std::vector<FaceRun>& runs, CornerBox& box);
inline bool ShortIndexes(const ElementChunk& chunk) { return chunk.Room.Corners <= kCornersPerChunk; }
