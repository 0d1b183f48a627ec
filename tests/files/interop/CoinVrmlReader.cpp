// Reads a VRML 1.0 file with Coin3D, tessellates every face and line set the
// way a viewer would, and prints what it drew, one record a line:
//   F <separator> <diffuse colours>         a face set begins
//   T <face> <material> <n> <i1 .. in> <x y z>x3 <diffuse r g b>
//   L <separator> <diffuse colours>         a line set begins
//   S <line> <material> <i0> <i1> <diffuse r g b> <emissive r g b>
// A triangle names the face it was cut from (its number in the set and its
// n coordinate indices) and gives its own corners; a segment names its line
// and its two coordinate indices. A material index past the diffuse colours
// is printed without colours. Exit status: 0 when the file was read
// without any message from the library, 1 when it could not be read, 2 when
// the library reported an error or a warning on the way.
#include <Inventor/SoDB.h>
#include <Inventor/SoInput.h>
#include <Inventor/SoPath.h>
#include <Inventor/SoPrimitiveVertex.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/details/SoFaceDetail.h>
#include <Inventor/details/SoLineDetail.h>
#include <Inventor/details/SoPointDetail.h>
#include <Inventor/elements/SoLazyElement.h>
#include <Inventor/errors/SoDebugError.h>
#include <Inventor/errors/SoReadError.h>
#include <Inventor/nodes/SoIndexedFaceSet.h>
#include <Inventor/nodes/SoIndexedLineSet.h>
#include <Inventor/nodes/SoSeparator.h>

#include <cstdio>
#include <initializer_list>

namespace {

bool reported = false;

void Report(const SoError* error, void*) {
  std::fprintf(stderr, "%s\n", error->getDebugString().getString());
  reported = true;
}

template <typename Detail>
const Detail* DetailOf(const SoPrimitiveVertex* v) {
  const SoDetail* detail = v->getDetail();
  return detail && detail->isOfType(Detail::getClassTypeId()) ? static_cast<const Detail*>(detail) : nullptr;
}

int DiffuseCount(SoCallbackAction* action) { return SoLazyElement::getInstance(action->getState())->getNumDiffuse(); }

// The colours of a material, or nothing when the index names none.
bool Material(SoCallbackAction* action, int index, SbColor& diffuse, SbColor& emission) {
  if (index < 0 || index >= DiffuseCount(action)) return false;
  SbColor ambient, specular;
  float shininess, transparency;
  action->getMaterial(ambient, diffuse, specular, emission, shininess, transparency, index);
  return true;
}

void PrintColor(const SbColor& c) { std::printf(" %.6f %.6f %.6f", c[0], c[1], c[2]); }

SoCallbackAction::Response SetBegins(void* kind, SoCallbackAction* action, const SoNode*) {
  const SoPath* path = action->getCurPath();
  const SoNode* parent = path->getLength() >= 2 ? path->getNodeFromTail(1) : nullptr;
  const char* name = parent ? parent->getName().getString() : "";
  std::printf("%s %s %d\n", static_cast<const char*>(kind), name[0] ? name : "-", DiffuseCount(action));
  return SoCallbackAction::CONTINUE;
}

void Triangle(void*, SoCallbackAction* action, const SoPrimitiveVertex* a, const SoPrimitiveVertex* b,
              const SoPrimitiveVertex* c) {
  const int material = a->getMaterialIndex();
  const SoFaceDetail* face = DetailOf<SoFaceDetail>(a);
  std::printf("T %d %d %d", face ? face->getFaceIndex() : -1, material, face ? face->getNumPoints() : 0);
  for (int k = 0; face && k < face->getNumPoints(); ++k) std::printf(" %d", face->getPoint(k)->getCoordinateIndex());
  for (const SoPrimitiveVertex* v : {a, b, c})
    std::printf(" %.6f %.6f %.6f", v->getPoint()[0], v->getPoint()[1], v->getPoint()[2]);
  SbColor diffuse, emission;
  if (Material(action, material, diffuse, emission)) PrintColor(diffuse);
  std::printf("\n");
}

void Segment(void*, SoCallbackAction* action, const SoPrimitiveVertex* a, const SoPrimitiveVertex*) {
  const int material = a->getMaterialIndex();
  const SoLineDetail* line = DetailOf<SoLineDetail>(a);
  std::printf("S %d %d %d %d", line ? line->getLineIndex() : -1, material,
              line ? line->getPoint0()->getCoordinateIndex() : -1, line ? line->getPoint1()->getCoordinateIndex() : -1);
  SbColor diffuse, emission;
  if (Material(action, material, diffuse, emission)) {
    PrintColor(diffuse);
    PrintColor(emission);
  }
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s file.wrl\n", argv[0]);
    return 1;
  }
  SoDB::init();
  SoReadError::setHandlerCallback(Report, nullptr);
  SoDebugError::setHandlerCallback(Report, nullptr);
  // The scene and its input end before the library does.
  SoSeparator* root = nullptr;
  {
    SoInput input;
    if (input.openFile(argv[1])) root = SoDB::readAll(&input);
  }
  if (root) {
    root->ref();
    SoCallbackAction action;
    action.addPreCallback(SoIndexedFaceSet::getClassTypeId(), SetBegins, const_cast<char*>("F"));
    action.addPreCallback(SoIndexedLineSet::getClassTypeId(), SetBegins, const_cast<char*>("L"));
    action.addTriangleCallback(SoIndexedFaceSet::getClassTypeId(), Triangle, nullptr);
    action.addLineSegmentCallback(SoIndexedLineSet::getClassTypeId(), Segment, nullptr);
    action.apply(root);
    root->unref();
  }
  SoDB::finish();
  return !root ? 1 : reported ? 2 : 0;
}
