#include "constructions/transformations/TransformPages.h"

#include <QString>

#include <algorithm>
#include <string>

#include "constructions/core/transformations/TransformPageMessages.h"
#include "controls/groupbox/FormGroupBox.h"
#include "platform/CommandWrapper.h"
#include "platform/HelpContext.h"
#include "platform/core/Colors.h"

namespace {

constexpr int kEsc = 27;
constexpr double kMaxErtek = 10000000;
constexpr double kMaxKoordinata = 65000;
constexpr int kErtekTizedes = 2;
constexpr int kKoordinataTizedes = 6;
constexpr int kSkalaAlap = 11;   // scale codes from the origin: 11 + direction
constexpr int kSkalaCsucs = 21;  // about a point: 21 + direction

// Groups fill the page's width; rows inside them are 28 pixels apart.
constexpr int kCsoportX = 6, kCsoportW = 388;
constexpr int kSorKoz = 28;

TflFlatComboBox* OptionCombo(QWidget* parent, const char* name, const QRect& geometry, const QStringList& items) {
  auto* combo = PlaceDropDownList(parent, name, geometry, items);
  combo->setCurrentIndex(0);
  combo->setEnabled(false);
  return combo;
}

QWidget* Page(TVcPageControl& lapok, const char* name, const char* caption, int helpContext) {
  auto* page = new QWidget;
  page->setObjectName(name);
  SetHelpContext(page, helpContext);
  lapok.addTab(page, caption);
  return page;
}

template <class E>
E* Disabled(E* editor) {
  editor->setEnabled(false);
  return editor;
}

void SetActive(TVcgGroupBox* group, bool active) {
  group->Colors().SetCaptionActive(active ? clBackground : clBtnShadow);
}

}  // namespace

TranszfmOldalak::TranszfmOldalak(TVcPageControl& lapok, QMenu* lepeskoz, ProjectState& state, Host& host)
    : state_(state), host_(host), lapok_(lapok) {
  BuildReflectPage(lapok);
  BuildTranslatePage(lapok, lepeskoz);
  BuildRotatePage(lapok, lepeskoz);
  BuildScalePage(lapok, lepeskoz);
  oldalak_ = {{
      {cb_TukrozesParam, nullptr, se_TLapSorszam, gb_Tukrozes, gb_TLap, gb_TCsucsok,
       {&TPontok[0], &TPontok[1], &TPontok[2]}},
      {cb_EltolasParam, se_EltolasMerteke, se_EElSorszam, gb_Eltolas, gb_EEl, gb_ECsucsok, {&EPontok[0], &EPontok[1]}},
      {cb_ForgatasParam, se_ForgatasSzoge, se_FElSorSzam, gb_Forgatas, gb_FEl, gb_FCsucsok, {&FPontok[0], &FPontok[1]}},
      {cb_NyujtasParam, se_NyujtasMerteke, nullptr, gb_Nyujtas, nullptr, gb_NyCsucs, {&NyPont}},
  }};
  for (const Oldal& o : oldalak_)
    for (TVcgGroupBox* g : {o.OpcioCsoport, o.ElemCsoport, o.PontCsoport})
      if (g) SetActive(g, false);
  SetActive(gb_NyujtasIrany, false);
  BindHandlers();
}

void TranszfmOldalak::BuildPointRows(QWidget* group, std::vector<TranszfmPontMezok*> rows, const char* names) {
  const char* tengelyek = "XYZ";
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int n = static_cast<int>(i) + 1;
    const int y = 20 + kSorKoz * static_cast<int>(i);
    const std::string sorszam = std::to_string(n);
    PlaceCaption(group, QRect(12, y + 4, 56, 16), (sorszam + ". Vertex:").c_str());
    const std::string spin = std::string("se_") + names + sorszam + "Csucs";
    rows[i]->Csucs = Disabled(PlaceNumber<TflFlatSpinEdit>(group, spin.c_str(), QRect(68, y, 50, 22), {0, 0, 1, 0, 0}));
    for (int k = 0; k < 3; ++k) {
      const int x = 122 + 84 * k;
      const std::string felirat = std::string(1, tengelyek[k]) + sorszam + "=";
      PlaceCaption(group, QRect(x, y + 4, 22, 16), felirat.c_str());
      const std::string edit = std::string("fe_") + names + sorszam + "Csucs" + tengelyek[k];
      rows[i]->Koordinatak[static_cast<std::size_t>(k)] = Disabled(PlaceNumber<TflFlatFloatEdit>(
          group, edit.c_str(), QRect(x + 22, y, 60, 22), {-kMaxKoordinata, kMaxKoordinata, 0, kKoordinataTizedes, 0}));
    }
  }
}

