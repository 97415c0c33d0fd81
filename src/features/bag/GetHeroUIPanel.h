#pragma once
// GetHeroUIPanel: the reveal of a newly gained hero (prefab "UI/Panel/GetHeroUIPanel"). The draw
// reveal (InitHero): a flash over the hero's cell, the headline, the two boards (name and
// description; force, intelligence, troops and the stars one by one); the card reveal (Init).
// The close and continue buttons close it once `effectTime` has passed after an effect; closing
// resumes the chest result and calls the handler the opener registered, once.
#include <cstdint>
#include <functional>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Coroutine.h"

namespace widgets {
class UILabel;
}

namespace game {

class GetHeroUIPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "GetHeroUIPanel";
    using ClickCloseHandle = std::function<void()>;

    static GetHeroUIPanel* Instance();

    void Awake() override;
    void OnDestroy() override;
    void Deserialize(const engine::Properties& properties) override;

    // The draw reveal of hero `heroNo` (star: a stone item "38..."; num its count), the cell
    // `index` of a ten draw or the single draw's cell.
    void InitHero(int32_t heroNo, bool star, uint8_t num, int32_t index, bool single);
    // The card reveal.
    void Init(int32_t heroNo, bool star, int32_t colour, int32_t unused);
    // A null handler keeps the registered one.
    void SetCloseEvent(ClickCloseHandle handler);
    void Close(engine::GameObject* go);
    void EffectShowEnd();
    // Where the flash over the hero's cell goes.
    static engine::Vector3 FlashPosition(int32_t index, bool single);

    // Found by name in Awake: "CloseBtn", "ContinueBtn", "Bg", "Left", "Right", "Effects",
    // "Hero", "Title"; the two times are the prefab's.
    engine::Ref<engine::GameObject> closeBtn, continuBtn, bg, Left, Right;
    engine::Ref<engine::Transform> effectParent, heroParent;
    engine::Ref<widgets::UILabel> titleLabel;
    float showCardDelay = 0.0f;
    float effectTime = 4.0f;

    int32_t mHeroNo = 0;
    bool mStar = false;
    uint8_t mNum = 0;
    bool closeBound = false;

private:
    void ShowEffect(const char* name, bool onLeft, const engine::Vector3& at);
    void ShowAllPanel();
    engine::Coroutine PlayEffect2();
    engine::Coroutine WaitShowPanel(int stars);
    ClickCloseHandle clickCloseHandleEvent;
};

}  // namespace game
