#pragma once

// Which fields a project or solid file carries, by the version that governs
// them. The stored double is compared with the double nearest each decimal
// threshold, so a file of exactly a threshold version meets an "at least"
// gate and fails an "above" gate.
namespace filever {

// Solid section.
inline bool HasLayers(double v) { return v >= 2.0; }  // element layers, face sign, layer list, ...
inline bool HasAnimSteps(double v) { return v > 2.0; }
inline bool HasNormals(double v) { return v >= 2.035; }  // vertex and face normals, smooth shading
inline bool HasTriangleNormals(double v) { return v >= 2.045; }
inline bool HasOrigin(double v) { return v >= 2.075; }
inline bool HasLabels(double v) { return v >= 2.095; }  // element labels and the label lists

// Scene block.
inline bool HasViewState(double v) { return v >= 1.1; }  // headlights again, only-current, current solid, background
inline bool HasCheckOptions(double v) { return v > 1.1; }
inline bool HasInterval(double v) { return v > 2.0; }
inline bool HasProjectDescription(double v) { return v > 2.01; }
inline bool HasFaceDrawingMode(double v) { return v > 2.021; }
inline bool HasPerspective(double v) { return v >= 2.055; }
inline bool HasAuthor(double v) { return v > 2.065; }

// Upgrades a reader applies to what an older version did not store.
inline bool NeedsFaceAnalysis(double v) { return v < 2.0; }
inline bool NeedsNormals(double v) { return v < 2.035; }

}  // namespace filever
