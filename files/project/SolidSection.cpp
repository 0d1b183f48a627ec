/*
 * Writes a solid as one binary section and reads it back for any older file version. Writing emits
 * the newest layout; reading asks filever for each optional group (layers, normals, labels,
 * animation steps, origin, triangle normals) and sizes every element record to match.
 * SectionReader takes each record whole from the BinaryReader and checks vertex numbers on the
 * spot. It also tracks the extremes of layer and label numbers, so RepairSoftNumbers runs only
 * when one lies outside its list. Large vertex and face arrays are helped by SectionWorkers, which
 * prefetch pages and copy face corner and triangle lists in runs.
 */
#include "files/project/SolidSection.h"

#include <algorithm>
#include <stdexcept>

#include "files/project/FileErrors.h"
#include "files/project/FileVersion.h"
#include "files/project/SectionWorkers.h"

namespace {

// A step whose kind or motion number is above these refuses the file.
constexpr std::uint8_t kLastStepKind = AnimRotateZ;
constexpr std::uint8_t kLastMotion = AnimContinuous;

// A vertex's, face's or triangle's normal: its three fields in file order.
template <class Element>
void WriteNormal(BinaryWriter& out, const Element& e) {
  out.F32(e.NX);
  out.F32(e.NY);
  out.F32(e.NZ);
}

template <class Element>
void ReadNormal(FieldReader& r, Element& e) {
  e.NX = r.F32();
  e.NY = r.F32();
  e.NZ = r.F32();
}

// Same order ReadVertices reads for a version with layers, normals and labels: 12 coordinate
// bytes, 4 colour, 6 sign and constant bytes, 1 layer, 12 normal and 4 label, the 39-byte record
// the reader expects.
void WriteVertex(BinaryWriter& out, const tCsucs& v) {
  out.F32(v.X);
  out.F32(v.Y);
  out.F32(v.Z);
  out.Color(v.Szin);
  out.Char(v.ElojelX);
  out.U8(v.KonstansX);
  out.Char(v.ElojelY);
  out.U8(v.KonstansY);
  out.Char(v.ElojelZ);
  out.U8(v.KonstansZ);
  out.U8(v.Folia);
  WriteNormal(out, v);
  out.I32(v.Cimke);
}

// Matches ReadEdges: two vertex numbers and the colour make its 12 bytes, the layer and label
// bring it to 17.
void WriteEdge(BinaryWriter& out, const tEl& e) {
  out.I32(e.Csucs1);
  out.I32(e.Csucs2);
  out.Color(e.Szin);
  out.U8(e.Folia);
  out.I32(e.Cimke);
}

// The vertex count comes before the colour so the reader knows the record's length; layer, three
// flags and sign follow the corners. With normals and labels, a four-vertex face with two
// triangles takes 4 + 41 + 4 + 48 bytes.
void WriteFace(BinaryWriter& out, const tLap& f) {
  out.Count(f.Csucsok.size());
  out.Color(f.Szin);
  for (const std::int32_t c : f.Csucsok) out.I32(c);
  out.U8(f.Folia);
  out.U8(f.Konvex);
  out.U8(f.Onmetszo);
  out.U8(f.NemSik);
  out.Char(f.Elojel);
  WriteNormal(out, f);
  out.I32(f.Cimke);
  out.Count(f.Haromszogek.size());
  for (const tHaromszog& t : f.Haromszogek) {
    out.I32(t.Csucs1);
    out.I32(t.Csucs2);
    out.I32(t.Csucs3);
    WriteNormal(out, t);
  }
}

// Exactly the 22 bytes ReadAnimSteps takes per step: two bytes, three floats, two integers.
void WriteAnimStep(BinaryWriter& out, const tAnimLepes& s) {
  out.U8(s.Tipus);
  out.U8(s.Mozgas);
  out.F32(s.Kezdet);
  out.F32(s.Veg);
  out.F32(s.Novekmeny);
  out.I32(s.SzunetElotte);
  out.I32(s.SzunetUtana);
}

void WriteStrings(BinaryWriter& out, const std::vector<std::string>& list) {
  out.Count(list.size());
  for (const std::string& s : list) out.String(s);
}

// Reads the fields of a section of one version; checks element numbers as
// they arrive.
class SectionReader {
 public:
  SectionReader(BinaryReader& in, double version) : in_(in), v_(version) {}

