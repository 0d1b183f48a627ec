/*
 * Builds the Options dialog entirely in code. One builder member per tab page places the labels
 * and named controls. The constructor then writes each setting's first-run default into its
 * control, and ConnectChanges hooks every setting control to the handler that enables Apply.
 * Everything else reaches the controls by name through OptionsControls. Loading and saving go
 * through the settings loader and writer with settingsFile_. OK and Apply write the file first and
 * then apply the settings to the state and the window.
 */
#include "main/settings/OptionsDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QScreen>

#include <utility>

#include "controls/edits/DirectoryEdit.h"
#include "controls/forms/FormControls.h"
#include "controls/groupbox/FormGroupBox.h"
#include "controls/buttons/OfficeColorButton.h"
#include "controls/tabs/PageControl.h"
#include "controls/xp/XPButton.h"
#include "controls/xp/XPCheckbox.h"
#include "controls/flat/FontComboBox.h"
#include "controls/flat/SpinEdit.h"
#include "main/settings/core/ApplySettings.h"
#include "main/settings/core/SettingsLayout.h"
#include "main/settings/core/SettingsLoader.h"
#include "main/settings/core/SettingsWriter.h"
#include "platform/CommandWrapper.h"
#include "platform/FormBorderStyle.h"
#include "platform/HelpContext.h"
#include "platform/Hints.h"
#include "platform/ModalWindow.h"
#include "platform/core/Paths.h"
#include "platform/core/UserFolders.h"

namespace {

// Pixel heights of a caption and of a single-line control row. LabelText puts captions 3 px lower
// so their text lines up with the row beside them.
constexpr int kLabelHeight = 16;
constexpr int kRowHeight = 21;

QLabel* LabelText(QWidget* parent, int x, int y, int width, const char* text) {
  return PlaceCaption(parent, QRect(x, y + 3, width, kLabelHeight), text);
}

// The controls start empty; the constructor gives them the first run's
// values from the settings' layout.
TVcXPCheckbox* Check(QWidget* parent, const char* name, const QRect& geometry, const char* caption) {
  // Every check box is created clear; its real value comes from the defaults loop or the loader.
  return PlaceCheckBox(parent, name, geometry, caption, false);
}

TVcOfficeColorButton* ColorAt(QWidget* parent, const char* name, int x, int y) {
  // Colour buttons are 60 px wide and one pixel taller than a row, start with colour 0 and hide
  // the drag bar.
  return PlaceColorButton(parent, name, QRect(x, y, 60, kRowHeight + 1), 0, DragBar::Hidden);
}

}  // namespace

