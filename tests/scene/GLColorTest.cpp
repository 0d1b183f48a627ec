/*
 * Checks TGLColor: component setters and Assign, which notify an owner; the 16-byte stream form of
 * a colour; and ColorToVector. Owner counts PropagateChange calls so each case can see how many
 * notifications a change produced.
 */
#include <gtest/gtest.h>

#include "scene/GLColor.h"
#include "scene/base/GLCoordinates.h"

namespace {

// An owner that counts what reaches it.
class Owner : public TGLUpdateAbleObject {
 public:
  Owner() : TGLUpdateAbleObject(nullptr) {}
  void PropagateChange(TObject*) override { ++changes; }
  int changes = 0;
};

TEST(GLColor, AComponentSetterNotifiesOnlyWhenTheValueChanges) {
  using Setter = void (TGLColor::*)(float);
  const Setter setters[] = {&TGLColor::SetRed, &TGLColor::SetGreen, &TGLColor::SetBlue, &TGLColor::SetAlpha};
  for (std::size_t i = 0; i < 4; ++i) {
    Owner owner;
    TGLColor colour(&owner, {0.1f, 0.2f, 0.3f, 0.4f});
    (colour.*setters[i])(colour.Color()[i]);
    EXPECT_EQ(owner.changes, 0) << "component " << i;
    (colour.*setters[i])(0.75f);
    EXPECT_EQ(owner.changes, 1) << "component " << i;
    EXPECT_EQ(colour.Color()[i], 0.75f);
  }
}

TEST(GLColor, AssignCopiesAllFourComponentsAndNotifies) {
  Owner owner;
  TGLColor source(nullptr, {0.1f, 0.2f, 0.3f, 0.4f});
  TGLColor colour(&owner);
  EXPECT_EQ(colour.Color(), ColorBlack);
  colour.Assign(&source);
  EXPECT_EQ(colour.Color(), source.Color());
  EXPECT_EQ(owner.changes, 1);
  // Assigning from a TGLCoordinates raises EAssignError.
  TGLCoordinates notAColour(nullptr, {0, 0, 0, 0}, ckFree);
  EXPECT_THROW(colour.Assign(&notAColour), EAssignError);
}

TEST(GLColor, TheColorPropertyIsSixteenBytesRedToAlpha) {
  TGLColor colour(nullptr, {0.5f, 0.25f, 1, 1});
  TStringStream stream;
  // Four floats are written, red first and alpha last. The expected bytes fix that layout.
  colour.WriteColor(stream);
  const unsigned char expected[] = {0x00, 0x00, 0x00, 0x3F, 0x00, 0x00, 0x80, 0x3E,
                                    0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x80, 0x3F};
  EXPECT_EQ(stream.DataString(), std::string(reinterpret_cast<const char*>(expected), sizeof expected));

  Owner owner;
  TGLColor read(&owner);
  stream.SetPosition(0);
  read.ReadColor(stream);
  EXPECT_EQ(read.Color(), colour.Color());
  EXPECT_EQ(owner.changes, 1);
  // Fifteen bytes, one short of sixteen, make ReadColor raise EReadError.
  TStringStream truncated(stream.DataString().substr(0, 15));
  EXPECT_THROW(read.ReadColor(truncated), EReadError);
}

TEST(GLColor, ColorToVectorDividesEachByteBy255) {
  // Red sits in the low byte, so 0x99 becomes red and 0x33 blue, each divided by 255. Alpha is
  // taken from the second argument.
  EXPECT_EQ(ColorToVector(0x00336699, 0.5f), (TVector{0x99 / 255.0f, 0x66 / 255.0f, 0x33 / 255.0f, 0.5f}));
  EXPECT_EQ(ColorToVector(clBlack, 1), ColorBlack);
  // A system colour such as clBtnFace is resolved through ColorToRGB first.
  EXPECT_EQ(ColorToVector(clBtnFace, 1), ColorToVector(ColorToRGB(clBtnFace), 1));
}

}  // namespace
