/*
 * Builds and drives the four transformation pages (reflect, translate, rotate, scale) of a page
 * control from a table of PageSpec entries, one per tab, each turned into a PageControls by
 * BuildPage. Everything starts disabled; BeginEditing opens the option combos and value edits,
 * OptionChanged then opens the face or edge index or the point rows the chosen option needs, and
 * VertexChanged fills a row's coordinates from a vertex of the source solid. Reset sizes the spins
 * to that solid, Read gathers the active page into a TransformPage, and Load puts a stored step
 * back into the controls. Every lookup of vertices, edges and faces goes through Source().
 */
#include "constructions/transformations/TransformPages.h"

#include <QString>

#include <algorithm>
#include <string>
#include <vector>

#include "constructions/core/transformations/TransformPageMessages.h"
#include "controls/groupbox/FormGroupBox.h"
#include "platform/CommandWrapper.h"
#include "platform/HelpContext.h"
#include "platform/core/Colors.h"

namespace {

// Character code of the Escape key, compared with the key a pressed editor reports.
constexpr int kEsc = 27;
// Bound of the extent, angle and scale factor edits: minus to plus ten million.
constexpr double kMaxValue = 10000000;
// Typed point coordinates stay within plus or minus 65000 and keep six decimals.
constexpr double kMaxPointCoordinate = 65000;
constexpr int kValueDecimals = 2;
constexpr int kCoordinateDecimals = 6;
constexpr int kScaleFromOrigin = 11;   // scale codes from the origin: 11 + direction
constexpr int kScaleAboutPoint = 21;  // about a point: 21 + direction

// Groups fill the page's width; rows inside them are 28 pixels apart.
constexpr int kGroupX = 6, kGroupW = 388;
constexpr int kRowSpacing = 28;

// Every option combo starts on its first item and disabled; BeginEditing enables it.
TflFlatComboBox* OptionCombo(QWidget* parent, const char* name, const QRect& geometry, const QStringList& items) {
  auto* combo = PlaceDropDownList(parent, name, geometry, items);
  combo->setCurrentIndex(0);
  combo->setEnabled(false);
  return combo;
}

// Pages are added as tabs in table order, so a page's tab index equals its position in pages_,
// which Read, Load and ActiveOption index by.
QWidget* Page(TVcPageControl& pageControl, const char* name, const char* caption, int helpContext) {
  auto* page = new QWidget;
  page->setObjectName(name);
  SetHelpContext(page, helpContext);
  pageControl.addTab(page, caption);
  return page;
}

// Returns the editor so that creating and disabling fit in one expression.
template <class E>
E* Disabled(E* editor) {
  editor->setEnabled(false);
  return editor;
}

// Only the caption colour changes; the group's controls are enabled or disabled separately.
void SetActive(TVcgGroupBox* group, bool active) {
  group->Colors().SetCaptionActive(active ? clBackground : clBtnShadow);
}

}  // namespace

// What one page holds, top to bottom, each control with the status text it
// shows while focused: the option group (its combo, and on all but the
// reflect page the value edit), the middle group (the face or edge index, or
// on the scale page the direction) and the group of point rows. The groups'
// places follow from what they hold.
struct TransformPages::PageSpec {
  // A control's object name paired with the status text shown for it.
  struct Prompted {
    const char* Name;
    const char* Prompt;
  };
  // `Box` points at the member that receives the created group box.
  struct Group {
    TVcgGroupBox** Box;
    const char* Name;
    const char* Caption;
  };
  struct Combo {
    TflFlatComboBox** Box = nullptr;
    Prompted Control = {};
    QStringList Items;
  };
  // A null `Edit` means the page has no value edit, as on the reflect page; `CaptionWidth` and
  // `Left` place the caption and the edit.
  struct Value {
    TflFlatFloatSpinEdit** Edit = nullptr;
    const char* Caption = nullptr;
    int CaptionWidth = 0;
    int Left = 0;
    Prompted Control = {};
  };
  // A null `Spin` means the middle group holds the `Direction` combo instead.
  struct Index {
    TflFlatSpinEdit** Spin = nullptr;
    const char* Caption = nullptr;
    Prompted Control = {};
  };

