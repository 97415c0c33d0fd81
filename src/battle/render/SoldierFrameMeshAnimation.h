#pragma once
// SoldierFrameMeshAnimation: replaces an army's skinned soldiers by baked vertex animation for
// crowds. So far the entry the army registry calls for every new army: the soldiers keep their
// skinned models and clips (the baking joins with the baked-animation player); the first call
// of a run says so in the log. Main thread only.

namespace game {

class Warrior;

class SoldierFrameMeshAnimation {
public:
    static void Do(Warrior* warrior);
    static int CallCount();  // armies handed over since the start of the run
};

}  // namespace game
