#pragma once
// AttackMutualPvpManager: what the client keeps of the real-time team battle (fight type 14):
// the hero armies of every player and the buff items lying on the field. The fight server
// decides who gets an item; the client asks for a pick-up when any hero comes near one, and
// places and removes items and NPC armies as the server tells it.
//
// One instance for the run (Instance()); a team battle fills it from Init and the set-up on,
// Clear (from the battle root's OnDestroy) empties it. Item objects are named with the decimal
// text of their server object id. Init registers the revive of the server's count-down end and
// preloads the NPC group's models; hero deaths count the kills of both sides. Init,
// CheckFightState and Clear also log their call so that a battle's mode hand-over can be
// followed. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class RefreshSceneItemResp;
class RefreshSceneNpcResp;
class SceneItemVo;
class Warrior;

class AttackMutualPvpManager {
public:
    static constexpr float EAT_BUFF_DISTANCE = 2.0f;  // pick-up radius on the ground plane

    static AttackMutualPvpManager& Instance();

    // The revive handler on the count-down end event, the NPC group's models preloaded.
    static void Init(const std::string& npcGwNo);
    // Runs checkSceneItem (the battle states call it at each transition check).
    static void CheckFightState();
    // Forgets the heroes, the items (their objects go with the scene) and both kill counts, and
    // drops the revive handler.
    static void Clear();

    // The server revived the hero: full HP and soldiers, back at its spawn point (x and z, at the
    // unit's height), one interpolation sample there at the network time; the hero unit's retreat
    // flags are left as they are. Then the revive event.
    void OnCountDownReviveTimeEnd(Warrior* warrior);
    // A listed hero's death: a red one counts for blue, a blue one for red; then the kill event
    // from each side's point of view (kills, deaths, side).
    void CalculateKillHeroNum(const Warrior* deathWarrior);
    int32_t BlueKillHeroNum() const { return blueKillHeroNum; }
    int32_t RedKillHeroNum() const { return redKillHeroNum; }
    bool ReviveHandlerOn() const { return reviveSubscribed; }

    // A hero army of the set-up; every listed hero can trigger a pick-up request.
    void AddHeroWarrior(Warrior* warrior);
    const std::vector<Warrior*>& HeroWarriors() const { return m_listAttackHeroWarriors; }

    // Places the buff item of the record (item type 0 only): model "Model/Heros/<effectNo>/
    // <effectNo>" at half size at (px, py, pz). An effectNo that is not made of letters, digits
    // and "_" names no model: the item is skipped and logged.
    void BuffRefresh(const SceneItemVo& item);
    // Every item of the push in order; no items: "itemVoList is null".
    void RefreshSceneItem(const RefreshSceneItemResp& resp);
    // Removes and destroys the first item bearing the id; none: nothing.
    void destroySceneItem(int32_t objId);
    // Each item, each living hero in order: nearer than EAT_BUFF_DISTANCE (x and z only)
    // sends the pick-up (0xFC52) and the item is removed and destroyed at once.
    void checkSceneItem();
    // One NPC army per record through the battle's registry; none: "npcVoList is null".
    void RefreshSceneNpc(const RefreshSceneNpcResp& resp);

    std::vector<engine::Ref<engine::GameObject>>& SceneItemList() { return m_sceneItemList; }

private:
    std::vector<Warrior*> m_listAttackHeroWarriors;
    std::vector<engine::Ref<engine::GameObject>> m_sceneItemList;
    int32_t blueKillHeroNum = 0;  // red heroes killed
    int32_t redKillHeroNum = 0;   // blue heroes killed
    bool reviveSubscribed = false;
};

}  // namespace game