  tAlakzat Read(std::uint8_t* axes);
  // False when a layer or label number of the section read points past its
  // list: only then do they need repairing.
  bool SoftNumbersWithinLists(const tAlakzat& a) const;

 private:
  void ReadVertices(tAlakzat& a, SectionWorkers& workers);
  void ReadEdges(tAlakzat& a);
  void ReadFaces(tAlakzat& a, SectionWorkers& workers);
  void ReadAnimSteps(tAlakzat& a);
  std::vector<std::string> ReadStrings();

  // The extremes of the layer and label numbers met, per kind of element.
  struct SoftNumbers {
    // Starting at 0, an empty array always passes; MinLabel drops below 0 only for a negative
    // label.
    std::uint8_t MaxLayer = 0;
    std::int32_t MinLabel = 0, MaxLabel = 0;
    void Meet(std::uint8_t layer, std::int32_t label) {
      MaxLayer = std::max(MaxLayer, layer);
      MinLabel = std::min(MinLabel, label);
      MaxLabel = std::max(MaxLabel, label);
    }
    // 0 stands for none and 1..size for an entry, so a number equal to the list size is still
    // within: with 3 layers, 3 passes and 4 fails.
    bool Within(std::size_t layers, std::size_t labels) const {
      return MaxLayer <= layers && MinLabel >= 0 && static_cast<std::size_t>(MaxLabel) <= labels;
    }
  };

  BinaryReader& in_;
  double v_;
  SoftNumbers vertices_, edges_, faces_;
};

// AlapFolia is checked here directly, since no element array tracks it.
bool SectionReader::SoftNumbersWithinLists(const tAlakzat& a) const {
  const std::size_t layers = a.Foliak.size();
  return a.AlapFolia <= layers && vertices_.Within(layers, a.CsucsCimkek.size()) &&
         edges_.Within(layers, a.ElCimkek.size()) && faces_.Within(layers, a.LapCimkek.size());
}

// A vertex number of an edge, face or triangle: 1..vertexCount.
std::int32_t VertexNumber(FieldReader& fields, std::size_t vertexCount) {
  // Read signed, so zero and negatives refuse the file too: with 8 vertices, 1..8 pass while 0 and
  // 9 throw.
  const std::int32_t n = fields.I32();
  if (n < 1 || static_cast<std::size_t>(n) > vertexCount) throw FileFormatError("Vertex number out of range");
  return n;
}

// Each element is taken from the reader whole, then its fields are read.
void SectionReader::ReadVertices(tAlakzat& a, SectionWorkers& workers) {
  // The record grows with the version: 22 bytes at base, 39 with layers, normals and labels.
  const std::size_t size = 22 + (filever::HasLayers(v_) ? 1 : 0) + (filever::HasNormals(v_) ? 12 : 0) +
                           (filever::HasLabels(v_) ? 4 : 0);
  const std::size_t count = in_.Count(size);
  // Reserved before Populate so data() is the storage the vertices stay in; the loop adds exactly
  // count, so the prefetched pages are the ones written.
  a.Csucsok.reserve(count);
  // The first array large enough starts the workers; Expect does nothing once they run, so the
  // faces reuse them.
  workers.Expect(count);
  workers.Populate(a.Csucsok.data(), count * sizeof(tCsucs));
  for (std::size_t i = 0; i < count; ++i) {
    FieldReader r(in_.Take(size));
    tCsucs& c = a.Csucsok.emplace_back();
    c.X = r.Coordinate();
    c.Y = r.Coordinate();
    c.Z = r.Coordinate();
    c.Szin = r.Color();
    c.ElojelX = r.Char();
    c.KonstansX = r.U8();
    c.ElojelY = r.Char();
    c.KonstansY = r.U8();
    c.ElojelZ = r.Char();
    c.KonstansZ = r.U8();
    if (filever::HasLayers(v_)) c.Folia = r.U8();
    if (filever::HasNormals(v_)) ReadNormal(r, c);
    if (filever::HasLabels(v_)) c.Cimke = r.I32();
    vertices_.Meet(c.Folia, c.Cimke);
  }
}

void SectionReader::ReadEdges(tAlakzat& a) {
  const std::size_t size = 12 + (filever::HasLayers(v_) ? 1 : 0) + (filever::HasLabels(v_) ? 4 : 0);
  const std::size_t count = in_.Count(size);
  a.Elek.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    FieldReader r(in_.Take(size));
    tEl& e = a.Elek.emplace_back();
    // Vertices are read first, so their count bounds every edge's vertex numbers.
    e.Csucs1 = VertexNumber(r, a.Csucsok.size());
    e.Csucs2 = VertexNumber(r, a.Csucsok.size());
    e.Szin = r.Color();
    if (filever::HasLayers(v_)) e.Folia = r.U8();
    if (filever::HasLabels(v_)) e.Cimke = r.I32();
    edges_.Meet(e.Folia, e.Cimke);
  }
}

