#include "files/import/VrmlImport.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/import/ImportJob.h"
#include "files/import/ImportNumbers.h"
#include "files/import/ImportText.h"
#include "files/import/VrmlCleanup.h"
#include "files/import/VrmlLevels.h"
#include "files/import/VrmlWords.h"
#include "model/ControlNames.h"
#include "model/Host.h"
#include "model/ProjectState.h"

namespace {

bool StartsWith(std::string_view word, char c) { return !word.empty() && word.front() == c; }

bool IsMinusOne(std::string_view item) { return item == "-1" || item == "-1,"; }

// Looked at per character: every word of every line is asked.
bool HoldsOpeningBracket(std::string_view word) {
  for (const char c : word)
    if (c == '[' || c == '{') return true;
  return false;
}

// A 0-based VRML index as a 1-based vertex number; an index past the range of
// vertex numbers gives 0, which the index check drops.
std::int32_t VertexNumber(std::int32_t index) { return index < INT32_MAX ? index + 1 : 0; }

class VrmlReader {
 public:
  explicit VrmlReader(ImportJob& job) : job_(job) {}

  void ReadLine(std::string_view text) {
    if (text.empty()) return;
    SplitVrmlWords(text, w_);
    openingWords_.assign(w_.size(), false);
    HatterInfo();
    OpenSeparator();
    Koordinata3();
    Points();
    OpenMaterial();
    SzinLista();
    SingleColor();
    LapHalmaz();
    LapIndexek();
    LapAnyagIndexek();
    VonalHalmaz();
    ElIndexek();
    ElAnyagIndexek();
    OpeningBrackets();
    ClosingBrackets();
  }

 private:
  tVrmlSzint& Level() { return levels_.Current(); }
  std::size_t N() const { return w_.size(); }

  // Whether an open node has its bracket at this word of the current line.
  // Closing brackets are handled after every opening one of a line, so the
  // nodes opened on it are still open: a mark per word answers at once,
  // however many brackets the line holds.
  bool IsOpenedAt(std::size_t wordIndex) const { return openingWords_[wordIndex]; }
  void OpenNode(std::string_view name, std::size_t wordIndex) {
    nodes_.push_back(name);
    openingWords_[wordIndex] = true;
  }

  // "<key> <open>", "<key><open>" as this word or as the next one: the
  // bracket word of a match at i, or nothing. A bracket word that already
  // holds an open node is not opened twice.
  bool KeyAt(std::size_t i, std::string_view key, char open, bool openMayLead, std::size_t& bracket) const {
    const std::string_view next = w_[i + 1];
    const bool nextOpens = openMayLead ? StartsWith(next, open) : next == std::string_view(&open, 1);
    if (!((w_[i] == key && nextOpens) || Joined(w_[i], key, open) || Joined(next, key, open))) return false;
    bracket = (nextOpens || Joined(next, key, open)) ? i + 1 : i;
    return !IsOpenedAt(bracket);
  }
  // The word is the key with the bracket glued on ("<key><open>").
  static bool Joined(std::string_view word, std::string_view key, char open) {
    return word.size() == key.size() + 1 && word.back() == open && word.starts_with(key);
  }

  bool IsNumber(std::string_view word) const { return IsFileNumber(word); }
  bool IsTriple(std::size_t i) const {
    return IsNumber(w_[i]) && IsNumber(w_[i + 1]) && IsNumber(WithoutTrailingComma(w_[i + 2]));
  }
  TColor TripleColor(std::size_t i) const {
    const double red = ReadFileReal(w_[i]);
    const double green = ReadFileReal(w_[i + 1]);
    return ColorOfTriple(red, green, ReadFileReal(WithoutTrailingComma(w_[i + 2])));
  }

