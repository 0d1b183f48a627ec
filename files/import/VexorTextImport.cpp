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

bool SzovegFejlecEllenorzes(const ImportTokenList& tokens) {
  return tokens.Count() >= 2 && tokens.At(0) == "Vexor" && tokens.At(1) == "Text";
}

namespace {

// Work objects, one per item of the open block.
struct PendingVertex {
  float X, Y, Z;
};
struct PendingEdge {
  std::int32_t Vertex1, Vertex2;
};
struct PendingFace {
  std::vector<std::int32_t> Vertices;
};

// Reader states.
enum class ReaderState { OutsideSolid, InSolid, VertexBlock, EdgeBlock, FaceBlock };

class VexorTextReader {
 public:
  VexorTextReader(ImportJob& job, const ImportTokenList& tokens) : job_(job), tokens_(tokens) {}

  void Read() {
    std::size_t pos = 2;
    const std::size_t n = tokens_.Count();
    while (pos < n) {
      if (pos % 2 == 0 || pos + 1 == n) job_.Progress.ShowRatio(pos, n);
      const std::string_view token = tokens_.KovetkezoSor(pos);
      if (token == "Solid") {
        job_.StartSolid("Solid #" + std::to_string(++job_.Result.ImportAlakzatSzam), true);
        pos += 1;
        state_ = ReaderState::InSolid;
      } else if (token == "V:=") {
        vertices_.emplace();
        OpenBlock(pos, ReaderState::VertexBlock);
      } else if (token == "E:=") {
        edges_.emplace();
        OpenBlock(pos, ReaderState::EdgeBlock);
      } else if (token == "F:=") {
        faces_.emplace();
        OpenBlock(pos, ReaderState::FaceBlock);
      } else if (token == "]") {
        CloseBlock();
      } else {
        ReadItem(pos);
      }
    }
  }

 private:
  // After a block keyword: "[" "]" is an empty block (its own export writes
  // one for a solid without vertices), closed by the "]" read next. Otherwise
  // the block's "[" and the first item's "[" are skipped and the first item
  // is read.
  void OpenBlock(std::size_t& pos, ReaderState block) {
    state_ = block;
    if (pos + 1 < tokens_.Count() && tokens_.At(pos) == "[" && tokens_.At(pos + 1) == "]") {
      pos += 1;
      return;
    }
    pos += 2;
    ReadItem(pos);
  }

  void ReadItem(std::size_t& pos) {
    switch (state_) {
      case ReaderState::VertexBlock: CsucsSorOlvasas(pos); break;
      case ReaderState::EdgeBlock: ElSorOlvasas(pos); break;
      case ReaderState::FaceBlock: LapSorOlvasas(pos); break;
      default: break;
    }
  }

  // "[" x y z "]": the three numbers at p..p+2; the closing bracket is skipped unread.
  void CsucsSorOlvasas(std::size_t& pos) {
    const double scale = job_.Options.se_Nyujtas;
    PendingVertex c{};
    c.X = ReadFileCoordinate(tokens_.At(pos), scale);
    c.Y = ReadFileCoordinate(tokens_.At(pos + 1), scale);
    c.Z = ReadFileCoordinate(tokens_.At(pos + 2), scale);
    vertices_->push_back(c);
    pos += 4;
  }

  // "[" a b "]": dropped whole when a number is above the solid's vertex count.
  void ElSorOlvasas(std::size_t& pos) {
    if (!EgeszSzamE(tokens_.At(pos))) return;
    const std::int32_t a = ReadFileInteger(tokens_.At(pos));
    if (a <= VertexCount()) {
      const std::int32_t b = ReadFileInteger(tokens_.At(pos + 1));
      if (b <= VertexCount()) edges_->push_back({a, b});
    }
    pos += 3;
  }

