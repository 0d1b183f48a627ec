#pragma once
#include <QCompleter>
#include <QFrame>
#include <QPointer>
#include <QStringList>
#include <QStringListModel>

#include <cstdint>
#include <stdexcept>

#include "controls/core/edits/ComboEditLayout.h"
#include "controls/edits/EditButton.h"
#include "controls/extension/ExMaskEdit.h"
#include "platform/ActionClient.h"
#include "platform/FormBorderStyle.h"
#include "platform/KeyEvents.h"
#include "platform/core/Alignment.h"

// An edit with a push button inside its right edge. The button, or the
// click key, runs OnButtonClick and then the edit's drop-down action: a
// popup under the edit here, a file or folder dialog in the file-name and
// folder edits.

// What an edit refuses, such as a file name it cannot hold.
struct EComboEditError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

enum TVcImageKind { ikCustom, ikDefault, ikDropDown, ikEllipsis };

// How typing is completed (a set). Suggestions drop down a list, appending
// completes the text in place; Qt's completer has no use for the others.
using TVcAutoCompleteOptions = std::uint8_t;
inline constexpr TVcAutoCompleteOptions acoAutoSuggest = 0x1;
inline constexpr TVcAutoCompleteOptions acoAutoAppend = 0x2;
inline constexpr TVcAutoCompleteOptions acoSearch = 0x4;
inline constexpr TVcAutoCompleteOptions acoFilterPrefixes = 0x8;
inline constexpr TVcAutoCompleteOptions acoUseTab = 0x10;
inline constexpr TVcAutoCompleteOptions acoUpDownKeyDropsList = 0x20;
inline constexpr TVcAutoCompleteOptions acoRTLReading = 0x40;

// A window an edit drops down: it shows the edit's text as its value and
// gives back the value chosen. It never takes the focus; the edit passes
// it the keys first.
class TVcPopupWindow : public QFrame {
 public:
  explicit TVcPopupWindow(QWidget* owner);

  virtual QString Value() const = 0;
  virtual void SetValue(const QString& value) = 0;
  // The control that takes the keys.
  virtual QWidget* InnerControl() { return this; }
};

class TVcCustomComboEdit : public TVcExCustomMaskEdit, public TActionClient {
 public:
  explicit TVcCustomComboEdit(QWidget* parent = nullptr);
  ~TVcCustomComboEdit() override;