Tf_Beallitas::Tf_Beallitas(ProjectState& state, Host& host, MainWindowSettings& window, std::string settingsFile,
                           QWidget* parent)
    : TVcForm(parent, Qt::Window),
      state_(state),
      host_(host),
      window_(window),
      settingsFile_(std::move(settingsFile)) {
  setObjectName("f_Beallitas");
  setWindowTitle("Options");
  // 392 by 372 holds the 384 by 324 page control at (4,4) and the button row at y 336.
  resize(392, 372);
  SetFormBorderStyle(*this, bsDialog);
  ::SetShowHint(this, true);

  pc_Beallitasok = Place<TVcPageControl>(this, "pc_Beallitasok", QRect(4, 4, 384, 324));
  // Each row gives the tab's object name, caption, help context number and the member that fills
  // the page. Tabs appear in table order.
  const struct {
    const char* name;
    const char* caption;
    int help;
    void (Tf_Beallitas::*build)(QWidget*);
  } pages[] = {
      {"ts_Megjelenes", "Display", 98, &Tf_Beallitas::BuildDisplayPage},
      {"ts_Sorszamok", "Labelling", 99, &Tf_Beallitas::BuildLabellingPage},
      {"ts_UjProject", "New Project", 100, &Tf_Beallitas::BuildNewProjectPage},
      {"ts_Konyvtarak", "Directories", 101, &Tf_Beallitas::BuildDirectoriesPage},
      {"ts_Kamera", "Camera", 102, &Tf_Beallitas::BuildCameraPage},
      {"ts_Fenyek", "Lights", 103, &Tf_Beallitas::BuildLightsPage},
  };
  // The page is named and added as a tab before its builder runs, so the builder places its
  // controls on a page already in the tab control.
  for (const auto& p : pages) {
    auto* page = new QWidget;
    page->setObjectName(p.name);
    ::SetHelpContext(page, p.help);
    pc_Beallitasok->addTab(page, p.caption);
    (this->*p.build)(page);
  }

  // The pointer is dropped; like the other settings, Show Hints is reached later by its name.
  Check(this, "cb_ShowHint", QRect(10, 340, 110, 17), "Show Hints");
  b_OK = PlaceButton(this, "b_OK", QRect(150, 336, 75, 25), "OK", "Apply Changes and Close");
  b_Megse = PlaceButton(this, "b_Megse", QRect(231, 336, 75, 25), "Cancel", "Close Window");
  b_Alkalmaz = PlaceButton(this, "b_Alkalmaz", QRect(312, 336, 75, 25), "Apply", "Apply Changes");
  b_OK->SetDefault(true);
  b_Megse->SetCancel(true);
  b_OK->OnClick = Handler([this] { b_OKClick(); });
  b_Megse->OnClick = Handler([this] { b_MegseClick(); });
  b_Alkalmaz->OnClick = Handler([this] { b_AlkalmazClick(); });

  // The values a first run stores are the ones the dialog starts with.
  for (const Setting& setting : OptionSettings()) {
    // A setting without a control has nothing to show here.
    if (!setting.Control) continue;
    switch (setting.Kind) {
      case SettingKind::Check:
        // A nonzero default checks the box. A control named by EnabledWhenClear is enabled exactly
        // when that default is zero.
        controls_.SetChecked(setting.Control, setting.Default != 0);
        if (setting.EnabledWhenClear) controls_.SetEnabled(setting.EnabledWhenClear, setting.Default == 0);
        break;
      case SettingKind::Color:
        // Colour defaults are stored as numbers and cast straight to TColor.
        controls_.SetColor(setting.Control, static_cast<TColor>(setting.Default));
        break;
      case SettingKind::Float:
      case SettingKind::Spin:
        controls_.SetValue(setting.Control, setting.Default);
        break;
      case SettingKind::Choice:
      case SettingKind::Font:
        // Choice and Font defaults are item indexes, so the order of a drop-down's items decides
        // what a default selects.
        controls_.SetItemIndex(setting.Control, static_cast<int>(setting.Default));
        break;
      case SettingKind::Folder:
      // Folder edits and the tips setting are left as built; folder edits stay empty.
      case SettingKind::TipsAtStartup:
        break;
    }
  }
  // Must come last: it scans every child, so all pages and the Use Color boxes' own handlers must
  // already exist. Also, the defaults written above fire no change handler yet.
  ConnectChanges();
}

