/*
 * Builds the Save to Web dialog, keeps the model format list in step with the chosen viewer, and
 * hands the gathered choices to the page writer. The constructor places every control, selects the
 * first item of both drop-down lists with their signals blocked, and only then connects the
 * handlers, so setup never runs a change handler. A viewer change asks ChangeViewer for the new
 * format list, the item to select and whether Border is enabled. Save reads the controls through
 * Options and calls HtmlExport. Both handlers run inside RunCommand.
 */
#include "files/dialogs/WebExportDialog.h"

#include <QSignalBlocker>

#include "controls/forms/FormControls.h"
#include "controls/groupbox/FormGroupBox.h"
#include "files/web/WebExport.h"
#include "files/web/WebFormats.h"
#include "platform/CommandWrapper.h"

namespace {

// The page's width and height in pixels.
TflFlatSpinEdit* PlaceSize(QWidget* parent, const char* name, const QRect& geometry, int value) {
  // The last field is the starting number, 500 for the width and 400 for the height.
  return PlaceNumber<TflFlatSpinEdit>(parent, name, geometry, {50, 2000, 1, 0, static_cast<double>(value)});
}

}  // namespace

Tf_HtmlExport::Tf_HtmlExport(ProjectState& state, Host& host, QWidget* parent)
    : QDialog(parent), state_(state), host_(host) {
  SetUpDialog(*this, "f_HtmlExport", "Save to Web", {330, 236}, 73);

  gb_Beallitas = MakeFormGroupBox(this, "gb_Beallitas", {8, 4, 314, 192}, " Saving Options ");
  l_Megjelenito = PlaceLabel(gb_Beallitas, "l_Megjelenito", {12, 28}, "Embedded Viewer:");
  cb_Megjelenito = PlaceDropDownList(gb_Beallitas, "cb_Megjelenito", {120, 24, 182, 21},
                                     {"VRML", "JavaView", "JavaView (jvLite)", "LiveGraphics3D"});
  l_Meret = PlaceLabel(gb_Beallitas, "l_Meret", {12, 56}, "Size:");
  se_Width = PlaceSize(gb_Beallitas, "se_Width", {120, 52, 70, 21}, 500);
  l_X = PlaceLabel(gb_Beallitas, "l_X", {198, 56}, "X");
  se_Height = PlaceSize(gb_Beallitas, "se_Height", {212, 52, 70, 21}, 400);
  l_Formatum = PlaceLabel(gb_Beallitas, "l_Formatum", {12, 84}, "Format:");
  cb_Formatum = PlaceDropDownList(gb_Beallitas, "cb_Formatum", {120, 80, 182, 21}, {"VRML 1.0 (*.wrl)"});
  l_BetuSzin = PlaceLabel(gb_Beallitas, "l_BetuSzin", {12, 112}, "Font Color:");
  cb_BetuSzin = PlaceColorButton(gb_Beallitas, "cb_BetuSzin", {120, 108, 60, 22}, clDefault);
  l_HatterSzin = PlaceLabel(gb_Beallitas, "l_HatterSzin", {12, 140}, "Background Color:");
  cb_HatterSzin = PlaceColorButton(gb_Beallitas, "cb_HatterSzin", {120, 136, 60, 22}, clWhite);
  cb_Keret = PlaceCheckBox(gb_Beallitas, "cb_Keret", {12, 166, 120, 17}, "Border", false);
  // Border starts unticked and disabled; only a viewer change can enable it, through the
  // BorderEnabled that ChangeViewer returns.
  cb_Keret->setEnabled(false);
  b_Mentes = PlaceButton(this, "b_Mentes", {166, 204, 75, 25}, "Save", "Save");
  b_Megse = PlaceButton(this, "b_Megse", {247, 204, 75, 25}, "Close", "Close Window");
  b_Mentes->SetDefault(true);
  b_Megse->SetCancel(true);

  {
    // The blockers keep these index changes from sending change signals.
    const QSignalBlocker viewers(cb_Megjelenito), formats(cb_Formatum);
    cb_Megjelenito->setCurrentIndex(0);
    cb_Formatum->setCurrentIndex(0);
  }
  // Connected only after the initial selection, so building the dialog does not rebuild the format
  // list.
  cb_Megjelenito->OnChange = [this](QObject*) { cb_MegjelenitoChange(); };
  b_Mentes->OnClick = [this](QObject*) { b_MentesClick(); };
  b_Megse->OnClick = [this](QObject*) { close(); };
}

WebExportOptions Tf_HtmlExport::Options() const {
  WebExportOptions options;
  // Viewer and Format are list positions, so the order of the items placed above is what the page
  // writer receives.
  options.Viewer = cb_Megjelenito->currentIndex();
  options.Format = cb_Formatum->currentIndex();
  options.Width = se_Width->AsInteger();
  options.Height = se_Height->AsInteger();
  options.FontColor = cb_BetuSzin->SelectedColor();
  options.BackgroundColor = cb_HatterSzin->SelectedColor();
  options.Border = cb_Keret->Checked();
  return options;
}

void Tf_HtmlExport::cb_MegjelenitoChange() {
  RunCommand([this] {
    // ChangeViewer works from the new viewer, the format selected so far and the project's
    // JavaViewLista.
    const FormatListChange change =
        ChangeViewer(cb_Megjelenito->currentIndex(), cb_Formatum->currentIndex(), state_.JavaViewLista);
    // Blocked while the list is cleared and refilled, so the passing index changes send no
    // signals.
    const QSignalBlocker quiet(cb_Formatum);
    cb_Formatum->clear();
    for (const std::string& item : change.Items) cb_Formatum->addItem(QString::fromStdString(item));
    cb_Formatum->setCurrentIndex(change.ItemIndex);
    cb_Keret->setEnabled(change.BorderEnabled);
  });
}

void Tf_HtmlExport::b_MentesClick() {
  // Options is read at the click, so the page gets the values shown at that moment.
  RunCommand([this] { HtmlExport(state_, host_, Options()); });
}

// exec blocks until the dialog closes.
void RunHtmlExportDialog(ProjectState& state, Host& host, QWidget* parent) {
  (new Tf_HtmlExport(state, host, parent))->exec();
}
