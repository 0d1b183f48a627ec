#include "files/dialogs/PreviewEdit.h"

#include <QByteArray>
#include <QContextMenuEvent>
#include <QFontInfo>
#include <QKeyEvent>
#include <QMenu>

#include <cstdint>
#include <vector>

#include "files/project/FileAccess.h"
#include "platform/core/Cp1250.h"

namespace {

constexpr std::size_t kPieceBytes = std::size_t{1} << 22;

// Hands the file to `take` piece by piece, so it is never in memory twice.
template <class Take>
void ForEachPiece(const std::string& path, std::vector<std::uint8_t>& buffer, Take take) {
  InputFile file(path);
  for (std::size_t n; (n = file.Read(buffer.data(), buffer.size())) > 0;)
    take(std::string_view(reinterpret_cast<const char*>(buffer.data()), n));
}

}  // namespace

TPreviewEdit::TPreviewEdit(QWidget* parent) : QsciScintillaBase(parent) {
  NewDocument(0);
  // Text only: no symbol margin, no wrap; the scroll width follows the
  // longest line shown.
  SendScintilla(SCI_SETMARGINWIDTHN, 1UL, 0L);
  SendScintilla(SCI_SETWRAPMODE, static_cast<unsigned long>(SC_WRAP_NONE));
  SendScintilla(SCI_SETSCROLLWIDTH, 1UL);
  SendScintilla(SCI_SETSCROLLWIDTHTRACKING, 1UL);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  SendScintilla(SCI_USEPOPUP, static_cast<unsigned long>(SC_POPUP_NEVER));
}

void TPreviewEdit::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    event->ignore();
    return;
  }
  QsciScintillaBase::keyPressEvent(event);
}

void TPreviewEdit::contextMenuEvent(QContextMenuEvent* event) {
  const bool selected = SendScintilla(SCI_GETSELECTIONEMPTY) == 0;
  QMenu menu(this);
  const auto add = [&](const char* caption, unsigned int message, bool enabled) {
    menu.addAction(caption, this, [this, message] { SendScintilla(message); })->setEnabled(enabled);
  };
  add("Undo", SCI_UNDO, SendScintilla(SCI_CANUNDO) != 0);
  add("Redo", SCI_REDO, SendScintilla(SCI_CANREDO) != 0);
  menu.addSeparator();
  add("Cut", SCI_CUT, selected);
  add("Copy", SCI_COPY, selected);
  add("Paste", SCI_PASTE, SendScintilla(SCI_CANPASTE) != 0);
  add("Delete", SCI_CLEAR, selected);
  menu.addSeparator();
  add("Select All", SCI_SELECTALL, SendScintilla(SCI_GETLENGTH) > 0);
  menu.exec(event->globalPos());
}

void TPreviewEdit::NewDocument(std::size_t bytes) {
  const long document =
      SendScintilla(SCI_CREATEDOCUMENT, static_cast<unsigned long>(bytes), long{SC_DOCUMENTOPTION_STYLES_NONE});
  SendScintilla(SCI_SETDOCPOINTER, 0UL, reinterpret_cast<void*>(document));
  // The view holds the document now; our own reference goes.
  SendScintilla(SCI_RELEASEDOCUMENT, 0UL, reinterpret_cast<void*>(document));
  SendScintilla(SCI_SETCODEPAGE, static_cast<unsigned long>(SC_CP_UTF8));
  SendScintilla(SCI_SETMODEVENTMASK, 0UL);
}

void TPreviewEdit::LoadFile(const std::string& path) {
  std::vector<std::uint8_t> buffer(kPieceBytes);
  // Sized first, so the buffer is made once at its final size. The editor
  // grows a buffer (copying it whole) that an insertion would fill, and the
  // text read in place takes one more byte (its terminating zero): so two
  // bytes more.
  std::size_t size = 0;
  ForEachPiece(path, buffer, [&](std::string_view piece) { size += cp1250::Utf8Size(piece); });
  // The old text goes before the new is made, so that they never take
  // memory together.
  NewDocument(0);
  NewDocument(size + 2);
  SendScintilla(SCI_SETUNDOCOLLECTION, 0UL);
  const auto append = [this](std::string_view text) {
    SendScintilla(SCI_APPENDTEXT, static_cast<std::uintptr_t>(text.size()), text.data());
  };
  ForEachPiece(path, buffer, [&](std::string_view piece) {
    if (cp1250::Utf8Size(piece) == piece.size()) append(piece);
    else append(cp1250::ToUtf8(piece));
  });
  SendScintilla(SCI_SETUNDOCOLLECTION, 1UL);
  SendScintilla(SCI_SETSAVEPOINT);
}

std::string_view TPreviewEdit::Text() const {
  const auto length = static_cast<std::size_t>(SendScintilla(SCI_GETLENGTH));
  if (length == 0) return {};
  return {static_cast<const char*>(SendScintillaPtrResult(SCI_GETCHARACTERPOINTER)), length};
}

int TPreviewEdit::LineCount() const { return static_cast<int>(SendScintilla(SCI_GETLINECOUNT)); }

int TPreviewEdit::FirstVisibleLine() const { return static_cast<int>(SendScintilla(SCI_GETFIRSTVISIBLELINE)); }

void TPreviewEdit::SetTextFont(const QFont& font) {
  setFont(font);
  const QFontInfo shown(font);
  const QByteArray family = shown.family().toUtf8();
  SendScintilla(SCI_STYLESETFONT, static_cast<std::uintptr_t>(STYLE_DEFAULT), family.constData());
  SendScintilla(SCI_STYLESETSIZEFRACTIONAL, static_cast<unsigned long>(STYLE_DEFAULT),
                static_cast<long>(shown.pointSizeF() * int{SC_FONT_SIZE_MULTIPLIER}));
  SendScintilla(SCI_STYLECLEARALL);
}