  QWidget** Page;
  const char* Name;
  const char* Caption;
  int HelpContext;
  Group OptionGroup;
  Combo Option;
  Value Amount = {};
  Group MiddleGroup;
  Index Element = {};
  Combo Direction = {};
  Group PointGroup;
  // One entry per point row; their count sets the point group's height.
  std::vector<PointRowSpec> Rows;
};

// A point row: "<caption>", its vertex spin, and "X<n>=" ... before each coordinate edit.
struct TransformPages::PointRowSpec {
  // The member whose vertex spin and coordinate edits BuildPointRow fills.
  TransformPointEdits* Row;
  const char* Caption;
  PageSpec::Prompted Vertex;
  std::array<PageSpec::Prompted, 3> Coordinates;
};

TransformPages::TransformPages(TVcPageControl& pageControl, QMenu* increment, ProjectState& state, Host& host)
    : state_(state), host_(host), pageControl_(pageControl) {
  // Entries in tab order; pages_[i] is built from pages[i], and ReflectPage, TranslatePage and
  // ScalePage name these positions.
  const PageSpec pages[] = {
      {.Page = &ts_Tukrozes,
       .Name = "ts_Tukrozes",
       .Caption = "Reflect",
       .HelpContext = 78,
       .OptionGroup = {&gb_Tukrozes, "gb_Tukrozes", " Reflect ... "},
       .Option = {&cb_TukrozesParam,
                  {"cb_TukrozesParam", "Select Symmetry Plane! (Cancel : <ESC>)"},
                  {"... to XY Plane", "... to YZ Plane", "... to XZ Plane", "... to Specified Face",
                   "... onto Plane Defined by 3 Vertices"}},
       .MiddleGroup = {&gb_TLap, "gb_TLap", " Reflect to Specified Face "},
       .Element = {&se_TLapSorszam, "Face Index:", {"se_TLapSorszam", "Specify Face Index! (Cancel : <ESC>)"}},
       .PointGroup = {&gb_TCsucsok, "gb_TCsucsok", " Reflect onto Plane Defined by 3 Vertices "},
       .Rows = {{&ReflectPoints[0],
                 "1. Vertex:",
                 {"se_T1Csucs", "Specify the 1st Vertex of the Symmetry Plane! (Cancel : <ESC>)"},
                 {{{"fe_T1CsucsX", "Specify the X Coordinate of the 1st Vertex! (Cancel : <ESC>)"},
                   {"fe_T1CsucsY", "Specify the Y Coordinate of the 1st Vertex! (Cancel : <ESC>)"},
                   {"fe_T1CsucsZ", "Specify the Z Coordinate of the 1st Vertex! (Cancel : <ESC>)"}}}},
                {&ReflectPoints[1],
                 "2. Vertex:",
                 {"se_T2Csucs", "Specify the 2nd Vertex of the Symmetry Plane! (Cancel : <ESC>)"},
                 {{{"fe_T2CsucsX", "Specify the X Coordinate of the 2nd Vertex! (Cancel : <ESC>)"},
                   {"fe_T2CsucsY", "Specify the Y Coordinate of the 2nd Vertex! (Cancel : <ESC>)"},
                   {"fe_T2CsucsZ", "Specify the Z Coordinate of the 2nd Vertex! (Cancel : <ESC>)"}}}},
                {&ReflectPoints[2],
                 "3. Vertex:",
                 {"se_T3Csucs", "Specify the 3rd Vertex of the Symmetry Plane! (Cancel : <ESC>)"},
                 {{{"fe_T3CsucsX", "Specify the X Coordinate of the 3rd Vertex! (Cancel : <ESC>)"},
                   {"fe_T3CsucsY", "Specify the Y Coordinate of the 3rdd Vertex! (Cancel : <ESC>)"},
                   {"fe_T3CsucsZ", "Specify the Z Coordinate of the 3rd Vertex! (Cancel : <ESC>)"}}}}}},
      {.Page = &ts_Eltolas,
       .Name = "ts_Eltolas",
       .Caption = "Translate",
       .HelpContext = 79,
       .OptionGroup = {&gb_Eltolas, "gb_Eltolas", " Translate ... "},
       .Option = {&cb_EltolasParam,
                  {"cb_EltolasParam", "Select the Direction of the Translation! (Cancel : <ESC>)"},
                  {"... along X Axis", "... along Y Axis", "... along Z Axis", "... along Specified Edge",
                   "... along Line Defined by 2 Vertices"}},
       .Amount = {&se_EltolasMerteke,
                  "Extent:",
                  80,
                  100,
                  {"se_EltolasMerteke", "Specify the Extent of the Translation!(Cancel : <ESC>)"}},
       .MiddleGroup = {&gb_EEl, "gb_EEl", "Translate along Specified Edge "},
       .Element = {&se_EElSorszam,
                   "Edge Index:",
                   {"se_EElSorszam", "Specify the Index of the Translation Vector! (Cancel : <ESC>)"}},
       .PointGroup = {&gb_ECsucsok, "gb_ECsucsok", " Translate along Line Defined by 2 Vertices "},
       .Rows = {{&TranslatePoints[0],
                 "1. Vertex:",
                 {"se_E1Csucs", "Specify the Index of the Starting Point! (Cancel : <ESC>)"},
                 {{{"fe_E1CsucsX", "Specify the X Coordinate of the Starting Point! (Cancel : <ESC>)"},
                   {"fe_E1CsucsY", "Specify the Y Coordinate of the Starting Point! (Cancel : <ESC>)"},
                   {"fe_E1CsucsZ", "Specify the Z Coordinate of the Starting Point! (Cancel : <ESC>)"}}}},
                {&TranslatePoints[1],
                 "2. Vertex:",
                 {"se_E2Csucs", "Specify the Index of the End Point! (Cancel : <ESC>)"},
                 {{{"fe_E2CsucsX", "Specify the X Coordinate of the End Point! (Cancel : <ESC>)"},
                   {"fe_E2CsucsY", "Specify the Y Coordinate of the End Point! (Cancel : <ESC>)"},
                   {"fe_E2CsucsZ", "Specify the Z Coordinate of the End Point! (Cancel : <ESC>)"}}}}}},
      {.Page = &ts_Forgatas,
       .Name = "ts_Forgatas",
       .Caption = "Rotate",
       .HelpContext = 80,
       .OptionGroup = {&gb_Forgatas, "gb_Forgatas", " Rotate ... "},
       .Option = {&cb_ForgatasParam,
                  {"cb_ForgatasParam", "Select the Axis of Rotation (Cancel : <ESC>)"},
                  {"... around X Axis", "... around Y Axis", "... around Z Axis", "... around Specified Edge",
                   "... around Edge Defined by 2 Vertices"}},
       .Amount = {&se_ForgatasSzoge,
                  "Rotate Angle (Deg) :",
                  112,
                  126,
                  {"se_ForgatasSzoge", "Specify the Angle of Rotation! (Cancel : <ESC>)"}},
       .MiddleGroup = {&gb_FEl, "gb_FEl", " Rotate around Specified Edge "},
       .Element = {&se_FElSorSzam, "Edge Index:", {"se_FElSorSzam", "Specify the Axis-Edge Index (Cancel : <ESC>)"}},
       .PointGroup = {&gb_FCsucsok, "gb_FCsucsok", " Rotate around Edge Defined by 2 Vertices "},
       .Rows = {{&RotatePoints[0],
                 "1. Vertex:",
                 {"se_F1Csucs", "Specify the Index of the Starting Point! (Cancel : <ESC>)"},
                 {{{"fe_F1CsucsX", "Specify the X Coordinate of the Starting Point! (Cancel : <ESC>)"},
                   {"fe_F1CsucsY", "Specify the Y Coordinate of the Starting Point! (Cancel : <ESC>))"},
                   {"fe_F1CsucsZ", "Specify the Z Coordinate of the Starting Point! (Cancel : <ESC>)"}}}},
                {&RotatePoints[1],
                 "2. Vertex:",
                 {"se_F2Csucs", "Specify the Index of the End Point! (Cancel : <ESC>)"},
                 {{{"fe_F2CsucsX", "Specify the X Coordinate of the End Point! (Cancel : <ESC>)"},
                   {"fe_F2CsucsY", "Specify the Y Coordinate of the End Point! (Cancel : <ESC>)"},
                   {"fe_F2CsucsZ", "Specify the Z Coordinate of the End Point! (Cancel : <ESC>)"}}}}}},
      {.Page = &ts_Nyujtas,
       .Name = "ts_Nyujtas",
       .Caption = "Scale",
       .HelpContext = 81,
       .OptionGroup = {&gb_Nyujtas, "gb_Nyujtas", " Scale ... "},
       .Option = {&cb_NyujtasParam,
                  {"cb_NyujtasParam", "Specify the Centre of the Scale!"},
                  {"... from Origin", "... from Specified Vertex"}},
       .Amount = {&se_NyujtasMerteke, " Scale Factor:", 80, 100, {"se_NyujtasMerteke", "Specify the Scale Factor!"}},
       .MiddleGroup = {&gb_NyujtasIrany, "gb_NyujtasIrany", " Scale Direction "},
       .Direction = {&cb_NyujtasIrany,
                     {"cb_NyujtasIrany", "Specify the Scale Direction!"},
                     {"XYZ", "XY", "YZ", "XZ", "X", "Y", "Z"}},
       .PointGroup = {&gb_NyCsucs, "gb_NyCsucs", "Scale from Specified Vertex "},
       .Rows = {{&ScaleCenter,
                 "Vertex:",
                 {"se_CsucsSorszam", "Specify the Index of the Scale Centre!"},
                 {{{"fe_NyujtasX", "Specify the X Coordinate of the Scale Centre! (Cancel : <ESC>)"},
                   {"fe_NyujtasY", "Specify the Y Coordinate of the Scale Centre! (Cancel : <ESC>)"},
                   {"fe_NyujtasZ", "Specify the Z Coordinate of the Scale Centre! (Cancel : <ESC>)"}}}}}},
  };
  for (std::size_t i = 0; i < pages_.size(); ++i) pages_[i] = BuildPage(pages[i], increment);
  // ElementGroup stays null on the scale page, hence the check.
  for (const PageControls& controls : pages_)
    for (TVcgGroupBox* g : {controls.OptionGroup, controls.ElementGroup, controls.PointGroup})
      if (g) SetActive(g, false);
  // The scale page's middle group is not recorded in its PageControls, so it is greyed here by
  // name.
  SetActive(gb_NyujtasIrany, false);
  // Runs after pages_ is filled, since it attaches handlers to the controls stored there.
  BindHandlers();
}

