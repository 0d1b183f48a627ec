#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/Colors.h"

// VRML 1.0's default diffuseColor, 0.8 0.8 0.8.
inline constexpr TColor VrmlDefaultFaceColor = 0xCCCCCC;

// One level of a VRML file: the file itself and every open Separator.
struct tVrmlSzint {
  bool Koordinata3 = false;      // inside a Coordinate3 node
  bool PontLista = false;        // inside its point list
  bool VonalHalmaz = false;      // inside an IndexedLineSet
  bool ElIndexek = false;        // inside the line set's coordIndex list
  bool ElAnyagIndexek = false;   // inside the line set's materialIndex list
  bool LapIndexek = false;       // inside the face set's coordIndex list
  bool LapHalmaz = false;        // inside an IndexedFaceSet
  bool LapAnyagIndexek = false;  // inside the face set's materialIndex list
  std::int32_t HalmazLapSzam = 0;  // faces made since the face set began
  bool Anyag = false;            // inside a Material node
  bool SzinLista = false;        // inside a diffuseColor list
  // The colours below change only through VrmlLevels, which keeps track of
  // the innermost level that has each.
  TColor AnyagLapSzin = NoColor;    // the material's single diffuseColor
  TColor AnyagElSzin = NoColor;     // the material's single emissiveColor
  std::vector<TColor> Szinek;       // the material's diffuseColor list
  std::int32_t AnyagIndexSzamlalo = 0;  // position in the current materialIndex list

  static constexpr TColor NoColor = 0xFFFFFFFFu;
};

// The level stack. The innermost level with a colour list and with each
// single colour is known at once, so colouring a face does not walk the
// stack however deep a file nests.
class VrmlLevels {
 public:
  VrmlLevels() : levels_(1) {}

  tVrmlSzint& Current() { return levels_.back(); }
  // A Separator opens a new level; its end removes it (never the file level).
  void OpenLevel() { levels_.emplace_back(); }
  void CloseLevel();

  // The current level's colours.
  void ClearColorList();
  void AddColor(TColor color);
  void SetFaceColor(TColor color);
  void SetEdgeColor(TColor color);

  // The innermost non-empty colour list, or nullptr.
  const std::vector<TColor>* InnermostColorList() const;
  // The colour of a new face (`edge` false) or edge: the innermost colour list
  // L against the innermost single colour S. L more inner with one colour:
  // that colour; S more inner, or no L: S's colour; the same level: the
  // list's only colour, else S's; otherwise VRML's default diffuse colour
  // for a face (black faces vanish on the default black background) and 0
  // for an edge.
  TColor NewElementColor(bool edge) const;

 private:
  std::vector<tVrmlSzint> levels_;
  // Ascending indexes of the levels that have a colour list, a single face
  // colour, a single edge colour.
  std::vector<std::size_t> listLevels_, faceColorLevels_, edgeColorLevels_;
};