// Faces per run handed over to a worker.
constexpr std::size_t kFacesPerRun = 4096;

// A face: its vertex count, then the colour, vertex numbers and fixed fields
// taken together, then its triangle count and the triangles taken together.
void SectionReader::ReadFaces(tAlakzat& a, SectionWorkers& workers) {
  const std::size_t nV = a.Csucsok.size();
  const std::size_t fixed = 4 + 3 + (filever::HasLayers(v_) ? 2 : 0) + (filever::HasNormals(v_) ? 12 : 0) +
                            (filever::HasLabels(v_) ? 4 : 0);
  const std::size_t triangleSize = 12 + (filever::HasTriangleNormals(v_) ? 12 : 0);
  // The least a face takes: count, fixed fields, three corners and a triangle count; 45 bytes with
  // layers, normals and labels.
  const std::size_t count = in_.Count(4 + fixed + 3 * 4 + 4);
  // Never reallocated from here on: the workers fill faces already read.
  a.Lapok.reserve(count);
  workers.Expect(count);
  workers.Populate(a.Lapok.data(), count * sizeof(tLap));
  FaceLists run;
  for (std::size_t i = 0; i < count; ++i) {
    // The vertex count is read on its own: the rest of the record's length depends on it.
    const std::size_t k = in_.Count(4);
    if (k < 3) throw FileFormatError("Face with fewer than three vertices");
    FieldReader r(in_.Take(fixed + 4 * k));
    tLap& f = a.Lapok.emplace_back();
    // The reserve keeps this pointer valid; faces of a run are consecutive, so CopyIntoFaces walks
    // on from it.
    if (run.Faces.empty()) run.First = &f;
    f.Szin = r.Color();
    // Corners go to the run, not the face: the face's own list is filled later, possibly on a
    // worker.
    for (std::size_t c = 0; c < k; ++c) run.Corners.push_back(VertexNumber(r, nV));
    if (filever::HasLayers(v_)) f.Folia = r.U8();
    f.Konvex = r.Flag();
    f.Onmetszo = r.Flag();
    f.NemSik = r.Flag();
    if (filever::HasLayers(v_)) f.Elojel = r.Char();
    if (filever::HasNormals(v_)) ReadNormal(r, f);
    if (filever::HasLabels(v_)) f.Cimke = r.I32();
    faces_.Meet(f.Folia, f.Cimke);
    const std::size_t triangles = in_.Count(triangleSize);
    // All triangles of the face come in one take.
    FieldReader t(in_.Take(triangles * triangleSize));
    for (std::size_t n = 0; n < triangles; ++n) {
      tHaromszog& triangle = run.Triangles.emplace_back();
      triangle.Csucs1 = VertexNumber(t, nV);
      triangle.Csucs2 = VertexNumber(t, nV);
      triangle.Csucs3 = VertexNumber(t, nV);
      if (filever::HasTriangleNormals(v_)) ReadNormal(t, triangle);
    }
    run.Faces.push_back({static_cast<std::uint32_t>(k), static_cast<std::uint32_t>(triangles)});
    // A run is handed over at 4096 faces or at the last face: 10000 faces go as 4096, 4096 and
    // 1808.
    if (run.Faces.size() == kFacesPerRun || i + 1 == count) {
      const std::size_t corners = run.Corners.size(), triangleCount = run.Triangles.size();
      workers.CopyIntoFaces(std::move(run));
      // Nothing is prepared for a run that will never come.
      if (i + 1 == count) break;
      // The next run is likely of the same size: no growing step by step.
      run = FaceLists();
      run.Faces.reserve(kFacesPerRun);
      run.Corners.reserve(corners);
      run.Triangles.reserve(triangleCount);
    }
  }
}

