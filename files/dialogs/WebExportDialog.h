#pragma once
#include <QDialog>
#include <QWidget>

#include "controls/groupbox/GroupBox.h"
#include "controls/label/Label.h"
#include "controls/buttons/OfficeColorButton.h"
#include "controls/xp/XPButton.h"
#include "controls/xp/XPCheckbox.h"
#include "files/web/WebPage.h"
#include "controls/flat/FlatComboBox.h"
#include "controls/flat/SpinEdit.h"
#include "model/Host.h"
#include "model/ProjectState.h"

// "Save to Web": the viewer the page embeds, the model format (the list
// follows the viewer), the embedded size, the page's colours and, for the
// JavaView viewers, the border; Save writes the page with its model.
class Tf_HtmlExport : public QDialog {
 public:
  Tf_HtmlExport(ProjectState& state, Host& host, QWidget* parent = nullptr);

  // The choices as the page writer takes them.
  WebExportOptions Options() const;

  TVcgGroupBox* gb_Beallitas;
  TVcLabel* l_Megjelenito;
  TflFlatComboBox* cb_Megjelenito;
  TVcLabel* l_Meret;
  TflFlatSpinEdit* se_Width;
  TVcLabel* l_X;
  TflFlatSpinEdit* se_Height;
  TVcLabel* l_Formatum;
  TflFlatComboBox* cb_Formatum;
  TVcLabel* l_BetuSzin;
  TVcOfficeColorButton* cb_BetuSzin;
  TVcLabel* l_HatterSzin;
  TVcOfficeColorButton* cb_HatterSzin;
  TVcXPCheckbox* cb_Keret;
  TVcXPButton* b_Mentes;
  TVcXPButton* b_Megse;

 private:
  void cb_MegjelenitoChange();
  void b_MentesClick();

  ProjectState& state_;
  Host& host_;
};

// The main window's Save to Web command: the dialog made anew and shown
// modally; it frees itself when closed.
void RunHtmlExportDialog(ProjectState& state, Host& host, QWidget* parent);
