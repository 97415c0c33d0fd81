#pragma once
// Maths helpers of the toolkit: pivots, widget bounds, constraining rectangles and the
// frame-rate independent spring and damping steps that scroll views and springs use.
#include "platform/engine/Math.h"

namespace engine {
class Transform;
}

namespace widgets {

// The nine anchor points of a widget.
enum class Pivot { TopLeft = 0, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

class NGUIMath {
public:
    // Relative position of the pivot in a rectangle: (0, 0) bottom-left to (1, 1) top-right.
    static engine::Vector2 GetPivotOffset(Pivot pivot);
    // The pivot nearest to a relative offset.
    static Pivot GetPivot(const engine::Vector2& offset);

    // Bounds of every enabled widget below `content` (itself included), in the local space of
    // `relativeTo`. Empty bounds (all zero) when there is none.
    static engine::Bounds CalculateRelativeWidgetBounds(const engine::Transform* relativeTo,
                                                        const engine::Transform* content,
                                                        bool considerInactive = false);
    static engine::Bounds CalculateRelativeWidgetBounds(const engine::Transform* content) {
        return CalculateRelativeWidgetBounds(content, content);
    }
    // Bounds of the widgets below `content` in world space.
    static engine::Bounds CalculateAbsoluteWidgetBounds(const engine::Transform* content);

    // How far a rectangle (min, max) must move to lie inside the area (areaMin, areaMax); a
    // rectangle larger than the area must cover it instead.
    static engine::Vector2 ConstrainRect(const engine::Vector2& minRect, const engine::Vector2& maxRect,
                                         const engine::Vector2& minArea, const engine::Vector2& maxArea);

    // Fraction of the way to move this frame for a spring of `strength` (frame-rate independent).
    static float SpringLerp(float strength, float deltaTime);
    static float SpringLerp(float from, float to, float strength, float deltaTime);
    static engine::Vector3 SpringLerp(const engine::Vector3& from, const engine::Vector3& to, float strength,
                                      float deltaTime);
    // Damps a velocity and returns the distance it covers this frame.
    static engine::Vector3 SpringDampen(engine::Vector3& velocity, float strength, float deltaTime);
    static engine::Vector2 SpringDampen(engine::Vector2& velocity, float strength, float deltaTime);

    // Index wrapped into [0, count).
    static int RepeatIndex(int value, int count);
    // Rounds halves away from zero, as UI arithmetic does.
    static int RoundAwayFromZero(float value);
};

}  // namespace widgets
