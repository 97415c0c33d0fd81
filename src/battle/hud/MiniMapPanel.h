#pragma once
// MiniMapPanel: the battle's mini map (on the panel's "AnchorTopRight/MiniMap"): a top-down
// picture of the battle map ("Direction/Texture", chosen by the first key of the scene-name table
// the scene's name contains) kept centred on the player's army, turned by its starting heading,
// with a dot per army: yellow for the main hero, green for its side, big red for bosses and for
// armies of other players, small red for other enemies. One world unit is one map unit.
//
// Dots come from four pools made when the armies are known (m_kWarriorsMapInfo) and are placed
// again on m_kRefreshWarriorMapInfo; dead armies give theirs back. Buildings, barracks, springs,
// fences, destructibles and chests get none. The object is a clipping panel: the picture, shown at
// its own size, moves under a fixed frame ("Frame") in its corner. Without a map picture the frame
// is hidden, the map stays as the prefab has it and ignores the battle's events. Main thread only.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/BattleEnums.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
}
namespace widgets {
class UITexture;
}
namespace kits {
class SpawnPool;
}

namespace game {

class Warrior;

class MiniMapPanel : public engine::Behaviour {
public:
    // The scene-name keys and their pictures, in the order they are tried.
    static const std::vector<std::pair<std::string, std::string>>& MapNames();
    // The picture for a scene name ("" when no key matches).
    static std::string MapNameFor(const std::string& sceneName);

    void Awake() override;
    void OnDestroy() override;

    void InitWarriorsMapInfo();
    void UpdateSpecifyWarrior(Warrior* warrior);

    // ---- read by tests ----
    engine::GameObject* dotOf(const Warrior* w) const;
    bool ready() const;  // a picture was found

private:
    void Init();
    void UpdateMapPositions();
    void HandleOneWarriorPos(Warrior* w);
    engine::GameObject* GetOnePoint(Warrior* w);
    void RecyclePointFromBattle(engine::GameObject* point);
    void RefeshTotalStaticThings(const std::vector<Warrior*>& myWarriors, const std::vector<Warrior*>& otherWarriors);
    void RefreshMyStaticThings(const std::vector<Warrior*>& warriors);
    bool IsFangshou() const;

    engine::Ref<widgets::UITexture> map_;
    engine::Ref<engine::GameObject> mainHeroPoint, bossPoint, myOtherPoint, bossOtherPoint, pointParent, direction;
    Warrior* m_player = nullptr;
    engine::Vector3 mapPos;
    std::map<const Warrior*, engine::Ref<engine::GameObject>> pointMap;
    bool pointsReady_ = false;
    engine::Ref<kits::SpawnPool> smallRedPool, bigRedPool, yellowPool, greenPool;
    ESide mySide = ESide::SIDE_None;
    engine::Vector3 initYellowPos, initRedPos;
    bool listening_ = false;
};

}  // namespace game
