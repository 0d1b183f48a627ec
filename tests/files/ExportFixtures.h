#pragma once
#include <array>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "files/export/ExportContext.h"
#include "files/export/ExportText.h"
#include "model/ProjectState.h"
#include "tests/files/FileTestDir.h"

// Small solids and helpers shared by the export tests. Faces get their
// `Konvex` flag, triangles and normals by hand, as the face analysis would.
namespace export_fixtures {

// Turns "\n" line ends into the CR LF the exports write.
inline std::string Crlf(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// The text holds the lines ("\n" line ends) somewhere.
inline bool Has(const std::string& text, const std::string& lines) { return text.find(Crlf(lines)) != std::string::npos; }

// The text holds the line whole, between two line breaks.
inline bool HasLine(const std::string& text, const std::string& line,
                    const std::string& lineEnd = "\r\n") {
  return text.find(lineEnd + line + lineEnd) != std::string::npos;
}

inline tAlakzat MakeSolid(std::string name, const std::vector<std::array<float, 3>>& vertices) {
  tAlakzat s;
  s.Nev = std::move(name);
  s.Lathato = s.CsucsokMutat = s.ElekMutat = s.LapokMutat = 1;
  for (const auto& p : vertices) {
    tCsucs v;
    v.X = p[0];
    v.Y = p[1];
    v.Z = p[2];
    s.Csucsok.push_back(v);
  }
  return s;
}

inline void AddEdge(tAlakzat& s, int a, int b) {
  tEl e;
  e.Csucs1 = a;
  e.Csucs2 = b;
  s.Elek.push_back(e);
}

inline tLap& AddFace(tAlakzat& s, std::vector<std::int32_t> vertices, bool convex = true) {
  tLap f;
  f.Csucsok = std::move(vertices);
  f.Konvex = convex ? 1 : 0;
  s.Lapok.push_back(std::move(f));
  return s.Lapok.back();
}

inline void AddTriangle(tLap& f, int a, int b, int c, std::array<float, 3> normal = {0, 0, 1}) {
  tHaromszog t;
  t.Csucs1 = a;
  t.Csucs2 = b;
  t.Csucs3 = c;
  t.NX = normal[0];
  t.NY = normal[1];
  t.NZ = normal[2];
  f.Haromszogek.push_back(t);
}

// A solid with `count` vertices on a line, X = 0, 1, 2, ...
inline tAlakzat Row(std::string name, int count) {
  std::vector<std::array<float, 3>> vertices;
  for (int i = 0; i < count; ++i) vertices.push_back({static_cast<float>(i), 0, 0});
  return MakeSolid(std::move(name), vertices);
}

// Takes vertices (1-based) of a row off its line, to Y = 1, so that the
// triangles they are corners of enclose area (no export writes a triangle
// whose corners lie on one line).
inline void OffTheLine(tAlakzat& s, std::initializer_list<int> vertices) {
  for (int v : vertices) s.Csucsok.at(static_cast<std::size_t>(v - 1)).Y = 1;
}

// The unit cube: 8 vertices, 12 edges, 6 quadrilateral faces.
inline tAlakzat Cube() {
  tAlakzat s = MakeSolid("Kocka", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                   {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}});
  for (auto [a, b] : std::vector<std::pair<int, int>>{{1, 2}, {2, 3}, {3, 4}, {4, 1}, {5, 6}, {6, 7},
                                                     {7, 8}, {8, 5}, {1, 5}, {2, 6}, {3, 7}, {4, 8}})
    AddEdge(s, a, b);
  AddFace(s, {1, 2, 3, 4});
  AddFace(s, {5, 8, 7, 6});
  AddFace(s, {1, 5, 6, 2});
  AddFace(s, {2, 6, 7, 3});
  AddFace(s, {3, 7, 8, 4});
  AddFace(s, {4, 8, 5, 1});
  return s;
}

// A tetrahedron with outward faces, all red, and its six black edges.
inline tAlakzat Tetrahedron() {
  tAlakzat s = MakeSolid("Tetraéder", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
  for (auto [a, b] : std::vector<std::pair<int, int>>{{1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}}) AddEdge(s, a, b);
  for (const std::vector<std::int32_t>& f : std::vector<std::vector<std::int32_t>>{{1, 3, 2}, {1, 2, 4}, {2, 3, 4},
                                                                                   {3, 1, 4}})
    AddFace(s, f).Szin = clRed;
  return s;
}

// An open pyramid over a dart: face 1 is the concave base with two stored
// triangles; the four faces have four colours; edges in two colours.
inline tAlakzat Dart() {
  tAlakzat s = MakeSolid("Nyíl", {{-2, 0, 0}, {0, 1, 0}, {2, 0, 0}, {0, 3, 0}, {0, 1, 2}});
  tLap& base = AddFace(s, {1, 2, 3, 4}, false);
  base.Szin = clRed;
  AddTriangle(base, 1, 2, 4);
  AddTriangle(base, 2, 3, 4);
  AddFace(s, {1, 2, 5}).Szin = clLime;
  AddFace(s, {2, 3, 5}).Szin = clBlue;
  AddFace(s, {3, 4, 5}).Szin = clGray;
  AddEdge(s, 1, 2);
  AddEdge(s, 2, 3);
  AddEdge(s, 3, 5);
  s.Elek[1].Szin = clWhite;
  return s;
}

inline ProjectState StateWith(std::vector<tAlakzat> solids, int current = 0) {
  ProjectState st;
  st.Alakzatok = std::move(solids);
  st.AlakzatSzam = static_cast<std::int32_t>(st.Alakzatok.size());
  st.AktAlakzat = current;
  st.ProjectSzerzo = "Kiss Péter";
  return st;
}

inline ExportContext Context() {
  ExportContext c;
  c.DateText = "2024.05.06. 13:14:15";
  c.MakerLines = {"Maker", "E-mail: m@x.org", "Web: x.org"};
  return c;
}

// A test folder as the exports store folders: with its trailing '/'.
inline std::string Folder(const FileTestDir& dir) { return dir.Dir().string() + "/"; }

// The whole content of a file ("" when it cannot be read).
inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Everything after the head (comment block, author line and the empty line
// after it): the head has `headLines` lines.
inline std::string Body(const std::string& bytes, int headLines, const std::string& lineEnd = "\r\n") {
  std::size_t pos = 0;
  for (int i = 0; i < headLines; ++i) pos = bytes.find(lineEnd, pos) + lineEnd.size();
  return bytes.substr(pos);
}

}  // namespace export_fixtures