  // DEF BackgroundColor Info { "r g b" }: its colour triples set the background.
  void HatterInfo() {
    const std::size_t n = N();
    if (n >= 3 && w_[0] == "DEF" && w_[1] == "BackgroundColor") {
      std::size_t bracket = 0;
      if (n >= 4 && w_[2] == "Info" && w_[3] == "{") bracket = 3;
      else if (w_[2] == "Info{") bracket = 2;
      if (bracket != 0 && !IsOpenedAt(bracket)) {
        OpenNode("BackgroundColor", bracket);
        inBackgroundInfo_ = true;
      }
    }
    if (!inBackgroundInfo_) return;
    // The colour is written in quotes: the rest of the line is read without them.
    unquoted_.assign(w_.begin(), w_.end());
    for (std::size_t k = 0; k < n; ++k) {
      std::erase(unquoted_[k], '"');
      w_[k] = unquoted_[k];
    }
    for (std::size_t i = 0; i + 2 < n; ++i) {
      if (!IsNumber(w_[i]) || !IsNumber(w_[i + 1]) || !IsNumber(w_[i + 2])) continue;
      const TColor color = TripleColor(i);
      if (job_.Options.cb_HatterSzin) {
        job_.host.SetBackgroundColor(color);
        job_.host.SetColor(f_Main::cb_HatterSzin, color);
      }
    }
  }

  // "<key> {" or "<key>{" opening a line, or behind "DEF name": the bracket
  // word of a match, or nothing. With `openMayLead` any word starting with
  // '{' may follow the key; it is the bracket word behind DEF, while at the
  // line's start only a lone "{" is.
  bool LineKey(std::string_view key, bool openMayLead, std::size_t& bracket) const {
    const std::size_t n = N();
    if (n < 2) return false;
    const auto joined = [key](std::string_view word) { return Joined(word, key, '{'); };
    const auto opens = [openMayLead](std::string_view word) {
      return openMayLead ? StartsWith(word, '{') : word == "{";
    };
    if ((w_[0] == key && opens(w_[1])) || joined(w_[0]) || joined(w_[1])) {
      bracket = (w_[1] == "{" || joined(w_[1])) ? 1 : 0;
    } else if (n >= 4 && w_[0] == "DEF" && ((w_[2] == key && opens(w_[3])) || joined(w_[2]) || joined(w_[3]))) {
      bracket = (opens(w_[3]) || joined(w_[3])) ? 3 : 2;
    } else {
      return false;
    }
    return !IsOpenedAt(bracket);
  }

  // Separator { and DEF name Separator { open a level.
  void OpenSeparator() {
    std::size_t bracket = 0;
    if (!LineKey("Separator", true, bracket)) return;
    levels_.OpenLevel();
    OpenNode("Separator", bracket);
  }

  // Every Coordinate3 node starts a solid.
  void Koordinata3() {
    for (std::size_t i = 0; i + 1 < N(); ++i) {
      std::size_t bracket = 0;
      if (!KeyAt(i, "Coordinate3", '{', false, bracket)) continue;
      const std::string name = "Alakzat " + std::to_string(++job_.Result.ImportAlakzatSzam) + ".";
      job_.StartSolid(name, false);
      // A face left open by the previous solid does not go on in this one.
      newFace_ = true;
      Level().Koordinata3 = true;
      OpenNode("Coordinate3", bracket);
    }
  }

  // The point list and its points, one per line.
  void Points() {
    if (Level().Koordinata3) {
      for (std::size_t i = 0; i + 1 < N(); ++i) {
        std::size_t bracket = 0;
        if (!KeyAt(i, "point", '[', false, bracket)) continue;
        Level().PontLista = true;
        OpenNode("point", bracket);
      }
      if (N() > 0 && w_.back() == "point") pointListPending_ = true;
    }
    if (!Level().PontLista) return;
    // Every word read once, as itself and (for the last of a triple) without
    // its trailing comma.
    values_.clear();
    for (const std::string_view word : w_) {
      const std::optional<double> value = FileNumberValue(word);
      const std::string_view bare = WithoutTrailingComma(word);
      values_.push_back({value, bare.size() == word.size() ? value : FileNumberValue(bare)});
    }
    const double scale = job_.Options.se_Nyujtas;
    for (std::size_t i = 0; i + 2 < N(); ++i) {
      const Values& x = values_[i];
      const Values& y = values_[i + 1];
      const Values& z = values_[i + 2];
      if (!x.Word || !y.Word || !z.Bare) continue;
      tAlakzat* target = job_.Target();
      if (!target) continue;
      tCsucs c;
      c.X = ReadFileCoordinate(*x.Word, w_[i], scale);
      c.Y = ReadFileCoordinate(*y.Word, w_[i + 1], scale);
      c.Z = ReadFileCoordinate(*z.Bare, WithoutTrailingComma(w_[i + 2]), scale);
      c.Szin = target->AlapCsucsSzin;
      c.KonstansX = c.KonstansY = c.KonstansZ = KonstansNincs;
      c.ElojelX = c.ElojelY = c.ElojelZ = '+';
      target->Csucsok.push_back(c);
    }
  }

