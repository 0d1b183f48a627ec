#pragma once
#include <cstddef>
#include <cstdint>

// Blends count 32-bit pixels (0xAARRGGBB, not premultiplied) of source
// onto dest by each source pixel's alpha a: a = 0 keeps dest, a = 255
// copies the source, otherwise every byte, alpha included, becomes
// ((s * a + 128) >> 8) + ((d * (255 - a) + 128) >> 8).
void BlendLine(const std::uint32_t* source, std::uint32_t* dest, std::size_t count);

// BlendLine for every row of a width x height source bitmap onto the same
// row of dest; strides are the distances between rows in pixels.
void BlendBitmap(std::uint32_t* dest, std::ptrdiff_t destStride, const std::uint32_t* source,
                 std::ptrdiff_t sourceStride, int width, int height);
