/*
 * Computes pivots, widget bounds, the offset that brings a rectangle into an area, and spring and
 * damping steps. The bounds functions share one routine that gathers widget corners in a chosen
 * space. The spring functions cut the frame into whole milliseconds and apply a fixed step for
 * each, so the result follows elapsed time and not the number of frames; frame times above one
 * second count as one second.
 */
#include "platform/widgets/NGUIMath.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIWidget.h"

namespace widgets {

using engine::Bounds;
using engine::Vector2;
using engine::Vector3;

Vector2 NGUIMath::GetPivotOffset(Pivot pivot) {
    Vector2 v;
    if (pivot == Pivot::Top || pivot == Pivot::Center || pivot == Pivot::Bottom) v.x = 0.5f;
    else if (pivot == Pivot::TopRight || pivot == Pivot::Right || pivot == Pivot::BottomRight) v.x = 1.0f;
    if (pivot == Pivot::Left || pivot == Pivot::Center || pivot == Pivot::Right) v.y = 0.5f;
    else if (pivot == Pivot::TopLeft || pivot == Pivot::Top || pivot == Pivot::TopRight) v.y = 1.0f;
    return v;
}

Pivot NGUIMath::GetPivot(const Vector2& offset) {
    // Splits each axis into thirds and relies on the enum running row by row from the top left.
    // Offset (0.5, 1) gives column 1 and row 0, so index 1, Top.
    int col = offset.x < 1.0f / 3.0f ? 0 : (offset.x < 2.0f / 3.0f ? 1 : 2);
    int row = offset.y < 1.0f / 3.0f ? 2 : (offset.y < 2.0f / 3.0f ? 1 : 0);
    return static_cast<Pivot>(row * 3 + col);
}

namespace {
// The first corner seeds both extremes, so the box isn't stretched to the origin when the widgets
// lie far from it. A null relativeTo keeps the corners in world space.
void Encapsulate(const engine::Transform* relativeTo, const UIWidget* w, bool& any, Vector3& vMin, Vector3& vMax) {
    for (const Vector3& wc : w->worldCorners()) {
        Vector3 v = relativeTo != nullptr ? relativeTo->InverseTransformPoint(wc) : wc;
        if (!any) {
            vMin = vMax = v;
            any = true;
        } else {
            vMin = Vector3::Min(vMin, v);
            vMax = Vector3::Max(vMax, v);
        }
    }
}
}  // namespace

Bounds NGUIMath::CalculateRelativeWidgetBounds(const engine::Transform* relativeTo, const engine::Transform* content,
                                               bool considerInactive) {
    if (content == nullptr) return Bounds();
    bool any = false;
    Vector3 vMin, vMax;
    for (UIWidget* w : content->GetComponentsInChildren<UIWidget>(considerInactive)) {
        // considerInactive also lets disabled widgets count.
        if (!considerInactive && !w->enabled()) continue;
        Encapsulate(relativeTo, w, any, vMin, vMax);
    }
    if (!any) return Bounds();
    Bounds b;
    b.SetMinMax(vMin, vMax);
    return b;
}

Bounds NGUIMath::CalculateAbsoluteWidgetBounds(const engine::Transform* content) {
    return CalculateRelativeWidgetBounds(nullptr, content);
}

Vector2 NGUIMath::ConstrainRect(const Vector2& minRect, const Vector2& maxRect, const Vector2& minAreaIn,
                                const Vector2& maxAreaIn) {
    Vector2 minArea = minAreaIn, maxArea = maxAreaIn;
    Vector2 offset;
    float contentX = maxRect.x - minRect.x;
    float contentY = maxRect.y - minRect.y;
    float areaX = maxArea.x - minArea.x;
    float areaY = maxArea.y - minArea.y;
    // Content larger than the area only has to cover it: the area grows by the difference.
    if (contentX > areaX) {
        // Area 0..100 with content 20..170 gives diff 50 and area -50..150; the content sticks out
        // by 20, so the offset is -20 and it ends at 0..150, covering the area.
        float diff = contentX - areaX;
        minArea.x -= diff;
        maxArea.x += diff;
    }
    if (contentY > areaY) {
        float diff = contentY - areaY;
        minArea.y -= diff;
        maxArea.y += diff;
    }
    if (minRect.x < minArea.x) offset.x += minArea.x - minRect.x;
    if (maxRect.x > maxArea.x) offset.x -= maxRect.x - maxArea.x;
    if (minRect.y < minArea.y) offset.y += minArea.y - minRect.y;
    if (maxRect.y > maxArea.y) offset.y -= maxRect.y - maxArea.y;
    return offset;
}

float NGUIMath::SpringLerp(float strength, float deltaTime) {
    if (deltaTime > 1.0f) deltaTime = 1.0f;
    // One step per millisecond: strength 10 over 0.016 s makes 16 steps of 0.01, about 0.149 of
    // the way. A frame that rounds to 0 ms doesn't move.
    int ms = static_cast<int>(std::lround(deltaTime * 1000.0f));
    deltaTime = 0.001f * strength;
    float cumulative = 0.0f;
    for (int i = 0; i < ms; ++i) cumulative = cumulative + (1.0f - cumulative) * deltaTime;  // lerp toward 1
    return cumulative > 1.0f ? 1.0f : cumulative;
}

float NGUIMath::SpringLerp(float from, float to, float strength, float deltaTime) {
    return engine::Mathf::Lerp(from, to, SpringLerp(strength, deltaTime));
}

Vector3 NGUIMath::SpringLerp(const Vector3& from, const Vector3& to, float strength, float deltaTime) {
    return Vector3::Lerp(from, to, SpringLerp(strength, deltaTime));
}

Vector3 NGUIMath::SpringDampen(Vector3& velocity, float strength, float deltaTime) {
    if (deltaTime > 1.0f) deltaTime = 1.0f;
    float dampeningFactor = 1.0f - strength * 0.001f;
    int ms = static_cast<int>(std::lround(deltaTime * 1000.0f));
    float totalDampening = std::pow(dampeningFactor, static_cast<float>(ms));
    // Closed form of the velocity summed over the frame while it decays by dampeningFactor each
    // millisecond. It needs the velocity from before the damping, so the next line must stay after
    // it.
    Vector3 vTotal = velocity * ((totalDampening - 1.0f) / std::log(dampeningFactor));
    velocity = velocity * totalDampening;
    return vTotal * 0.06f;
}

Vector2 NGUIMath::SpringDampen(Vector2& velocity, float strength, float deltaTime) {
    Vector3 v(velocity.x, velocity.y, 0.0f);
    Vector3 r = SpringDampen(v, strength, deltaTime);
    velocity = Vector2(v.x, v.y);
    return Vector2(r.x, r.y);
}

int NGUIMath::RepeatIndex(int value, int count) {
    if (count < 1) return 0;
    // The remainder takes the sign of value in C++: -1 with count 5 gives -1, which becomes 4.
    int r = value % count;
    return r < 0 ? r + count : r;
}

int NGUIMath::RoundAwayFromZero(float value) {
    // The sign is taken off before rounding, so -2.5 becomes -3 just as 2.5 becomes 3.
    return static_cast<int>(value < 0.0f ? -std::floor(-value + 0.5f) : std::floor(value + 0.5f));
}

}  // namespace widgets