  // Material { and DEF name Material {.
  void OpenMaterial() {
    std::size_t bracket = 0;
    if (!LineKey("Material", false, bracket)) return;
    Level().Anyag = true;
    materialWithoutList_ = true;
    OpenNode("Material", bracket);
  }

  // A diffuseColor list and its colours.
  void SzinLista() {
    if (Level().Anyag) {
      for (std::size_t i = 0; i + 1 < N(); ++i) {
        std::size_t bracket = 0;
        if (!KeyAt(i, "diffuseColor", '[', true, bracket)) continue;
        Level().SzinLista = true;
        materialWithoutList_ = false;
        levels_.ClearColorList();
        OpenNode("diffuseColorTomb", bracket);
      }
    }
    if (!Level().SzinLista) return;
    for (std::size_t i = 0; i + 2 < N(); ++i)
      if (IsTriple(i)) levels_.AddColor(TripleColor(i));
  }

  // A single diffuseColor (faces) or emissiveColor (edges); its words are
  // converted without a test, so a word that is not a number raises.
  void SingleColor() {
    if (!Level().Anyag || Level().SzinLista) return;
    for (std::size_t i = 0; i + 3 < N(); ++i) {
      if (w_[i] == "diffuseColor") levels_.SetFaceColor(TripleColor(i + 1));
      else if (w_[i] == "emissiveColor") levels_.SetEdgeColor(TripleColor(i + 1));
    }
  }

  // IndexedFaceSet {.
  void LapHalmaz() {
    for (std::size_t i = 0; i + 1 < N(); ++i) {
      std::size_t bracket = 0;
      if (!KeyAt(i, "IndexedFaceSet", '{', false, bracket)) continue;
      Level().LapHalmaz = true;
      Level().HalmazLapSzam = 0;
      OpenNode("IndexedFaceSet", bracket);
    }
  }

  // "coordIndex [" or "materialIndex [" inside a face or line set.
  bool OpenIndexList(std::string_view key, std::string_view name) {
    bool opened = false;
    for (std::size_t i = 0; i + 1 < N(); ++i) {
      std::size_t bracket = 0;
      if (!KeyAt(i, key, '[', false, bracket)) continue;
      OpenNode(name, bracket);
      opened = true;
    }
    return opened;
  }

  // The face set's vertex indices; -1 ends a face, which may run over
  // several lines.
  void LapIndexek() {
    if (Level().LapHalmaz && OpenIndexList("coordIndex", "coordIndexLap")) Level().LapIndexek = true;
    if (!Level().LapIndexek) return;
    tAlakzat* target = job_.Target();
    if (!target) return;
    SplitVrmlItems(w_, items_);
    for (const std::string_view item : items_) {
      const std::optional<std::int32_t> index = FileIntegerValue(item);
      if (!index) continue;
      if (newFace_) {
        tLap face;
        // Room for a quadrilateral from the start: the allocation is no
        // larger, and a face is not copied as it grows to three or four.
        face.Csucsok.reserve(4);
        face.Konvex = 1;
        face.Szin = levels_.NewElementColor(false);
        target->Lapok.push_back(std::move(face));
        Level().HalmazLapSzam += 1;
        newFace_ = false;
      }
      if (IsMinusOne(item)) newFace_ = true;
      else target->Lapok.back().Csucsok.push_back(VertexNumber(*index));
    }
  }

