#pragma once
#include "gridview/columns/Column.h"
#include "gridview/columns/ColumnElements.h"
#include "platform/ImageList.h"

// A column of whole numbers shown as the image of that index in an image
// list; nothing for an index outside the list.
class TImageColumn : public TCustomColumn {
 public:
  TImageColumn();

  void Assign(const TCustomColumn& source) override;

  // Not owned; none by default.
  ImageList* Images() const { return images_; }
  void SetImages(ImageList* images) { images_ = images; }
  // The images are drawn through their masks; otherwise whole.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent) { transparent_ = transparent; }

 protected:
  std::unique_ptr<TColumnDisplay> CreateDisplay() override;

 private:
  ImageList* images_ = nullptr;
  bool transparent_ = true;
};

// The image placed by the column's alignments.
class TImageColumnDisplay : public TColumnDisplay {
 public:
  using TColumnDisplay::TColumnDisplay;
  void Draw() override;
};
