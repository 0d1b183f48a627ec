/*
 * Holds the expected paragraph strings for each shape editor's check message, grouped by editor
 * and failure kind. Tests compare them with CheckMessageText as whole strings.
 */
#pragma once
#include <string>

// The paragraphs the shape editors' check messages are made of, each behind
// its bullet, as the editors' tests expect them.
namespace check_paragraphs {

// Every paragraph starts with B and ends with a carriage return. Continuation lines follow a
// carriage return with a three-space indent, so each paragraph must match the editor's text
// character for character.
inline const std::string B = "\xE2\x80\xA2";  // the bullet

namespace face_add {
// The face-add and face-modify paragraphs differ only in naming the face to be kept or the face to
// be modified.
inline const std::string kCoplanar = B + " The face to be kept intersects the existing face in its plain!\r";
inline const std::string kSelf = B + " The face to be kept intersects itself!\r";
inline const std::string kCollinear =
    B + " Any three vertices of the face to be kept\r" + "   which follow one another are on one straight line!\r";
}  // namespace face_add

namespace face_modify {
inline const std::string kCoplanar = B + " The face to be modified intersects the existing face in its plain!\r";
inline const std::string kSelf = B + " The face to be modified intersects itself!\r";
inline const std::string kCollinear =
    B + " Any three vertices of the face to be modified\r" + "   which follow one another are on one straight line!\r";
}  // namespace face_modify

namespace vertex_modify {
// The vertex editor has five paragraphs, in the order the message writes them: duplicate, plane
// break, coplanar, self-intersection, collinear.
inline const std::string kDuplicate = B + "The Specified Vertex is in the Solid, yet!\r";
inline const std::string kPlaneBreak = B + " The new coordinates of the vertex to be modified\r" +
                                       "   do not fit with the plain of the faces that contain\r" +
                                       "   the previous coordinates!\r";
inline const std::string kCoplanar = B + " The face that fits with the vertex to be modified\r" +
                                     "   intersects the existing face in the new plain of the face!\r";
inline const std::string kSelf =
    B + " The face(s) will intersect themselves\r" + "   with the new coordinates of the vertex to be modified!\r";
inline const std::string kCollinear = B + " Any three vertices of the face which follow one another\r" +
                                      "   and fit with the vertex to be modified are on one straight line!\r";
}  // namespace vertex_modify

namespace constant_modify {
// The constant editor mirrors the vertex editor's five kinds, phrased for faces given by a
// constant value.
inline const std::string kDuplicate = B + " There has already been a constant with the given value in the project!\r";
inline const std::string kPlaneBreak = B + " The vertices given with the new constant value\r" +
                                       "   do not link up with the level of the original face!\r";
inline const std::string kCoplanar = B + " The face given with constant value to be modified\r" +
                                     "   intersects the existing face in the new plain of the face!\r";
inline const std::string kSelf = B + " The faces given with constant value to be modified will intersect themselves!\r";
inline const std::string kCollinear =
    B + " Any  three vertices of the face which follow one another\r" +
    "   and fit with the vertex using the new constant value are on one straight line!\r";
}  // namespace constant_modify

}  // namespace check_paragraphs