// Stacks the three groups with 6-pixel gaps, sized by what they hold. Translate: option group 78
// tall at y 6, middle group at 6+78+6 = 90, point group at 146 and 28+28*2 = 84 tall. Reflect has
// no value edit: option group 50 tall, middle at 62, point group at 118 and 28+28*3 = 112 tall.
TransformPages::PageControls TransformPages::BuildPage(const PageSpec& spec, QMenu* increment) {
  QWidget* page = *spec.Page = Page(pageControl_, spec.Name, spec.Caption, spec.HelpContext);
  // Creates a group box on the page and stores it through the spec's pointer as well as returning
  // it.
  const auto group = [page](const PageSpec::Group& g, int top, int height) {
    return *g.Box = MakeFormGroupBox(page, g.Name, QRect(kGroupX, top, kGroupW, height), g.Caption);
  };
  const auto combo = [this](QWidget* parent, const PageSpec::Combo& c, int width) {
    auto* box = *c.Box = OptionCombo(parent, c.Control.Name, QRect(12, 20, width, 22), c.Items);
    Prompt(box, c.Control.Prompt);
    return box;
  };
  PageControls controls;
  const bool amount = spec.Amount.Edit != nullptr;
  const int optionHeight = amount ? 78 : 50;
  controls.OptionGroup = group(spec.OptionGroup, 6, optionHeight);
  controls.Option = combo(controls.OptionGroup, spec.Option, 364);
  if (amount) {
    const PageSpec::Value& v = spec.Amount;
    PlaceCaption(controls.OptionGroup, QRect(12, 52, v.CaptionWidth, 16), v.Caption);
    // Ranges over plus or minus kMaxValue with step 1, two decimals, starting at 0; disabled until
    // BeginEditing.
    controls.Value = *v.Edit =
        Disabled(PlaceNumber<TflFlatFloatSpinEdit>(controls.OptionGroup, v.Control.Name, QRect(v.Left, 48, 110, 22),
                                                   {-kMaxValue, kMaxValue, 1, kValueDecimals, 0}, increment));
    Prompt(controls.Value, v.Control.Prompt);
  }
  const int middleTop = 6 + optionHeight + 6;
  TVcgGroupBox* middle = group(spec.MiddleGroup, middleTop, 50);
  // The range 1 to 1 is a placeholder that Reset replaces with the face or edge count.
  if (const PageSpec::Index& e = spec.Element; e.Spin) {
    controls.ElementGroup = middle;
    PlaceCaption(middle, QRect(12, 24, 80, 16), e.Caption);
    controls.Element = *e.Spin =
        Disabled(PlaceNumber<TflFlatSpinEdit>(middle, e.Control.Name, QRect(100, 20, 70, 22), {1, 1, 1, 0, 1}));
    Prompt(controls.Element, e.Control.Prompt);
  } else {
    // Scale page: the direction combo goes into the middle group and reaches cb_NyujtasIrany only
    // through the spec's pointer, so ElementGroup and Element stay null.
    combo(middle, spec.Direction, 120);
  }
  const int rows = static_cast<int>(spec.Rows.size());
  // 56 below the middle group: its 50-pixel height plus the 6-pixel gap.
  controls.PointGroup = group(spec.PointGroup, middleTop + 56, kRowSpacing + kRowSpacing * rows);
  for (int i = 0; i < rows; ++i) {
    const PointRowSpec& row = spec.Rows[static_cast<std::size_t>(i)];
    // Rows are numbered from 1; the number places the row and appears in its "X1=" captions.
    BuildPointRow(controls.PointGroup, row, i + 1);
    controls.Points.push_back(row.Row);
  }
  return controls;
}

