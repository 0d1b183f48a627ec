/*
 * Defines the header box of each text export and writes it. Every box follows the same sequence:
 * top border, title, each maker line centred between the title's '*' columns, the date line,
 * bottom border. WriteCommentBlock adds the author line. The space a maker line is centred in
 * comes from the length of the box's Title, so changing a title changes that space.
 */
#include "files/export/CommentBlock.h"

#include <cstring>

#include "platform/core/Cp1250.h"

namespace comment_boxes {

// Adjacent string literals join at compile time, so each border is one constant string.
#define STARS34 "**********************************"
const CommentBox VexorText{"# ", "# " STARS34, "# " STARS34, "# *  Vexor 3D - Vexor Text Export  *",
                           "# *    Date: ", "  *", "# Project author: ", ""};
const CommentBox Jvx{"        ", "        " STARS34, "        " STARS34,
                     "        *   Vexor 3D - JavaView export   *", "        *  Date: ", "    *",
                     "        Project author: ", ""};
const CommentBox MapleInput{"# ", "# " STARS34 "*", "# " STARS34 "*", "# * Vexor 3D - Maple Inport export  *",
                            "# *   Date: ", "    *", "# Project author: ", ""};
const CommentBox MapleText{"# ", "# " STARS34 "*", "# " STARS34 "*", "# *  Vexor 3D - Maple Text export   *",
                           "# *   Date: ", "    *", "# Project author: ", ""};
// The top border begins with "(*" and AuthorSuffix is "*)", so the whole block is a single
// Mathematica comment.
const CommentBox Mathematica{"# ", "(" STARS34 "***********", "# " STARS34 "**********",
                             "# *  Vexor 3D - Mathematica Graphics export  *", "# *         Date: ", "       *",
                             "# Project author: ", "*)"};
const CommentBox Obj{"# ", "# " STARS34 "****", "# " STARS34 "****", "# * Vexor 3D - Wavefront Object export *",
                     "# *     Date: ", "     *", "# Project author: ", ""};
const CommentBox Off{"# ", "# " STARS34, "# " STARS34, "# * Vexor 3D - GeomView Off export *", "# *   Date: ", "   *",
                     "# Project author: ", ""};
const CommentBox Vrml1{"# ", "# " STARS34 "*", "# " STARS34 "*", "# *      Vexor 3D - VRML export     *",
                       "# *    Date: ", "   *", "# Project author: ", ""};
// Its author prefix and suffix are empty; it is written with WriteCommentBox alone.
const CommentBox JavaViewDisplay{"        ", "        " STARS34, "        " STARS34,
                                 "        *  Vexor 3D - JavaView display   *", "        *  Date: ", "    *", "", ""};
#undef STARS34

}  // namespace comment_boxes

namespace {

// A maker line: the text centred between the box's two '*' columns.
void WriteMakerLine(ExportText& out, const CommentBox& box, const std::string& text) {
  // Worked example: with a Lead of 2 characters and a Title of 36, inner is 32. A 10-character
  // text gets 11 spaces on each side. An odd remainder gives the extra space to the right.
  const std::size_t lead = std::strlen(box.Lead);
  const std::size_t inner = std::strlen(box.Title) - lead - 2;
  // Measured in Windows-1250, one byte per character, so an accented letter counts once, not by
  // its UTF-8 bytes.
  const std::size_t length = cp1250::FromUtf8(text).size();
  // A text as long as inner or longer gets no padding, and the right '*' moves out past the
  // column.
  const std::size_t left = length < inner ? (inner - length) / 2 : 0;
  const std::size_t right = length < inner ? inner - length - left : 0;
  out.Put(box.Lead).Put("*").Put(std::string(left, ' ')).Put(text).Put(std::string(right, ' ')).Put("*").EndLine();
}

}  // namespace

void WriteCommentBox(ExportText& out, const CommentBox& box, const ExportContext& context) {
  out.Line(box.TopBorder);
  out.Line(box.Title);
  for (const std::string& line : context.MakerLines) WriteMakerLine(out, box, line);
  out.Put(box.DatePrefix).Put(context.DateText).Put(box.DateSuffix).EndLine();
  out.Line(box.BottomBorder);
}

void WriteCommentBlock(ExportText& out, const CommentBox& box, const ExportContext& context,
                       std::string_view author) {
  WriteCommentBox(out, box, context);
  // The author line follows the bottom border of the box.
  out.Put(box.AuthorPrefix).Put(author).Put(box.AuthorSuffix).EndLine();
}
