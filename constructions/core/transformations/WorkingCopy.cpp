/*
 * Builds a fresh solid from the source by copying, field by field, its vertices, its edges, its
 * faces with their triangles, the label lists and the transformation list. Any field not assigned
 * here keeps the value of a default-constructed record. Transformation steps then move the copy,
 * and the source's own vertices are left as they were.
 */
#include "constructions/core/transformations/WorkingCopy.h"

tAlakzat WorkingCopy(const tAlakzat& source) {
  tAlakzat work;
  work.Csucsok.reserve(source.Csucsok.size());
  for (const tCsucs& v : source.Csucsok) {
    tCsucs c;
    c.X = v.X, c.Y = v.Y, c.Z = v.Z;
    c.Szin = v.Szin;
    c.KonstansX = v.KonstansX, c.KonstansY = v.KonstansY, c.KonstansZ = v.KonstansZ;
    c.ElojelX = v.ElojelX, c.ElojelY = v.ElojelY, c.ElojelZ = v.ElojelZ;
    c.Cimke = v.Cimke;
    work.Csucsok.push_back(c);
  }
  work.Elek.reserve(source.Elek.size());
  for (const tEl& e : source.Elek) {
    tEl c;
    c.Csucs1 = e.Csucs1, c.Csucs2 = e.Csucs2;
    c.Szin = e.Szin;
    c.Cimke = e.Cimke;
    work.Elek.push_back(c);
  }
  work.Lapok.reserve(source.Lapok.size());
  for (const tLap& l : source.Lapok) {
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
    work.Lapok.push_back(std::move(c));
  }
  work.CsucsCimkek = source.CsucsCimkek;
  work.ElCimkek = source.ElCimkek;
  work.LapCimkek = source.LapCimkek;
  work.Transzformaciok = source.Transzformaciok;
  return work;
}
