#pragma once
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextEdit>

#include <functional>

// A description editor (re_Leiras, re_ProjectIsmerteto): plain text that
// takes only text from the clipboard, the X11 selection and drops, and
// inserts it as plain text itself. An empty clipboard, or one that holds no
// text, leaves it as it was: Qt's own rich-text paste does not survive
// such a clipboard.
class DescriptionEdit : public QTextEdit {
 public:
  explicit DescriptionEdit(QWidget* parent = nullptr);

  // After text was inserted by a paste or a drop; a paste by the mouse
  // releases no key, which is when the text is stored otherwise.
  std::function<void()> OnPaste;

 protected:
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void PasteFrom(QClipboard::Mode mode);
};
