#pragma once
// Hit shapes: the areas that skill, splash, buff and trigger searches test an army's position
// against. World coordinates: y is up, x and z span the ground; angles in degrees. The shapes
// are small immutable values built per query.
//
//   Circular    an upright cylinder: horizontal distance at most r, height from v.y - 2 to
//               v.y + h (both ends in)
//   Fan         the part of a Circular within angle / 2 of `way` (measured in 3-D from v)
//   Rectangle   from the middle of its near edge v, `length` along `forward`, `width` across;
//               the even-odd test on the ground plane, height ignored
//   Triangle3D  inside the three edges, height from the lower of a and b minus 0.5 to the
//               higher plus 2
//
// A NaN coordinate lies in no shape.
#include <vector>

#include "platform/engine/Math.h"

namespace game {

using engine::Vector3;

class Graph {
public:
    virtual ~Graph() = default;
    virtual bool pointInGraph(Vector3 p) const = 0;
};

class Circular : public Graph {
public:
    Circular(Vector3 v_, float r_) : Circular(v_, r_, 10.0f) {}
    Circular(Vector3 v_, float r_, float h_) : v(v_), r(r_), h(h_) {}
    bool pointInGraph(Vector3 p) const override;

    Vector3 v;  // centre on the ground
    float r;    // radius
    float h;    // height of the cylinder above the centre
};

class Fan : public Circular {
public:
    Fan(Vector3 v_, float r_, Vector3 way_, float angle_) : Circular(v_, r_), way(way_), angle(angle_) {}
    // A point at the centre, or a zero `way`, gives no angle and counts as inside.
    bool pointInGraph(Vector3 p) const override;

    Vector3 way;  // facing, need not be normalised
    float angle;  // full opening angle in degrees
};

class Rectangle : public Graph {
public:
    // side = (forward.z, forward.y, -forward.x): forward turned a quarter turn to the right.
    Rectangle(Vector3 v_, float length_, float width_, Vector3 forward_);
    // Zero `forward` or zero `length` hold no point.
    bool pointInGraph(Vector3 p) const override;

    Vector3 v;  // middle of the near edge
    engine::Bounds bounds;  // not used by any test
    float length;
    float width;
    float height = 0.0f;  // not used by any test
    Vector3 forward;      // taken as given, not normalised
    Vector3 leftBottomPos;   // near-left
    Vector3 rightBottomPos;  // near-right
    Vector3 leftHeadPos;     // far-left
    Vector3 rightHeadPos;    // far-right
    std::vector<Vector3> vertices;  // near-left, far-left, far-right, near-right
};

class Triangle3D : public Graph {
public:
    Triangle3D(Vector3 a_, Vector3 b_, Vector3 c_) : a(a_), b(b_), c(c_) {}
    // v lies on the same side of the line through a and b as c, or on that line.
    static bool sameSide(Vector3 a, Vector3 b, Vector3 c, Vector3 v);
    bool pointInGraph(Vector3 p) const override;

    Vector3 a;
    Vector3 b;
    Vector3 c;  // its height is not used
};

}  // namespace game
