#pragma once
// AttackMutualPanel: the opponent screen of the mutual attack against stored teams (prefab
// "AttackMutualPanel"). The player's deployed heroes (blue, left: the first "30" hero as the main
// hero, four cells) face the matched opponent's (red, right: up to five cells), each side with its
// name and its fight value in digit sprites ("g_" blue, "r_" red); empty cells up to index 3 are
// half transparent. It opens on the opponent reply (0xE002) with a short slide-in, hides the
// entry screen while it is open and hands the opponent to the lane battle. Start sends the fight
// (type 11), change asks again with the entry's difficulty, close shows the entry screen again.
// Main thread only.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/BattleEnums.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace widgets {
class UILabel;
class UISprite;
}  // namespace widgets

namespace game {

class AttackAnotherMatchResp;
class FightDeployDetailRe;

class AttackMutualPanel : public engine::Behaviour {
public:
    static constexpr int32_t kClickSound = 200068;
    static constexpr std::array<engine::Vector3, 5> m_BlueHerosPos{
        engine::Vector3(130, 80, 0), engine::Vector3(275, 80, 0), engine::Vector3(420, 80, 0),
        engine::Vector3(565, 80, 0), engine::Vector3(710, 80, 0)};
    static constexpr std::array<engine::Vector3, 5> m_RedHerosPos{
        engine::Vector3(-570, -200, 0), engine::Vector3(-425, -200, 0), engine::Vector3(-280, -200, 0),
        engine::Vector3(-135, -200, 0), engine::Vector3(10, -200, 0)};

    // The open opponent screen, or nullptr.
    static AttackMutualPanel* Instance();

    // The red side from a successful opponent reply (first opening and each change).
    void OnRespRedHeroesInfo(std::shared_ptr<AttackAnotherMatchResp> resp);
    // The digits of fightValue in the side's holder, left-aligned; longer than the holder: unchanged.
    void ShowFightValue(const std::string& fightValue, ESide side);
    // One hero cell "HeroInfo" + index (indices above 4 draw nothing).
    void ShowHeroesInfoByIndex(ESide side, int32_t index, const FightDeployDetailRe& re, const std::string& roleName);

    void OnStartFight(engine::GameObject* go);
    void OnChangeFighter(engine::GameObject* go);
    void OnClose(engine::GameObject* go);

    int32_t redRoleId() const { return m_iRedRoleId; }
    const std::string& redRoleName() const { return m_iRedRoleName; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Coroutine DongHua();
    void ShowBlueSide();
    void FillEmptyCells(ESide side, size_t from);
    engine::Transform* Grid(ESide side) const;

    engine::Ref<engine::GameObject> m_StartFightButton, m_ChangeFighterButton, m_CloseButton;
    engine::Ref<engine::GameObject> m_BluePlayerFightValue, m_RedPlayerFightValue;
    engine::Ref<engine::Transform> m_BlueHerosGrid, m_RedHerosGrid;
    engine::Ref<engine::GameObject> m_Up, m_Down, m_Left, m_Right, m_VS;
    engine::Ref<engine::GameObject> m_HeroInfo;
    engine::Ref<widgets::UILabel> m_TimeLabel, m_TotalLabel;
    engine::Ref<widgets::UISprite> m_BlueMainHero, m_RedMainHero;
    engine::Ref<widgets::UILabel> m_BlueName, m_RedName;
    engine::Ref<engine::Transform> m_Transform;
    int32_t m_iRedRoleId = 0;
    std::string m_iRedRoleName;
};

}  // namespace game