void SectionReader::ReadAnimSteps(tAlakzat& a) {
  if (!filever::HasAnimSteps(v_)) return;
  constexpr std::size_t kSize = 22;
  a.AnimLepesek.resize(in_.Count(kSize));
  for (tAnimLepes& s : a.AnimLepesek) {
    FieldReader r(in_.Take(kSize));
    s.Tipus = r.U8();
    s.Mozgas = r.U8();
    if (s.Tipus > kLastStepKind || s.Mozgas > kLastMotion) throw FileFormatError("Unknown animation step");
    s.Kezdet = r.F32();
    s.Veg = r.F32();
    s.Novekmeny = r.F32();
    s.SzunetElotte = r.I32();
    s.SzunetUtana = r.I32();
  }
  a.AnimAllapotok.resize(a.AnimLepesek.size());
}

std::vector<std::string> SectionReader::ReadStrings() {
  std::vector<std::string> list(in_.Count(4));
  for (std::string& s : list) s = in_.String();
  return list;
}

tAlakzat SectionReader::Read(std::uint8_t* axes) {
  tAlakzat a;
  {
    // Ended before `a` even when reading fails: they write into it.
    SectionWorkers workers;
    ReadVertices(a, workers);
    ReadEdges(a);
    ReadFaces(a, workers);
    // Waits for every run to be copied, so the faces are whole before anything else is read; a
    // worker's failure surfaces here.
    workers.Finish();
  }
  ReadAnimSteps(a);
  a.AlapCsucsSzin = in_.Color();
  a.AlapElSzin = in_.Color();
  a.AlapLapSzin = in_.Color();
  if (filever::HasLayers(v_)) a.AlapFolia = in_.U8();
  a.CsucsMeretAlak = in_.F32();
  a.ElVastagsagAlak = in_.F32();
  a.Lathato = in_.Flag();
  a.CsucsokMutat = in_.Flag();
  a.ElekMutat = in_.Flag();
  a.LapokMutat = in_.Flag();
  // Only project sections carry the axes byte; null means the solid file's layout without it.
  if (axes != nullptr) *axes = in_.Flag();
  a.CsucsCimkeMutat = in_.Flag();
  if (filever::HasLayers(v_)) {
    a.ElCimkeMutat = in_.Flag();
    a.LapCimkeMutat = in_.Flag();
  }
  a.Nev = in_.String();
  a.SzinesCsucsok = in_.Flag();
  a.SzinesElek = in_.Flag();
  a.SzinesLapok = in_.Flag();
  if (filever::HasLayers(v_)) {
    a.Foliak.resize(in_.ByteCount(5));
    for (tFolia& f : a.Foliak) {
      f.Lathato = in_.Flag();
      f.Nev = in_.String();
    }
  }
  if (filever::HasLabels(v_)) {
    a.CsucsCimkek = ReadStrings();
    a.ElCimkek = ReadStrings();
    a.LapCimkek = ReadStrings();
  }
  a.Leiras = in_.String();
  if (filever::HasOrigin(v_)) a.Eredet = in_.String();
  if (filever::HasNormals(v_)) a.SimaArnyalas = in_.Flag();
  return a;
}

