#pragma once

// The states of an animation run and the four playback commands, named for
// the case tables of the playback tests.
enum class PlayState { Stopped, Running, Paused };
enum class PlayCommand { Play, Stop, Prev, Next };

inline const char* NameOf(PlayState a) {
  return a == PlayState::Stopped ? "Stopped" : a == PlayState::Running ? "Running" : "Paused";
}

inline const char* NameOf(PlayCommand p) {
  switch (p) {
    case PlayCommand::Play: return "Play";
    case PlayCommand::Stop: return "Stop";
    case PlayCommand::Prev: return "Prev";
    case PlayCommand::Next: return "Next";
  }
  return "";
}