void TranszfmOldalak::BuildReflectPage(TVcPageControl& lapok) {
  ts_Tukrozes = Page(lapok, "ts_Tukrozes", "Reflect", 78);
  gb_Tukrozes = MakeFormGroupBox(ts_Tukrozes, "gb_Tukrozes", QRect(kCsoportX, 6, kCsoportW, 50), " Reflect ... ");
  cb_TukrozesParam = OptionCombo(gb_Tukrozes, "cb_TukrozesParam", QRect(12, 20, 364, 22),
                                 {"... to XY Plane", "... to YZ Plane", "... to XZ Plane", "... to Specified Face",
                                  "... onto Plane Defined by 3 Vertices"});
  gb_TLap = MakeFormGroupBox(ts_Tukrozes, "gb_TLap", QRect(kCsoportX, 62, kCsoportW, 50), " Reflect to Specified Face ");
  PlaceCaption(gb_TLap, QRect(12, 24, 80, 16), "Face Index:");
  se_TLapSorszam =
      Disabled(PlaceNumber<TflFlatSpinEdit>(gb_TLap, "se_TLapSorszam", QRect(100, 20, 70, 22), {1, 1, 1, 0, 1}));
  gb_TCsucsok = MakeFormGroupBox(ts_Tukrozes, "gb_TCsucsok", QRect(kCsoportX, 118, kCsoportW, 112),
                         " Reflect onto Plane Defined by 3 Vertices ");
  BuildPointRows(gb_TCsucsok, {&TPontok[0], &TPontok[1], &TPontok[2]}, "T");

  Prompt(cb_TukrozesParam, "Select Symmetry Plane! (Cancel : <ESC>)");
  Prompt(se_TLapSorszam, "Specify Face Index! (Cancel : <ESC>)");
  Prompt(TPontok[0].Csucs, "Specify the 1st Vertex of the Symmetry Plane! (Cancel : <ESC>)");
  Prompt(TPontok[1].Csucs, "Specify the 2nd Vertex of the Symmetry Plane! (Cancel : <ESC>)");
  Prompt(TPontok[2].Csucs, "Specify the 3rd Vertex of the Symmetry Plane! (Cancel : <ESC>)");
  Prompt(TPontok[0].Koordinatak[0], "Specify the X Coordinate of the 1st Vertex! (Cancel : <ESC>)");
  Prompt(TPontok[0].Koordinatak[1], "Specify the Y Coordinate of the 1st Vertex! (Cancel : <ESC>)");
  Prompt(TPontok[0].Koordinatak[2], "Specify the Z Coordinate of the 1st Vertex! (Cancel : <ESC>)");
  Prompt(TPontok[1].Koordinatak[0], "Specify the X Coordinate of the 2nd Vertex! (Cancel : <ESC>)");
  Prompt(TPontok[1].Koordinatak[1], "Specify the Y Coordinate of the 2nd Vertex! (Cancel : <ESC>)");
  Prompt(TPontok[1].Koordinatak[2], "Specify the Z Coordinate of the 2nd Vertex! (Cancel : <ESC>)");
  Prompt(TPontok[2].Koordinatak[0], "Specify the X Coordinate of the 3rd Vertex! (Cancel : <ESC>)");
  Prompt(TPontok[2].Koordinatak[1], "Specify the Y Coordinate of the 3rdd Vertex! (Cancel : <ESC>)");
  Prompt(TPontok[2].Koordinatak[2], "Specify the Z Coordinate of the 3rd Vertex! (Cancel : <ESC>)");
}

