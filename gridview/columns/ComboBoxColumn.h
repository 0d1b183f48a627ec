#pragma once
#include <QStringList>

#include <cstdint>

#include "gridview/columns/TextualColumn.h"
#include "platform/ImageList.h"

// Whether a combo-box column's text can be typed or only picked.
enum TCompoBoxStyle : std::uint8_t { cbsDropDown, cbsDropDownList };

// A textual column edited with a combo box over its Items.
class TComboBoxColumn : public TTextualColumn {
 public:
  TComboBoxColumn() = default;

  void Assign(const TCustomColumn& source) override;

  int DropDownCount() const { return dropDownCount_; }
  void SetDropDownCount(int count) { dropDownCount_ = count; }
  // Not owned.
  const ImageList* Images() const { return images_; }
  void SetImages(const ImageList* images) { images_ = images; }
  const QStringList& Items() const { return items_; }
  void SetItems(const QStringList& items) { items_ = items; }
  // Kept; the list shows the images whenever there are some.
  bool ShowImages() const { return showImages_; }
  void SetShowImages(bool show) { showImages_ = show; }
  TCompoBoxStyle Style() const { return style_; }
  void SetStyle(TCompoBoxStyle style) { style_ = style; }

  // Hands the items, images and list length to the combo box, which keeps
  // the arrow keys to step through the items.
  void PrepareEditor() override;

 protected:
  std::unique_ptr<TCellEditor> CreateEditor() override;

 private:
  QStringList items_;
  const ImageList* images_ = nullptr;
  int dropDownCount_ = 8;
  TCompoBoxStyle style_ = cbsDropDown;
  bool showImages_ = false;
};
