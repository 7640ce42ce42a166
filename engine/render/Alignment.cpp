/*
 * Names the nine alignments for reflection, row by row in the order of the enum that LeadingShare
 * computes with.
 */
#include "engine/render/Alignment.h"

namespace Engine {

void Describe(TypeBuilder<Alignment>& type) {
    using enum Alignment;
    type.Value("TopLeft", TopLeft).Value("Top", Top).Value("TopRight", TopRight);
    type.Value("Left", Left).Value("Center", Center).Value("Right", Right);
    type.Value("BottomLeft", BottomLeft).Value("Bottom", Bottom).Value("BottomRight", BottomRight);
}

} // namespace Engine
