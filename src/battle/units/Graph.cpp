/*
 * Tests points against hit shapes. The cylinder and the fan measure from a centre, the rectangle
 * counts edge crossings on the ground, and the triangle compares sides of its edges.
 */
#include "battle/units/Graph.h"

namespace game {

using engine::Mathf;

bool Circular::pointInGraph(Vector3 p) const {
    const float dx = p.x - v.x, dz = p.z - v.z;
    // Written so that NaN fails each comparison.
    if (!(Mathf::Sqrt(dx * dx + dz * dz) <= r)) return false;
    return p.y >= v.y - 2.0f && p.y <= v.y + h;
}

bool Fan::pointInGraph(Vector3 p) const {
    if (!Circular::pointInGraph(p)) return false;
    const Vector3 d = p - v;
    const float lengths = d.magnitude() * way.magnitude();
    if (lengths == 0.0f) return true;  // no angle: inside
    // Rounding can push the cosine just past +-1, where acos has no value; a point straight
    // behind the fan must not count as inside for that.
    float cosine = Vector3::Dot(way, d) / lengths;
    cosine = Mathf::Max(-1.0f, Mathf::Min(1.0f, cosine));
    const float degrees = Mathf::Acos(cosine) * 180.0f / 3.1415927f;
    // The limit is half the angle to either side: a 90 degree fan takes points up to 45 degrees
    // off.
    return !(degrees > angle * 0.5f);
}

Rectangle::Rectangle(Vector3 v_, float length_, float width_, Vector3 forward_)
    : v(v_), length(length_), width(width_), forward(forward_) {
    // With forward (0, 0, 1) the side is (1, 0, 0): width 4 and length 10 from the origin put the
    // corners at x -2 and 2, z 0 and 10.
    const Vector3 side(forward.z, forward.y, -forward.x);
    leftBottomPos = v - side * (width * 0.5f);
    rightBottomPos = v + side * (width * 0.5f);
    leftHeadPos = leftBottomPos + forward * length;
    rightHeadPos = rightBottomPos + forward * length;
    vertices = {leftBottomPos, leftHeadPos, rightHeadPos, rightBottomPos};
}

bool Rectangle::pointInGraph(Vector3 p) const {
    int count = 0;
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vector3& a = vertices[i];
        const Vector3& b = vertices[(i + 1) % vertices.size()];
        if (a.z == b.z) continue;
        // The lower end counts and the upper does not, so a corner shared by two edges is not
        // counted twice.
        if (p.z < Mathf::Min(a.z, b.z) || !(p.z < Mathf::Max(a.z, b.z))) continue;
        if (p.x < a.x + (p.z - a.z) * (b.x - a.x) / (b.z - a.z)) ++count;
    }
    return count % 2 == 1;
}

bool Triangle3D::sameSide(Vector3 a, Vector3 b, Vector3 c, Vector3 v) {
    const Vector3 ab = b - a;
    // Normals pointing the same way give a positive product; a point on the line gives zero and
    // passes.
    return Vector3::Dot(Vector3::Cross(ab, c - a), Vector3::Cross(ab, v - a)) >= 0.0f;
}

bool Triangle3D::pointInGraph(Vector3 p) const {
    if (!sameSide(a, b, c, p) || !sameSide(b, c, a, p) || !sameSide(c, a, b, p)) return false;
    return p.y >= Mathf::Min(a.y, b.y) - 0.5f && p.y <= Mathf::Max(a.y, b.y) + 2.0f;
}

}  // namespace game