  // A materialIndex list colours the solid's faces or edges, counted from 0,
  // from the innermost colour list. Under a material of single colours its
  // indexes name those colours, which the elements already have.
  template <typename Elements>
  void ColorByMaterialIndex(Elements& elements) {
    if (materialWithoutList_) return;
    SplitVrmlItems(w_, items_);
    const std::vector<TColor>* colors = levels_.InnermostColorList();
    for (const std::string_view item : items_) {
      const std::optional<std::int32_t> index = FileIntegerValue(item);
      if (!index) continue;
      const std::int32_t v = *index;
      const auto element = static_cast<std::size_t>(Level().AnyagIndexSzamlalo);
      if (colors && v >= 0 && static_cast<std::size_t>(v) < colors->size() && element < elements.size())
        elements[element].Szin = (*colors)[static_cast<std::size_t>(v)];
      Level().AnyagIndexSzamlalo += 1;
    }
  }

  void LapAnyagIndexek() {
    if (Level().LapHalmaz && OpenIndexList("materialIndex", "materialLapIndex")) {
      Level().LapAnyagIndexek = true;
      Level().AnyagIndexSzamlalo = 0;
    }
    if (!Level().LapAnyagIndexek) return;
    if (tAlakzat* target = job_.Target()) ColorByMaterialIndex(target->Lapok);
  }

  // IndexedLineSet {.
  void VonalHalmaz() {
    for (std::size_t i = 0; i + 1 < N(); ++i) {
      std::size_t bracket = 0;
      if (!KeyAt(i, "IndexedLineSet", '{', false, bracket)) continue;
      Level().VonalHalmaz = true;
      OpenNode("IndexedLineSet", bracket);
    }
  }

  // The line set's vertex indices: each polyline of a line gives its first
  // segment only.
  void ElIndexek() {
    if (Level().VonalHalmaz && OpenIndexList("coordIndex", "coordIndexEl")) Level().ElIndexek = true;
    if (!Level().ElIndexek) return;
    tAlakzat* target = job_.Target();
    if (!target) return;
    SplitVrmlItems(w_, items_);
    bool pending = true;
    bool started = false;
    int ends = 0;
    tEl edge;
    const auto finish = [&] {
      if (started && ends >= 2) target->Elek.push_back(edge);
    };
    for (const std::string_view item : items_) {
      const std::optional<std::int32_t> index = FileIntegerValue(item);
      if (!index) continue;
      if (pending) {
        finish();
        edge = tEl{};
        edge.Szin = levels_.NewElementColor(true);
        started = true;
        ends = 0;
        pending = false;
      }
      if (IsMinusOne(item)) {
        pending = true;
      } else {
        const std::int32_t number = VertexNumber(*index);
        if (ends == 0) edge.Csucs1 = number;
        else if (ends == 1) edge.Csucs2 = number;
        ++ends;
      }
    }
    finish();
  }

  void ElAnyagIndexek() {
    if (Level().VonalHalmaz && OpenIndexList("materialIndex", "materialElIndex")) {
      Level().ElAnyagIndexek = true;
      Level().AnyagIndexSzamlalo = 0;
    }
    if (!Level().ElAnyagIndexek) return;
    if (tAlakzat* target = job_.Target()) ColorByMaterialIndex(target->Elek);
  }

  // A bracket that no recognised node owns opens an unknown node, so that its
  // closing bracket ends nothing else; a lone "[" after a line that ended in
  // "point" opens the point list.
  void OpeningBrackets() {
    for (std::size_t i = 0; i < N(); ++i) {
      if (!HoldsOpeningBracket(w_[i]) || IsOpenedAt(i)) continue;
      if (w_[i] == "[" && pointListPending_) {
        Level().PontLista = true;
        pointListPending_ = false;
        OpenNode("point", i);
      } else {
        OpenNode("ismeretlen", i);
      }
    }
  }

  // Every closing bracket ends the innermost open node.
  void ClosingBrackets() {
    for (const std::string_view word : w_)
      for (const char c : word)
        if ((c == ']' || c == '}') && !nodes_.empty()) CloseNode();
  }

