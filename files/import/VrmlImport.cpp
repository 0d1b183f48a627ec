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

class VrmlOlvaso {
 public:
  explicit VrmlOlvaso(ImportMunka& munka) : m_(munka) {}

  void Sor(std::string_view text) {
    if (text.empty()) return;
    VrmlSzavak(text, w_);
    nyitoSzavak_.assign(w_.size(), false);
    HatterInfo();
    SeparatorNyitas();
    Koordinata3();
    Pontok();
    AnyagNyitas();
    SzinLista();
    EgySzin();
    LapHalmaz();
    LapIndexek();
    LapAnyagIndexek();
    VonalHalmaz();
    ElIndexek();
    ElAnyagIndexek();
    NyitoZarojelek();
    ZaroZarojelek();
  }

 private:
  tVrmlSzint& Szint() { return szintek_.Akt(); }
  std::size_t N() const { return w_.size(); }

  // Whether an open node has its bracket at this word of the current line.
  // Closing brackets are handled after every opening one of a line, so the
  // nodes opened on it are still open: a mark per word answers at once,
  // however many brackets the line holds.
  bool NyitottHely(std::size_t szo) const { return nyitoSzavak_[szo]; }
  void Nyit(std::string_view nev, std::size_t szo) {
    nodes_.push_back(nev);
    nyitoSzavak_[szo] = true;
  }

  // "<key> <open>", "<key><open>" as this word or as the next one: the
  // bracket word of a match at i, or nothing. A bracket word that already
  // holds an open node is not opened twice.
  bool Kulcs(std::size_t i, std::string_view key, char open, bool openMayLead, std::size_t& bracket) const {
    const std::string_view next = w_[i + 1];
    const bool nextOpens = openMayLead ? StartsWith(next, open) : next == std::string_view(&open, 1);
    if (!((w_[i] == key && nextOpens) || Joined(w_[i], key, open) || Joined(next, key, open))) return false;
    bracket = (nextOpens || Joined(next, key, open)) ? i + 1 : i;
    return !NyitottHely(bracket);
  }
  // The word is the key with the bracket glued on ("<key><open>").
  static bool Joined(std::string_view word, std::string_view key, char open) {
    return word.size() == key.size() + 1 && word.back() == open && word.starts_with(key);
  }

  bool Szam(std::string_view word) const { return ImportSzamE(word); }
  bool Harmas(std::size_t i) const {
    return Szam(w_[i]) && Szam(w_[i + 1]) && Szam(WithoutTrailingComma(w_[i + 2]));
  }
  TColor SzinHarmasa(std::size_t i) const {
    const double red = ImportValos(w_[i]);
    const double green = ImportValos(w_[i + 1]);
    return SzinHarmas(red, green, ImportValos(WithoutTrailingComma(w_[i + 2])));
  }

  // DEF BackgroundColor Info { "r g b" }: its colour triples set the background.
  void HatterInfo() {
    const std::size_t n = N();
    if (n >= 3 && w_[0] == "DEF" && w_[1] == "BackgroundColor") {
      std::size_t bracket = 0;
      if (n >= 4 && w_[2] == "Info" && w_[3] == "{") bracket = 3;
      else if (w_[2] == "Info{") bracket = 2;
      if (bracket != 0 && !NyitottHely(bracket)) {
        Nyit("BackgroundColor", bracket);
        hatterInfo_ = true;
      }
    }
    if (!hatterInfo_) return;
    // The colour is written in quotes: the rest of the line is read without them.
    unquoted_.assign(w_.begin(), w_.end());
    for (std::size_t k = 0; k < n; ++k) {
      std::erase(unquoted_[k], '"');
      w_[k] = unquoted_[k];
    }
    for (std::size_t i = 0; i + 2 < n; ++i) {
      if (!Szam(w_[i]) || !Szam(w_[i + 1]) || !Szam(w_[i + 2])) continue;
      const TColor color = SzinHarmasa(i);
      if (m_.Beallitasok.cb_HatterSzin) {
        m_.host.SetBackgroundColor(color);
        m_.host.SetColor(f_Main::cb_HatterSzin, color);
      }
    }
  }

  // "<key> {" or "<key>{" opening a line, or behind "DEF name": the bracket
  // word of a match, or nothing. With `openMayLead` any word starting with
  // '{' may follow the key; it is the bracket word behind DEF, while at the
  // line's start only a lone "{" is.
  bool SorKulcs(std::string_view key, bool openMayLead, std::size_t& bracket) const {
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
    return !NyitottHely(bracket);
  }

