#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "files/project/ProjectFile.h"
#include "model/Records.h"

// Shared test data for the project and solid file tests.
namespace fixtures {

// A solid with every stored field set to something other than its default:
// layers, labels, animation steps, a concave face with triangles, a bound
// coordinate (constant 0) and Hungarian text. `seed` varies the numbers.
tAlakzat RichSolid(int seed);
// RichSolid with stored face flags and normals the model would not derive:
// its triangular side face is stored as not convex, and its apex vertex
// keeps a normal of length other than 1. The two tell whether a reader ran
// the face analysis and the normal computation on it.
tAlakzat MarkedSolid(int seed);
bool FacesAnalysed(const tAlakzat& marked);
bool NormalsRecomputed(const tAlakzat& marked);

// A scene block with two constants and every field non-default.
SceneBlock RichScene();

// Every field as text, floats with their bit patterns, never-stored fields
// included: equal dumps mean equal records.
std::string Dump(const tAlakzat& solid);
std::string Dump(const SceneBlock& scene);

inline std::span<const std::uint8_t> Bytes(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// Hex of the bytes, "03 00 00 00 ...".
std::string Hex(std::string_view bytes);

}  // namespace fixtures
