#pragma once
#include <string>
#include <string_view>

#include "files/export/ExportContext.h"
#include "files/export/ExportText.h"

// The comment box at the head of a text export and the author line after it.
struct CommentBox {
  const char* Lead;          // what precedes the box's left '*'
  const char* TopBorder;
  const char* BottomBorder;
  const char* Title;         // its length is the width of the box
  const char* DatePrefix;
  const char* DateSuffix;
  const char* AuthorPrefix;
  const char* AuthorSuffix;
};

namespace comment_boxes {
extern const CommentBox VexorText;
extern const CommentBox Jvx;
extern const CommentBox MapleInput;
extern const CommentBox MapleText;
extern const CommentBox Mathematica;
extern const CommentBox Obj;
extern const CommentBox Off;
extern const CommentBox Vrml1;
extern const CommentBox JavaViewDisplay;  // has no author line
}  // namespace comment_boxes

// Writes the box: border, title, the three maker lines centred in the box,
// the date line, border.
void WriteCommentBox(ExportText& out, const CommentBox& box, const ExportContext& context);

// Writes the box and the author line.
void WriteCommentBlock(ExportText& out, const CommentBox& box, const ExportContext& context,
                       std::string_view author);