// Row n sits at y = 20 + 28*(n-1): row 1 at 20, row 3 at 76. The vertex spin starts at 0 with
// range 0 to 0, where 0 means the point is typed; Reset raises the maximum to the vertex count.
void TransformPages::BuildPointRow(QWidget* group, const PointRowSpec& spec, int n) {
  const int y = 20 + kRowSpacing * (n - 1);
  PlaceCaption(group, QRect(12, y + 4, 56, 16), spec.Caption);
  spec.Row->Vertex =
      Disabled(PlaceNumber<TflFlatSpinEdit>(group, spec.Vertex.Name, QRect(68, y, 50, 22), {0, 0, 1, 0, 0}));
  Prompt(spec.Row->Vertex, spec.Vertex.Prompt);
  const char axes[] = "XYZ";
  for (std::size_t k = 0; k < 3; ++k) {
    // Coordinate columns start at x 122, 206 and 290; each 60-wide edit sits 22 right of its
    // caption, so the last ends at 372, inside the 388-wide group.
    const int x = 122 + 84 * static_cast<int>(k);
    // One pixel into the gap before it: "X1=" needs 23 in the program's font.
    PlaceCaption(group, QRect(x - 1, y + 4, 23, 16), QString("%1%2=").arg(QChar(axes[k])).arg(n));
    spec.Row->Coordinates[k] =
        Disabled(PlaceNumber<TflFlatFloatEdit>(group, spec.Coordinates[k].Name, QRect(x + 22, y, 60, 22),
                                               {-kMaxPointCoordinate, kMaxPointCoordinate, 0, kCoordinateDecimals, 0}));
    Prompt(spec.Row->Coordinates[k], spec.Coordinates[k].Prompt);
  }
}

