#pragma once
#include "gridview/editors/CellEditor.h"

// The single-line text editor of the textual columns. Its text lies in the
// rectangle GetEditRect gives; Enter never reaches the edit (the grid
// handles it on key down), and a press on the leftmost three pixels, where
// the cursor is the reversed arrow, selects all the text.
class TTextualEditor : public TCellEditor {
 public:
  using PreviewEvent = std::function<void(TTextualEditor& sender, Canvas& canvas, const TRect& rect)>;

  explicit TTextualEditor(QWidget* parent = nullptr);

  // Entering the editor selects all its text.
  bool AutoSelect() const { return autoSelect_; }
  void SetAutoSelect(bool select) { autoSelect_ = select; }
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    UpdateReadOnly();
  }
  // A framed 20-pixel box left of the text, drawn by OnCustomPreviewDraw.
  bool ShowPreview() const { return showPreview_; }
  void SetShowPreview(bool show);

  // Where the text lies in the client area (see EditTextRect).
  virtual TRect GetEditRect() const;

  void MoveCaretToEnd() override { end(false); }
  void ClearValue() override { clear(); }
  void SelectAll() override { selectAll(); }

  PreviewEvent OnCustomPreviewDraw;

 protected:
  // Passes ReadOnly on to the edit.
  virtual void UpdateReadOnly() { setReadOnly(readOnly_); }
  // Fires OnCustomPreviewDraw with the inside of the preview box.
  virtual void DrawPreview(Canvas& canvas, const TRect& rect);
  void FormatChanged() override;

  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  // Whether a point of the widget lies over the text's left edge.
  bool OverLeftEdge(QPointF point) const;

  bool autoSelect_ = false;
  bool readOnly_ = false;
  bool showPreview_ = false;
};
