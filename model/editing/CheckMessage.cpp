/*
 * Builds and shows the warning given when a shape check refuses an edit. RefusesEdit decides
 * whether the recorded failures stop the edit. CheckMessageText assembles the text from the
 * calling editor's paragraphs. RefuseShapeEdit shows that text and then throws SilentAbort, so the
 * caller's edit does not go on. Plane-break and self-intersection failures count only while their
 * Control menu options are on.
 */
#include "model/editing/CheckMessage.h"

#include <vector>

#include "model/Messages.h"
#include "platform/core/SilentAbort.h"

namespace {

// Every paragraph starts with a bullet.
const char* const kBullet = "\xE2\x80\xA2";

// The paragraphs of one editor; an empty list is a failure it never reports.
struct Paragraphs {
  // There is one paragraph list per failure kind, and each entry in a list is one line.
  std::vector<const char*> Duplicate, PlaneBreak, CoplanarOverlap, SelfIntersection, Collinear;
};

const Paragraphs& ParagraphsOf(ShapeEditor editor) {
  // The face editors have no duplicate or plane-break paragraph, so those failures add no text for
  // them.
  static const Paragraphs kFaceAdd{
      {},
      {},
      {" The face to be kept intersects the existing face in its plain!"},
      {" The face to be kept intersects itself!"},
      {" Any three vertices of the face to be kept", "   which follow one another are on one straight line!"}};
  static const Paragraphs kFaceModify{
      {},
      {},
      {" The face to be modified intersects the existing face in its plain!"},
      {" The face to be modified intersects itself!"},
      {" Any three vertices of the face to be modified", "   which follow one another are on one straight line!"}};
  static const Paragraphs kVertexModify{
      {"The Specified Vertex is in the Solid, yet!"},
      {" The new coordinates of the vertex to be modified", "   do not fit with the plain of the faces that contain",
       "   the previous coordinates!"},
      {" The face that fits with the vertex to be modified",
       "   intersects the existing face in the new plain of the face!"},
      {" The face(s) will intersect themselves", "   with the new coordinates of the vertex to be modified!"},
      {" Any three vertices of the face which follow one another",
       "   and fit with the vertex to be modified are on one straight line!"}};
  static const Paragraphs kConstantModify{
      {" There has already been a constant with the given value in the project!"},
      {" The vertices given with the new constant value", "   do not link up with the level of the original face!"},
      {" The face given with constant value to be modified",
       "   intersects the existing face in the new plain of the face!"},
      {" The faces given with constant value to be modified will intersect themselves!"},
      {" Any  three vertices of the face which follow one another",
       "   and fit with the vertex using the new constant value are on one straight line!"}};
  // ConstantModify, and any value not listed, falls through to the constant editor's paragraphs.
  switch (editor) {
    case ShapeEditor::FaceAdd: return kFaceAdd;
    case ShapeEditor::FaceModify: return kFaceModify;
    case ShapeEditor::VertexModify: return kVertexModify;
    case ShapeEditor::ConstantModify: break;
  }
  return kConstantModify;
}

bool FaceEditor(ShapeEditor editor) {
  return editor == ShapeEditor::FaceAdd || editor == ShapeEditor::FaceModify;
}

// The bullet comes only before the first line, and every line ends in '\r'. For example, two lines
// give "•a\rb\r".
void Append(std::string& text, const std::vector<const char*>& lines) {
  if (lines.empty()) return;
  text += kBullet;
  for (const char* line : lines) (text += line) += '\r';
}

}  // namespace

bool RefusesEdit(const ProjectState& state, const CheckFailures& failures) {
  // Duplicate, coplanar-overlap and collinear failures always refuse the edit. The other two
  // refuse only when their option is on.
  return failures.Duplicate || (failures.PlaneBreak && state.KontrollSikTores) || failures.CoplanarOverlap ||
         (failures.SelfIntersection && state.KontrollOnatmetszes) || failures.Collinear;
}

std::string CheckMessageText(ShapeEditor editor, const ProjectState& state, const CheckFailures& failures) {
  const Paragraphs& p = ParagraphsOf(editor);
  // The face editors get a capitalised "ERROR!" header. The other editors get "Error!".
  std::string text = FaceEditor(editor) ? "ERROR!" : "Error!";
  text += "\r\r";
  if (failures.Duplicate) Append(text, p.Duplicate);
  if (failures.PlaneBreak && state.KontrollSikTores) Append(text, p.PlaneBreak);
  if (failures.CoplanarOverlap) Append(text, p.CoplanarOverlap);
  // For the vertex and constant editors, any plane-break failure suppresses the self-intersection
  // paragraph, even when the plane-break paragraph itself was left out because its option is off.
  if (failures.SelfIntersection && state.KontrollOnatmetszes && (FaceEditor(editor) || !failures.PlaneBreak))
    Append(text, p.SelfIntersection);
  if (failures.Collinear) Append(text, p.Collinear);
  return text;
}

void RefuseShapeEdit(Host& host, ShapeEditor editor, const ProjectState& state, const CheckFailures& failures) {
  // Only FaceAdd gets the "ERROR" caption.
  ShowOkMessage(host, CheckMessageText(editor, state, failures),
                editor == ShapeEditor::FaceAdd ? "ERROR" : "Error", MsgDlgType::Warning);
  // Thrown after the user closes the message, so the caller's edit unwinds without a second
  // report.
  throw SilentAbort();
}