void TransformPages::BindHandlers() {
  // One pass per page: its option combo reports its page index, and each vertex spin refills only
  // its own row.
  for (int i = 0; i < 4; ++i) {
    const PageControls& controls = pages_[static_cast<std::size_t>(i)];
    controls.Option->OnChange = Handler([this, i] { OptionChanged(i); });
    for (TransformPointEdits* pointRow : controls.Points)
      pointRow->Vertex->OnChange = Handler([this, pointRow] { VertexChanged(*pointRow); });
  }
  // Esc in any editor of the pages cancels the step being entered.
  const TKeyPressEvent esc = [this](QObject*, QChar& key) {
    // Only Esc is taken, and only while a cancel command is set; the key is cleared so the editor
    // does not act on it as well.
    if (key.unicode() != kEsc || !OnCancel) return;
    key = QChar();
    RunCommand(OnCancel);
  };
  // Every control registered in hints_ that is a combo or a flat edit gets the same Esc handler;
  // any other kind is passed over.
  for (const auto& [control, prompt] : hints_) {
    if (auto* combo = dynamic_cast<TflFlatComboBox*>(control)) combo->OnKeyPress = esc;
    if (auto* edit = dynamic_cast<TflCustomFlatEdit*>(control)) edit->OnKeyPress = esc;
  }
}

