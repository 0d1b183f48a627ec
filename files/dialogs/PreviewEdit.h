#pragma once
#include <Qsci/qsciscintillabase.h>

#include <QFont>
#include <QWidget>

#include <string>
#include <string_view>

#include "platform/DialogKeys.h"

// A plain-text editor that opens whole files of any size: the text lives in
// the editor's own gap buffer with its line index and no styles, so a file
// of a hundred megabytes opens in a moment and scrolls like a short one.
// Files are read as Windows-1250 and shown as such; the editor holds the
// characters as UTF-8. No word wrap, both scroll bars always shown. Like
// any multi-line edit it keeps every key, arrows, Enter and Tab included,
// but Esc, which is its dialog's.
class TPreviewEdit : public QsciScintillaBase, public DialogKeyTarget {
 public:
  explicit TPreviewEdit(QWidget* parent = nullptr);

  unsigned DialogCodes(unsigned) const override {
    return DLGC_WANTALLKEYS | DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_WANTTAB;
  }

  // Replaces the text by the file's, as one step that Undo does not take
  // back; the caret goes to the start. Raises FileReadError when the file
  // cannot be read.
  void LoadFile(const std::string& path);

  // The text as UTF-8, without a copy: valid until the text next changes.
  std::string_view Text() const;

  int LineCount() const;
  int FirstVisibleLine() const;

  // The widget's font, also the text's.
  void SetTextFont(const QFont& font);

 protected:
  // Esc goes on to the dialog: the editor would take it to cancel modes of
  // its own the preview never enters.
  void keyPressEvent(QKeyEvent* event) override;

  // The editing commands of any text edit. The editor's own menu is not
  // used: it connects a signal that Qt 6 no longer has, and warns.
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  // Makes an empty document of `bytes` capacity current: without styles, so
  // it holds one byte per character of text, and in UTF-8.
  void NewDocument(std::size_t bytes);
};
