/*
 * Checks the comment header written at the top of export files. It is a starred box holding a
 * title, maker lines centred to the box width and a date line, followed for most formats by a
 * project-author line. Each CommentBox record holds lead text, borders, title and author prefix.
 * WriteCommentBlock writes the box plus the author line, while WriteCommentBox writes only the
 * box. Context() supplies fixed maker lines and date text, so the output can be compared byte for
 * byte.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "files/export/CommentBlock.h"
#include "tests/files/ExportFixtures.h"

using export_fixtures::Context;
using export_fixtures::Crlf;

TEST(CommentBlock, VexorTextBlockWithCentredMakerLines) {
  ExportText out;
  // The accented author letter is expected as a single code-page byte, not as UTF-8.
  WriteCommentBlock(out, comment_boxes::VexorText, Context(), "Kiss Péter");
  EXPECT_EQ(out.Bytes(), Crlf("# **********************************\n"
                              "# *  Vexor 3D - Vexor Text Export  *\n"
                              "# *             Maker              *\n"
                              "# *        E-mail: m@x.org         *\n"
                              "# *           Web: x.org           *\n"
                              "# *    Date: 2024.05.06. 13:14:15  *\n"
                              "# **********************************\n"
                              "# Project author: Kiss P\xE9ter\n"));
}

TEST(CommentBlock, EmptyAuthorKeepsTheBlankAndMathematicaClosesItsComment) {
  ExportText out;
  // An empty author still writes the prefix with its trailing blank before the CRLF.
  WriteCommentBlock(out, comment_boxes::Off, Context(), "");
  EXPECT_NE(out.Bytes().find("\r\n# Project author: \r\n"), std::string::npos);
  ExportText mgs;
  // This box opens with a round bracket before its stars, and its author line ends by closing the
  // comment, so the whole block sits inside one comment of the .mgs format.
  WriteCommentBlock(mgs, comment_boxes::Mathematica, Context(), "A");
  // 48 bytes are the bracket, 45 stars and CRLF.
  EXPECT_EQ(mgs.Bytes().substr(0, 48), "(*********************************************\r\n");
  EXPECT_NE(mgs.Bytes().find("\r\n# ********************************************\r\n# Project author: A*)\r\n"),
            std::string::npos);
}

TEST(CommentBlock, EveryBoxHasItsBordersTitleAndDateLine) {
  struct Row {
    const CommentBox* box;
    int stars;
    const char* date;
  };
  const std::vector<Row> rows{
      {&comment_boxes::VexorText, 34, "# *    Date: D  *"},
      {&comment_boxes::Jvx, 34, "        *  Date: D    *"},
      {&comment_boxes::MapleInput, 35, "# *   Date: D    *"},
      {&comment_boxes::MapleText, 35, "# *   Date: D    *"},
      {&comment_boxes::Obj, 38, "# *     Date: D     *"},
      {&comment_boxes::Off, 34, "# *   Date: D   *"},
      {&comment_boxes::Vrml1, 35, "# *    Date: D   *"},
  };
  for (const Row& row : rows) {
    // A border is the box's lead text followed by a per-box number of stars, and the title line
    // must be exactly as long as the border.
    const std::string border = std::string(row.box->Lead) + std::string(static_cast<std::size_t>(row.stars), '*');
    EXPECT_EQ(row.box->TopBorder, border);
    EXPECT_EQ(row.box->BottomBorder, border);
    EXPECT_EQ(std::strlen(row.box->Title), border.size()) << row.box->Title;
    ExportContext context = Context();
    // A one-letter date makes the padding of each row's expected date line easy to read.
    context.DateText = "D";
    ExportText out;
    WriteCommentBlock(out, *row.box, context, "a");
    EXPECT_NE(out.Bytes().find("\r\n" + std::string(row.date) + "\r\n"), std::string::npos) << row.box->Title;
    // Maker lines fill the box exactly.
    const std::string maker = out.Bytes().substr(out.Bytes().find("\r\n", border.size() + 2) + 2);
    // The search starts past the top border and its CRLF, so it finds the end of the title line.
    // The first maker line that follows must then end exactly at the border's width.
    EXPECT_EQ(maker.find("\r\n"), border.size()) << row.box->Title;
  }
  EXPECT_STREQ(comment_boxes::MapleInput.Title, "# * Vexor 3D - Maple Inport export  *");
  EXPECT_STREQ(comment_boxes::MapleText.Title, "# *  Vexor 3D - Maple Text export   *");
  EXPECT_STREQ(comment_boxes::Jvx.AuthorPrefix, "        Project author: ");
}

TEST(CommentBlock, TheDisplayFileBoxHasNoAuthorLine) {
  ExportText out;
  // The display-file box is written alone and ends with its bottom border, with no author line
  // after it.
  WriteCommentBox(out, comment_boxes::JavaViewDisplay, Context());
  EXPECT_EQ(out.Bytes(), Crlf("        **********************************\n"
                              "        *  Vexor 3D - JavaView display   *\n"
                              "        *             Maker              *\n"
                              "        *        E-mail: m@x.org         *\n"
                              "        *           Web: x.org           *\n"
                              "        *  Date: 2024.05.06. 13:14:15    *\n"
                              "        **********************************\n"));
}

TEST(CommentBlock, DefaultMakerLinesFitTheNarrowestBox) {
  const ExportContext context;
  // A 34-star box less its two edge stars leaves 32 inside, so a default maker line of at most 32
  // characters fits every box.
  for (const std::string& line : context.MakerLines) EXPECT_LE(line.size(), 32u) << line;
}
