#pragma once
// NcUvAnimation: the effect kit's texture scroll of one effect part. Headless it keeps the
// texture offset: while enabled the offset moves by (m_fScrollSpeedX, m_fScrollSpeedY) per
// second of game time, wrapped into 0..1 (a texture repeats); `ResetAnimation` puts it back at
// (0, 0).
//
// Prefab properties: "scrollSpeedX" (1), "scrollSpeedY" (0).
#include "platform/kits/NcEffectAniBehaviour.h"
#include "platform/engine/Math.h"

namespace kits {

class NcUvAnimation : public NcEffectAniBehaviour {
public:
    float m_fScrollSpeedX = 1.0f;  // texture widths per second
    float m_fScrollSpeedY = 0.0f;  // texture heights per second

    // Back to the start: offset (0, 0).
    void ResetAnimation() override;
    // The texture offset now, each part in 0..1.
    const engine::Vector2& offset() const { return offset_; }

    void Deserialize(const engine::Properties& properties) override;
    void Update() override;

private:
    engine::Vector2 offset_{0, 0};
};

}  // namespace kits
