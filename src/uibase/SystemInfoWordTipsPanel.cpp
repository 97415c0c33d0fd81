/*
 * Runs a tip through timed steps: Init shows the text and schedules AutoDisappear, which starts
 * the fades and schedules AutoClose. Every Init first cancels what is pending and drops old fades,
 * so one panel can be reused for tip after tip.
 */
#include "uibase/SystemInfoWordTipsPanel.h"

#include <string>

#include "platform/engine/ComponentRegistry.h"
#include "platform/widgets/Tweens.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SystemInfoWordTipsPanel);

namespace {

void DropAlphaTweens(engine::GameObject* go) {
    // Removed at once rather than later, so that a fade still under way cannot lower the alpha
    // Init has just set.
    for (widgets::TweenAlpha* t : go->GetComponents<widgets::TweenAlpha>()) engine::DestroyImmediate(t);
}

}  // namespace

void SystemInfoWordTipsPanel::FindChildren() {
    if (engine::Transform* t = transform()->Find("Offset/LabelContent"))
        contentLabel = t->gameObject()->GetComponent<widgets::UILabel>();
    if (engine::Transform* t = transform()->Find("Offset/Sprite"))
        sprite = t->gameObject()->GetComponent<widgets::UISprite>();
}

void SystemInfoWordTipsPanel::Init(std::string_view content, bool autoDisappear) {
    FindChildren();
    // Without this, a tip refilled 0.8 s after the last one would begin to fade 0.2 s later, on
    // the old timer.
    CancelInvoke();
    widgets::UILabel* label = contentLabel.get();
    widgets::UISprite* plate = sprite.get();
    if (label) {
        label->set_text(std::string(content));
        label->set_alpha(1.0f);
        DropAlphaTweens(label->gameObject());
    }
    if (plate) {
        if (label) {
            // Measured after the new text is set: a label of 200 x 30 gets a plate of 350 x 50.
            plate->set_height(label->height() + 20);
            plate->set_width(label->width() + 150);
        }
        plate->set_alpha(1.0f);
        DropAlphaTweens(plate->gameObject());
    }
    if (autoDisappear) Invoke(&SystemInfoWordTipsPanel::AutoDisappear, 1.0f);
}

void SystemInfoWordTipsPanel::SetContentColor(const engine::Color& color) {
    if (contentLabel) contentLabel->set_color(color);
}

void SystemInfoWordTipsPanel::AutoDisappear() {
    if (contentLabel) widgets::TweenAlpha::Begin(contentLabel->gameObject(), 0.5f, 0.0f);
    if (sprite) widgets::TweenAlpha::Begin(sprite->gameObject(), 0.5f, 0.0f);
    // The same 0.5 s as the fades, so the panel closes as they end, 1.5 s after Init.
    Invoke(&SystemInfoWordTipsPanel::AutoClose, 0.5f);
}

void SystemInfoWordTipsPanel::AutoClose() {
    if (UIMgr* mgr = UIMgr::Instance()) mgr->CloseUI("SystemInfoWordTipsPanel");
}

}  // namespace game
