#pragma once
// SoldierUpgradePanel: the soldier upgrade screen (panel "SoldierUpgradePanel", opened from the
// city). One soldier kind at a time: its current and next level as two cards of six live
// soldiers drawn by the city's two model cameras, the money and items the next level costs, the
// base chance and an extra gold payment that raises it; an overview pop-up of the kind's hidden
// bonuses (two a page) and an attribute pop-up of both levels.
//
// State lives in the widgets, as the screen reads it back: the current kind is the kind button
// whose collider is disabled; the extra gold and both chances are the texts of their labels.
// The hold timers of the extra-gold buttons are named TimerManager timers; OnDestroy removes
// them, so a panel closed while a button is held (a reconnection closes every panel) leaves no
// repeating timer calling into it.
#include <array>
#include <cstdint>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace widgets {
class UILabel;
class UISprite;
class UITexture;
}  // namespace widgets

namespace game {

class Formation;
struct SoldierHideInfo;
struct SoldierUpgradeInfo;

class SoldierUpgradePanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "SoldierUpgradePanel";
    static constexpr int CLICK_ADD_RATIO = 5;             // percent per click of the extra-gold buttons
    static constexpr float LONG_PRESS_TIME = 0.4f;        // seconds held before the change repeats
    static constexpr float LONG_PRESS_EVENT_DUR = 0.1f;   // seconds between repeated changes
    static constexpr int kKindCount = 5;
    static constexpr int kSoldierNum = 6;                 // soldiers on a card

    // The open screen, or nullptr.
    static SoldierUpgradePanel* Instance();

    // ---- called by the reply and the bag --------------------------------------------------
    // Redraws the screen for `type` when it is the current kind: costs, cards, button, chance.
    void UpgradeSuccess(uint8_t type);
    void ShowSuccessTips();
    void ShowFailureTips();
    void RefreshMoney();
    void RefreshPropCount();

    // ---- click and press handlers -------------------------------------------------------
    void CloseUI(engine::GameObject* go);
    void ChangeType(engine::GameObject* go);
    void Upgrade(engine::GameObject* go);
    void PressAddUpCost(engine::GameObject* go, bool press);
    void PressReduceUpCost(engine::GameObject* go, bool press);
    void ShowPropIconInfo(engine::GameObject* go);
    void ShowOvPanel(engine::GameObject* go);
    void ShowOvLastPage(engine::GameObject* go);
    void ShowOvNextPage(engine::GameObject* go);
    void CloseOvPanel(engine::GameObject* go);
    void ShowAtPanel(engine::GameObject* go);
    void CloseAtPanel(engine::GameObject* go);

    // The current kind (1 to 5): the kind button whose collider is disabled; 0, logged
    // "GetCurType Error", when none is.
    uint8_t GetCurType() const;
    // Gold per percent of extra chance (Base "Condition322").
    int32_t get_onePerCost() const { return onePerCost; }

    // Puts `parent` and every descendant on the layer "Model".
    static void SetLayerToUI(engine::Transform* parent);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Bind();
    void Init();
    void ClickAddUpCost();
    void LongPressAddUpCost();
    void ClickReduceUpCost();
    void LongPressReduceUpCost();
    void Press(bool press, bool add);
    int32_t UpCost() const;       // the extra gold label as a number (0 when it is none)
    float BaseRatio() const;      // the base chance label without its "%"
    void SetUpCost(int32_t gold);
    void ShowDfCardInfo(engine::Transform* cardTra, uint8_t type, int32_t lv, bool leftNotRight);
    void ShowSoldierTex(widgets::UITexture* tex, uint8_t type, int32_t lv, bool leftNotRight);
    void CreateSoldierModel(const SoldierUpgradeInfo& upgrade, engine::Transform* parent, const Formation& formation,
                            int soldierNum, uint8_t step);
    void ShowOvInfo(int page);
    void ShowOvCardInfo(engine::Transform* ovCardTra, const SoldierHideInfo& hideInfo, bool leftNotRight);
    void ShowAtCardInfo(engine::Transform* atCardTra, const SoldierUpgradeInfo& info);
    static void SetAttriLabel(engine::Transform* labelTra, int32_t value);
    void PlaceCards(engine::Transform* left, engine::Transform* right, const engine::Vector3& leftAt,
                    const engine::Vector3& rightAt, bool both);
    const SoldierUpgradeInfo* Row(uint8_t type, int32_t lv) const;
    void LogNoRowOnce(uint8_t type, int32_t lv);

    int32_t onePerCost = 0;
    float pressTime = 0;
    engine::Vector3 dfCurCardInitPos, dfNextCardInitPos, atLeftCartInitPos, atRightCardInitPos;

    std::array<engine::Ref<engine::GameObject>, kKindCount> dfBtnTypes;
    engine::Ref<widgets::UILabel> dfCostLabel, dfPropNumLabel, dfUpCostLabel, dfBaseRatioLabel, dfUpRatioLabel;
    engine::Ref<widgets::UISprite> dfPropIcon;
    engine::Ref<engine::GameObject> dfBtnUpgrade, dfBtnOverview, dfBtnAttri, dfBtnAdd, dfBtnReduce, btnClose;
    engine::Ref<engine::Transform> dfCurCardTra, dfNextCardTra, dfSuccessTra, dfFailureTra;
    engine::Ref<engine::GameObject> ovPanel, atPanel;
    engine::Ref<engine::Transform> ovCardLeft, ovCardRight, ovCurPage, atCardLeft, atCardRight;
    engine::Ref<widgets::UILabel> atTitle;
    engine::Ref<engine::GameObject> ovBtnLast, ovBtnNext, ovBtnClose, atBtnClose;
    engine::Ref<engine::Transform> modelCardTra, modelCardTraR;
    engine::Ref<engine::GameObject> plane;
    std::string loggedNoRow;  // the kind and level last logged as having no upgrade row
};

}  // namespace game
