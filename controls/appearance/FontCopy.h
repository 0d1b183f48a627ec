#pragma once
#include <cstdint>

#include "platform/Canvas.h"

// How a font follows another one (hot-track fonts of labels and buttons):
// only with hoFollowFont, and then in everything but what is preserved.
using TVcTrackFontOptions = std::uint8_t;
inline constexpr TVcTrackFontOptions hoFollowFont = 0x01;
inline constexpr TVcTrackFontOptions hoPreserveCharSet = 0x02;  // fonts here have no character set
inline constexpr TVcTrackFontOptions hoPreserveColor = 0x04;
inline constexpr TVcTrackFontOptions hoPreserveHeight = 0x08;
inline constexpr TVcTrackFontOptions hoPreserveName = 0x10;
inline constexpr TVcTrackFontOptions hoPreservePitch = 0x20;
inline constexpr TVcTrackFontOptions hoPreserveStyle = 0x40;

void CopyFontExcept(TFont& destination, const TFont& source, TVcTrackFontOptions options);
