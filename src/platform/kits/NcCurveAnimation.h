#pragma once
// NcCurveAnimation: the effect kit's curve animation of one effect part. Headless it keeps
// the animation clock: while enabled it advances by the frame's game time from the start delay
// through its duration; `ResetAnimation` puts it back at its start. What the curves move is the
// look of the effect, which nothing here draws; callers only reset, enable and disable it.
#include "platform/kits/NcEffectAniBehaviour.h"

namespace kits {

class NcCurveAnimation : public NcEffectAniBehaviour {
public:
    float m_fDelayTime = 0.0f;     // seconds before the curves start
    float m_fDurationTime = 0.6f;  // seconds the curves run

    // Seconds elapsed since the start (or the last reset) while enabled.
    float elapsedTime() const { return animationTime(); }
    // 0 before the delay has passed, 1 once the duration has run out.
    float GetElapsedRate() const;
    bool finished() const { return animationTime() >= m_fDelayTime + m_fDurationTime; }
};

}  // namespace kits
