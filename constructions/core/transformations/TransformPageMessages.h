#pragma once
#include <string_view>

#include "model/Host.h"

// The warnings of the transformation parameter pages: a text and a caption,
// shown with one "OK" button.
struct TransformMessage {
  std::string_view Text;
  std::string_view Caption;
  bool operator==(const TransformMessage&) const = default;
};

// An option the source solid has not enough elements for.
inline constexpr TransformMessage NotEnoughFaces{"There aren't Enough Faces to Add this Transformation!",
                                                 "Not Enough Data"};
inline constexpr TransformMessage NotEnoughEdges{"There aren't Enough Edges to Add this Transformation!",
                                                 "Not Enough Data"};
inline constexpr TransformMessage NotEnoughVertices{"There aren't Enough Vertices to Add this Transformation!",
                                                    "Not Enough Data"};
// A step that cannot be stored.
inline constexpr TransformMessage ThreeVerticesEqual{"The Three Vertices must be Different!",
                                                     "Error in the Parameterss"};
inline constexpr TransformMessage TwoVerticesEqual{"The Two Vertices must be Different!", "Error in the Parameterss"};
inline constexpr TransformMessage ZeroTranslation{"The Extent of the Translation must be Greater than 0!",
                                                  "Error in the Parameters"};
inline constexpr TransformMessage ZeroRotation{"The Angle of the Rotation must be Greater than 0!",
                                               "Error in the Parameters"};
inline constexpr TransformMessage ZeroScale{"The Scale Factor must be Greater than 0!", "Error in the Parameters"};

// Shows the warning through the program's message box.
void ShowTransformMessage(Host& host, const TransformMessage& message);
