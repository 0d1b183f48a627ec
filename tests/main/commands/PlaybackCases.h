#pragma once

// The states of an animation run and the four playback commands, named for
// the case tables of the playback tests.
enum class Allapot { Stopped, Running, Paused };
enum class Parancs { Play, Stop, Prev, Next };

inline const char* Nev(Allapot a) {
  return a == Allapot::Stopped ? "Stopped" : a == Allapot::Running ? "Running" : "Paused";
}

inline const char* Nev(Parancs p) {
  switch (p) {
    case Parancs::Play: return "Play";
    case Parancs::Stop: return "Stop";
    case Parancs::Prev: return "Prev";
    case Parancs::Next: return "Next";
  }
  return "";
}
