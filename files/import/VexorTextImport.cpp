#include "files/import/VexorTextImport.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "files/import/ImportJob.h"
#include "files/import/ImportNumbers.h"
#include "files/import/ImportTokenList.h"
#include "files/import/VexorTextTokens.h"
#include "model/ControlNames.h"
#include "model/Host.h"
#include "model/ProjectState.h"

bool SzovegFejlecEllenorzes(const ImportTokenLista& tokens) {
  return tokens.Count() >= 2 && tokens.At(0) == "Vexor" && tokens.At(1) == "Text";
}

namespace {

// Work objects, one per item of the open block.
struct TeltCsucs {
  float X, Y, Z;
};
struct TeltEl {
  std::int32_t Csucs1, Csucs2;
};
struct TeltLap {
  std::vector<std::int32_t> Csucsok;
};

// Reader states.
enum class Allapot { KivulAlakzaton, Alakzatban, CsucsBlokk, ElBlokk, LapBlokk };

class SzovegOlvaso {
 public:
  SzovegOlvaso(ImportMunka& munka, const ImportTokenLista& tokens) : m_(munka), tokens_(tokens) {}

  void Olvasas() {
    std::size_t pos = 2;
    const std::size_t n = tokens_.Count();
    while (pos < n) {
      if (pos % 2 == 0 || pos + 1 == n) m_.Haladas.JelezArany(pos, n);
      const std::string_view token = tokens_.KovetkezoSor(pos);
      if (token == "Solid") {
        m_.StartSolid("Solid #" + std::to_string(++m_.Eredmeny.ImportAlakzatSzam), true);
        pos += 1;
        allapot_ = Allapot::Alakzatban;
      } else if (token == "V:=") {
        csucsok_.emplace();
        BlokkKezdes(pos, Allapot::CsucsBlokk);
      } else if (token == "E:=") {
        elek_.emplace();
        BlokkKezdes(pos, Allapot::ElBlokk);
      } else if (token == "F:=") {
        lapok_.emplace();
        BlokkKezdes(pos, Allapot::LapBlokk);
      } else if (token == "]") {
        BlokkZaras();
      } else {
        ElemOlvasas(pos);
      }
    }
  }

 private:
  // After a block keyword: "[" "]" is an empty block (its own export writes
  // one for a solid without vertices), closed by the "]" read next. Otherwise
  // the block's "[" and the first item's "[" are skipped and the first item
  // is read.
  void BlokkKezdes(std::size_t& pos, Allapot blokk) {
    allapot_ = blokk;
    if (pos + 1 < tokens_.Count() && tokens_.At(pos) == "[" && tokens_.At(pos + 1) == "]") {
      pos += 1;
      return;
    }
    pos += 2;
    ElemOlvasas(pos);
  }

  void ElemOlvasas(std::size_t& pos) {
    switch (allapot_) {
      case Allapot::CsucsBlokk: CsucsSorOlvasas(pos); break;
      case Allapot::ElBlokk: ElSorOlvasas(pos); break;
      case Allapot::LapBlokk: LapSorOlvasas(pos); break;
      default: break;
    }
  }

  // "[" x y z "]": the three numbers at p..p+2; the closing bracket is skipped unread.
  void CsucsSorOlvasas(std::size_t& pos) {
    const double scale = m_.Beallitasok.se_Nyujtas;
    TeltCsucs c{};
    c.X = ImportKoordinata(tokens_.At(pos), scale);
    c.Y = ImportKoordinata(tokens_.At(pos + 1), scale);
    c.Z = ImportKoordinata(tokens_.At(pos + 2), scale);
    csucsok_->push_back(c);
    pos += 4;
  }

  // "[" a b "]": dropped whole when a number is above the solid's vertex count.
  void ElSorOlvasas(std::size_t& pos) {
    if (!EgeszSzamE(tokens_.At(pos))) return;
    const std::int32_t a = ImportEgesz(tokens_.At(pos));
    if (a <= CsucsSzam()) {
      const std::int32_t b = ImportEgesz(tokens_.At(pos + 1));
      if (b <= CsucsSzam()) elek_->push_back({a, b});
    }
    pos += 3;
  }

