#pragma once
// NewHeroDragDropItem: the drag item of the hero screen's line-up. List heads ("HeroHead" of a
// list cell: campType UP, operatorType LITTLE_FRIENDS), camp slots ("Camp/1".."4": DOWN,
// FETTER_HERO) and relation slots' "Head" (DOWN, FETTER_LITTLE_FRIENDS) carry one. All drag a
// copy (cloneOnDrag): the copy is what the finger moves and what a cancelled second drag
// destroys, never a cell or a slot.
//
// Starting: one line-up drag at a time (the screen's isDragItem); an empty slot ends its drag at
// once. Releasing over `surface` (the object under the finger, null over nothing) places a list
// hero on an open slot, moves or swaps a slot hero, or takes it out (over nothing, or over an
// object with no child or several); refusals are word tips. What a placing changes depends on
// the screen's mode: the game server in NORMAL, the mode's own line-up otherwise.
//
// Prefab properties (besides the toolkit's): "campType", "operatorType" (numbers below).
#include <cstdint>

#include "platform/widgets/UIDragDropItem.h"

namespace game {

class NewHeroCommonHeadShow;

class NewHeroDragDropItem : public widgets::UIDragDropItem {
public:
    enum class CampOperateType : int32_t {
        NONE = 0, UP = 1, DOWN = 2, HERO = 3, LITTLE_FRIENDS = 4, FETTER_HERO = 5, FETTER_LITTLE_FRIENDS = 6
    };

    void Init(CampOperateType campType, CampOperateType operatorType);
    void Start() override;
    void Deserialize(const engine::Properties& properties) override;

    // The toolkit's calls, public so that a test can run a release onto a given surface.
    void OnDragDropStart() override;
    void OnDragDropRelease(engine::GameObject* surface) override;

    // The head widget the item shows (slot -> content -> "Head" -> child 0 for a camp slot,
    // else child 0); null when there is none.
    NewHeroCommonHeadShow* Head() const;

    CampOperateType campType = CampOperateType::NONE;
    CampOperateType operatorType = CampOperateType::NONE;
    engine::Ref<engine::Transform> thisTran;
};

}  // namespace game