// ForrasAlakzat must index an existing solid, as at() throws otherwise.
const tAlakzat& TransformPages::Source() const {
  return state_.Alakzatok.at(static_cast<std::size_t>(state_.ForrasAlakzat));
}

// Fits the spins to the source solid: for a cube (6 faces, 12 edges, 8 vertices) the face spin
// runs 1 to 6, both edge spins 1 to 12 and every vertex spin 0 to 8. Typed coordinates go to 0,
// extent and angle to 0 and the scale factor to 1.
void TransformPages::Reset() {
  const tAlakzat& source = Source();
  const int faces = static_cast<int>(source.Lapok.size());
  const int edges = static_cast<int>(source.Elek.size());
  const int vertices = static_cast<int>(source.Csucsok.size());
  SetRange(*se_TLapSorszam, 1, faces);
  SetRange(*se_EElSorszam, 1, edges);
  SetRange(*se_FElSorSzam, 1, edges);
  for (const PageControls& controls : pages_)
    for (TransformPointEdits* pointRow : controls.Points) {
      pointRow->Vertex->SetMaxValue(vertices);
      for (TflFlatFloatEdit* e : pointRow->Coordinates) e->SetValue(0);
    }
  se_EltolasMerteke->SetValue(0);
  se_ForgatasSzoge->SetValue(0);
  se_NyujtasMerteke->SetValue(1);
}

// Returns every page to its starting state: combos disabled on their first item, captions greyed,
// index spins at 1, vertex spins and coordinates at 0, extent and angle 0, scale factor 1.
void TransformPages::Lock() {
  for (const PageControls& controls : pages_) {
    controls.Option->setEnabled(false);
    controls.Option->setCurrentIndex(0);
    for (TVcgGroupBox* g : {controls.OptionGroup, controls.ElementGroup, controls.PointGroup})
      if (g) SetActive(g, false);
    if (controls.Element) {
      controls.Element->setEnabled(false);
      controls.Element->SetValue(1);
    }
    // The spins first: their change handler opens the rows it zeroes.
    for (TransformPointEdits* pointRow : controls.Points) {
      pointRow->Vertex->SetValue(0);
      pointRow->Vertex->setEnabled(false);
    }
    // Coordinates are zeroed and disabled only after the spins have run their change handler.
    for (TransformPointEdits* pointRow : controls.Points)
      for (TflFlatFloatEdit* e : pointRow->Coordinates) {
        e->SetValue(0);
        e->setEnabled(false);
      }
  }
  // The direction combo is not held in any PageControls, so it is reset by name.
  cb_NyujtasIrany->setEnabled(false);
  cb_NyujtasIrany->setCurrentIndex(0);
  SetActive(gb_NyujtasIrany, false);
  for (TflFlatFloatSpinEdit* e : {se_EltolasMerteke, se_ForgatasSzoge}) {
    e->setEnabled(false);
    e->SetValue(0);
  }
  se_NyujtasMerteke->setEnabled(false);
  se_NyujtasMerteke->SetValue(1);
}

// Opens only the first stage on every page; index spins and point rows wait for OptionChanged. The
// direction combo is enabled either way, and `withDirectionGroup` governs only its group's
// caption.
void TransformPages::BeginEditing(bool withDirectionGroup) {
  for (const PageControls& controls : pages_) {
    controls.Option->setEnabled(true);
    if (controls.Value) controls.Value->setEnabled(true);
    SetActive(controls.OptionGroup, true);
  }
  cb_NyujtasIrany->setEnabled(true);
  if (withDirectionGroup) SetActive(gb_NyujtasIrany, true);
}

