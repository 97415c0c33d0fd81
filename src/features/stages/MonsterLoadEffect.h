#pragma once
// MonsterLoadEffect: the appearance effect of a monster army, effect "85000015" for 1.8 s at
// the army's spawn position. Main thread only.
namespace game {

struct WarriorData;

class MonsterLoadEffect {
public:
    static void Create(const WarriorData& wd);
};

}  // namespace game
