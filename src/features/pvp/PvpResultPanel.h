#pragma once
// PvpResultPanel (panel "PvpResultPanel"): the end screen of the asynchronous arena (fight type
// 2) and of the real-time fights (9, 16, 17). Page 1: the outcome's art, both players' names,
// offices or portraits, five hero heads a side (the fallen marked "Die"), the fight time and
// the kind of fight. The Next button ("Texture") turns to the rank page (each side's rank or
// point change); the next press leaves: to the arena rank-up panel, the card prizes, the world
// map or the city by fight type and outcome (OnQuitPvpFight). After 16 and 17 the first press
// leaves.
//
// Server data is read with guards, each absence logged once: an arena `param` of fewer than
// seven numbers hides the change texts, arrows and numbers and skips the rank-up rule; no
// arena record leaves the enemy's name and level empty and both sides not won; a real-time
// main army without its player's records leaves its name and level empty (no change without
// its GameOverInfo); a rank level without its KuafuLevel row shows no office; leaving an arena
// fight without an end record joins the city. Main thread only.
#include <any>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class Warrior;
class RoleInfoVo;
class WarriorDataVo;
class GameOverInfo;
struct KuafuLevelInfo;

class PvpResultPanel : public engine::Behaviour {
public:
    enum class PvpType : uint8_t { SyncPVP = 0, AsyncPVP = 1 };
    static constexpr const char* kPanelName = "PvpResultPanel";
    // The arena's main heroes by hero number (30000003 is not one).
    static constexpr std::array<int32_t, 4> kArenaMainHeroes{30000001, 30000002, 30000004, 30000005};

    void Awake() override;
    void OnDestroy() override;

    // Fills the result page: isWin 1 won, 0 lost, other values no art and the loss sound.
    void Init(PvpType pvpType, int32_t isWin);
    void OnNextHandler(engine::GameObject* go);
    void OnQuitPvpFight();
    void BackCityOrWorldMap(std::any param);
    // The OK of the escort dialog: param holds the outcome (the panel is gone by then).
    static void LeaveAfterEscortTips(std::any param);
    static void Leave(int32_t isWin);

    static RoleInfoVo* getRoleInfoVo(int32_t roleId);
    static WarriorDataVo* getMainWarriorVo(const RoleInfoVo* info);
    static GameOverInfo* getGameOverInfo(int32_t roleId);
    static int SortWarriorList(const Warrior* a, const Warrior* b);
    // "hh:mm:ss" of FightData.FightUsedTime rounded; hours are not cut; negative "00:00:00".
    static std::string GameTimeRecount(float seconds);
    // The seven numbers of an arena end record's param, or none (logged once) when it has
    // fewer or one is no number.
    static std::optional<std::array<int32_t, 7>> ArenaParam(const std::string& param);

    PvpType pvpType = PvpType::SyncPVP;
    int32_t isWin = 0;
    int32_t index = 0;
    bool initialised = false;

private:
    engine::GameObject* Child(const std::string& path) const;
    void SetLabel(const std::string& path, const std::string& text) const;
    void SetActive(const std::string& path, bool on) const;
    void InitHeroGid(std::vector<Warrior*> list, engine::Transform* parent);
    void ShowRankPage();
    void SideChange(bool own, const std::string& name, const std::string& level, const std::string& text,
                    const std::string& sprite, const std::string& number, bool showArrow, const Warrior* army);

    engine::Ref<engine::GameObject> realPanel;
    engine::Ref<engine::GameObject> btnNext;
    Warrior* selfWarrior = nullptr;   // not owned; the battle's
    Warrior* enemyWarrior = nullptr;  // not owned
    RoleInfoVo* selfRoleInfoVo = nullptr;
    RoleInfoVo* enemyRoleInfoVo = nullptr;
    WarriorDataVo* selfWarriorDataVo = nullptr;
    WarriorDataVo* enemyWarriorDataVo = nullptr;
    const KuafuLevelInfo* selfLevelInfo = nullptr;
    const KuafuLevelInfo* enemyLevelInfo = nullptr;
    bool left_ = false;
};

}  // namespace game
