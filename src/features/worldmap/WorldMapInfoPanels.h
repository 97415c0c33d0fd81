#pragma once
// WorldMapOtherInfoPanel: another player's role ("WorldMapOtherInfoPanel": name, race, fight
// value; check, attack, talk and escort check, each closing the pop-up first), and the map's
// attack rules that the nearby roles list and the escort pop-up use too. A role that left the
// cache before Init closes the pop-up, logged.
//
// The city and NPC pop-ups the map's taps open over the tapped object ("WorldMapCityInfoPanel",
// "WorldMapNpcInfoPanel"): the row's figures and a button that walks the own role to the
// object's route point with its number as the walk's target (refused while escorting,
// "worldmap_escort_tip_4"). Init may come before Start; both find the objects once. A number
// without its row leaves the labels empty, logged; the walk is still offered.
#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"

namespace widgets {
class UILabel;
}

namespace game {

class WorldMapOtherInfoPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "WorldMapOtherInfoPanel";
    static constexpr float kAttackRange = 300.0f;
    int32_t targetRoleId = 0;

    void Start() override;
    void Init(int32_t roleId);
    void ClickCheck(engine::GameObject* go);
    void ClickAttack(engine::GameObject* go);
    void ClickTalk(engine::GameObject* go);
    void ClickEscortCheck(engine::GameObject* go);
    void CloseUI(engine::GameObject* go);

    // fightType 2 attacks a role, 1 robs an escort. Each refusal shows its word tip (missing
    // records refuse silently); the client's check only: the server decides from its own state.
    static bool CanAttackOther(int32_t targetId, int32_t fightType);
    // When allowed: 0xAC0D, the own walk stopped and both walk targets forgotten.
    static void AttackOther(int32_t targetId, int32_t fightType);

private:
    void FindChildObjs();
    bool found = false;
};

class WorldMapCityInfoPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "WorldMapCityInfoPanel";
    int32_t mapCityNo = 0;
    int32_t pathPointNo = 0;

    void Start() override;
    // Name, belonging "none", short name, fund and food "per_day", order and durability; the
    // move button shows "GoIn" for a city with a scene, else "Move".
    void Init(int32_t no, int32_t point);
    void MoveToCity(engine::GameObject* go);
    void Close(engine::GameObject* go);

private:
    void FindChildObjs();
    bool found = false;
};

class WorldMapNpcInfoPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "WorldMapNpcInfoPanel";
    int32_t npcNo = 0;
    int32_t pathPointNo = 0;
    bool m_IsFirstCheck = true;

    void Start() override;
    // Name and explanation; the cost "worldmap_cost_eg" (red below it in energy) or, at 0, none.
    void Init(int32_t no, int32_t point);
    void MoveToCity(engine::GameObject* go);
    void Close(engine::GameObject* go);
    // The tutorial's hook, once per pop-up.
    void CheckUserGuideTrigger();

private:
    void FindChildObjs();
    bool found = false;
};

}  // namespace game