  // "[" i j k ... "]": every number up to the closing bracket.
  void LapSorOlvasas(std::size_t& pos) {
    if (!EgeszSzamE(tokens_.At(pos))) return;
    PendingFace face;
    std::string_view token = tokens_.KovetkezoSor(pos);
    while (token != "]") {
      face.Vertices.push_back(ReadFileInteger(token));
      token = tokens_.KovetkezoSor(pos);
    }
    faces_->push_back(std::move(face));
  }

  std::int64_t VertexCount() {
    const tAlakzat* target = job_.Target();
    return target ? static_cast<std::int64_t>(target->Csucsok.size()) : 0;
  }

  void CloseBlock() {
    switch (state_) {
      case ReaderState::VertexBlock: StoreVertices(); break;
      case ReaderState::EdgeBlock: StoreEdges(); break;
      case ReaderState::FaceBlock: StoreFaces(); break;
      default: state_ = ReaderState::OutsideSolid; return;
    }
    state_ = ReaderState::InSolid;
  }

  // A stored block replaces the solid's array; blocks met before the first
  // solid of the file are dropped.
  void StoreVertices() {
    Store(vertices_, &tAlakzat::Csucsok, [this](const PendingVertex& t) {
      tCsucs c;
      c.X = t.X;
      c.Y = t.Y;
      c.Z = t.Z;
      c.Szin = job_.Options.cb_CsucsSzin;
      c.ElojelX = c.ElojelY = c.ElojelZ = '+';
      c.KonstansX = c.KonstansY = c.KonstansZ = KonstansNincs;
      return c;
    });
  }

  void StoreEdges() {
    Store(edges_, &tAlakzat::Elek, [this](const PendingEdge& t) {
      tEl e;
      e.Csucs1 = t.Vertex1;
      e.Csucs2 = t.Vertex2;
      e.Szin = job_.Options.cb_ElSzin;
      return e;
    });
  }

  void StoreFaces() {
    Store(faces_, &tAlakzat::Lapok, [this](PendingFace& t) {
      tLap f;
      f.Csucsok = std::move(t.Vertices);
      f.Konvex = 1;
      f.Szin = job_.Options.cb_LapSzin;
      return f;
    });
  }

  // Replaces the target's `elements` with one made from each pending item.
  template <class Pending, class Element, class Make>
  void Store(std::optional<std::vector<Pending>>& pending, std::vector<Element> tAlakzat::*elements, Make make) {
    if (tAlakzat* target = job_.Target()) {
      std::vector<Element>& stored = target->*elements;
      stored.clear();
      stored.reserve(pending->size());
      for (Pending& item : *pending) stored.push_back(make(item));
    }
    pending.reset();
  }

  ImportJob& job_;
  const ImportTokenList& tokens_;
  ReaderState state_ = ReaderState::OutsideSolid;
  std::optional<std::vector<PendingVertex>> vertices_;
  std::optional<std::vector<PendingEdge>> edges_;
  std::optional<std::vector<PendingFace>> faces_;
};

}  // namespace

void SzovegesImport(ImportJob& job) {
  Host& host = job.host;
  job.Result.ImportAlakzatSzam = 0;
  try {
    const ImportTokenList tokens(ImportForrasElokeszites(job.Options.fe_File, host, job.Progress));
    host.SetText(f_Import::sb_Info, "Processing Data...");
    // Through the progress, which then knows the gauge shows 0 again.
    job.Progress.ShowPercent(0);
    host.SetVisible(f_Import::g_Szazalek, true);
    if (SzovegFejlecEllenorzes(tokens)) {
      VexorTextReader(job, tokens).Read();
    } else {
      host.UzenetAblak("The Loaded File is not a Valid Vexor Text File!", "Error", MsgDlgType::Error, mbOK, {"OK"});
    }
  } catch (...) {
    // The solids filled so far stay; they are made consistent and shown
    // before the error reaches the user.
    job.DropBadElements();
    job.FinishImport();
    throw;
  }
  job.DropBadElements();
  job.FinishImport();
}
