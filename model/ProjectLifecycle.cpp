/*
 * Builds and resets the project held in ProjectState and keeps the main window in step with it
 * through Host. A new solid is appended with the settings' defaults and made current, and then the
 * solid list, the solid's views, the info tree and the menus are refilled. UjProjectAlapallapot
 * empties the project and reloads the checks, lights, camera and controls from the options dialog.
 * The two Start functions wrap that reset and can add a first solid. The Modositas overloads renew
 * drawing stamps and then call ModifiedKeepingDrawings, which sets the modified flag once and
 * rebuilds the caption through CimsorFrissitese.
 */
#include "model/ProjectLifecycle.h"

#include "model/ControlNames.h"
#include "model/tables/TableFilling.h"
#include "platform/core/Paths.h"

namespace {

// Fills one light from the options dialog. On or off comes from the caller's flag, position and
// intensity come from the named value controls narrowed from double to float, and the colour is
// opaque white.
void ResetLight(tFeny& light, Host& host, bool on, const char* x, const char* y, const char* z,
                const char* intensity) {
  light.Be = on ? 1 : 0;
  light.X = static_cast<float>(host.Value(OptionsControl(x)));
  light.Y = static_cast<float>(host.Value(OptionsControl(y)));
  light.Z = static_cast<float>(host.Value(OptionsControl(z)));
  light.Intenzitas = static_cast<float>(host.Value(OptionsControl(intensity)));
  light.Szin = {1, 1, 1, 1};
}

// The solid list goes first because it selects the item at AktAlakzat. LoadCurrentSolidViews
// follows for the now current solid, then the info tree is emptied and the menus are enabled for
// the new state.
void RefreshAfterNewSolid(ProjectState& state, Host& host) {
  AlakzatListaBetoltese(state, host);
  LoadCurrentSolidViews(state, host);
  host.ClearTree(f_Main::tv_Info);
  host.MenukEngedelyezese();
}

}  // namespace

void AppendNewSolid(ProjectState& state, Host& host, const std::string& name) {
  // Nothing past the count survives, and the new solid starts from scratch.
  state.Alakzatok.resize(static_cast<std::size_t>(state.AlakzatSzam));
  state.AlakzatSzam += 1;
  // Afterwards the vector size equals AlakzatSzam and the new solid sits at AktAlakzat. With 2
  // solids counted, the vector is cut to 2, the count becomes 3, AktAlakzat becomes 2, and
  // emplace_back puts the new solid at index 2.
  state.AktAlakzat = state.AlakzatSzam - 1;
  tAlakzat& solid = state.Alakzatok.emplace_back();

  solid.Nev = name;
  solid.Lathato = 1;
  solid.SzinesCsucsok = solid.SzinesElek = solid.SzinesLapok = 0;
  solid.CsucsokMutat = solid.ElekMutat = solid.LapokMutat = 1;
  solid.CsucsCimkeMutat = 1;
  // The solid's defaults come from the settings copies in ProjectState, not from the per-solid
  // controls, which are set to the same values below.
  solid.AlapCsucsSzin = state.CsucsSzin;
  solid.AlapElSzin = state.ElSzin;
  solid.AlapLapSzin = state.LapSzin;
  solid.CsucsMeretAlak = state.CsucsMeret;
  solid.ElVastagsagAlak = state.ElVastagsag;
  solid.SimaArnyalas = 0;

  // The per-solid controls now show the new solid's values, with se_AlakFolia at 0 matching its
  // default AlapFolia of 0.
  host.SetColor(f_Main::cb_AlakCsucsSzin, state.CsucsSzin);
  host.SetColor(f_Main::cb_AlakElSzin, state.ElSzin);
  host.SetColor(f_Main::cb_AlakLapSzin, state.LapSzin);
  host.SetValue(f_Main::se_AlakCsucsMeret, state.CsucsMeret);
  host.SetValue(f_Main::se_AlakElVastagsag, state.ElVastagsag);
  host.SetValue(f_Main::se_AlakFolia, 0);
}

// Nothing here calls Modositas, so the modified flag keeps whatever value it had before the solid
// was added.
void UjAlakzatFelvetel(ProjectState& state, Host& host, const std::string& name) {
  AppendNewSolid(state, host, name);
  RefreshAfterNewSolid(state, host);
}

