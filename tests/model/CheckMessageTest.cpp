/*
 * Checks how a refused shape edit is reported. CheckMessageText builds a heading and then one
 * bulleted paragraph per reported failure, worded for each ShapeEditor. The three Kontroll options
 * of ProjectState decide which failures are reported. RefusesEdit decides from the same options
 * whether the failures stop the edit. RefuseShapeEdit shows the text in one warning box and then
 * throws SilentAbort. All texts end their lines with a bare "\r".
 */
#include "model/CheckMessage.h"

#include <gtest/gtest.h>

#include "platform/core/SilentAbort.h"
#include "tests/support/FakeHost.h"

namespace {

const std::string B = "\xE2\x80\xA2";  // the bullet

// The parameters follow the order KontrollSikTores, KontrollAzonosSik, KontrollOnatmetszes.
ProjectState Options(bool sikTores, bool azonosSik, bool onatmetszes) {
  ProjectState state;
  state.KontrollSikTores = sikTores;
  state.KontrollAzonosSik = azonosSik;
  state.KontrollOnatmetszes = onatmetszes;
  return state;
}

TEST(CheckMessage, EveryEditorsParagraphsInTheirOrder) {
  const ProjectState on = Options(true, true, true);
  // CheckFailures is filled positionally here; the second field is the plane break, which is the
  // one noPlane clears.
  const CheckFailures all{true, true, true, true, true};
  const CheckFailures noPlane{true, false, true, true, true};
  struct Case {
    ShapeEditor editor;
    CheckFailures failures;
    std::string text;
  } cases[] = {
      {ShapeEditor::LapFelvetel, all,
       "ERROR!\r\r" + B + " The face to be kept intersects the existing face in its plain!\r" + B +
           " The face to be kept intersects itself!\r" + B + " Any three vertices of the face to be kept\r" +
           "   which follow one another are on one straight line!\r"},
      {ShapeEditor::LapModositas, all,
       "ERROR!\r\r" + B + " The face to be modified intersects the existing face in its plain!\r" + B +
           " The face to be modified intersects itself!\r" + B + " Any three vertices of the face to be modified\r" +
           "   which follow one another are on one straight line!\r"},
      {ShapeEditor::CsucsModositas, all,
       "Error!\r\r" + B + "The Specified Vertex is in the Solid, yet!\r" + B +
           " The new coordinates of the vertex to be modified\r" +
           "   do not fit with the plain of the faces that contain\r" + "   the previous coordinates!\r" + B +
           " The face that fits with the vertex to be modified\r" +
           "   intersects the existing face in the new plain of the face!\r" + B +
           " Any three vertices of the face which follow one another\r" +
           "   and fit with the vertex to be modified are on one straight line!\r"},
      {ShapeEditor::CsucsModositas, noPlane,
       "Error!\r\r" + B + "The Specified Vertex is in the Solid, yet!\r" + B +
           " The face that fits with the vertex to be modified\r" +
           "   intersects the existing face in the new plain of the face!\r" + B +
           " The face(s) will intersect themselves\r" + "   with the new coordinates of the vertex to be modified!\r" +
           B + " Any three vertices of the face which follow one another\r" +
           "   and fit with the vertex to be modified are on one straight line!\r"},
      {ShapeEditor::KonstansModositas, all,
       "Error!\r\r" + B + " There has already been a constant with the given value in the project!\r" + B +
           " The vertices given with the new constant value\r" +
           "   do not link up with the level of the original face!\r" + B +
           " The face given with constant value to be modified\r" +
           "   intersects the existing face in the new plain of the face!\r" + B +
           " Any  three vertices of the face which follow one another\r" +
           "   and fit with the vertex using the new constant value are on one straight line!\r"},
      {ShapeEditor::KonstansModositas, noPlane,
       "Error!\r\r" + B + " There has already been a constant with the given value in the project!\r" + B +
           " The face given with constant value to be modified\r" +
           "   intersects the existing face in the new plain of the face!\r" + B +
           " The faces given with constant value to be modified will intersect themselves!\r" + B +
           " Any  three vertices of the face which follow one another\r" +
           "   and fit with the vertex using the new constant value are on one straight line!\r"},
  };
  // With all options on, the vertex and constant editors show the plane-break paragraph and leave
  // out the self-intersection one. Under noPlane they swap: the self-intersection paragraph
  // appears third. The face editors never show a plane-break paragraph.
  for (const Case& c : cases) EXPECT_EQ(CheckMessageText(c.editor, on, c.failures), c.text);
}

TEST(CheckMessage, OptionsSuppressTheirParagraphs) {
  CheckFailures planeAndSelf;
  planeAndSelf.PlaneBreak = planeAndSelf.SelfIntersection = true;
  // The plane break is reported only with its option; while a face breaks
  // its plane the self-intersection is not reported either: heading only.
  const ProjectState selfOnly = Options(false, false, true);
  // Without KontrollSikTores the plane break goes unreported, and since a face still breaks its
  // plane, the self-intersection is not reported either, leaving only "Error!\r\r".
  EXPECT_EQ(CheckMessageText(ShapeEditor::CsucsModositas, selfOnly, planeAndSelf), "Error!\r\r");
  EXPECT_EQ(CheckMessageText(ShapeEditor::KonstansModositas, selfOnly, planeAndSelf), "Error!\r\r");
  // The edit is still refused although the message lists nothing, because KontrollOnatmetszes is
  // on.
  EXPECT_TRUE(RefusesEdit(selfOnly, planeAndSelf));
  // The face editors know no plane break.
  EXPECT_EQ(CheckMessageText(ShapeEditor::LapModositas, selfOnly, planeAndSelf),
            "ERROR!\r\r" + B + " The face to be modified intersects itself!\r");

  const ProjectState off = Options(false, false, false);
  // With every option off, the plane break and the self-intersection both let the edit through.
  EXPECT_FALSE(RefusesEdit(off, planeAndSelf));
  EXPECT_EQ(CheckMessageText(ShapeEditor::CsucsModositas, off, planeAndSelf), "Error!\r\r");
}

// KontrollAzonosSik stays false throughout. For example, a plane break alone refuses only with
// KontrollSikTores, and the fourth failure refuses only with KontrollOnatmetszes. The first, third
// and fifth failures refuse with both options off.
TEST(CheckMessage, WhatRefuses) {
  struct Case {
    CheckFailures failures;
    bool sikTores, onatmetszes;
    bool refuses;
  } cases[] = {
      {{}, true, true, false},
      {{true, false, false, false, false}, false, false, true},
      {{false, true, false, false, false}, false, true, false},
      {{false, true, false, false, false}, true, false, true},
      {{false, false, true, false, false}, false, false, true},
      {{false, false, false, true, false}, true, false, false},
      {{false, false, false, true, false}, false, true, true},
      {{false, false, false, false, true}, false, false, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RefusesEdit(Options(c.sikTores, false, c.onatmetszes), c.failures), c.refuses);
}

TEST(CheckMessage, ARefusalShowsOneBoxAndAbortsSilently) {
  FakeHost host;
  // All options are off, so only a failure that refuses regardless, here the collinear one, can
  // reach the box.
  const ProjectState state = Options(false, false, false);
  CheckFailures collinear;
  collinear.Collinear = true;
  struct Case {
    ShapeEditor editor;
    const char* caption;
  } cases[] = {{ShapeEditor::LapFelvetel, "ERROR"},
               {ShapeEditor::LapModositas, "Error"},
               {ShapeEditor::CsucsModositas, "Error"},
               {ShapeEditor::KonstansModositas, "Error"}};
  for (const Case& c : cases) {
    // Messages are cleared on each pass so the count of one belongs to that call alone.
    host.Messages.clear();
    // Unlike the open-file error box, a refusal is a Warning.
    EXPECT_THROW(RefuseShapeEdit(host, c.editor, state, collinear), SilentAbort);
    ASSERT_EQ(host.Messages.size(), 1u);
    EXPECT_EQ(host.Messages[0].Text, CheckMessageText(c.editor, state, collinear));
    EXPECT_EQ(host.Messages[0].Caption, c.caption);
    EXPECT_EQ(host.Messages[0].Type, MsgDlgType::Warning);
    EXPECT_EQ(host.Messages[0].Buttons, static_cast<MsgDlgButtons>(mbOK));
    EXPECT_EQ(host.Messages[0].Captions, std::vector<std::string>{"OK"});
  }
}

}  // namespace