// A row's coordinates are editable only while its vertex spin is 0; a named vertex supplies them.
void TransformPages::EnablePointRow(TransformPointEdits& pointRow) {
  const bool typed = pointRow.Vertex->Value() == 0;
  for (TflFlatFloatEdit* e : pointRow.Coordinates) e->setEnabled(typed);
}

// First closes everything below the option group on this page, then reopens what the chosen option
// needs. On the translate page the extent opens first and closes again when an edge or two points
// are chosen, so it stays open only for the axis options.
void TransformPages::OptionChanged(int page) {
  const PageControls& controls = pages_[static_cast<std::size_t>(page)];
  if (controls.Element) controls.Element->setEnabled(false);
  if (controls.ElementGroup) SetActive(controls.ElementGroup, false);
  SetActive(controls.PointGroup, false);
  for (TransformPointEdits* pointRow : controls.Points) {
    pointRow->Vertex->setEnabled(false);
    for (TflFlatFloatEdit* e : pointRow->Coordinates) e->setEnabled(false);
  }
  const int option = controls.Option->currentIndex();
  if (page == TranslatePage) se_EltolasMerteke->setEnabled(true);
  // When TransformOptionShortfall returns a message for this option and the source solid, the
  // message is shown and the combo goes back to its first item, leaving everything below closed.
  if (const auto shortfall = TransformOptionShortfall(page, option, Source())) {
    ShowTransformMessage(host_, *shortfall);
    controls.Option->setCurrentIndex(0);  // set in code: no second option change
    return;
  }
  // The scale page has no index option; elsewhere the index option opens the middle group. Points
  // open for the given-centre option on the scale page and for the two- or three-point option
  // elsewhere.
  const bool element = page != ScalePage && option == OptionGivenElement;
  const bool points = page == ScalePage ? option == OptionGivenCenter : option == OptionTwoOrThreePoints;
  if (element) {
    SetActive(controls.ElementGroup, true);
    controls.Element->setEnabled(true);
  }
  if (points) {
    SetActive(controls.PointGroup, true);
    for (TransformPointEdits* pointRow : controls.Points) {
      pointRow->Vertex->setEnabled(true);
      EnablePointRow(*pointRow);
    }
  }
  if (page == TranslatePage && (element || points)) se_EltolasMerteke->setEnabled(false);
}

// A spin at 0 or below clears the row and opens it for typing. A valid number n copies vertex n,
// counted from 1 (n = 3 reads Csucsok[2]), and locks the coordinates.
void TransformPages::VertexChanged(TransformPointEdits& pointRow) {
  const int n = static_cast<int>(pointRow.Vertex->Value());
  const auto& vertices = Source().Csucsok;
  if (n <= 0) {
    for (TflFlatFloatEdit* e : pointRow.Coordinates) {
      e->SetValue(0);
      e->setEnabled(true);
    }
    return;
  }
  // A number typed past the solid's vertices names none yet.
  if (static_cast<std::size_t>(n) > vertices.size()) return;
  const tCsucs& v = vertices[static_cast<std::size_t>(n - 1)];
  const float xyz[] = {v.X, v.Y, v.Z};
  for (std::size_t k = 0; k < 3; ++k) {
    pointRow.Coordinates[k]->SetValue(xyz[k]);
    pointRow.Coordinates[k]->setEnabled(false);
  }
}

// The page is whichever tab is active; the direction is read on every page but only the scale page
// offers it. CheckedValue and CheckedAsInteger may refuse a text that is not a number.
TransformPage TransformPages::Read() const {
  const tAlakzat& source = Source();
  TransformPage page;
  page.Page = pageControl_.ActivePageIndex();
  const PageControls& controls = pages_[static_cast<std::size_t>(page.Page)];
  page.Option = controls.Option->currentIndex();
  page.Direction = cb_NyujtasIrany->currentIndex();
  if (controls.Value) page.Value = controls.Value->CheckedValue();
  if (controls.Element) {
    // A spin whose range is a single number has no limits: with one face
    // or edge, any number typed stands for that one.
    const int elements = static_cast<int>(page.Page == ReflectPage ? source.Lapok.size() : source.Elek.size());
    // With 4 edges a typed 5 becomes 4; with none the number becomes 1.
    page.ElementNumber = std::clamp(controls.Element->CheckedAsInteger(), 1, std::max(elements, 1));
  }
  const int vertices = static_cast<int>(source.Csucsok.size());
  for (std::size_t i = 0; i < controls.Points.size(); ++i) {
    TransformPointRow& pointRow = page.Points[i];
    // The vertex is clamped to 0 through the vertex count; the row's three coordinates are read as
    // they stand in the edits.
    pointRow.Vertex = std::clamp(controls.Points[i]->Vertex->CheckedAsInteger(), 0, vertices);
    for (std::size_t k = 0; k < 3; ++k) pointRow.Coordinates[k] = controls.Points[i]->Coordinates[k]->CheckedValue();
  }
  return page;
}