void Tf_Beallitas::BuildDisplayPage(QWidget* page) {
  QWidget* colors = MakeFormGroupBox(page, "gb_Szinek", QRect(6, 4, 370, 124), " Default Colors ");
  const std::pair<const char*, const char*> buttons[] = {
      {"cb_HatterSzin", "Background Color:"},      {"cb_CsucsSzin", "Vertex Color:"},
      {"cb_ElSzin", "Edge Color:"},                {"cb_LapSzin", "Face Color:"},
      {"cb_SegedCsucsSzin", "Guide Vertex Color:"}, {"cb_SegedElSzin", "Guide Edge Color:"},
      {"cb_SegedLapSzin", "Guide Face Color:"},
  };
  // Places the seven colour buttons. For example, i = 5 gives column 4/3 = 1 and row 1 + 4%3 = 2,
  // so x = 190 and y = 70.
  for (int i = 0; i < 7; ++i) {
    // The background alone in the first row, the rest in two columns.
    const int column = i == 0 ? 0 : (i - 1) / 3;
    const int row = i == 0 ? 0 : 1 + (i - 1) % 3;
    const int x = 8 + column * 182;
    LabelText(colors, x, 20 + row * 25, 110, buttons[i].second);
    ColorAt(colors, buttons[i].first, x + 112, 20 + row * 25);
  }
  QWidget* sizes = MakeFormGroupBox(page, "gb_Meretek", QRect(6, 132, 370, 96), " Default Sizes ");
  const std::pair<const char*, const char*> edits[] = {
      {"se_CsucsMeret", "Point Size:"},           {"se_ElVastagsag", "Edge Width:"},
      {"se_SegedCsucsMeret", "Guide Point Size:"}, {"se_SegedElVastagsag", "Guide Edge Width:"},
      {"se_SegedLapVastagsag", "Guide Face Width:"},
  };
  // Three rows in column 0, then two in column 1. For example, i = 4 gives x = 190 and y = 44.
  for (int i = 0; i < 5; ++i) {
    const int x = 8 + (i / 3) * 182;
    const int y = 20 + (i % 3) * 24;
    LabelText(sizes, x, y, 104, edits[i].second);
    PlaceNumber<TflFlatFloatSpinEdit>(sizes, edits[i].first, QRect(x + 106, y, 64, kRowHeight), {0, 100, 0.1, 2, 0});
  }
  QWidget* quality = MakeFormGroupBox(page, "gb_AbrazolasMinosege", QRect(6, 232, 370, 58), " Drawing Quality ");
  Check(quality, "cb_CsucsSimitas", QRect(10, 20, 160, 17), "Smoothed Points");
  Check(quality, "cb_ElSimitas", QRect(190, 20, 160, 17), "Smoothed Edges");
}

void Tf_Beallitas::BuildLabellingPage(QWidget* page) {
  QWidget* group = MakeFormGroupBox(page, "VcgGroupBox1", QRect(6, 4, 370, 206), " Label Properties ");
  LabelText(group, 10, 20, 70, "Font Size:");
  PlaceNumber<TflFlatSpinEdit>(group, "se_CsucsSzamMeret", QRect(82, 20, 56, kRowHeight), {0, 100, 1, 0, 0});
  LabelText(group, 10, 46, 70, "Font Family:");
  auto* fonts = Place<TflFlatFontComboBox>(group, "se_CsucsSzamBetu", QRect(82, 46, 200, kRowHeight));
  fonts->SetOptions(kAllFontOptions);
  Check(group, "cb_CsucsSzamBold", QRect(82, 74, 80, 17), "Bold");
  Check(group, "cb_CsucsSzamItalic", QRect(170, 74, 80, 17), "Italic");
  const struct {
    const char* button;
    const char* caption;
    const char* box;
    const char* boxCaption;
  } labels[] = {
      {"cb_CsucsSzamSzin", "Color of Vertex Labels:", "cb_UseCsucsSzin", "Use Vertex Color"},
      {"cb_ElSzamSzin", "Color of Edge Labels:", "cb_UseElSzin", "Use Edge Color"},
      {"cb_LapSzamSzin", "Color of Face Labels:", "cb_UseLapSzin", "Use Face Color"},
  };
  // The rows sit 32 px apart, at y 104, 136 and 168; each box sits 2 px below its caption.
  for (int i = 0; i < 3; ++i) {
    const int y = 104 + i * 32;
    LabelText(group, 10, y, 140, labels[i].caption);
    ColorAt(group, labels[i].button, 152, y);
    auto* box = Check(group, labels[i].box, QRect(222, y + 2, 140, 17), labels[i].boxCaption);
    // The box and button names are string literals, so the copied pointers stay valid. Because
    // this OnClick is set here, ConnectChanges leaves it alone, and UseColorClick reports the
    // change itself.
    box->OnClick = [this, box = labels[i].box, button = labels[i].button](QObject*) {
      RunCommand([&] { UseColorClick(box, button); });
    };
  }
}

void Tf_Beallitas::BuildNewProjectPage(QWidget* page) {
  QWidget* actions = MakeFormGroupBox(page, "gb_Muveletek", QRect(6, 4, 370, 50), " Actions ");
  Check(actions, "cb_UjAlakzatUjProjectnel", QRect(10, 22, 340, 17), "Add New Solid at Start of New Project");
  QWidget* control = MakeFormGroupBox(page, "gb_Kontroll", QRect(6, 60, 370, 94), " Control Options ");
  Check(control, "cb_AzonosSik", QRect(10, 22, 340, 17), "Filtering Coplanar Intersecting Polygons");
  Check(control, "cb_Onatmetszes", QRect(10, 44, 340, 17), "Filtering Self-Intersecting Polygons");
  Check(control, "cb_Siktores", QRect(10, 66, 340, 17), "Filtering Coplanar Vertices of a Face");
}

