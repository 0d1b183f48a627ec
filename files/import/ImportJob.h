#pragma once
#include <string>

#include "files/import/ImportProgress.h"
#include "files/import/ImportSetup.h"

class Host;
struct ProjectState;
struct tAlakzat;

// Everything one import works with: the project, the window, the dialog's
// options, the progress and what has been filled.
struct ImportJob {
  ProjectState& State;
  Host& host;
  const ImportOptions& Options;
  ImportProgress& Progress;
  ImportResult& Result;
  // Set by the Processing button, whose completion refills the element
  // tables and the description after the face analysis with nothing shown
  // in between: the closing steps then leave those views to it.
  bool ViewsRefilledAfter = false;
  // A solid was appended: the views a new solid changes are refreshed once,
  // by the closing steps, not per solid (that made many solids quadratic).
  bool SolidAppended = false;

  // The solid the import fills now, or nullptr before its first solid: data
  // met there is dropped, so it never reaches a solid the import did not fill.
  tAlakzat* Target();

  // Starts the next solid of the file under `name`: an empty current solid
  // that this import has not filled yet is reused (only its name changes),
  // otherwise a new solid is appended (its views wait for the closing
  // steps). Then the dialog's sizes and the settings' colours are applied.
  void StartSolid(const std::string& name, bool showVertices);

  // Drops from every filled solid the edges and faces that name a vertex
  // outside 1..vertex count, and the faces with fewer than three vertices, so
  // no bad number reaches the face analysis, the normals or the view.
  void DropBadElements();

  // The readers' common end: the gauge hidden, the main window refilled
  // (the element tables and the description only without ViewsRefilledAfter;
  // the layer table and the information tree after an append),
  // the project marked modified, the axes option applied, the lights moved
  // to the camera and the view repainted.
  void FinishImport();
};

// Drops the edges and faces of one solid that fail the rule above.
void DropBadElementsOfSolid(tAlakzat& solid);