  // "[" i j k ... "]": every number up to the closing bracket.
  void LapSorOlvasas(std::size_t& pos) {
    if (!EgeszSzamE(tokens_.At(pos))) return;
    TeltLap lap;
    std::string_view token = tokens_.KovetkezoSor(pos);
    while (token != "]") {
      lap.Csucsok.push_back(ImportEgesz(token));
      token = tokens_.KovetkezoSor(pos);
    }
    lapok_->push_back(std::move(lap));
  }

  std::int64_t CsucsSzam() {
    const tAlakzat* cel = m_.Cel();
    return cel ? static_cast<std::int64_t>(cel->Csucsok.size()) : 0;
  }

  void BlokkZaras() {
    switch (allapot_) {
      case Allapot::CsucsBlokk: CsucsokTarolasa(); break;
      case Allapot::ElBlokk: ElekTarolasa(); break;
      case Allapot::LapBlokk: LapokTarolasa(); break;
      default: allapot_ = Allapot::KivulAlakzaton; return;
    }
    allapot_ = Allapot::Alakzatban;
  }

  // A stored block replaces the solid's array; blocks met before the first
  // solid of the file are dropped.
  void CsucsokTarolasa() {
    if (tAlakzat* cel = m_.Cel()) {
      cel->Csucsok.clear();
      cel->Csucsok.reserve(csucsok_->size());
      for (const TeltCsucs& t : *csucsok_) {
        tCsucs c;
        c.X = t.X;
        c.Y = t.Y;
        c.Z = t.Z;
        c.Szin = m_.Beallitasok.cb_CsucsSzin;
        c.ElojelX = c.ElojelY = c.ElojelZ = '+';
        c.KonstansX = c.KonstansY = c.KonstansZ = KonstansNincs;
        cel->Csucsok.push_back(c);
      }
    }
    csucsok_.reset();
  }

  void ElekTarolasa() {
    if (tAlakzat* cel = m_.Cel()) {
      cel->Elek.clear();
      cel->Elek.reserve(elek_->size());
      for (const TeltEl& t : *elek_) {
        tEl e;
        e.Csucs1 = t.Csucs1;
        e.Csucs2 = t.Csucs2;
        e.Szin = m_.Beallitasok.cb_ElSzin;
        cel->Elek.push_back(e);
      }
    }
    elek_.reset();
  }

  void LapokTarolasa() {
    if (tAlakzat* cel = m_.Cel()) {
      cel->Lapok.clear();
      cel->Lapok.reserve(lapok_->size());
      for (TeltLap& t : *lapok_) {
        tLap f;
        f.Csucsok = std::move(t.Csucsok);
        f.Konvex = 1;
        f.Szin = m_.Beallitasok.cb_LapSzin;
        cel->Lapok.push_back(std::move(f));
      }
    }
    lapok_.reset();
  }

  ImportMunka& m_;
  const ImportTokenLista& tokens_;
  Allapot allapot_ = Allapot::KivulAlakzaton;
  std::optional<std::vector<TeltCsucs>> csucsok_;
  std::optional<std::vector<TeltEl>> elek_;
  std::optional<std::vector<TeltLap>> lapok_;
};

}  // namespace

void SzovegesImport(ImportMunka& munka) {
  Host& host = munka.host;
  munka.Eredmeny.ImportAlakzatSzam = 0;
  try {
    const ImportTokenLista tokens(ImportForrasElokeszites(munka.Beallitasok.fe_File, host, munka.Haladas));
    host.SetText(f_Import::sb_Info, "Processing Data...");
    // Through the progress, which then knows the gauge shows 0 again.
    munka.Haladas.Jelez(0);
    host.SetVisible(f_Import::g_Szazalek, true);
    if (SzovegFejlecEllenorzes(tokens)) {
      SzovegOlvaso(munka, tokens).Olvasas();
    } else {
      host.UzenetAblak("The Loaded File is not a Valid Vexor Text File!", "Error", MsgDlgType::Error, mbOK, {"OK"});
    }
  } catch (...) {
    // The solids filled so far stay; they are made consistent and shown
    // before the error reaches the user.
    munka.DropBadElements();
    munka.FinishImport();
    throw;
  }
  munka.DropBadElements();
  munka.FinishImport();
}
