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
inline constexpr TranszfmUzenet NotEnoughFaces{"There aren't Enough Faces to Add this Transformation!",
                                             "Not Enough Data"};
inline constexpr TranszfmUzenet NotEnoughEdges{"There aren't Enough Edges to Add this Transformation!",
                                            "Not Enough Data"};
inline constexpr TranszfmUzenet NotEnoughVertices{"There aren't Enough Vertices to Add this Transformation!",
                                               "Not Enough Data"};
// A step that cannot be stored.
inline constexpr TranszfmUzenet ThreeVerticesEqual{"The Three Vertices must be Different!", "Error in the Parameterss"};
inline constexpr TranszfmUzenet TwoVerticesEqual{"The Two Vertices must be Different!", "Error in the Parameterss"};
inline constexpr TranszfmUzenet ZeroTranslation{"The Extent of the Translation must be Greater than 0!",
                                             "Error in the Parameters"};
inline constexpr TranszfmUzenet ZeroRotation{"The Angle of the Rotation must be Greater than 0!",
                                              "Error in the Parameters"};
inline constexpr TranszfmUzenet ZeroScale{"The Scale Factor must be Greater than 0!", "Error in the Parameters"};

// Shows the warning through the program's message box.
void ShowTransformMessage(Host& host, const TranszfmUzenet& message);
