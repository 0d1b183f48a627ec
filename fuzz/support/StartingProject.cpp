/*
 * Builds the project each fuzz run starts from: default settings, constants A = 1 and B = -2, and
 * a current solid holding one triangle face with one coordinate bound to A.
 */
#include "fuzz/support/StartingProject.h"

#include "model/ProjectLifecycle.h"
#include "model/geometry/Normals.h"

namespace {

tCsucs Vertex(float x, float y, float z) {
  tCsucs c;
  c.X = x, c.Y = y, c.Z = z;
  c.KonstansX = c.KonstansY = c.KonstansZ = KonstansNincs;
  c.ElojelX = c.ElojelY = c.ElojelZ = '+';
  return c;
}

}  // namespace

void StartingProject(ProjectState& state, FakeHost& host) {
  host.UseDefaultSettings();
  state.KonstansBetuk = {'A', 'B'};
  state.KonstansErtekek = {1.0f, -2.0f};
  state.KonstansBetuHalmaz.set('A');
  state.KonstansBetuHalmaz.set('B');
  UjAlakzatFelvetel(state, host, "Start");
  tAlakzat& a = state.Current();
  a.Csucsok = {Vertex(0, 0, 0), Vertex(1, 0, 0), Vertex(0, 1, 0)};
  // Binds the second vertex's X to constant index 0, the letter A.
  a.Csucsok[1].KonstansX = 0;
  tLap face;
  face.Csucsok = {1, 2, 3};
  face.Konvex = 1;
  face.Elojel = '+';
  a.Lapok.push_back(face);
  NormalisokSzamitasa(state, state.AktAlakzat);
  state.Modositott = true;
}
