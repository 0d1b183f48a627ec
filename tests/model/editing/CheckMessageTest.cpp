/*
 * Tests how check failures become the shape editors' warning text and whether they refuse an edit.
 * CheckMessageText joins a heading with the matching paragraphs from CheckParagraphs.h: "ERROR!"
 * for the face editors and "Error!" for the vertex and constant editors. RefusesEdit decides from
 * the failures and the state's three check options. RefuseShapeEdit shows that text in one warning
 * box and throws SilentAbort.
 */
#include "model/editing/CheckMessage.h"

#include <gtest/gtest.h>

#include "fixtures/FakeHost.h"
#include "platform/core/SilentAbort.h"
#include "tests/model/editing/CheckParagraphs.h"

namespace {

using namespace check_paragraphs;

// Only the three check options are set; every other field keeps ProjectState's defaults.
ProjectState Options(bool planeBreak, bool coplanar, bool selfIntersection) {
  ProjectState state;
  state.KontrollSikTores = planeBreak;
  state.KontrollAzonosSik = coplanar;
  state.KontrollOnatmetszes = selfIntersection;
  return state;
}

TEST(CheckMessage, EveryEditorsParagraphsInTheirOrder) {
  const ProjectState on = Options(true, true, true);
  // By the paragraphs they bring, the five flags are duplicate, plane break, coplanar,
  // self-intersection and collinear; noPlane clears only the plane break.
  const CheckFailures all{true, true, true, true, true};
  const CheckFailures noPlane{true, false, true, true, true};
  struct Case {
    ShapeEditor editor;
    CheckFailures failures;
    std::string text;
  } cases[] = {
      {ShapeEditor::FaceAdd, all, "ERROR!\r\r" + face_add::kCoplanar + face_add::kSelf + face_add::kCollinear},
      {ShapeEditor::FaceModify, all,
       "ERROR!\r\r" + face_modify::kCoplanar + face_modify::kSelf + face_modify::kCollinear},
      {ShapeEditor::VertexModify, all,
       "Error!\r\r" + vertex_modify::kDuplicate + vertex_modify::kPlaneBreak + vertex_modify::kCoplanar +
           vertex_modify::kCollinear},
      {ShapeEditor::VertexModify, noPlane,
       "Error!\r\r" + vertex_modify::kDuplicate + vertex_modify::kCoplanar + vertex_modify::kSelf +
           vertex_modify::kCollinear},
      {ShapeEditor::ConstantModify, all,
       "Error!\r\r" + constant_modify::kDuplicate + constant_modify::kPlaneBreak + constant_modify::kCoplanar +
           constant_modify::kCollinear},
      {ShapeEditor::ConstantModify, noPlane,
       "Error!\r\r" + constant_modify::kDuplicate + constant_modify::kCoplanar + constant_modify::kSelf +
           constant_modify::kCollinear},
  };
  for (const Case& c : cases) EXPECT_EQ(CheckMessageText(c.editor, on, c.failures), c.text);
}

TEST(CheckMessage, OptionsSuppressTheirParagraphs) {
  CheckFailures planeAndSelf;
  planeAndSelf.PlaneBreak = planeAndSelf.SelfIntersection = true;
  // The plane break is reported only with its option; while a face breaks
  // its plane the self-intersection is not reported either: heading only.
  const ProjectState selfOnly = Options(false, false, true);
  EXPECT_EQ(CheckMessageText(ShapeEditor::VertexModify, selfOnly, planeAndSelf), "Error!\r\r");
  EXPECT_EQ(CheckMessageText(ShapeEditor::ConstantModify, selfOnly, planeAndSelf), "Error!\r\r");
  EXPECT_TRUE(RefusesEdit(selfOnly, planeAndSelf));
  // The face editors know no plane break.
  EXPECT_EQ(CheckMessageText(ShapeEditor::FaceModify, selfOnly, planeAndSelf),
            "ERROR!\r\r" + face_modify::kSelf);

  const ProjectState off = Options(false, false, false);
  // With both options off, neither failure refuses and neither paragraph is written.
  EXPECT_FALSE(RefusesEdit(off, planeAndSelf));
  EXPECT_EQ(CheckMessageText(ShapeEditor::VertexModify, off, planeAndSelf), "Error!\r\r");
}

TEST(CheckMessage, WhatRefuses) {
  struct Case {
    CheckFailures failures;
    bool planeBreak, selfIntersection;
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
    EXPECT_EQ(RefusesEdit(Options(c.planeBreak, false, c.selfIntersection), c.failures), c.refuses);
}

TEST(CheckMessage, ARefusalShowsOneBoxAndAbortsSilently) {
  FakeHost host;
  // Collinear refuses with every option off, so each editor must reach the box.
  const ProjectState state = Options(false, false, false);
  CheckFailures collinear;
  collinear.Collinear = true;
  struct Case {
    ShapeEditor editor;
    const char* caption;
  } cases[] = {{ShapeEditor::FaceAdd, "ERROR"},
               {ShapeEditor::FaceModify, "Error"},
               {ShapeEditor::VertexModify, "Error"},
               {ShapeEditor::ConstantModify, "Error"}};
  for (const Case& c : cases) {
    host.Messages.clear();
    EXPECT_THROW(RefuseShapeEdit(host, c.editor, state, collinear), SilentAbort);
    ASSERT_EQ(host.Messages.size(), 1u);
    EXPECT_EQ(host.Messages[0].Text, CheckMessageText(c.editor, state, collinear));
    // Only the face-adding editor uses the all-capitals caption.
    EXPECT_EQ(host.Messages[0].Caption, c.caption);
    EXPECT_EQ(host.Messages[0].Type, MsgDlgType::Warning);
    EXPECT_EQ(host.Messages[0].Buttons, static_cast<MsgDlgButtons>(mbOK));
    EXPECT_EQ(host.Messages[0].Captions, std::vector<std::string>{"OK"});
  }
}

}  // namespace
