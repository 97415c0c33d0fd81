#pragma once
// NcSpriteAnimation: the effect kit's frame-by-frame sprite animation of one effect part.
// Headless it keeps the animation clock and the frame it stands at: while enabled it advances
// by the frame's game time at m_fFps frames per second through m_nFrameCount frames (around
// again with m_bLoop, else it stays on the last frame); `ResetAnimation` puts it back at frame 0.
//
// Prefab properties: "frameCount" (8), "fps" (20), "loop" (false).
#include "platform/kits/NcEffectAniBehaviour.h"

namespace kits {

class NcSpriteAnimation : public NcEffectAniBehaviour {
public:
    int m_nFrameCount = 8;  // frames of the sheet
    float m_fFps = 20.0f;   // frames per second
    bool m_bLoop = false;   // start over after the last frame

    // Back to the first frame, no time elapsed.
    void ResetAnimation() override;
    float elapsedTime() const { return animationTime(); }
    // The frame shown, 0 to m_nFrameCount - 1 (0 for a sheet without frames).
    int GetShowIndex() const;
    // A sheet that does not loop is done once its last frame has been shown for a frame's time.
    bool finished() const;

    void Deserialize(const engine::Properties& properties) override;
    void Update() override;
};

}  // namespace kits