// Layer and label numbers past their lists are repaired to "none".
template <typename Number>
void RepairNumber(Number& number, std::size_t listSize) {
  // Widened to long long so signed labels and unsigned layers compare alike: with 3 labels, -1 and
  // 4 become 0 while 3 stays.
  if (static_cast<long long>(number) < 0 || static_cast<std::size_t>(number) > listSize) number = 0;
}

// Runs over every element once any number is out; numbers already within their lists are left as
// they are.
void RepairSoftNumbers(tAlakzat& a) {
  const std::size_t layers = a.Foliak.size();
  RepairNumber(a.AlapFolia, layers);
  for (tCsucs& c : a.Csucsok) {
    RepairNumber(c.Folia, layers);
    RepairNumber(c.Cimke, a.CsucsCimkek.size());
  }
  for (tEl& e : a.Elek) {
    RepairNumber(e.Folia, layers);
    RepairNumber(e.Cimke, a.ElCimkek.size());
  }
  for (tLap& f : a.Lapok) {
    RepairNumber(f.Folia, layers);
    RepairNumber(f.Cimke, a.LapCimkek.size());
  }
}

void UnbindIfUnknown(std::uint8_t& index, std::size_t constantCount) {
  // KonstansNincs itself is kept; with 3 constants an index of 3 or more is unbound, the
  // coordinate keeping its value.
  if (index != KonstansNincs && index >= constantCount) index = KonstansNincs;
}

}  // namespace

// Always the newest layout, in the order Read expects for a version carrying every optional field.
void WriteSolidSection(BinaryWriter& out, const tAlakzat& a, std::optional<std::uint8_t> axes) {
  out.Count(a.Csucsok.size());
  for (const tCsucs& c : a.Csucsok) WriteVertex(out, c);
  out.Count(a.Elek.size());
  for (const tEl& e : a.Elek) WriteEdge(out, e);
  out.Count(a.Lapok.size());
  for (const tLap& f : a.Lapok) WriteFace(out, f);
  out.Count(a.AnimLepesek.size());
  for (const tAnimLepes& s : a.AnimLepesek) WriteAnimStep(out, s);
  out.Color(a.AlapCsucsSzin);
  out.Color(a.AlapElSzin);
  out.Color(a.AlapLapSzin);
  out.U8(a.AlapFolia);
  out.F32(a.CsucsMeretAlak);
  out.F32(a.ElVastagsagAlak);
  out.U8(a.Lathato);
  out.U8(a.CsucsokMutat);
  out.U8(a.ElekMutat);
  out.U8(a.LapokMutat);
  if (axes) out.U8(*axes);
  out.U8(a.CsucsCimkeMutat);
  out.U8(a.ElCimkeMutat);
  out.U8(a.LapCimkeMutat);
  out.String(a.Nev);
  out.U8(a.SzinesCsucsok);
  out.U8(a.SzinesElek);
  out.U8(a.SzinesLapok);
  // The layer count must fit in its one byte; a longer list throws after the earlier fields are
  // already in out.
  if (a.Foliak.size() > static_cast<std::size_t>(MaxLayerCount)) throw std::length_error("Too many layers");
  out.U8(static_cast<std::uint8_t>(a.Foliak.size()));
  for (const tFolia& f : a.Foliak) {
    out.U8(f.Lathato);
    out.String(f.Nev);
  }
  WriteStrings(out, a.CsucsCimkek);
  WriteStrings(out, a.ElCimkek);
  WriteStrings(out, a.LapCimkek);
  out.String(a.Leiras);
  out.String(a.Eredet);
  out.U8(a.SimaArnyalas);
}

tAlakzat ReadSolidSection(BinaryReader& in, double version, std::uint8_t* axes) {
  SectionReader reader(in, version);
  tAlakzat a = reader.Read(axes);
  if (!reader.SoftNumbersWithinLists(a)) RepairSoftNumbers(a);
  return a;
}

void UnbindUnknownConstants(tAlakzat& solid, std::size_t constantCount) {
  for (tCsucs& c : solid.Csucsok) {
    UnbindIfUnknown(c.KonstansX, constantCount);
    UnbindIfUnknown(c.KonstansY, constantCount);
    UnbindIfUnknown(c.KonstansZ, constantCount);
  }
}