void Tf_Beallitas::BuildDirectoriesPage(QWidget* page) {
  QWidget* group = MakeFormGroupBox(page, "gb_Konyvtarak", QRect(6, 4, 370, 286), " Directories ");
  const struct {
    const char* name;
    const char* label;
    const char* dialogTitle;
  } folders[] = {
      {"de_ProjectDir", "Project Files:", "Directory of Vexor Project Files"},
      {"de_AlakzatDir", "Solid Files:", "Directory of Vexor Solid Files"},
      {"de_VRMLDir", "VRML Files:", "Directory of VRML Files"},
      {"de_SzovegDir", "Vexor Text Files:", "Directory of Vexor Text Files"},
      {"de_JavaViewDir", "JavaView Files:", "Directory of JavaView Files"},
      {"de_MapleDir", "Maple Export Files:", "Directory of Maple Export Files"},
      {"de_MgsDir", "Mathematica Export Files:", "Directory of Mathematica Export Files"},
      {"de_EgyebDir", "Other Export Files:", "Directory of Other Export Files"},
      {"de_HtmlDir", "Web Export Files:", "Directory of Web Export Files"},
      {"de_KepDir", "Image Files:", "Directory of Image Files"},
  };
  // Ten folder edits at 26 px steps, from y 18 to 252.
  for (int i = 0; i < 10; ++i) {
    const int y = 18 + i * 26;
    LabelText(group, 8, y, 146, folders[i].label);
    auto* edit = Place<TVcDirectoryEdit>(group, folders[i].name, QRect(156, y, 206, kRowHeight));
    edit->SetDialogText(folders[i].dialogTitle);
    edit->SetButtonHint("Select Directory");
    // The browser's start folder arrives by reference, and DirectoryButtonClick sets it; the bool
    // is not used.
    edit->OnBeforeDialog = [this, edit](QObject*, QString& name, bool&) {
      RunCommand([&] { DirectoryButtonClick(*edit, name); });
    };
  }
}

