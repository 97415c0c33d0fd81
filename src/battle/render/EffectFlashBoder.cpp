/*
 * Switches a border object on and off with the component and drives its flash through a colour
 * tween that is created on first use.
 */
#include "battle/render/EffectFlashBoder.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Properties.h"
#include "platform/widgets/Tweens.h"
#include "startup/GlobalData.h"

namespace game {

ENGINE_REGISTER_COMPONENT(EffectFlashBoder);

void EffectFlashBoder::SetFlashVisible(bool visible) {
    if (!mFlashBoder) return;
    // The tween is set up before SetActive below, so this method never shows the border without
    // its settings. Hiding leaves the tween as it is.
    if (visible) {
        auto* tween = mFlashBoder->GetComponent<widgets::TweenColor>();
        if (!tween) tween = mFlashBoder->AddComponent<widgets::TweenColor>();
        tween->style = widgets::UITweener::Style::PingPong;
        tween->duration = kFlashSeconds;
        tween->from = engine::Color::red;
        tween->to = engine::Color(1, 1, 1, 0);
    }
    mFlashBoder->SetActive(visible);
}

void EffectFlashBoder::OnDestroy() {
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    mFlashBoder = nullptr;
}

void EffectFlashBoder::Deserialize(const engine::Properties& p) {
    if (p.Has("mFlashBoder")) mFlashBoder = p.GetGameObject("mFlashBoder");
}

}  // namespace game