void UjProjectAlapallapot(ProjectState& state, Host& host) {
  // 1-2. No solids, no constants.
  state.Alakzatok.clear();
  state.AlakzatSzam = 0;
  // A count of 0 with AktAlakzat at -1 is the empty-project state the loaders test for.
  // AlakzatListaBetoltese then adds its italic placeholder item.
  state.AktAlakzat = -1;
  state.KonstansBetuk.clear();
  state.KonstansErtekek.clear();
  // With the letter set cleared, CoordinateText prints numbers rather than constant letters until
  // the constants are loaded again.
  state.KonstansBetuHalmaz.reset();

  // 3. Vertex and constant editors.
  for (const char* editor : {f_Main::fe_UjCsucsX, f_Main::fe_UjCsucsY, f_Main::fe_UjCsucsZ}) {
    host.SetEnabled(editor, false);
    host.SetText(editor, "0");
  }
  host.SetEnabled(f_Main::cb_Konstans, false);
  host.SetText(f_Main::cb_Konstans, "?");
  host.SetEnabled(f_Main::fe_KonstansErtek, false);
  host.SetValue(f_Main::fe_KonstansErtek, 0);

  // 4. Pending adds and modifies; the layer flags and the element numbers stay.
  state.CsucsFelvetel = state.ElFelvetel = state.LapFelvetel = state.KonstansFelvetel = false;
  state.CsucsSzerkesztes = state.ElSzerkesztes = state.LapSzerkesztes = state.KonstansSzerkesztes = false;
  state.SegedCsucsMutat = state.SegedElMutat = state.SegedLapMutat = false;

  // 5. Element colours and the edit lock.
  for (const char* button : {f_Main::cb_CsucsSzin, f_Main::cb_ElSzin, f_Main::cb_LapSzin})
    host.SetEnabled(button, false);
  host.SzerkesztesZarolas();

  // 6. Check options.
  state.KontrollAzonosSik = host.Checked(OptionsControl(f_Beallitas::cb_AzonosSik));
  state.KontrollOnatmetszes = host.Checked(OptionsControl(f_Beallitas::cb_Onatmetszes));
  state.KontrollSikTores = host.Checked(OptionsControl(f_Beallitas::cb_Siktores));
  host.SetChecked(f_Main::mi_AzonosSikMetszoSokszoglapok, state.KontrollAzonosSik);
  host.SetChecked(f_Main::mi_OnatmetszoLapok, state.KontrollOnatmetszes);
  host.SetChecked(f_Main::mi_SikTores, state.KontrollSikTores);

  // 7. Views of the (now empty) project.
  AlakzatListaBetoltese(state, host);
  for (const char* table : {f_Main::sg_Csucsok, f_Main::sg_Elek, f_Main::sg_Lapok}) host.Table(table).Clear();
  for (const char* list : {f_Main::clb_ElCsucsok, f_Main::clb_LapCsucsok}) host.ItemList(list).Clear();
  host.MenukEngedelyezese();
  host.SzerkesztoMezokTorlese();
  host.ClearTree(f_Main::tv_Info);

  // 8. All faces drawn; the two other choices of each menu are unticked.
  state.LapRajzolasMod = 0;
  host.SetChecked(f_Main::mi_MenuMindenLapRajzol, true);
  host.SetChecked(f_Main::mi_MindenLapRajzol, true);
  for (const char* item :
       {f_Main::mi_MenuPozLapRajzol, f_Main::mi_PozLapRajzol, f_Main::mi_MenuNegLapRajzol, f_Main::mi_NegLapRajzol})
    host.SetChecked(item, false);

  // 9. Projection: item 0 is perspective; anything else, nothing selected
  // included, orthogonal.
  if (host.ItemIndex(OptionsControl(f_Beallitas::cb_AlapVetites)) == 0)
    host.Perspektiv();
  else
    host.Ortogonalis();

  // 10. Lights.
  const bool light1 = host.Checked(OptionsControl(f_Beallitas::cb_AutoFeny1));
  const bool light2 = host.Checked(OptionsControl(f_Beallitas::cb_AutoFeny2));
  host.SetChecked(f_Main::tb_Feny1, light1);
  host.SetChecked(f_Main::tb_Feny2, light2);
  // The menu items copy the toolbar buttons' state as read back from the host, not the option
  // flags directly.
  host.SetChecked(f_Main::mi_Feny1, host.Checked(f_Main::tb_Feny1));
  host.SetChecked(f_Main::mi_Feny2, host.Checked(f_Main::tb_Feny2));
  ResetLight(state.Feny1, host, light1, f_Beallitas::le_Feny1AlapX, f_Beallitas::le_Feny1AlapY,
             f_Beallitas::le_Feny1AlapZ, f_Beallitas::se_Feny1AlapInt);
  ResetLight(state.Feny2, host, light2, f_Beallitas::le_Feny2AlapX, f_Beallitas::le_Feny2AlapY,
             f_Beallitas::le_Feny2AlapZ, f_Beallitas::se_Feny2AlapInt);
  // Ambient light starts black with alpha 1.
  state.KornyezetiFeny = {0, 0, 0, 1};

  // 11. Lights following the camera, shininess, the light controls.
  host.SetChecked(f_Main::cb_KameraFeny1, host.Checked(OptionsControl(f_Beallitas::cb_KamKovet1)));
  host.SetChecked(f_Main::cb_KameraFeny2, host.Checked(OptionsControl(f_Beallitas::cb_KamKovet2)));
  host.SetChecked(f_Main::cb_Csillog, host.Checked(OptionsControl(f_Beallitas::cb_Ragyogas)));
  host.FenyVezerlokFeltoltese();

  // 12. Animation.
  host.AnimacioStop();
  // With no solids counted, this leaves start and play disabled, and stop is disabled as well.
  AnimacioGombokFrissitese(state, host);

  // 13. Project description: the editor and the value saved with the
  // project are emptied together, so an old description never reaches a
  // new project's file.
  state.ProjectLeiras.clear();
  host.SetText(f_Main::re_ProjectIsmerteto, "");

  // 14. Defaults of a new solid and the background.
  host.SetColor(f_Main::cb_AlakCsucsSzin, host.Color(OptionsControl(f_Beallitas::cb_CsucsSzin)));
  host.SetColor(f_Main::cb_AlakElSzin, host.Color(OptionsControl(f_Beallitas::cb_ElSzin)));
  host.SetColor(f_Main::cb_AlakLapSzin, host.Color(OptionsControl(f_Beallitas::cb_LapSzin)));
  host.SetValue(f_Main::se_AlakCsucsMeret, host.Value(OptionsControl(f_Beallitas::se_CsucsMeret)));
  host.SetValue(f_Main::se_AlakElVastagsag, host.Value(OptionsControl(f_Beallitas::se_ElVastagsag)));
  host.SetColor(f_Main::cb_HatterSzin, host.Color(OptionsControl(f_Beallitas::cb_HatterSzin)));

  // 15. Caption, axes, file name.
  host.SetCaption(ProjectState::ProgramCim);
  state.KoordTengelyMutat = true;
  // An empty file name makes a later CimsorFrissitese append " - (not Saved)" while the project is
  // unmodified.
  state.ProjectFajlNev.clear();
  host.SetChecked(f_Main::tb_Koord, state.KoordTengelyMutat);

  // 16. Camera.
  host.SetCameraComponent(0, static_cast<float>(host.Value(OptionsControl(f_Beallitas::le_KameraAlapX))));
  host.SetCameraComponent(1, static_cast<float>(host.Value(OptionsControl(f_Beallitas::le_KameraAlapY))));
  host.SetCameraComponent(2, static_cast<float>(host.Value(OptionsControl(f_Beallitas::le_KameraAlapZ))));
  // The stored project camera is read back from the host after its three components are set, so it
  // holds whatever the host made of them.
  state.ProjectKameraPoz = host.CameraPosition();

  // 17-19. Title, author, view.
  host.SetApplicationTitle("Vexor 3D");
  state.ProjectSzerzo = host.UserName();
  host.SetText(f_Main::l_Szerzo, state.ProjectSzerzo);
  host.Repaint();
}

