/*
 * Shows one of two forms on a shared panel: a title that slides in, or a countdown whose label or
 * sprite pops on each tick. Init binds the children, hides the other form's root and prepares the
 * chosen one; the caller then drives the countdown by calling CountDown once per tick, as no timer
 * runs here. The choice between label and sprite made in Init is kept in showSprite and read by
 * each later CountDown.
 */
#include "ui/GameCountDownPanel.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/kits/Tween.h"
#include "platform/widgets/Tweens.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "startup/GlobalData.h"

namespace game {

ENGINE_REGISTER_COMPONENT(GameCountDownPanel);

namespace {

engine::Ref<GameCountDownPanel> gInstance;

template <class T>
T* ChildComponent(engine::Transform* root, const char* path) {
    engine::Transform* t = root->Find(path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

engine::GameObject* Child(engine::Transform* root, const char* path) {
    engine::Transform* t = root->Find(path);
    return t ? t->gameObject() : nullptr;
}

// The object is put at the start point first, because the tween moves it from wherever it
// currently is. Both positions are local, hence isLocal.
void SlideIn(engine::GameObject* go, const engine::Vector3& from, const engine::Vector3& to, float seconds) {
    go->transform()->set_localPosition(from);
    kits::Tween::MoveTo(go, kits::Hash("isLocal", true, "position", to, "time", seconds));
}

}  // namespace

GameCountDownPanel* GameCountDownPanel::get_Instance() {
    // The scene is searched only while nothing is cached. The result can still be null when no
    // panel exists, and the next call then searches again.
    if (!gInstance) gInstance = engine::FindObjectOfType<GameCountDownPanel>();
    return gInstance.get();
}

void GameCountDownPanel::FindChildren() {
    engine::Transform* root = transform();
    m_countDownTimeLabel = ChildComponent<widgets::UILabel>(root, "RealPanel/Label");
    m_countDownTimeSprite = ChildComponent<widgets::UISprite>(root, "RealPanel/kaizhan");
    m_Type1_RootObject = Child(root, "RealPanel");
    m_Type2_RootObject = Child(root, "CarbonPanel");
    m_Type2Label = ChildComponent<widgets::UILabel>(root, "CarbonPanel/Label");
    m_Type2Label_bg = ChildComponent<widgets::UILabel>(root, "CarbonPanel/Label/Label_bg");
    m_Type2Sprite = ChildComponent<widgets::UISprite>(root, "CarbonPanel/bk/bk");
}

// Children are looked up anew on each call. A showType that is neither form binds them and changes
// nothing else.
void GameCountDownPanel::Init(int showType, bool showSpriteValue, const std::string& showText) {
    FindChildren();
    if (showType == kTitleForm) {
        if (m_Type1_RootObject) m_Type1_RootObject->SetActive(false);
        if (m_Type2Label) m_Type2Label->set_text(showText);
        if (m_Type2Label_bg) m_Type2Label_bg->set_text(showText);
        if (m_Type2Label && m_Type2Sprite) {
            // The bar is sized from the label after its text has been set, so it follows the new
            // title: a label 300 wide gives 150 + kBarMargin, and an odd width loses its half. The
            // nested "bk" sprite gets the same width to stay aligned with its parent.
            const int width = m_Type2Label->width() / 2 + kBarMargin;
            m_Type2Sprite->set_width(width);
            if (auto* inner = ChildComponent<widgets::UISprite>(m_Type2Sprite->transform(), "bk"))
                inner->set_width(width);
        }
        StartSliderIn();
    } else if (showType == kCountDownForm) {
        if (m_Type2_RootObject) m_Type2_RootObject->SetActive(false);
        showSprite = showSpriteValue;
        if (m_countDownTimeLabel) m_countDownTimeLabel->gameObject()->SetActive(!showSprite);
        if (m_countDownTimeSprite) m_countDownTimeSprite->gameObject()->SetActive(showSprite);
    }
}

// Positions are used in pairs, 0 to 1 for the label and 2 to 3 for the bar, with one shared
// duration so that both arrive together.
void GameCountDownPanel::StartSliderIn() {
    if (m_Type2Label) SlideIn(m_Type2Label->gameObject(), m_Positions[0], m_Positions[1], m_SliderDuration);
    if (m_Type2Sprite) SlideIn(m_Type2Sprite->gameObject(), m_Positions[2], m_Positions[3], m_SliderDuration);
}

void GameCountDownPanel::CountDown(int time) {
    if (!m_countDownTimeLabel && !m_countDownTimeSprite) FindChildren();  // shown without Init
    engine::GameObject* target = nullptr;
    // In the sprite form the time value is not displayed; the tick just makes the sprite pop.
    if (showSprite) {
        if (m_countDownTimeSprite) target = m_countDownTimeSprite->gameObject();
    } else if (m_countDownTimeLabel) {
        m_countDownTimeLabel->set_text(std::to_string(time));
        target = m_countDownTimeLabel->gameObject();
    }
    if (!target) return;
    // The tween is added on the first tick and reused afterwards, which keeps a single one on the
    // object. Rewinding it lets each tick start over: CountDown(5) writes "5" and shrinks it from
    // double to normal size.
    widgets::TweenScale* pop = target->GetComponent<widgets::TweenScale>();
    if (!pop) pop = target->AddComponent<widgets::TweenScale>();
    if (!pop) return;  // the label is being destroyed with its scene: nothing to pop
    pop->ResetToBeginning();
    pop->from = engine::Vector3(2, 2, 2);
    pop->to = engine::Vector3(1, 1, 1);
    pop->duration = kPopSeconds;
    pop->PlayForward();
}

void GameCountDownPanel::OnDestroy() {
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    m_countDownTimeLabel = nullptr;
    m_countDownTimeSprite = nullptr;
    m_Type1_RootObject = nullptr;
    m_Type2_RootObject = nullptr;
    m_Type2Label = nullptr;
    m_Type2Label_bg = nullptr;
    m_Type2Sprite = nullptr;
    // Cleared only when this panel is the cached one, so destroying an older panel leaves a newer
    // one reachable.
    if (gInstance.get() == this) gInstance = nullptr;
    kits::Tween::Stop(gameObject(), true);
}

}  // namespace game
