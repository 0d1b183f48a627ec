/*
 * Reverses a face in place and writes its vertex numbers as the face table shows them.
 */
#include "model/geometry/FaceReversal.h"

#include <algorithm>
#include <utility>

void ReverseFace(tLap& face) {
  std::reverse(face.Csucsok.begin(), face.Csucsok.end());
  // Swapping two corners makes each triangle turn the way the reversed list turns.
  for (tHaromszog& t : face.Haromszogek) std::swap(t.Csucs1, t.Csucs2);
  face.Elojel = face.Elojel == '+' ? '-' : '+';
}

std::string FaceNumbersText(const tLap& face) {
  std::string text;
  for (std::size_t i = 0; i < face.Csucsok.size(); ++i) {
    if (i) text += ';';
    text += std::to_string(face.Csucsok[i]);
  }
  return text;
}
