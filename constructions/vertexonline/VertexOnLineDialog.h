#pragma once
#include <QStatusBar>
#include <QWidget>

#include <array>
#include <optional>

#include "controls/forms/FormControls.h"
#include "constructions/ConstructionDialog.h"
#include "constructions/core/vertexonline/VertexOnLine.h"
#include "controls/groupbox/GroupBox.h"
#include "model/Host.h"
#include "model/ProjectState.h"

// Insert > Insert Vertex that Fits into Line Defined by Two Vertices: a
// vertex appended to the current solid on the line through A and B at a
// ratio, each end a vertex of the current solid by number or typed
// coordinates. Modeless and always on top, so several vertices can be
// inserted in a row while working in the main window. Making it sets
// `KulsoCsucsNyitva`; closing clears it. It releases itself after closing.
class Tf_KulsoCsucs : public ConstructionDialog {
 public:
  Tf_KulsoCsucs(ProjectState& state, Host& host, QWidget* parent = nullptr);

  TVcgGroupBox* gb_KulsoCsucs;
  TflFlatSpinEdit* se_A;
  TflFlatFloatEdit* fe_AX;
  TflFlatFloatEdit* fe_AY;
  TflFlatFloatEdit* fe_AZ;
  TflFlatSpinEdit* se_B;
  TflFlatFloatEdit* fe_BX;
  TflFlatFloatEdit* fe_BY;
  TflFlatFloatEdit* fe_BZ;
  TflFlatFloatEdit* fe_Arany;
  TVcOfficeColorButton* cb_CsucsSzin;
  TVcXPButton* b_Beszuras;
  TVcXPButton* b_Bezaras;
  QStatusBar* sb_KulsoCsucs;

 protected:
  void FormClose() override;

 private:
  using CoordinateEdits = std::array<TflFlatFloatEdit*, 3>;

  void BuildEnd(QWidget* group, int y, const char* caption, const char* spinName, const char* const names[3],
                TflFlatSpinEdit*& number, CoordinateEdits& coordinates);
  void BindHandlers();
  // A number fills the end's coordinates from that vertex and locks them; 0
  // clears and unlocks them.
  void EndpointChange(TflFlatSpinEdit& number, const CoordinateEdits& coordinates);
  // Insert is enabled while A and B, read as the insertion reads them,
  // differ.
  void UpdateInsertEnabled();
  void b_BeszurasClick();

  // The end as the insertion reads it; nullopt when a coordinate is not a
  // number or the numbered vertex is not in the current solid.
  std::optional<std::array<float, 3>> Coordinates(const TflFlatSpinEdit& number,
                                                  const CoordinateEdits& coordinates) const;
  LineEnd Endpoint(const TflFlatSpinEdit& number, const CoordinateEdits& coordinates) const;

  ProjectState& state_;
  Host& host_;
  CoordinateEdits a_{}, b_{};
};