  void CloseNode() {
    const std::string_view name = nodes_.back();
    nodes_.pop_back();
    if (name == "Separator") {
      levels_.CloseLevel();
      materialWithoutList_ = false;
      return;
    }
    tVrmlSzint& s = Level();
    if (name == "BackgroundColor") {
      inBackgroundInfo_ = false;
    } else if (name == "Coordinate3") {
      s.Koordinata3 = false;
    } else if (name == "point") {
      s.PontLista = false;
    } else if (name == "Material") {
      s.Anyag = false;
    } else if (name == "diffuseColorTomb") {
      s.SzinLista = false;
    } else if (name == "IndexedFaceSet") {
      s.LapHalmaz = false;
      newFace_ = true;
    } else if (name == "coordIndexLap") {
      s.LapIndexek = false;
      newFace_ = true;
      ColorFacesInOrder();
    } else if (name == "materialLapIndex") {
      s.LapAnyagIndexek = false;
    } else if (name == "IndexedLineSet") {
      s.VonalHalmaz = false;
    } else if (name == "coordIndexEl") {
      s.ElIndexek = false;
    } else if (name == "materialElIndex") {
      s.ElAnyagIndexek = false;
    }
  }

  // A colour list as long as the face set gives its faces their colours in order.
  void ColorFacesInOrder() {
    const std::vector<TColor>* colors = levels_.InnermostColorList();
    tAlakzat* target = job_.Target();
    const std::int32_t count = Level().HalmazLapSzam;
    if (!colors || !target || count <= 0 || colors->size() != static_cast<std::size_t>(count) ||
        target->Lapok.size() < colors->size())
      return;
    const std::size_t first = target->Lapok.size() - colors->size();
    for (std::size_t k = 0; k < colors->size(); ++k) target->Lapok[first + k].Szin = (*colors)[k];
  }

  ImportJob& job_;
  VrmlLevels levels_;
  std::vector<std::string_view> nodes_;  // the names of the open nodes, innermost last
  // Values of one word of a point list: the word, and the word without its
  // trailing comma.
  struct Values {
    std::optional<double> Word, Bare;
  };

  std::vector<std::string_view> w_;      // views into the line, or into unquoted_
  std::vector<std::string> unquoted_;    // a background colour line's words without quotes
  std::vector<std::string_view> items_;  // views into the words
  std::vector<Values> values_;
  std::vector<bool> openingWords_;  // the words of the current line that opened a node
  bool newFace_ = true;
  bool pointListPending_ = false;
  bool inBackgroundInfo_ = false;
  // The material read last has no diffuseColor list.
  bool materialWithoutList_ = false;
};

bool IsVrmlHeader(std::string_view firstLine) { return firstLine.substr(0, 16) == "#VRML V1.0 ascii"; }

}  // namespace

void VRMLImport(ImportJob& job) {
  Host& host = job.host;
  ProjectState& state = job.State;
  const std::string_view text = job.Options.re_Forras;
  host.SetEnabled(f_Import::b_Feldolgoz, false);
  job.Result.ImportAlakzatSzam = -1;
  bool parsed = false;
  try {
    LineCutter lines(text);
    std::string_view line;
    if (lines.Next(line) && IsVrmlHeader(line)) {
      job.Result.ImportAlakzatSzam = 0;
      VrmlReader reader(job);
      const std::size_t count = CountLines(text);
      for (std::size_t i = 1; lines.Next(line); ++i) {
        job.Progress.ShowWholeRatio(i, count);
        reader.ReadLine(line);
      }
      parsed = true;
      DropRepeatedClosingVertices(state);
      host.UzenetAblak("The File was Processed Successfully!", "Successful Import", MsgDlgType::Information, mbOK,
                       {"OK"});
    } else {
      host.UzenetAblak("The Loaded File is not a Valid VRML File!", "Error", MsgDlgType::Error, mbOK, {"OK"});
    }
  } catch (...) {
    // The solids filled so far stay; they are made consistent and shown
    // before the error reaches the user.
    if (!parsed && job.Result.ImportAlakzatSzam >= 0) DropRepeatedClosingVertices(state);
    RemoveDegenerateFaces(state);
    job.DropBadElements();
    job.FinishImport();
    throw;
  }
  RemoveDegenerateFaces(state);
  job.DropBadElements();
  job.FinishImport();
}