void TranszfmOldalak::BuildTranslatePage(TVcPageControl& lapok, QMenu* lepeskoz) {
  ts_Eltolas = Page(lapok, "ts_Eltolas", "Translate", 79);
  gb_Eltolas = MakeFormGroupBox(ts_Eltolas, "gb_Eltolas", QRect(kCsoportX, 6, kCsoportW, 78), " Translate ... ");
  cb_EltolasParam = OptionCombo(gb_Eltolas, "cb_EltolasParam", QRect(12, 20, 364, 22),
                                {"... along X Axis", "... along Y Axis", "... along Z Axis",
                                 "... along Specified Edge", "... along Line Defined by 2 Vertices"});
  PlaceCaption(gb_Eltolas, QRect(12, 52, 80, 16), "Extent:");
  se_EltolasMerteke =
      Disabled(PlaceNumber<TflFlatFloatSpinEdit>(gb_Eltolas, "se_EltolasMerteke", QRect(100, 48, 110, 22),
                                                 {-kMaxErtek, kMaxErtek, 1, kErtekTizedes, 0}, lepeskoz));
  gb_EEl = MakeFormGroupBox(ts_Eltolas, "gb_EEl", QRect(kCsoportX, 90, kCsoportW, 50), "Translate along Specified Edge ");
  PlaceCaption(gb_EEl, QRect(12, 24, 80, 16), "Edge Index:");
  se_EElSorszam =
      Disabled(PlaceNumber<TflFlatSpinEdit>(gb_EEl, "se_EElSorszam", QRect(100, 20, 70, 22), {1, 1, 1, 0, 1}));
  gb_ECsucsok = MakeFormGroupBox(ts_Eltolas, "gb_ECsucsok", QRect(kCsoportX, 146, kCsoportW, 84),
                         " Translate along Line Defined by 2 Vertices ");
  BuildPointRows(gb_ECsucsok, {&EPontok[0], &EPontok[1]}, "E");

  Prompt(cb_EltolasParam, "Select the Direction of the Translation! (Cancel : <ESC>)");
  Prompt(se_EltolasMerteke, "Specify the Extent of the Translation!(Cancel : <ESC>)");
  Prompt(se_EElSorszam, "Specify the Index of the Translation Vector! (Cancel : <ESC>)");
  Prompt(EPontok[0].Csucs, "Specify the Index of the Starting Point! (Cancel : <ESC>)");
  Prompt(EPontok[1].Csucs, "Specify the Index of the End Point! (Cancel : <ESC>)");
  Prompt(EPontok[0].Koordinatak[0], "Specify the X Coordinate of the Starting Point! (Cancel : <ESC>)");
  Prompt(EPontok[0].Koordinatak[1], "Specify the Y Coordinate of the Starting Point! (Cancel : <ESC>)");
  Prompt(EPontok[0].Koordinatak[2], "Specify the Z Coordinate of the Starting Point! (Cancel : <ESC>)");
  Prompt(EPontok[1].Koordinatak[0], "Specify the X Coordinate of the End Point! (Cancel : <ESC>)");
  Prompt(EPontok[1].Koordinatak[1], "Specify the Y Coordinate of the End Point! (Cancel : <ESC>)");
  Prompt(EPontok[1].Koordinatak[2], "Specify the Z Coordinate of the End Point! (Cancel : <ESC>)");
}

