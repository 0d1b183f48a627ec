#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/DrawingStamp.h"
#include "platform/core/Colors.h"

// The records of a project. Field order and widths are those of the project
// and solid files. Element numbers inside records (vertices of edges, faces
// and triangles; layers; labels) are 1-based, 0 meaning "none" for layers
// and labels.

// Constant index of a coordinate that is a plain number (the character 'd').
inline constexpr std::uint8_t KonstansNincs = 100;

// A solid has at most this many layers: the layer number is one byte.
inline constexpr int MaxLayerCount = 255;

struct tCsucs {
  float X = 0, Y = 0, Z = 0;
  TColor Szin = 0;
  std::uint8_t KonstansX = 0, KonstansY = 0, KonstansZ = 0;
  char ElojelX = 0, ElojelY = 0, ElojelZ = 0;
  std::uint8_t Folia = 0;
  std::int32_t Cimke = 0;
  float NX = 0, NY = 0, NZ = 0;

  bool operator==(const tCsucs&) const = default;
};

struct tEl {
  std::int32_t Csucs1 = 0, Csucs2 = 0;
  TColor Szin = 0;
  std::int32_t Cimke = 0;
  std::uint8_t Folia = 0;

  bool operator==(const tEl&) const = default;
};

struct tHaromszog {
  std::int32_t Csucs1 = 0, Csucs2 = 0, Csucs3 = 0;
  float NX = 0, NY = 0, NZ = 0;

  bool operator==(const tHaromszog&) const = default;
};

struct tLap {
  std::vector<std::int32_t> Csucsok;
  TColor Szin = 0;
  std::uint8_t Konvex = 0;
  std::uint8_t Onmetszo = 0;
  std::vector<tHaromszog> Haromszogek;
  std::uint8_t Kiemelt = 0;  // never stored
  std::uint8_t NemSik = 0;
  char Elojel = 0;
  std::uint8_t Folia = 0;
  float NX = 0, NY = 0, NZ = 0;
  std::int32_t Cimke = 0;

  bool operator==(const tLap&) const = default;
};

struct tFolia {
  std::uint8_t Lathato = 0;
  std::string Nev;

  bool operator==(const tFolia&) const = default;
};

// Animation step kinds (`Tipus`) and motions (`Mozgas`).
enum : std::uint8_t { AnimTranslateX = 0, AnimTranslateY, AnimTranslateZ, AnimRotateX, AnimRotateY, AnimRotateZ };
enum : std::uint8_t { AnimBackAndForth = 0, AnimContinuous = 1 };

struct tAnimLepes {
  std::uint8_t Tipus = 0;
  std::uint8_t Mozgas = 0;
  float Kezdet = 0;
  float Veg = 0;
  float Novekmeny = 0;
  std::int32_t SzunetElotte = 0;
  std::int32_t SzunetUtana = 0;
  std::uint8_t Irany = 0;

  bool operator==(const tAnimLepes&) const = default;
};

// Run state of one animation step; kept in memory only.
struct tAnimAllapot {
  std::int32_t SzunetSzamlaloElotte = 0;
  std::int32_t SzunetSzamlaloUtana = 0;
  std::uint8_t UtolsoLeptetes = 0;
  std::uint8_t Visszafordulas = 0;
  std::uint8_t IranyValtozott = 0;
  std::uint8_t VegeElerve = 0;
  std::array<float, 3> Eltolas{};
  std::array<float, 3> Forgatas{};

  // The six offsets as one array indexed by the step's `Tipus`.
  float& Offset(std::uint8_t kind) { return kind < 3 ? Eltolas[kind] : Forgatas[kind - 3]; }
  float Offset(std::uint8_t kind) const { return kind < 3 ? Eltolas[kind] : Forgatas[kind - 3]; }

  bool operator==(const tAnimAllapot&) const = default;
};

// Transformation kinds (`Tipus`).
enum : std::int32_t { TransformReflect = 1, TransformTranslate = 2, TransformRotate = 3, TransformScale = 4 };

// One entry of a solid's transformation list; kept in memory only.
struct tTranszformacio {
  std::int32_t Tipus = 0;
  std::int32_t Parameter = 0;
  float Mertek = 0;
  std::int32_t Elem = 0;
  std::array<float, 3> Pont1{}, Pont2{}, Pont3{};

  bool operator==(const tTranszformacio&) const = default;
};

struct tFeny {
  std::uint8_t Be = 0;
  float X = 0, Y = 0, Z = 0;
  float Intenzitas = 0;
  std::array<float, 4> Szin{};

  bool operator==(const tFeny&) const = default;
};

struct tAlakzat {
  std::vector<tCsucs> Csucsok;
  std::vector<tEl> Elek;
  std::vector<tLap> Lapok;
  std::vector<tFolia> Foliak;
  std::string Nev;
  TColor AlapCsucsSzin = 0;
  TColor AlapElSzin = 0;
  TColor AlapLapSzin = 0;
  std::uint8_t AlapFolia = 0;
  std::uint8_t CsucsCimkeMutat = 0;
  std::uint8_t ElCimkeMutat = 0;
  std::uint8_t LapCimkeMutat = 0;
  float CsucsMeretAlak = 0;
  float ElVastagsagAlak = 0;
  std::uint8_t SzinesCsucsok = 0;
  std::uint8_t SzinesElek = 0;
  std::uint8_t SzinesLapok = 0;
  std::uint8_t Lathato = 0;
  std::uint8_t CsucsokMutat = 0;
  std::uint8_t ElekMutat = 0;
  std::uint8_t LapokMutat = 0;
  std::string Leiras;
  std::string Eredet;
  std::vector<tTranszformacio> Transzformaciok;  // never stored
  std::vector<tAnimLepes> AnimLepesek;
  std::vector<tAnimAllapot> AnimAllapotok;  // never stored; parallel to AnimLepesek
  std::uint8_t SimaArnyalas = 0;
  std::vector<std::string> CsucsCimkek;
  std::vector<std::string> ElCimkek;
  std::vector<std::string> LapCimkek;
  DrawingStamp Stamp;  // never stored

  bool operator==(const tAlakzat&) const = default;
};