void Tf_Beallitas::BuildCameraPage(QWidget* page) {
  QWidget* position = MakeFormGroupBox(page, "gb_KameraPozicio", QRect(6, 4, 370, 126), " Default Position  ");
  const std::pair<const char*, const char*> axes[] = {
      {"le_KameraAlapX", "X = "}, {"le_KameraAlapY", "Y = "}, {"le_KameraAlapZ", "Z = "}};
  // Each axis edit is 92 px right of the last, with its 26 px caption just before it.
  for (int i = 0; i < 3; ++i) {
    LabelText(position, 10 + i * 92, 20, 26, axes[i].second);
    PlaceNumber<TflFlatFloatEdit>(position, axes[i].first, QRect(36 + i * 92, 20, 56, kRowHeight),
                                  {-100, 100, 0, 2, 0});
  }
  LabelText(position, 10, 48, 150, "Focal Length:");
  PlaceNumber<TflFlatSpinEdit>(position, "se_Fokusz", QRect(170, 48, 70, kRowHeight), {1, 999, 1, 0, 1});
  LabelText(position, 10, 72, 150, "Maximum Depth of View:");
  PlaceNumber<TflFlatSpinEdit>(position, "se_MaxMelyseg", QRect(170, 72, 90, kRowHeight), {100, 10000000, 1, 0, 100});
  LabelText(position, 10, 96, 150, "Default Projection Mode:");
  PlaceDropDownList(position, "cb_AlapVetites", QRect(170, 96, 110, kRowHeight), {"Perspective", "Orthogonal"});

  QWidget* axesGroup = MakeFormGroupBox(page, "gb_Koordrendszer", QRect(6, 134, 370, 156), " Axes ");
  Check(axesGroup, "cb_ShowKoordBetu", QRect(10, 20, 160, 17), "Show Letter of Axis");
  LabelText(axesGroup, 10, 42, 100, "Vertical Axis:");
  // The item texts keep their spacing as written; the stored value is the index.
  PlaceDropDownList(axesGroup, "cb_FuggolegesTengely", QRect(112, 42, 56, kRowHeight), {" X ", " Y", " Z"});
  LabelText(axesGroup, 184, 42, 96, "Axes Line Style:");
  PlaceDropDownList(axesGroup, "cb_TengelyStilus", QRect(282, 42, 80, kRowHeight), {"Solid", "Dashed"});
  LabelText(axesGroup, 10, 68, 100, "Axes Width:");
  PlaceNumber<TflFlatFloatSpinEdit>(axesGroup, "se_TengelyVastagsag", QRect(112, 68, 56, kRowHeight),
                                    {0.1, 3.0, 0.1, 2, 0});
  LabelText(axesGroup, 10, 94, 100, "Axes Color:");
  const std::pair<const char*, const char*> colors[] = {{"cb_XColor", "X:"}, {"cb_mXColor", "- X:"},
                                                        {"cb_YColor", "Y:"}, {"cb_mYColor", "- Y:"},
                                                        {"cb_ZColor", "Z:"}, {"cb_mZColor", "- Z:"}};
  // i/2 picks the axis column, 86 px apart, and i%2 puts the positive colour above the negative
  // one. For example, cb_mYColor (i = 3) lands at x = 198, y = 122, with its button at 222.
  for (int i = 0; i < 6; ++i) {
    const int x = 112 + (i / 2) * 86;
    const int y = 94 + (i % 2) * 28;
    LabelText(axesGroup, x, y, 24, colors[i].second);
    ColorAt(axesGroup, colors[i].first, x + 24, y);
  }
}

void Tf_Beallitas::BuildLightsPage(QWidget* page) {
  const struct {
    const char* group;
    const char* caption;
    const char* autoOn;
    const char* x;
    const char* y;
    const char* z;
    const char* intensity;
    const char* headlight;
  } lights[] = {
      {"gb_Feny1", " Default Values of the 1st Light Source ", "cb_AutoFeny1", "le_Feny1AlapX", "le_Feny1AlapY",
       "le_Feny1AlapZ", "se_Feny1AlapInt", "cb_KamKovet1"},
      {"gb_Feny2", " Default Values of the 2nd Light Source ", "cb_AutoFeny2", "le_Feny2AlapX", "le_Feny2AlapY",
       "le_Feny2AlapZ", "se_Feny2AlapInt", "cb_KamKovet2"},
  };
  // The two light groups are 112 px apart, at y 4 and 116.
  for (int i = 0; i < 2; ++i) {
    QWidget* group = MakeFormGroupBox(page, lights[i].group, QRect(6, 4 + i * 112, 370, 106), lights[i].caption);
    Check(group, lights[i].autoOn, QRect(10, 20, 260, 17), "Turn On the Light Automatically");
    LabelText(group, 10, 44, 100, "Default Position:");
    const char* edits[] = {lights[i].x, lights[i].y, lights[i].z};
    // The X, Y and Z edits sit at x 112, 174 and 236.
    for (int k = 0; k < 3; ++k)
      PlaceNumber<TflFlatFloatEdit>(group, edits[k], QRect(112 + k * 62, 44, 56, kRowHeight), {-100, 100, 0, 2, 0});
    auto* intensity = PlaceNumber<TflFlatFloatSpinEdit>(group, lights[i].intensity, QRect(112, 72, 56, kRowHeight),
                                                        {0, 1, 0.1, 1, 0});
    // The intensity edit has no caption, only this hint.
    intensity->SetHint("Intensity");
    Check(group, lights[i].headlight, QRect(190, 74, 120, 17), "Headlight");
  }
  Check(page, "cb_Ragyogas", QRect(16, 238, 100, 17), "Shininess");
  LabelText(page, 130, 236, 110, "Brightness Factor:");
  PlaceNumber<TflFlatSpinEdit>(page, "se_RagyogasiFaktor", QRect(244, 236, 56, kRowHeight), {0, 128, 1, 0, 0});
}