void TranszfmOldalak::BuildRotatePage(TVcPageControl& lapok, QMenu* lepeskoz) {
  ts_Forgatas = Page(lapok, "ts_Forgatas", "Rotate", 80);
  gb_Forgatas = MakeFormGroupBox(ts_Forgatas, "gb_Forgatas", QRect(kCsoportX, 6, kCsoportW, 78), " Rotate ... ");
  cb_ForgatasParam = OptionCombo(gb_Forgatas, "cb_ForgatasParam", QRect(12, 20, 364, 22),
                                 {"... around X Axis", "... around Y Axis", "... around Z Axis",
                                  "... around Specified Edge", "... around Edge Defined by 2 Vertices"});
  PlaceCaption(gb_Forgatas, QRect(12, 52, 112, 16), "Rotate Angle (Deg) :");
  se_ForgatasSzoge =
      Disabled(PlaceNumber<TflFlatFloatSpinEdit>(gb_Forgatas, "se_ForgatasSzoge", QRect(126, 48, 110, 22),
                                                 {-kMaxErtek, kMaxErtek, 1, kErtekTizedes, 0}, lepeskoz));
  gb_FEl = MakeFormGroupBox(ts_Forgatas, "gb_FEl", QRect(kCsoportX, 90, kCsoportW, 50), " Rotate around Specified Edge ");
  PlaceCaption(gb_FEl, QRect(12, 24, 80, 16), "Edge Index:");
  se_FElSorSzam =
      Disabled(PlaceNumber<TflFlatSpinEdit>(gb_FEl, "se_FElSorSzam", QRect(100, 20, 70, 22), {1, 1, 1, 0, 1}));
  gb_FCsucsok = MakeFormGroupBox(ts_Forgatas, "gb_FCsucsok", QRect(kCsoportX, 146, kCsoportW, 84),
                         " Rotate around Edge Defined by 2 Vertices ");
  BuildPointRows(gb_FCsucsok, {&FPontok[0], &FPontok[1]}, "F");

  Prompt(cb_ForgatasParam, "Select the Axis of Rotation (Cancel : <ESC>)");
  Prompt(se_ForgatasSzoge, "Specify the Angle of Rotation! (Cancel : <ESC>)");
  Prompt(se_FElSorSzam, "Specify the Axis-Edge Index (Cancel : <ESC>)");
  Prompt(FPontok[0].Csucs, "Specify the Index of the Starting Point! (Cancel : <ESC>)");
  Prompt(FPontok[1].Csucs, "Specify the Index of the End Point! (Cancel : <ESC>)");
  Prompt(FPontok[0].Koordinatak[0], "Specify the X Coordinate of the Starting Point! (Cancel : <ESC>)");
  Prompt(FPontok[0].Koordinatak[1], "Specify the Y Coordinate of the Starting Point! (Cancel : <ESC>))");
  Prompt(FPontok[0].Koordinatak[2], "Specify the Z Coordinate of the Starting Point! (Cancel : <ESC>)");
  Prompt(FPontok[1].Koordinatak[0], "Specify the X Coordinate of the End Point! (Cancel : <ESC>)");
  Prompt(FPontok[1].Koordinatak[1], "Specify the Y Coordinate of the End Point! (Cancel : <ESC>)");
  Prompt(FPontok[1].Koordinatak[2], "Specify the Z Coordinate of the End Point! (Cancel : <ESC>)");
}

