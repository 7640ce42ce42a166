#pragma once

#include "engine/core/Math.h"
#include "toolkit/foundation/Toolkit.h"

/// A line through two equal points, or a projection onto the zero vector, gives not-a-number.
namespace OrvantaTools::GeometryUtils {

/// Where the projection of `pt` lies along the line: 0 at `linePt1`, 1 at `linePt2`.
float GetProjectionBarycentric(Vector3 pt, Vector3 linePt1, Vector3 linePt2);
float CalcDistSqrToLine(Vector3 pt, Vector3 linePt1, Vector3 linePt2);
float CalcDistSqrToSegment(Vector3 pt, Vector3 segmPt1, Vector3 segmPt2);
Vector3 Project(Vector3 vector, Vector3 projectOn);

/// Pulls a point outside the rectangle towards its centre, onto the border. A point inside stays.
Vector2 GetClosestPtFromPtToSquare(Vector2 pt, Vector2 squareCenter, Vector2 squareSize);

} // namespace OrvantaTools::GeometryUtils
