/*
 * Turns cubes, spheres and lines into gizmo records of shape, size, placement and colour for
 * `Gizmos::Draw`. The cube overloads end in the one that takes a rotation, and so does a line.
 */
#include "toolkit/foundation/drawing/GizmosUtils.h"

#include "engine/gizmos/Gizmos.h"

namespace OrvantaTools::GizmosUtils {
namespace {

// The rotation applies before the translation, so a shape turns about its own centre.
Matrix4x4 Placement(Vector3 pos, Quaternion rotation) {
    return glm::translate(Matrix4x4(1), pos) * glm::mat4_cast(rotation);
}

} // namespace

void DrawCube(Vector3 pos, Vector3 size, Quaternion rotation, Color col, bool wire) {
    Gizmos::Draw({wire ? Gizmo::Shape::WireCube : Gizmo::Shape::Cube, size, Placement(pos, rotation), col});
}

void DrawCube(Vector3 pos, Vector3 size, Color col, bool wire) {
    DrawCube(pos, size, Quaternion(), col, wire);
}

void DrawWireCube(Vector3 pos, Vector3 size, Color col) {
    DrawCube(pos, size, col, true);
}

void DrawSphere(Vector3 pos, float radius, Color col) {
    Gizmos::Draw({Gizmo::Shape::Sphere, Vector3(radius * 2), Placement(pos, Quaternion()), col});
}

// The bar is centred on the midpoint with its length along local z: from z = 0 to z = 4 it sits at
// 2 and is 4 long.
void DrawLine(Vector3 pt1, Vector3 pt2, float width, Color col) {
    DrawCube((pt1 + pt2) * 0.5f, {width, width, glm::distance(pt1, pt2)}, LookRotation(pt2 - pt1), col);
}

} // namespace OrvantaTools::GizmosUtils
