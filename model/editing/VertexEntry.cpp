/*
 * Reads the vertex editor row into UjCsucs and appends it to the current solid as a new vertex.
 * Each coordinate text is either a number or a constant letter with an optional '-'. It is written
 * through a Coordinate whose references point at one axis's value, constant index and sign fields
 * of UjCsucs. UjCsucsFelvetele rereads the editors first, refuses exact duplicates, then grows the
 * vertex table and both check-lists and leaves add mode.
 */
#include "model/editing/VertexEntry.h"

#include <cctype>
#include <string>

#include "model/CheckedAccess.h"
#include "model/ControlNames.h"
#include "model/Messages.h"
#include "model/ProjectLifecycle.h"
#include "model/editing/ElementLayer.h"
#include "model/tables/CellTexts.h"
#include "model/tables/TableLayouts.h"
#include "platform/core/NumberText.h"

namespace {

// Passed by value, yet every write reaches the bound fields of the vertex.
struct Coordinate {
  float& Value;
  std::uint8_t& Constant;
  char& Sign;
};

char Upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

bool IsConstantLetter(const ProjectState& state, char c) {
  // Letters are matched uppercased, so 'a' finds constant A.
  return state.KonstansBetuHalmaz.test(static_cast<unsigned char>(Upper(c)));
}

// Binds the coordinate to the first constant whose letter matches.
void BindToConstant(const ProjectState& state, char typed, char sign, Coordinate out) {
  const char letter = Upper(typed);
  // When a letter occurs twice in KonstansBetuk, the earlier entry wins.
  for (std::size_t i = 0; i < state.KonstansBetuk.size(); ++i) {
    if (state.KonstansBetuk[i] != letter) continue;
    const float value = state.KonstansErtekek.at(i);
    // With constant B = 2.5, the text "-b" gives value -2.5, sign '-' and B's index.
    out.Value = sign == '-' ? -value : value;
    out.Constant = static_cast<std::uint8_t>(i);
    out.Sign = sign;
    return;
  }
  throw ConvertError("'" + std::string(1, typed) + "' is not a defined constant");
}

void ReadCoordinate(const ProjectState& state, std::string text, Coordinate out) {
  // An empty editor reads as 0.
  if (text.empty()) text = "0";
  if (text.size() == 1 && IsConstantLetter(state, text[0])) return BindToConstant(state, text[0], '+', out);
  if (text.size() == 2 && text[0] == '-' && IsConstantLetter(state, text[1]))
    return BindToConstant(state, text[1], '-', out);
  // A lone "-" is a negative number being typed: keep the coordinate.
  if (text == "-") return;
  out.Value = ParseSingle(text);
  // KonstansNincs marks a plain number, whose sign is always stored as '+'.
  out.Constant = KonstansNincs;
  out.Sign = '+';
}

}  // namespace

bool UjCsucsBeolvasas(ProjectState& state, Host& host) {
  tCsucs& v = state.UjCsucs;
  try {
    ReadCoordinate(state, host.Text(f_Main::fe_UjCsucsX), {v.X, v.KonstansX, v.ElojelX});
    ReadCoordinate(state, host.Text(f_Main::fe_UjCsucsY), {v.Y, v.KonstansY, v.ElojelY});
    ReadCoordinate(state, host.Text(f_Main::fe_UjCsucsZ), {v.Z, v.KonstansZ, v.ElojelZ});
    // The colour is read only after all three coordinates have parsed.
    v.Szin = host.Color(f_Main::cb_CsucsSzin);
    host.Repaint();
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

void UjCsucsFelvetele(ProjectState& state, Host& host) {
  // A stale position must not be added when the editors hold a bad text.
  if (!UjCsucsBeolvasas(state, host)) {
    ShowOkMessage(host, "Coordinate Field Contains Non-Defined Constants or Corrupt Values!", "Invalid Value",
                  MsgDlgType::Warning);
    return;
  }
  tAlakzat& solid = CurrentSolid(state);
  const tCsucs& typed = state.UjCsucs;
  bool refused = false;
  // Exact float equality is used and constants and signs are not compared, so a position that
  // differs by any amount is accepted.
  for (const tCsucs& vertex : solid.Csucsok) {
    if (vertex.X == typed.X && vertex.Y == typed.Y && vertex.Z == typed.Z) {
      ShowOkMessage(host, "This is an Existing Vertex!", "Existing Data", MsgDlgType::Warning);
      refused = true;
    }
  }
  if (refused) return;

  // Only coordinates, constant indexes, signs, layer and colour are copied; every other field
  // keeps what tCsucs's default construction gives.
  tCsucs vertex;
  vertex.X = typed.X;
  vertex.Y = typed.Y;
  vertex.Z = typed.Z;
  vertex.KonstansX = typed.KonstansX;
  vertex.KonstansY = typed.KonstansY;
  vertex.KonstansZ = typed.KonstansZ;
  vertex.ElojelX = typed.ElojelX;
  vertex.ElojelY = typed.ElojelY;
  vertex.ElojelZ = typed.ElojelZ;
  vertex.Folia = EditorLayer(host, f_Main::se_CsucsFolia, solid);
  vertex.Szin = host.Color(f_Main::cb_CsucsSzin);
  solid.Csucsok.push_back(vertex);

  const int count = static_cast<int>(solid.Csucsok.size());
  // Row count - 1 is the new vertex's row; AppendNewEntryRow is passed count + 1, the number the
  // next vertex would get.
  const int row = count - 1;
  ITable& table = host.Table(VerticesTable.Control);
  table.SetCellText(LabelColumn, row, OwnName(solid.CsucsCimkek, vertex.Cimke, count));
  WriteVertexCells(table, row, state, vertex);
  AppendNewEntryRow(table, VerticesTable, count + 1);
  table.SetCurrentRow(table.RowCount() - 1);
  // The check-list item text is the new vertex's 1-based number, keeping one item per vertex.
  host.ItemList(f_Main::clb_ElCsucsok).Add(std::to_string(count));
  host.ItemList(f_Main::clb_LapCsucsok).Add(std::to_string(count));

  state.CsucsFelvetel = false;
  host.SzerkesztoMezokTorlese();
  Modositas(state, host, state.AktAlakzat);
  host.MenukEngedelyezese();
  host.SzerkesztesZarolas();
  host.Repaint();
  host.SetFocus(VerticesTable.Control);
}
