/*
 * Reroutes control access in tests so page code can reach the real Options dialog: each accessor
 * checks whether the name starts with kOptionsDialog and, if so, strips that prefix and forwards
 * to the dialog's OptionsControls; otherwise it uses FakeHost's own recorded state. Names without
 * the prefix, and FakeHost members not overridden here, keep the fake behaviour.
 */
#pragma once
#include <string>
#include <string_view>

#include "fixtures/FakeHost.h"
#include "main/settings/OptionsControls.h"
#include "main/settings/core/SettingsLayout.h"

// A recording Host whose "f_Beallitas." names reach the real Options
// dialog's controls, as the main window's Host does.
class RealOptionsHost : public FakeHost {
 public:
  // Must point at the dialog's controls before any prefixed name is used, since every forwarding
  // call goes through it.
  OptionsControls* Dialog = nullptr;

  bool Enabled(std::string_view c) const override { return Own(c) ? Dialog->Enabled(Name(c)) : FakeHost::Enabled(c); }
  void SetEnabled(std::string_view c, bool v) override { Own(c) ? Dialog->SetEnabled(Name(c), v) : FakeHost::SetEnabled(c, v); }
  bool Checked(std::string_view c) const override { return Own(c) ? Dialog->Checked(Name(c)) : FakeHost::Checked(c); }
  void SetChecked(std::string_view c, bool v) override { Own(c) ? Dialog->SetChecked(Name(c), v) : FakeHost::SetChecked(c, v); }
  TColor Color(std::string_view c) const override { return Own(c) ? Dialog->Color(Name(c)) : FakeHost::Color(c); }
  void SetColor(std::string_view c, TColor v) override { Own(c) ? Dialog->SetColor(Name(c), v) : FakeHost::SetColor(c, v); }
  double Value(std::string_view c) const override { return Own(c) ? Dialog->Value(Name(c)) : FakeHost::Value(c); }
  void SetValue(std::string_view c, double v) override { Own(c) ? Dialog->SetValue(Name(c), v) : FakeHost::SetValue(c, v); }
  int IntValue(std::string_view c) const override { return Own(c) ? Dialog->IntValue(Name(c)) : FakeHost::IntValue(c); }
  int ItemIndex(std::string_view c) const override { return Own(c) ? Dialog->ItemIndex(Name(c)) : FakeHost::ItemIndex(c); }
  void SetItemIndex(std::string_view c, int v) override {
    Own(c) ? Dialog->SetItemIndex(Name(c), v) : FakeHost::SetItemIndex(c, v);
  }
  std::string Text(std::string_view c) const override { return Own(c) ? Dialog->Text(Name(c)) : FakeHost::Text(c); }
  void SetText(std::string_view c, const std::string& v) override {
    Own(c) ? Dialog->SetText(Name(c), v) : FakeHost::SetText(c, v);
  }

 private:
  // Own decides the route by prefix alone; Name then drops exactly the prefix's length, so the
  // dialog receives the control's own name.
  static bool Own(std::string_view c) { return c.starts_with(kOptionsDialog); }
  static std::string_view Name(std::string_view c) { return c.substr(kOptionsDialog.size()); }
};