void TranszfmOldalak::BuildScalePage(TVcPageControl& lapok, QMenu* lepeskoz) {
  ts_Nyujtas = Page(lapok, "ts_Nyujtas", "Scale", 81);
  gb_Nyujtas = MakeFormGroupBox(ts_Nyujtas, "gb_Nyujtas", QRect(kCsoportX, 6, kCsoportW, 78), " Scale ... ");
  cb_NyujtasParam = OptionCombo(gb_Nyujtas, "cb_NyujtasParam", QRect(12, 20, 364, 22),
                                {"... from Origin", "... from Specified Vertex"});
  PlaceCaption(gb_Nyujtas, QRect(12, 52, 80, 16), " Scale Factor:");
  se_NyujtasMerteke =
      Disabled(PlaceNumber<TflFlatFloatSpinEdit>(gb_Nyujtas, "se_NyujtasMerteke", QRect(100, 48, 110, 22),
                                                 {-kMaxErtek, kMaxErtek, 1, kErtekTizedes, 0}, lepeskoz));
  gb_NyujtasIrany = MakeFormGroupBox(ts_Nyujtas, "gb_NyujtasIrany", QRect(kCsoportX, 90, kCsoportW, 50), " Scale Direction ");
  cb_NyujtasIrany = OptionCombo(gb_NyujtasIrany, "cb_NyujtasIrany", QRect(12, 20, 120, 22),
                                {"XYZ", "XY", "YZ", "XZ", "X", "Y", "Z"});
  gb_NyCsucs = MakeFormGroupBox(ts_Nyujtas, "gb_NyCsucs", QRect(kCsoportX, 146, kCsoportW, 56), "Scale from Specified Vertex ");
  PlaceCaption(gb_NyCsucs, QRect(12, 24, 56, 16), "Vertex:");
  NyPont.Csucs =
      Disabled(PlaceNumber<TflFlatSpinEdit>(gb_NyCsucs, "se_CsucsSorszam", QRect(68, 20, 50, 22), {0, 0, 1, 0, 0}));
  const char* nevek[] = {"fe_NyujtasX", "fe_NyujtasY", "fe_NyujtasZ"};
  const char* feliratok[] = {"X1=", "Y1=", "Z1="};
  for (int k = 0; k < 3; ++k) {
    const int x = 122 + 84 * k;
    PlaceCaption(gb_NyCsucs, QRect(x, 24, 22, 16), feliratok[k]);
    NyPont.Koordinatak[static_cast<std::size_t>(k)] = Disabled(PlaceNumber<TflFlatFloatEdit>(
        gb_NyCsucs, nevek[k], QRect(x + 22, 20, 60, 22), {-kMaxKoordinata, kMaxKoordinata, 0, kKoordinataTizedes, 0}));
  }

  Prompt(cb_NyujtasParam, "Specify the Centre of the Scale!");
  Prompt(se_NyujtasMerteke, "Specify the Scale Factor!");
  Prompt(cb_NyujtasIrany, "Specify the Scale Direction!");
  Prompt(NyPont.Csucs, "Specify the Index of the Scale Centre!");
  Prompt(NyPont.Koordinatak[0], "Specify the X Coordinate of the Scale Centre! (Cancel : <ESC>)");
  Prompt(NyPont.Koordinatak[1], "Specify the Y Coordinate of the Scale Centre! (Cancel : <ESC>)");
  Prompt(NyPont.Koordinatak[2], "Specify the Z Coordinate of the Scale Centre! (Cancel : <ESC>)");
}

void TranszfmOldalak::BindHandlers() {
  for (int i = 0; i < 4; ++i) {
    const Oldal& o = oldalak_[static_cast<std::size_t>(i)];
    o.Opcio->OnChange = Handler([this, i] { OpcioValtozas(i); });
    for (TranszfmPontMezok* sor : o.Pontok) sor->Csucs->OnChange = Handler([this, sor] { CsucsValtozas(*sor); });
  }
  // Esc in any editor of the pages cancels the step being entered.
  const TKeyPressEvent esc = [this](QObject*, QChar& key) {
    if (key.unicode() != kEsc || !OnMegse) return;
    key = QChar();
    RunCommand(OnMegse);
  };
  for (const auto& [control, prompt] : sugok_) {
    if (auto* combo = dynamic_cast<TflFlatComboBox*>(control)) combo->OnKeyPress = esc;
    if (auto* edit = dynamic_cast<TflCustomFlatEdit*>(control)) edit->OnKeyPress = esc;
  }
}

const tAlakzat& TranszfmOldalak::Forras() const {
  return state_.Alakzatok.at(static_cast<std::size_t>(state_.ForrasAlakzat));
}

void TranszfmOldalak::Alaphelyzet() {
  const tAlakzat& forras = Forras();
  const int lapok = static_cast<int>(forras.Lapok.size());
  const int elek = static_cast<int>(forras.Elek.size());
  const int csucsok = static_cast<int>(forras.Csucsok.size());
  SetRange(*se_TLapSorszam, 1, lapok);
  SetRange(*se_EElSorszam, 1, elek);
  SetRange(*se_FElSorSzam, 1, elek);
  for (const Oldal& o : oldalak_)
    for (TranszfmPontMezok* sor : o.Pontok) {
      sor->Csucs->SetMaxValue(csucsok);
      for (TflFlatFloatEdit* e : sor->Koordinatak) e->SetValue(0);
    }
  se_EltolasMerteke->SetValue(0);
  se_ForgatasSzoge->SetValue(0);
  se_NyujtasMerteke->SetValue(1);
}

