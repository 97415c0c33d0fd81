#include "ui/AnimationEmoticon.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/widgets/UISprite.h"
#include "tables/ActivityRows.h"

namespace game {

ENGINE_REGISTER_COMPONENT(AnimationEmoticon);

widgets::UISprite* AnimationEmoticon::GetSprite() {
    if (!sprite && gameObject() != nullptr) sprite = gameObject()->GetComponent<widgets::UISprite>();
    if (!sprite) {
        // A prefab without its sprite widget: logged, and the callers skip the widget steps
        // rather than fault.
        engine::Debug::LogError("AnimationEmoticon: no UISprite on " +
                                (gameObject() != nullptr ? gameObject()->name() : std::string("?")));
    }
    return sprite.get();
}

bool AnimationEmoticon::HasAnimation() const {
    if (config == nullptr || !config->isAnimation()) return false;
    const auto* frames = config->GetFrames();
    return frames != nullptr && !frames->empty();
}

void AnimationEmoticon::Show(const Emoticon* row) {
    if (row == config) return;
    config = row;
    widgets::UISprite* s = GetSprite();
    if (s == nullptr || row == nullptr) return;
    // The object's local position is the middle of the emoticon's left edge.
    s->set_rawPivot(widgets::UIWidget::Pivot::Left);
    s->set_width(row->width());
    s->set_height(row->height());
    // The Show whose frame lookup met a broken frame list ends here, before any sprite name is
    // set (logged by the row). Later Shows take the shorter list the row kept, as any other.
    const bool brokenBefore = row->framesBroken();
    if (row->isAnimation()) row->GetFrames();
    if (row->framesBroken() && !brokenBefore) return;
    if (HasAnimation()) {
        currentFrame = 0;  // the next frame step sets the sprite name
    } else {
        s->set_spriteName(row->sprite());
    }
}

void AnimationEmoticon::SetDepth(int depth) {
    if (widgets::UISprite* s = GetSprite()) s->set_depth(depth);
}

bool AnimationEmoticon::AnimationUpdate() {
    const auto& frames = *config->GetFrames();
    const float now = engine::Time::time();
    // An index left from another row's longer list never reads past this one.
    if (currentFrame < 0 || currentFrame >= static_cast<int>(frames.size())) currentFrame = 0;
    const Frame& f = frames[static_cast<size_t>(currentFrame)];
    if (now - currentTime < f.time) return true;
    ++currentFrame;
    if (currentFrame >= static_cast<int>(frames.size())) currentFrame = 0;
    currentTime = now;
    if (widgets::UISprite* s = GetSprite()) s->set_spriteName(frames[static_cast<size_t>(currentFrame)].sprite);
    return true;
}

void AnimationEmoticon::Update() {
    if (HasAnimation()) AnimationUpdate();
}

}  // namespace game