  // Alt+Down by default; runs the button while it is shown.
  TShortCut ClickKey() const { return clickKey_; }
  void SetClickKey(TShortCut key) { clickKey_ = key; }
  // No typing, and the button does nothing unless EnableButtonWhenReadOnly.
  bool ReadOnly() const { return GetReadOnly(); }
  virtual void SetReadOnly(bool readOnly);
  // Off, the text can only come from the button; the button still works.
  bool DirectInput() const { return directInput_; }
  void SetDirectInput(bool direct);
  bool EnableButtonWhenReadOnly() const { return enableButtonWhenReadOnly_; }
  void SetEnableButtonWhenReadOnly(bool enable) { enableButtonWhenReadOnly_ = enable; }
  // Lets a read-only edit drop its popup down.
  bool AlwaysShowPopup() const { return alwaysShowPopup_; }
  void SetAlwaysShowPopup(bool always) { alwaysShowPopup_ = always; }
  // Where a popup wider than the edit reaches out to.
  TPopupAlign PopupAlign() const { return popupAlign_; }
  void SetPopupAlign(TPopupAlign side) { popupAlign_ = side; }
  // Not -1: typing, cutting or pasting empties the other edits of the same
  // group in the window (those of another name).
  int GroupIndex() const { return groupIndex_; }
  void SetGroupIndex(int group) { groupIndex_ = group; }
  // The colours of a disabled edit.
  TColor DisabledColor() const { return disabledColor_; }
  virtual void SetDisabledColor(TColor color);
  TColor DisabledTextColor() const { return disabledTextColor_; }
  virtual void SetDisabledTextColor(TColor color);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);
  // Entering the edit selects its text.
  bool AutoSelect() const { return autoSelect_; }
  void SetAutoSelect(bool select) { autoSelect_ = select; }
  // Only bsNone and bsSingle: no border or one.
  TFormBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TFormBorderStyle style);
  // A one-pixel line instead of the sunken edge.
  bool Flat() const { return flat_; }
  void SetFlat(bool flat);

  // The button's picture: its own (ikCustom: Images and ImageIndex, else
  // Glyph), the edit's default image, a drop-down arrow or an ellipsis.
  TVcImageKind ImageKind() const { return imageKind_; }
  void SetImageKind(TVcImageKind kind);
  ImageList* Images() const { return images_; }
  void SetImages(ImageList* images);
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int index);
  const QImage& Glyph() const { return glyph_; }
  // Switches to ikCustom; the bitmap's width tells NumGlyphs.
  void SetGlyph(const QImage& glyph);
  // The states in Glyph (at most 5); kept while another kind shows its own glyph.
  int NumGlyphs() const { return numGlyphs_; }
  void SetNumGlyphs(int count);
  bool ButtonFlat() const { return button_->Flat(); }
  void SetButtonFlat(bool flat);
  QString ButtonHint() const { return button_->Hint(); }
  void SetButtonHint(const QString& hint) { button_->SetHint(hint); }
  // The button's width; while it is hidden, the width it gets back when
  // shown. Below 2 hides the button; a width the client area cannot hold is
  // refused. While loading it waits for Loaded.
  int ButtonWidth() const;
  void SetButtonWidth(int width);
  bool ShowButton() const { return !holder_->isHidden(); }
  void SetShowButton(bool show);
  TVcEditButton* Button() const { return button_; }
  QWidget* ButtonHolder() const { return holder_; }

  TVcAutoCompleteOptions AutoCompleteOptions() const { return autoCompleteOptions_; }
  void SetAutoCompleteOptions(TVcAutoCompleteOptions options);
  // What the edit's own completion offers.
  QStringList AutoCompleteItems() const { return autoCompleteItems_->stringList(); }
  void SetAutoCompleteItems(const QStringList& items) { autoCompleteItems_->setStringList(items); }
  QCompleter* AutoComplete() const { return completer_; }

  bool PopupVisible() const { return popup_ && popup_->isVisible(); }

  // What the button does: nothing in a read-only edit (unless
  // EnableButtonWhenReadOnly); else OnButtonClick, then the popup closes
  // (accepting) when shown, else DropDown.
  void DoClick();

  void Loaded() override;
  // As high as a new edit: 21, or more for a large font.
  QSize sizeHint() const override;

  TNotifyEvent OnButtonClick;
  TNotifyEvent OnChange;
  TKeyEvent OnKeyDown;

 protected:
  // The text's place inside the edit, then AdjustMargins.
  virtual void UpdateEditLayout();
  virtual void AdjustMargins() {}
  // What the right margin keeps clear for the button.
  virtual int ButtonMargin() const { return holder_->width() + 2; }
  // Before dropping down; may make the popup.
  virtual void BeforeDropDown() {}
  virtual void ShowPopup(QPoint origin);
  virtual void HidePopup();
  // Whether the value the popup gives back is taken.
  virtual bool AcceptPopup(const QString& value);
  virtual QString GetPopupValue() const;
  virtual void SetPopupValue(const QString& value);
  virtual bool GetReadOnly() const { return readOnly_; }
  // Writes the popup's value as the text.
  virtual void AcceptValue(const QString& value);
  virtual void CreateAutoComplete();
  virtual void UpdateAutoComplete();
  // The model the completion offers from; the edit keeps it.
  virtual QAbstractItemModel* CreateAutoCompleteSource();
  // Every change of the text: PopupChange while the popup shows, else
  // EditChange.
  virtual void Change();
  // Fires OnChange.
  virtual void EditChange();
  virtual void PopupChange() {}
  virtual void CloseUp(bool accept);
  // The same after the events being handled.
  virtual void AsyncCloseUp(bool accept);
  // Drops the popup down under the edit; with disableEdit the edit takes
  // no typing meanwhile.
  virtual void DropDown(bool disableEdit);
  virtual int DefaultImageIndex() const { return -1; }
  // The list every edit's default image is in (EditButtonGlyphs.h).
  virtual ImageList* DefaultImages() const;
  // Also shows the text is being changed by typing.
  virtual void KeyDown(int& key, TShiftState shift);
  virtual void KeyPress(QChar& key);

  // The popup this edit drops down (it keeps it); nullptr for none.
  TVcPopupWindow* Popup() const { return popup_; }
  void SetPopup(TVcPopupWindow* popup);
  // Makes the button's picture anew for ImageKind.
  void RecreateGlyph();
  // For a constructor: the kind's picture and width are set at once,
  // whatever the kind was.
  void SetCreatingImageKind(TVcImageKind kind);
  // Empties the other edits of the group.
  void UpdateGroup();

  std::unique_ptr<TActionLink> CreateActionLink() override;
  void ActionChange(TAction& action, bool checkDefaults) override;

  void ClipboardPaste() override;
  void ClipboardCut() override;
  void ClipboardClear() override;
  void GetDialogCodes(TDialogCodes& codes) const override;
  void FocusKilled(QWidget* next) override;
  void FontChanged() override;
  void ColorChanged() override;

  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void changeEvent(QEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;

 private:
  TComboEditFrame Frame() const;
  int ClientWidth() const;
  void PlaceButtonHolder();
  void AdjustHeight();
  void ApplyReadOnly();
  void ApplyDisabledColors();
  bool ForwardToPopup(QEvent* e);

  TVcEditButton* button_;
  QWidget* holder_;
  QPointer<TVcPopupWindow> popup_;
  QPointer<ImageList> images_;
  QImage glyph_;
  QStringListModel* autoCompleteItems_;
  QCompleter* completer_ = nullptr;
  TShortCut clickKey_ = scAlt | VK_DOWN;
  bool readOnly_ = false;
  bool directInput_ = true;
  bool enableButtonWhenReadOnly_ = false;
  bool alwaysShowPopup_ = false;
  TPopupAlign popupAlign_ = epaRight;
  int groupIndex_ = -1;
  TColor disabledColor_ = clWindow;
  TColor disabledTextColor_ = clGrayText;
  TAlignment alignment_ = taLeftJustify;
  bool autoSelect_ = true;
  TFormBorderStyle borderStyle_ = bsSingle;
  bool flat_ = false;
  TVcImageKind imageKind_ = ikCustom;
  int imageIndex_ = -1;
  int numGlyphs_ = 1;
  int pendingButtonWidth_ = -1;
  int savedButtonWidth_ = 21;
  TVcAutoCompleteOptions autoCompleteOptions_ = 0;
  bool constructing_ = true;
};
