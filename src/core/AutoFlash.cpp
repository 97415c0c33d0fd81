#include "core/AutoFlash.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"

namespace game {

ENGINE_REGISTER_COMPONENT(AutoFlash);

void AutoFlash::Start() {
    m_sprite = GetComponent<widgets::UISprite>();
    if (!m_sprite) m_texture = GetComponent<widgets::UITexture>();
}

widgets::UIWidget* AutoFlash::Widget() const {
    if (m_sprite) return m_sprite.get();
    return m_texture.get();
}

void AutoFlash::Update() {
    widgets::UIWidget* widget = Widget();
    if (!widget) return;  // prefabs that carry it have a sprite or a texture
    const float dt = engine::Time::deltaTime();
    // 0.5 of alpha in dTime seconds; nothing moves in a frame of no time (or with no half swing).
    m_deltaAlpha = (dt > 0.0f && dTime > 0.0f) ? 0.5f / (dTime / dt) : 0.0f;
    if (m_currentIndex == 1) {
        widget->set_alpha(widget->alpha() - m_deltaAlpha);
        if (widget->alpha() <= 0.5f) m_currentIndex = 0;
    } else {
        widget->set_alpha(widget->alpha() + m_deltaAlpha);
        if (widget->alpha() >= 1.0f) m_currentIndex = 1;
    }
    totalTime -= dt;
    if (totalTime < 0.0f) {
        totalTime = 0.0f;
        widget->set_alpha(1.0f);
    }
}

}  // namespace game