// Writes the extent into the translation edit.
void TransformPages::WriteExtent(double extent) { se_EltolasMerteke->SetValue(extent); }

// VertexAtPoint looks for a vertex at the point; above 0 the row names it and its coordinates stay
// locked. Setting the spin can run VertexChanged, as Lock relies on, so a typed point is written
// after it; written before, the handler's zeroing could wipe it.
void TransformPages::LoadPointRow(TransformPointEdits& pointRow, const std::array<float, 3>& point) {
  const int vertex = VertexAtPoint(Source(), point);
  pointRow.Vertex->SetValue(vertex);
  if (vertex > 0) {
    for (TflFlatFloatEdit* e : pointRow.Coordinates) e->setEnabled(false);
    return;
  }
  for (std::size_t k = 0; k < 3; ++k) {
    pointRow.Coordinates[k]->SetValue(point[k]);
    pointRow.Coordinates[k]->setEnabled(true);
  }
}

// Step types 1 to 4 map to pages 0 to 3; any other type leaves the controls untouched. Option
// indexes set here raise no option change, so the index spin and point rows are enabled by hand.
void TransformPages::Load(const tTranszformacio& step) {
  const int page = step.Tipus - 1;
  if (page < ReflectPage || page > ScalePage) return;
  pageControl_.SetActivePageIndex(page);
  const PageControls& controls = pages_[static_cast<std::size_t>(page)];
  const std::array<const std::array<float, 3>*, 3> points{&step.Pont1, &step.Pont2, &step.Pont3};
  if (page == ScalePage) {
    // Codes 11 to 17 scale from the origin, 21 to 27 about a vertex; the remainder is the
    // direction index, so 23 opens the centre row with direction 2, "YZ". Other codes leave both
    // combos as they were.
    const bool origin = step.Parameter >= kScaleFromOrigin && step.Parameter < kScaleFromOrigin + 7;
    const bool vertex = step.Parameter >= kScaleAboutPoint && step.Parameter < kScaleAboutPoint + 7;
    if (origin || vertex) {
      cb_NyujtasParam->setCurrentIndex(vertex ? OptionGivenCenter : 0);
      cb_NyujtasIrany->setCurrentIndex(step.Parameter - (vertex ? kScaleAboutPoint : kScaleFromOrigin));
    }
    se_NyujtasMerteke->SetValue(step.Mertek);
    if (cb_NyujtasParam->currentIndex() == OptionGivenCenter) {
      ScaleCenter.Vertex->setEnabled(true);
      LoadPointRow(ScaleCenter, step.Pont1);
    }
    return;
  }
  // On the other pages the step's parameter is the option index plus one.
  controls.Option->setCurrentIndex(step.Parameter - 1);
  if (controls.Value) controls.Value->SetValue(step.Mertek);
  if (step.Parameter - 1 == OptionGivenElement) {
    controls.Element->setEnabled(true);
    controls.Element->SetValue(step.Elem);
  }
  // Loads as many of the three stored points as the page has rows: three for reflect, two for
  // translate and rotate.
  if (step.Parameter - 1 == OptionTwoOrThreePoints)
    for (std::size_t i = 0; i < controls.Points.size(); ++i) {
      controls.Points[i]->Vertex->setEnabled(true);
      LoadPointRow(*controls.Points[i], *points[i]);
    }
}

// The active index is clamped into 0 to 3, so a combo is always returned.
TflFlatComboBox* TransformPages::ActiveOption() const {
  return pages_[static_cast<std::size_t>(std::clamp(pageControl_.ActivePageIndex(), 0, 3))].Option;
}