void TranszfmOldalak::Lezaras() {
  for (const Oldal& o : oldalak_) {
    o.Opcio->setEnabled(false);
    o.Opcio->setCurrentIndex(0);
    for (TVcgGroupBox* g : {o.OpcioCsoport, o.ElemCsoport, o.PontCsoport})
      if (g) SetActive(g, false);
    if (o.Elem) {
      o.Elem->setEnabled(false);
      o.Elem->SetValue(1);
    }
    // The spins first: their change handler opens the rows it zeroes.
    for (TranszfmPontMezok* sor : o.Pontok) {
      sor->Csucs->SetValue(0);
      sor->Csucs->setEnabled(false);
    }
    for (TranszfmPontMezok* sor : o.Pontok)
      for (TflFlatFloatEdit* e : sor->Koordinatak) {
        e->SetValue(0);
        e->setEnabled(false);
      }
  }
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

void TranszfmOldalak::SzerkesztesIndul(bool iranyCsoporttal) {
  for (const Oldal& o : oldalak_) {
    o.Opcio->setEnabled(true);
    if (o.Ertek) o.Ertek->setEnabled(true);
    SetActive(o.OpcioCsoport, true);
  }
  cb_NyujtasIrany->setEnabled(true);
  if (iranyCsoporttal) SetActive(gb_NyujtasIrany, true);
}

void TranszfmOldalak::PontSorEngedelyezese(TranszfmPontMezok& sor) {
  const bool gepelt = sor.Csucs->Value() == 0;
  for (TflFlatFloatEdit* e : sor.Koordinatak) e->setEnabled(gepelt);
}

void TranszfmOldalak::OpcioValtozas(int oldal) {
  const Oldal& o = oldalak_[static_cast<std::size_t>(oldal)];
  if (o.Elem) o.Elem->setEnabled(false);
  if (o.ElemCsoport) SetActive(o.ElemCsoport, false);
  SetActive(o.PontCsoport, false);
  for (TranszfmPontMezok* sor : o.Pontok) {
    sor->Csucs->setEnabled(false);
    for (TflFlatFloatEdit* e : sor->Koordinatak) e->setEnabled(false);
  }
  const int opcio = o.Opcio->currentIndex();
  if (oldal == OldalEltolas) se_EltolasMerteke->setEnabled(true);
  if (const auto hiany = TranszfmOpcioFeltetel(oldal, opcio, Forras())) {
    TranszfmUzenetMegjelenitese(host_, *hiany);
    o.Opcio->setCurrentIndex(0);  // set in code: no second option change
    return;
  }
  const bool elem = oldal != OldalNyujtas && opcio == OpcioMegadottElem;
  const bool pontok = oldal == OldalNyujtas ? opcio == OpcioMegadottKozeppont : opcio == OpcioKetVagyHaromPont;
  if (elem) {
    SetActive(o.ElemCsoport, true);
    o.Elem->setEnabled(true);
  }
  if (pontok) {
    SetActive(o.PontCsoport, true);
    for (TranszfmPontMezok* sor : o.Pontok) {
      sor->Csucs->setEnabled(true);
      PontSorEngedelyezese(*sor);
    }
  }
  if (oldal == OldalEltolas && (elem || pontok)) se_EltolasMerteke->setEnabled(false);
}

void TranszfmOldalak::CsucsValtozas(TranszfmPontMezok& sor) {
  const int n = static_cast<int>(sor.Csucs->Value());
  const auto& csucsok = Forras().Csucsok;
  if (n <= 0) {
    for (TflFlatFloatEdit* e : sor.Koordinatak) {
      e->SetValue(0);
      e->setEnabled(true);
    }
    return;
  }
  // A number typed past the solid's vertices names none yet.
  if (static_cast<std::size_t>(n) > csucsok.size()) return;
  const tCsucs& v = csucsok[static_cast<std::size_t>(n - 1)];
  const float xyz[] = {v.X, v.Y, v.Z};
  for (std::size_t k = 0; k < 3; ++k) {
    sor.Koordinatak[k]->SetValue(xyz[k]);
    sor.Koordinatak[k]->setEnabled(false);
  }
}

TranszfmOldal TranszfmOldalak::Olvasas() const {
  const tAlakzat& forras = Forras();
  TranszfmOldal oldal;
  oldal.Oldal = lapok_.ActivePageIndex();
  const Oldal& o = oldalak_[static_cast<std::size_t>(oldal.Oldal)];
  oldal.Opcio = o.Opcio->currentIndex();
  oldal.Irany = cb_NyujtasIrany->currentIndex();
  if (o.Ertek) oldal.Ertek = o.Ertek->CheckedValue();
  if (o.Elem) {
    // A spin whose range is a single number has no limits: with one face
    // or edge, any number typed stands for that one.
    const int elemek = static_cast<int>(oldal.Oldal == OldalTukrozes ? forras.Lapok.size() : forras.Elek.size());
    oldal.ElemSzam = std::clamp(o.Elem->CheckedAsInteger(), 1, std::max(elemek, 1));
  }
  const int csucsok = static_cast<int>(forras.Csucsok.size());
  for (std::size_t i = 0; i < o.Pontok.size(); ++i) {
    TranszfmPontSor& sor = oldal.Pontok[i];
    sor.Csucs = std::clamp(o.Pontok[i]->Csucs->CheckedAsInteger(), 0, csucsok);
    for (std::size_t k = 0; k < 3; ++k) sor.Koordinatak[k] = o.Pontok[i]->Koordinatak[k]->CheckedValue();
  }
  return oldal;
}

void TranszfmOldalak::KiterjedesBeirasa(double kiterjedes) { se_EltolasMerteke->SetValue(kiterjedes); }

void TranszfmOldalak::PontBetoltese(TranszfmPontMezok& sor, const std::array<float, 3>& pont) {
  const int csucs = TranszfmPontCsucsa(Forras(), pont);
  sor.Csucs->SetValue(csucs);
  if (csucs > 0) {
    for (TflFlatFloatEdit* e : sor.Koordinatak) e->setEnabled(false);
    return;
  }
  for (std::size_t k = 0; k < 3; ++k) {
    sor.Koordinatak[k]->SetValue(pont[k]);
    sor.Koordinatak[k]->setEnabled(true);
  }
}

void TranszfmOldalak::Betoltes(const tTranszformacio& lepes) {
  const int oldal = lepes.Tipus - 1;
  if (oldal < OldalTukrozes || oldal > OldalNyujtas) return;
  lapok_.SetActivePageIndex(oldal);
  const Oldal& o = oldalak_[static_cast<std::size_t>(oldal)];
  const std::array<const std::array<float, 3>*, 3> pontok{&lepes.Pont1, &lepes.Pont2, &lepes.Pont3};
  if (oldal == OldalNyujtas) {
    const bool origo = lepes.Parameter >= kSkalaAlap && lepes.Parameter < kSkalaAlap + 7;
    const bool csucs = lepes.Parameter >= kSkalaCsucs && lepes.Parameter < kSkalaCsucs + 7;
    if (origo || csucs) {
      cb_NyujtasParam->setCurrentIndex(csucs ? OpcioMegadottKozeppont : 0);
      cb_NyujtasIrany->setCurrentIndex(lepes.Parameter - (csucs ? kSkalaCsucs : kSkalaAlap));
    }
    se_NyujtasMerteke->SetValue(lepes.Mertek);
    if (cb_NyujtasParam->currentIndex() == OpcioMegadottKozeppont) {
      NyPont.Csucs->setEnabled(true);
      PontBetoltese(NyPont, lepes.Pont1);
    }
    return;
  }
  o.Opcio->setCurrentIndex(lepes.Parameter - 1);
  if (o.Ertek) o.Ertek->SetValue(lepes.Mertek);
  if (lepes.Parameter - 1 == OpcioMegadottElem) {
    o.Elem->setEnabled(true);
    o.Elem->SetValue(lepes.Elem);
  }
  if (lepes.Parameter - 1 == OpcioKetVagyHaromPont)
    for (std::size_t i = 0; i < o.Pontok.size(); ++i) {
      o.Pontok[i]->Csucs->setEnabled(true);
      PontBetoltese(*o.Pontok[i], *pontok[i]);
    }
}

TflFlatComboBox* TranszfmOldalak::AktivOpcio() const {
  return oldalak_[static_cast<std::size_t>(std::clamp(lapok_.ActivePageIndex(), 0, 3))].Opcio;
}