  // Separator { and DEF name Separator { open a level.
  void SeparatorNyitas() {
    std::size_t bracket = 0;
    if (!SorKulcs("Separator", true, bracket)) return;
    szintek_.Uj();
    Nyit("Separator", bracket);
  }

  // Every Coordinate3 node starts a solid.
  void Koordinata3() {
    for (std::size_t i = 0; i + 1 < N(); ++i) {
      std::size_t bracket = 0;
      if (!Kulcs(i, "Coordinate3", '{', false, bracket)) continue;
      const std::string nev = "Alakzat " + std::to_string(++m_.Eredmeny.ImportAlakzatSzam) + ".";
      m_.StartSolid(nev, false);
      // A face left open by the previous solid does not go on in this one.
      ujLap_ = true;
      Szint().Koordinata3 = true;
      Nyit("Coordinate3", bracket);
    }
  }

  // The point list and its points, one per line.
  void Pontok() {
    if (Szint().Koordinata3) {
      for (std::size_t i = 0; i + 1 < N(); ++i) {
        std::size_t bracket = 0;
        if (!Kulcs(i, "point", '[', false, bracket)) continue;
        Szint().PontLista = true;
        Nyit("point", bracket);
      }
      if (N() > 0 && w_.back() == "point") pontFuggo_ = true;
    }
    if (!Szint().PontLista) return;
    // Every word read once, as itself and (for the last of a triple) without
    // its trailing comma.
    values_.clear();
    for (const std::string_view word : w_) {
      const std::optional<double> value = ImportSzam(word);
      const std::string_view bare = WithoutTrailingComma(word);
      values_.push_back({value, bare.size() == word.size() ? value : ImportSzam(bare)});
    }
    const double scale = m_.Beallitasok.se_Nyujtas;
    for (std::size_t i = 0; i + 2 < N(); ++i) {
      const Values& x = values_[i];
      const Values& y = values_[i + 1];
      const Values& z = values_[i + 2];
      if (!x.Word || !y.Word || !z.Bare) continue;
      tAlakzat* cel = m_.Cel();
      if (!cel) continue;
      tCsucs c;
      c.X = ImportKoordinata(*x.Word, w_[i], scale);
      c.Y = ImportKoordinata(*y.Word, w_[i + 1], scale);
      c.Z = ImportKoordinata(*z.Bare, WithoutTrailingComma(w_[i + 2]), scale);
      c.Szin = cel->AlapCsucsSzin;
      c.KonstansX = c.KonstansY = c.KonstansZ = KonstansNincs;
      c.ElojelX = c.ElojelY = c.ElojelZ = '+';
      cel->Csucsok.push_back(c);
    }
  }

  // Material { and DEF name Material {.
  void AnyagNyitas() {
    std::size_t bracket = 0;
    if (!SorKulcs("Material", false, bracket)) return;
    Szint().Anyag = true;
    materialWithoutList_ = true;
    Nyit("Material", bracket);
  }

  // A diffuseColor list and its colours.
  void SzinLista() {
    if (Szint().Anyag) {
      for (std::size_t i = 0; i + 1 < N(); ++i) {
        std::size_t bracket = 0;
        if (!Kulcs(i, "diffuseColor", '[', true, bracket)) continue;
        Szint().SzinLista = true;
        materialWithoutList_ = false;
        szintek_.SzinListaUrites();
        Nyit("diffuseColorTomb", bracket);
      }
    }
    if (!Szint().SzinLista) return;
    for (std::size_t i = 0; i + 2 < N(); ++i)
      if (Harmas(i)) szintek_.SzinHozzaadas(SzinHarmasa(i));
  }

  // A single diffuseColor (faces) or emissiveColor (edges); its words are
  // converted without a test, so a word that is not a number raises.
  void EgySzin() {
    if (!Szint().Anyag || Szint().SzinLista) return;
    for (std::size_t i = 0; i + 3 < N(); ++i) {
      if (w_[i] == "diffuseColor") szintek_.LapSzinBeallitas(SzinHarmasa(i + 1));
      else if (w_[i] == "emissiveColor") szintek_.ElSzinBeallitas(SzinHarmasa(i + 1));
    }
  }

  // IndexedFaceSet {.
  void LapHalmaz() {
    for (std::size_t i = 0; i + 1 < N(); ++i) {
      std::size_t bracket = 0;
      if (!Kulcs(i, "IndexedFaceSet", '{', false, bracket)) continue;
      Szint().LapHalmaz = true;
      Szint().HalmazLapSzam = 0;
      Nyit("IndexedFaceSet", bracket);
    }
  }

