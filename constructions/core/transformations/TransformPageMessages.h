#pragma once
#include <string_view>

#include "model/Host.h"

// The warnings of the transformation parameter pages: a text and a caption,
// shown with one "OK" button.
struct TranszfmUzenet {
  std::string_view Szoveg;
  std::string_view Felirat;
  bool operator==(const TranszfmUzenet&) const = default;
};

// An option the source solid has not enough elements for.
inline constexpr TranszfmUzenet NincsElegLap{"There aren't Enough Faces to Add this Transformation!",
                                             "Not Enough Data"};
inline constexpr TranszfmUzenet NincsElegEl{"There aren't Enough Edges to Add this Transformation!",
                                            "Not Enough Data"};
inline constexpr TranszfmUzenet NincsElegCsucs{"There aren't Enough Vertices to Add this Transformation!",
                                               "Not Enough Data"};
// A step that cannot be stored.
inline constexpr TranszfmUzenet HaromCsucsEgyezik{"The Three Vertices must be Different!", "Error in the Parameterss"};
inline constexpr TranszfmUzenet KetCsucsEgyezik{"The Two Vertices must be Different!", "Error in the Parameterss"};
inline constexpr TranszfmUzenet EltolasNulla{"The Extent of the Translation must be Greater than 0!",
                                             "Error in the Parameters"};
inline constexpr TranszfmUzenet ForgatasNulla{"The Angle of the Rotation must be Greater than 0!",
                                              "Error in the Parameters"};
inline constexpr TranszfmUzenet NyujtasNulla{"The Scale Factor must be Greater than 0!", "Error in the Parameters"};

// Shows the warning through the program's message box.
void ShowTransformMessage(Host& host, const TranszfmUzenet& uzenet);