void Modositas(ProjectState& state, Host& host) {
  // Every change ends here, the first one as much as the later ones.
  state.SolidsChanged();
  ModifiedKeepingDrawings(state, host);
}

void ModifiedKeepingDrawings(ProjectState& state, Host& host) {
  // Only the first change after the flag was cleared rebuilds the caption; later calls return here
  // at once.
  if (state.Modositott) return;
  state.Modositott = true;
  CimsorFrissitese(state, host);
}

void Modositas(ProjectState& state, Host& host, int solid) {
  // at() throws std::out_of_range for an index outside the vector, before any flag or caption is
  // touched.
  state.Alakzatok.at(static_cast<std::size_t>(solid)).Stamp.Renew();
  ModifiedKeepingDrawings(state, host);
}

// With P for ProgramCim and N for the extracted file name, the cases are as follows. File set and
// modified gives "P - N - (Modified)", file set and unmodified gives "P - N", no file and
// unmodified gives "P - (not Saved)", and no file and modified gives "P - (Modified)".
void CimsorFrissitese(const ProjectState& state, Host& host) {
  std::string caption = ProjectState::ProgramCim;
  if (!state.ProjectFajlNev.empty()) caption += " - " + ExtractFileName(state.ProjectFajlNev);
  if (state.Modositott)
    caption += " - (Modified)";
  else if (state.ProjectFajlNev.empty())
    caption += " - (not Saved)";
  host.SetCaption(caption);
}

void StartNewProject(ProjectState& state, Host& host) {
  host.CloseToolDialogs();
  UjProjectAlapallapot(state, host);
  if (host.Checked(OptionsControl(f_Beallitas::cb_UjAlakzatUjProjectnel)))
    UjAlakzatFelvetel(state, host, NewProjectFirstSolidName);
  // The flag is cleared after the first solid is added, since the reset leaves Modositott as the
  // old project had it.
  state.Modositott = false;
  host.Repaint();
}

void StartUpProject(ProjectState& state, Host& host) {
  // Unlike StartNewProject, this closes no tool dialogs and does not clear Modositott.
  UjProjectAlapallapot(state, host);
  if (host.Checked(OptionsControl(f_Beallitas::cb_UjAlakzatUjProjectnel)))
    UjAlakzatFelvetel(state, host, StartupFirstSolidName);
  else
    AlakzatListaBetoltese(state, host);
  // The viewers' background takes the options colour directly, the same colour that step 14 of the
  // reset put on cb_HatterSzin.
  host.SetBackgroundColor(host.Color(OptionsControl(f_Beallitas::cb_HatterSzin)));
}