  // "coordIndex [" or "materialIndex [" inside a face or line set.
  bool ListaNyitas(std::string_view key, std::string_view nev) {
    bool opened = false;
    for (std::size_t i = 0; i + 1 < N(); ++i) {
      std::size_t bracket = 0;
      if (!Kulcs(i, key, '[', false, bracket)) continue;
      Nyit(nev, bracket);
      opened = true;
    }
    return opened;
  }

  // The face set's vertex indices; -1 ends a face, which may run over
  // several lines.
  void LapIndexek() {
    if (Szint().LapHalmaz && ListaNyitas("coordIndex", "coordIndexLap")) Szint().LapIndexek = true;
    if (!Szint().LapIndexek) return;
    tAlakzat* cel = m_.Cel();
    if (!cel) return;
    VrmlTetelek(w_, items_);
    for (const std::string_view item : items_) {
      const std::optional<std::int32_t> index = ImportEgeszSzam(item);
      if (!index) continue;
      if (ujLap_) {
        tLap face;
        // Room for a quadrilateral from the start: the allocation is no
        // larger, and a face is not copied as it grows to three or four.
        face.Csucsok.reserve(4);
        face.Konvex = 1;
        face.Szin = szintek_.SzinSzabaly(false);
        cel->Lapok.push_back(std::move(face));
        Szint().HalmazLapSzam += 1;
        ujLap_ = false;
      }
      if (IsMinusOne(item)) ujLap_ = true;
      else cel->Lapok.back().Csucsok.push_back(VertexNumber(*index));
    }
  }

  // A materialIndex list colours the solid's faces or edges, counted from 0,
  // from the innermost colour list. Under a material of single colours its
  // indexes name those colours, which the elements already have.
  template <typename Elements>
  void AnyagIndexek(Elements& elements) {
    if (materialWithoutList_) return;
    VrmlTetelek(w_, items_);
    const std::vector<TColor>* colors = szintek_.BelsoSzinLista();
    for (const std::string_view item : items_) {
      const std::optional<std::int32_t> index = ImportEgeszSzam(item);
      if (!index) continue;
      const std::int32_t v = *index;
      const auto element = static_cast<std::size_t>(Szint().AnyagIndexSzamlalo);
      if (colors && v >= 0 && static_cast<std::size_t>(v) < colors->size() && element < elements.size())
        elements[element].Szin = (*colors)[static_cast<std::size_t>(v)];
      Szint().AnyagIndexSzamlalo += 1;
    }
  }

  void LapAnyagIndexek() {
    if (Szint().LapHalmaz && ListaNyitas("materialIndex", "materialLapIndex")) {
      Szint().LapAnyagIndexek = true;
      Szint().AnyagIndexSzamlalo = 0;
    }
    if (!Szint().LapAnyagIndexek) return;
    if (tAlakzat* cel = m_.Cel()) AnyagIndexek(cel->Lapok);
  }

  // IndexedLineSet {.
  void VonalHalmaz() {
    for (std::size_t i = 0; i + 1 < N(); ++i) {
      std::size_t bracket = 0;
      if (!Kulcs(i, "IndexedLineSet", '{', false, bracket)) continue;
      Szint().VonalHalmaz = true;
      Nyit("IndexedLineSet", bracket);
    }
  }

