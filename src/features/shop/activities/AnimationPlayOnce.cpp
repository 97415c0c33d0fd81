/*
 * PlayOnce starts a random clip and schedules Revert for the moment it ends; isPlaying links the
 * two and blocks a second start in between. The hero number is kept so that Revert can look up the
 * standing clip.
 */
#include "features/shop/activities/AnimationPlayOnce.h"

#include <string>
#include <vector>

#include "core/Logger.h"
#include "core/TextParse.h"
#include "platform/engine/Animation.h"
#include "platform/engine/AnimationClip.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "tables/XmlFile.h"

namespace game {

ENGINE_REGISTER_COMPONENT(AnimationPlayOnce);

namespace {

engine::Animation* AnimationOf(engine::GameObject* go) {
    if (auto* own = go->GetComponent<engine::Animation>()) return own;
    return go->GetComponentInChildren<engine::Animation>(true);
}

}  // namespace

void AnimationPlayOnce::PlayOnce(int32_t heroNo) {
    if (isPlaying) return;
    m_heroNo = heroNo;
    const UIHeroScaleXMLInfo* row = XmlFile::Instance().GetUIHeroScaleXMLInfo(heroNo);
    if (!row) {
        Logger::LogWarning("AnimationPlayOnce: hero " + std::to_string(heroNo) + " has no UiHeroScale row");
        return;
    }
    std::vector<std::string> clips = SplitStrings(row->ClipStr, ',');
    // The raw text is tested as well, so an empty cell is caught whatever the split yields for it.
    if (clips.empty() || row->ClipStr.empty()) {
        Logger::LogWarning("AnimationPlayOnce: hero " + std::to_string(heroNo) + " has no action clips");
        return;
    }
    // The upper bound must be exclusive, as the result is used as an index: three clips need 0 to
    // 2.
    const std::string& name =
        clips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))];
    engine::Animation* animation = AnimationOf(gameObject());
    if (!animation) return;
    engine::AnimationClip* clip = animation->GetClip(name);
    if (!clip) return;
    animation->Play(name);
    // Set only once a clip really runs. The early returns above leave it false, so the next tap
    // can try again.
    isPlaying = true;
    Invoke(&AnimationPlayOnce::Revert, clip->length);
}

void AnimationPlayOnce::Revert() {
    if (const UIHeroScaleXMLInfo* row = XmlFile::Instance().GetUIHeroScaleXMLInfo(m_heroNo))
        if (engine::Animation* animation = AnimationOf(gameObject())) animation->Play(row->PlayAnimation);
    // Cleared even when the row or animation is missing, otherwise PlayOnce would stay blocked.
    isPlaying = false;
}

}  // namespace game
