/*
 * Derives the shown frame from the shared clock rather than storing it, so zeroing the clock also
 * rewinds the frame.
 */
#include "platform/kits/NcSpriteAnimation.h"

#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Time.h"

ENGINE_REGISTER_COMPONENT(kits::NcSpriteAnimation);

namespace kits {

void NcSpriteAnimation::ResetAnimation() {
    NcEffectAniBehaviour::ResetAnimation();
}

bool NcSpriteAnimation::finished() const {
    if (m_bLoop) return false;
    // Without frames or speed, a sheet that does not loop counts as finished at once.
    if (m_nFrameCount <= 0 || m_fFps <= 0.0f) return true;
    // With 8 frames at 20 fps this turns true at 0.4 s.
    return animationTime() * m_fFps >= static_cast<float>(m_nFrameCount);
}

int NcSpriteAnimation::GetShowIndex() const {
    if (m_nFrameCount <= 0 || m_fFps <= 0.0f) return 0;
    // Frames passed, bounded before the cast so a long-running clock cannot overflow it.
    const double frames = std::floor(static_cast<double>(animationTime()) * m_fFps);
    // With 8 frames, 10 frames passed gives index 2.
    if (m_bLoop) return static_cast<int>(std::fmod(frames, static_cast<double>(m_nFrameCount)));
    return frames >= m_nFrameCount - 1 ? m_nFrameCount - 1 : static_cast<int>(frames);
}

void NcSpriteAnimation::Deserialize(const engine::Properties& p) {
    NcEffectAniBehaviour::Deserialize(p);
    m_nFrameCount = p.GetInt("frameCount", m_nFrameCount);
    m_fFps = p.GetFloat("fps", m_fFps);
    m_bLoop = p.GetBool("loop", m_bLoop);
}

void NcSpriteAnimation::Update() {
    // The clock stops here until a reset; a looping sheet never finishes, so its clock keeps
    // running.
    if (finished()) return;
    NcEffectAniBehaviour::Update();
}

}  // namespace kits
