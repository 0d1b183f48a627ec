#pragma once
#include "controls/flat/FlatComboBox.h"
#include "controls/flat/FontFamilies.h"

// A flat combo box listing the installed font families, sorted ignoring
// case, each drawn with a type picture and in its own font (symbol fonts
// in the box's font). The list is built again when the installed fonts
// change.
class TflFlatFontComboBox : public TflCustomFlatComboBox {
 public:
  explicit TflFlatFontComboBox(QWidget* parent = nullptr, FontFamilySource families = SystemFontFamilies);

  TFontDialogDevice Device() const { return device_; }
  void SetDevice(TFontDialogDevice device);
  TflFontOptions Options() const { return options_; }
  void SetOptions(TflFontOptions options);
  bool ShowFonts() const { return showFonts_; }
  void SetShowFonts(bool show);
  bool ShowPictures() const { return showPictures_; }
  void SetShowPictures(bool show);

  // The selected family; empty when none is.
  QString FontName() const;
  // Selects the first family of that name in any letter case and fires
  // OnChange; an unknown name changes nothing.
  void SetFontName(const QString& name);
  int ItemIndex() const { return currentIndex(); }
  // Fires OnChange when the index changes.
  void SetItemIndex(int index);
  // The type flags the list keeps for an item.
  int FontFlags(int index) const;

  // Lists the families again, keeping the selected one where it still is.
  virtual void Reset();

  // One item: the rectangle filled with the brush, the picture, then the
  // family's name in its own font.
  void DrawFontItem(Canvas& canvas, const TRect& rect, int index) const;

 protected:
  void DrawItem(Canvas& canvas, int index, const TRect& rect, TOwnerDrawState state) override;

 private:
  FontFamilySource families_;
  TFontDialogDevice device_ = fdScreen;
  TflFontOptions options_ = kAllFontOptions;
  bool showFonts_ = true;
  bool showPictures_ = true;
};