void Tf_Beallitas::ConnectChanges() {
  // One handler serves every setting control.
  const TNotifyEvent changed = [this](QObject*) { cb_HatterSzinColorChange(); };
  // The library's classes share their Qt base's meta-object, so a widget's
  // kind is asked of C++.
  for (QWidget* widget : findChildren<QWidget*>()) {
    if (auto* button = dynamic_cast<TVcOfficeColorButton*>(widget)) {
      button->OnColorChange = changed;
      // A colour button reports both a chosen colour and a click on its face.
      button->OnClick = changed;
    } else if (auto* edit = dynamic_cast<TflCustomFlatFloatEdit*>(widget)) {
      edit->OnChange = changed;
    } else if (auto* combo = dynamic_cast<TflCustomFlatComboBox*>(widget)) {
      combo->OnChange = changed;
    } else if (auto* folder = dynamic_cast<TVcDirectoryEdit*>(widget)) {
      folder->OnChange = changed;
    } else if (auto* box = dynamic_cast<TVcXPCheckbox*>(widget); box && !box->OnClick) {
      box->OnClick = changed;
    }
  }
}

int Tf_Beallitas::FontFamilyCount() const {
  // The control must be a QComboBox, or the cast to a reference throws std::bad_cast.
  return dynamic_cast<const QComboBox&>(controls_.Widget("se_CsucsSzamBetu")).count();
}

// Passes true for the start-up-only steps of the loader, with the same file the writer uses.
void Tf_Beallitas::FormCreate() { BeallitasokBetoltese(state_, host_, window_, true, settingsFile_); }

void Tf_Beallitas::BeallitasokMentese() { ::BeallitasokMentese(state_, host_, window_, settingsFile_); }

void Tf_Beallitas::Execute() {
  pc_Beallitasok->SetActivePageIndex(0);
  ShowModal(*this);
}

void Tf_Beallitas::WriteAndApply() {
  BeallitasokMentese();
  // The file is written before BetukeszletKesz is cleared, and the apply step runs last with the
  // flag clear, on every OK and Apply.
  state_.BetukeszletKesz = false;
  BeallitasokAlkalmazasa(state_, host_, window_);
}

void Tf_Beallitas::b_OKClick() {
  // OK does what Apply does, then closes, which only hides the dialog, so its controls keep the
  // values.
  WriteAndApply();
  host_.Repaint();
  close();
}

void Tf_Beallitas::b_AlkalmazClick() {
  WriteAndApply();
  // Apply stays disabled until the next change made while the dialog is visible.
  b_Alkalmaz->setEnabled(false);
  host_.Repaint();
}

void Tf_Beallitas::b_MegseClick() { close(); }

void Tf_Beallitas::cb_HatterSzinColorChange() {
  // Writes made while the dialog is hidden, such as the loader's, never enable Apply.
  if (isVisible()) b_Alkalmaz->setEnabled(true);
}

void Tf_Beallitas::UseColorClick(const char* box, const char* colorButton) {
  // The colour button is usable exactly while the box is clear.
  controls_.SetEnabled(colorButton, !controls_.Checked(box));
  cb_HatterSzinColorChange();
}

void Tf_Beallitas::DirectoryButtonClick(TVcDirectoryEdit& edit, QString& startFolder) {
  // An empty text or a folder that no longer exists falls through: the edit is emptied and
  // browsing starts in UserFilesDir.
  if (!edit.text().isEmpty() && DirectoryExists(edit.text().toStdString())) {
    startFolder = edit.text();
    return;
  }
  edit.setText(QString());
  startFolder = QString::fromStdString(UserFilesDir());
}

void Tf_Beallitas::showEvent(QShowEvent* event) {
  TVcForm::showEvent(event);
  // Spontaneous show events come from the window system rather than the program, so only a
  // program-driven show resets Apply and recentres the dialog.
  if (event->spontaneous()) return;
  b_Alkalmaz->setEnabled(false);
  // rect() is local, so its centre is half the dialog's size. Moving by the screen's centre minus
  // that half-size centres the dialog on the screen's available area.
  if (QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
}