  // The line set's vertex indices: each polyline of a line gives its first
  // segment only.
  void ElIndexek() {
    if (Szint().VonalHalmaz && ListaNyitas("coordIndex", "coordIndexEl")) Szint().ElIndexek = true;
    if (!Szint().ElIndexek) return;
    tAlakzat* cel = m_.Cel();
    if (!cel) return;
    VrmlTetelek(w_, items_);
    bool pending = true;
    bool started = false;
    int ends = 0;
    tEl edge;
    const auto finish = [&] {
      if (started && ends >= 2) cel->Elek.push_back(edge);
    };
    for (const std::string_view item : items_) {
      const std::optional<std::int32_t> index = ImportEgeszSzam(item);
      if (!index) continue;
      if (pending) {
        finish();
        edge = tEl{};
        edge.Szin = szintek_.SzinSzabaly(true);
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
    if (Szint().VonalHalmaz && ListaNyitas("materialIndex", "materialElIndex")) {
      Szint().ElAnyagIndexek = true;
      Szint().AnyagIndexSzamlalo = 0;
    }
    if (!Szint().ElAnyagIndexek) return;
    if (tAlakzat* cel = m_.Cel()) AnyagIndexek(cel->Elek);
  }

  // A bracket that no recognised node owns opens an unknown node, so that its
  // closing bracket ends nothing else; a lone "[" after a line that ended in
  // "point" opens the point list.
  void NyitoZarojelek() {
    for (std::size_t i = 0; i < N(); ++i) {
      if (!HoldsOpeningBracket(w_[i]) || NyitottHely(i)) continue;
      if (w_[i] == "[" && pontFuggo_) {
        Szint().PontLista = true;
        pontFuggo_ = false;
        Nyit("point", i);
      } else {
        Nyit("ismeretlen", i);
      }
    }
  }

  // Every closing bracket ends the innermost open node.
  void ZaroZarojelek() {
    for (const std::string_view word : w_)
      for (const char c : word)
        if ((c == ']' || c == '}') && !nodes_.empty()) Zaras();
  }

  void Zaras() {
    const std::string_view nev = nodes_.back();
    nodes_.pop_back();
    if (nev == "Separator") {
      szintek_.Vissza();
      materialWithoutList_ = false;
      return;
    }
    tVrmlSzint& s = Szint();
    if (nev == "BackgroundColor") {
      hatterInfo_ = false;
    } else if (nev == "Coordinate3") {
      s.Koordinata3 = false;
    } else if (nev == "point") {
      s.PontLista = false;
    } else if (nev == "Material") {
      s.Anyag = false;
    } else if (nev == "diffuseColorTomb") {
      s.SzinLista = false;
    } else if (nev == "IndexedFaceSet") {
      s.LapHalmaz = false;
      ujLap_ = true;
    } else if (nev == "coordIndexLap") {
      s.LapIndexek = false;
      ujLap_ = true;
      LaponkentiSzinek();
    } else if (nev == "materialLapIndex") {
      s.LapAnyagIndexek = false;
    } else if (nev == "IndexedLineSet") {
      s.VonalHalmaz = false;
    } else if (nev == "coordIndexEl") {
      s.ElIndexek = false;
    } else if (nev == "materialElIndex") {
      s.ElAnyagIndexek = false;
    }
  }

  // A colour list as long as the face set gives its faces their colours in order.
  void LaponkentiSzinek() {
    const std::vector<TColor>* colors = szintek_.BelsoSzinLista();
    tAlakzat* cel = m_.Cel();
    const std::int32_t count = Szint().HalmazLapSzam;
    if (!colors || !cel || count <= 0 || colors->size() != static_cast<std::size_t>(count) ||
        cel->Lapok.size() < colors->size())
      return;
    const std::size_t first = cel->Lapok.size() - colors->size();
    for (std::size_t k = 0; k < colors->size(); ++k) cel->Lapok[first + k].Szin = (*colors)[k];
  }

  ImportMunka& m_;
  VrmlSzintek szintek_;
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
  std::vector<bool> nyitoSzavak_;  // the words of the current line that opened a node
  bool ujLap_ = true;
  bool pontFuggo_ = false;
  bool hatterInfo_ = false;
  // The material read last has no diffuseColor list.
  bool materialWithoutList_ = false;
};

bool VrmlFejlec(std::string_view firstLine) { return firstLine.substr(0, 16) == "#VRML V1.0 ascii"; }

}  // namespace

void VRMLImport(ImportMunka& munka) {
  Host& host = munka.host;
  ProjectState& state = munka.Allapot;
  const std::string_view text = munka.Beallitasok.re_Forras;
  host.SetEnabled(f_Import::b_Feldolgoz, false);
  munka.Eredmeny.ImportAlakzatSzam = -1;
  bool parsed = false;
  try {
    LineCutter lines(text);
    std::string_view line;
    if (lines.Next(line) && VrmlFejlec(line)) {
      munka.Eredmeny.ImportAlakzatSzam = 0;
      VrmlOlvaso reader(munka);
      const std::size_t count = CountLines(text);
      for (std::size_t i = 1; lines.Next(line); ++i) {
        munka.Haladas.JelezEgeszOsztas(i, count);
        reader.Sor(line);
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
    if (!parsed && munka.Eredmeny.ImportAlakzatSzam >= 0) DropRepeatedClosingVertices(state);
    RemoveDegenerateFaces(state);
    munka.DropBadElements();
    munka.FinishImport();
    throw;
  }
  RemoveDegenerateFaces(state);
  munka.DropBadElements();
  munka.FinishImport();
}
