#pragma once
// Makes a UI widget of its own object pulse: its alpha swings between 0.5 and 1, one half swing
// every m_deltaTime seconds (0.3 by default), starting upwards, for m_totalTime seconds of game
// time; then it stays fully opaque. Uses the object's sprite, or else its texture.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace widgets {
class UISprite;
class UITexture;
class UIWidget;
}  // namespace widgets

namespace game {

class AutoFlash : public engine::Behaviour {
public:
    void m_deltaTime(float value) { dTime = value; }
    void m_totalTime(float value) { totalTime = value; }

    void Start() override;
    void Update() override;

private:
    widgets::UIWidget* Widget() const;

    engine::Ref<widgets::UITexture> m_texture;
    engine::Ref<widgets::UISprite> m_sprite;
    int32_t m_currentIndex = 0;  // 1: fading out; otherwise fading in
    float m_deltaAlpha = 0.0f;
    float dTime = 0.3f;
    float totalTime = 9999999.0f;
};

}  // namespace game
