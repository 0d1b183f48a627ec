#pragma once
#include <QImage>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QWidget>

#include <cstdint>
#include <memory>

#include "controls/xp/XPStyle.h"
#include "platform/ActionClient.h"

// The XP-style push button: rounded frame, gradient faces for the idle,
// hot, pressed and focused looks, an optional glyph beside the caption,
// Default and Cancel roles for Enter and Escape. It can be tied to an
// action (XPButtonActionLink.h), whose image it then shows in place of the
// glyph.
class TVcXPCustomButton : public TVcXPCustomStyleControl, public TActionClient {
 public:
  explicit TVcXPCustomButton(QWidget* parent = nullptr);

  // A disabled button shows its glyph in grey.
  bool AutoGray() const { return autoGray_; }
  virtual void SetAutoGray(bool autoGray);
  // Escape clicks the button.
  bool Cancel() const { return cancel_; }
  void SetCancel(bool cancel) { cancel_ = cancel; }
  // Enter clicks the button while no other XP button has the focus.
  bool Default() const { return default_; }
  virtual void SetDefault(bool isDefault);
  QImage Glyph() const { return glyph_; }
  virtual void SetGlyph(const QImage& glyph);
  // The picture of the tied action's image list shown in place of the glyph; -1 for none.
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int index);
  TVcXPLayout Layout() const { return layout_; }
  virtual void SetLayout(TVcXPLayout layout);
  bool ShowAccelChar() const { return showAccelChar_; }
  virtual void SetShowAccelChar(bool show);
  bool ShowFocusRect() const { return showFocusRect_; }
  virtual void SetShowFocusRect(bool show);
  // Softened corner pixels.
  bool SmoothEdges() const { return smoothEdges_; }
  virtual void SetSmoothEdges(bool smooth);
  // Between glyph and caption.
  std::uint8_t Spacing() const { return spacing_; }
  virtual void SetSpacing(std::uint8_t spacing);
  bool WordWrap() const { return wordWrap_; }
  virtual void SetWordWrap(bool wrap);

  // See the free function of that name; ignoreDefault leaves the Default role out.
  bool IsSpecialDrawState(bool ignoreDefault) const;

 protected:
  void DoResized() override;
  void ShowingChanged() override;
  bool DialogKey(int key, TShiftState shift) override;
  void paintEvent(QPaintEvent* e) override;
  std::unique_ptr<TActionLink> CreateActionLink() override;
  // Also the action's image index, while the button has none of its own;
  // a change of the action's image list repaints the button.
  void ActionChange(TAction& action, bool checkDefaults) override;

 private:
  void BuildGradients();
  // The glyph with its transparent pixels cut out: the action's image, or Glyph.
  QImage GlyphPicture() const;

  QImage background_;
  QImage clicked_;
  QImage focused_;
  QImage highlighted_;
  bool autoGray_ = true;
  bool cancel_ = false;
  bool default_ = false;
  QImage glyph_;
  QImage glyphCutOut_;  // made when the glyph changes, not at every paint
  int imageIndex_ = -1;
  TVcXPLayout layout_ = blGlyphLeft;
  bool showAccelChar_ = true;
  bool showFocusRect_ = false;
  bool smoothEdges_ = true;
  std::uint8_t spacing_ = 3;
  bool wordWrap_ = true;
  ImageListLink actionImages_{[this] { Redraw(); }};
};

class TVcXPButton : public TVcXPCustomButton {
 public:
  using TVcXPCustomButton::TVcXPCustomButton;
};
