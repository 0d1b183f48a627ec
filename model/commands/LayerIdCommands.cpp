/*
 * Handles the "Modify Layer ID" table commands for vertices, edges and faces. ChangeLayerIds asks
 * for a new layer, checks it, and writes it to each element in scope and to that element's layer
 * cell. The element list comes from WithElements, so one generic lambda serves all three kinds.
 * CaptionOf only picks the input box title.
 */
#include "model/commands/LayerIdCommands.h"

#include <string>
#include "model/CheckedAccess.h"
#include "model/Messages.h"
#include "model/ProjectLifecycle.h"
#include "platform/core/NumberText.h"

namespace {

const char* CaptionOf(ElementKind kind, MenuScope scope) {
  const bool one = scope == MenuScope::CurrentRow;
  switch (kind) {
    case ElementKind::Vertex: return one ? "Modify Vertex's Layer ID" : "Modify Vertices' Layer ID";
    case ElementKind::Edge: return one ? "Modify Edge's Layer ID" : "Modify Edges' Layer ID";
    default: return one ? "Modify Face's Layer ID" : "Modify Faces' Layer ID";
  }
}

}  // namespace

void ChangeLayerIds(ProjectState& state, Host& host, ElementKind kind, MenuScope scope) {
  const std::optional<int> row = GuardedCurrentRow(state, host, kind);
  if (!row) return;
  tAlakzat& solid = CurrentSolid(state);
  ITable& table = host.Table(LayoutOf(kind).Control);
  const int column = LayerColumnOf(kind);
  WithElements(solid, kind, [&](auto& elements) {
    // The current row's layer is copied before any element changes, so the same-layer test keeps
    // comparing against the old value even after the current row has been set.
    const std::uint8_t rowLayer = elements[static_cast<std::size_t>(*row)].Folia;
    const std::string text = host.InputBox(CaptionOf(kind, scope), "New Layer ID:", std::to_string(rowLayer));
    const std::optional<std::int32_t> number = TryParseInteger(text);
    if (!number) {
      ShowOkMessage(host, "Invalid Numerical Value!", "Invalid Value", MsgDlgType::Warning);
      return;
    }
    // Only the low 8 bits are kept. For example, 259 becomes 3, and -1 becomes 255.
    const auto layer = static_cast<std::uint8_t>(static_cast<std::uint32_t>(*number) & 0xFFu);
    // Layer 0 is the base layer. With 3 layers, the values 0 to 3 are accepted and 4 is refused.
    if (layer > solid.Foliak.size()) {
      ShowOkMessage(host, "Invalid Layer ID!", "Invalid Value", MsgDlgType::Warning);
      return;
    }
    const std::string cell = std::to_string(layer);
    const auto set = [&](int j) {
      elements[static_cast<std::size_t>(j)].Folia = layer;
      table.SetCellText(column, j, cell);
    };
    // The predicate matches elements on the current row's layer, which is what the layer-wide
    // scope needs. The set lambda updates both the model and the visible cell.
    ForRowsInScope(
        table, elements.size(), scope, *row,
        [&](int j) { return elements[static_cast<std::size_t>(j)].Folia == rowLayer; }, set);
    Modositas(state, host);
    host.Repaint();
  });
}
