#pragma once
#include <cstdint>
#include <string>

// A component's version word as its Version property reads: the high byte,
// a point, the low byte (282 is "1.26").
inline std::string VersionText(std::uint16_t version) {
  return std::to_string(version >> 8) + '.' + std::to_string(version & 0xFF);
}
