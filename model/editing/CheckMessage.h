#pragma once
#include <string>

#include "model/Host.h"
#include "model/ProjectState.h"

// The one message a refused shape edit shows: a heading, two carriage
// returns, then one bulleted paragraph per failure. Each editor has its own
// heading, caption and wording.

enum class ShapeEditor { FaceAdd, FaceModify, VertexModify, ConstantModify };

// What the checks of one attempt found. `Duplicate` is the vertex and
// constant editors' own test; the face editors report an identical face in
// a box of its own.
struct CheckFailures {
  bool Duplicate = false;
  bool PlaneBreak = false;
  bool CoplanarOverlap = false;
  bool SelfIntersection = false;
  bool Collinear = false;
};

// Whether the failures refuse the edit: a plane break and a self-intersection
// refuse only while their check options are set, the others always.
bool RefusesEdit(const ProjectState& state, const CheckFailures& failures);

// The message text. A failure whose option is off has no paragraph; the
// vertex and constant editors also leave out the self-intersection paragraph
// while a face breaks its plane, so a refusal can show the heading alone.
std::string CheckMessageText(ShapeEditor editor, const ProjectState& state, const CheckFailures& failures);

// Shows the message and ends the command with the silent abort.
[[noreturn]] void RefuseShapeEdit(Host& host, ShapeEditor editor, const ProjectState& state,
                                  const CheckFailures& failures);
