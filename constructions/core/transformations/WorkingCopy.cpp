#include "constructions/core/transformations/WorkingCopy.h"

tAlakzat WorkingCopy(const tAlakzat& forras) {
  tAlakzat munka;
  munka.Csucsok.reserve(forras.Csucsok.size());
  for (const tCsucs& v : forras.Csucsok) {
    tCsucs c;
    c.X = v.X, c.Y = v.Y, c.Z = v.Z;
    c.Szin = v.Szin;
    c.KonstansX = v.KonstansX, c.KonstansY = v.KonstansY, c.KonstansZ = v.KonstansZ;
    c.ElojelX = v.ElojelX, c.ElojelY = v.ElojelY, c.ElojelZ = v.ElojelZ;
    c.Cimke = v.Cimke;
    munka.Csucsok.push_back(c);
  }
  munka.Elek.reserve(forras.Elek.size());
  for (const tEl& e : forras.Elek) {
    tEl c;
    c.Csucs1 = e.Csucs1, c.Csucs2 = e.Csucs2;
    c.Szin = e.Szin;
    c.Cimke = e.Cimke;
    munka.Elek.push_back(c);
  }
  munka.Lapok.reserve(forras.Lapok.size());
  for (const tLap& l : forras.Lapok) {
    tLap c;
    c.Csucsok = l.Csucsok;
    c.Szin = l.Szin;
    c.Konvex = l.Konvex, c.Onmetszo = l.Onmetszo, c.Kiemelt = l.Kiemelt;
    for (const tHaromszog& t : l.Haromszogek) {
      tHaromszog h;
      h.Csucs1 = t.Csucs1, h.Csucs2 = t.Csucs2, h.Csucs3 = t.Csucs3;
      c.Haromszogek.push_back(h);
    }
    c.Cimke = l.Cimke;
    munka.Lapok.push_back(std::move(c));
  }
  munka.CsucsCimkek = forras.CsucsCimkek;
  munka.ElCimkek = forras.ElCimkek;
  munka.LapCimkek = forras.LapCimkek;
  munka.Transzformaciok = forras.Transzformaciok;
  return munka;
}
