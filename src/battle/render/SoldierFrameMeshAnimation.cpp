#include "battle/render/SoldierFrameMeshAnimation.h"

#include "core/Logger.h"

namespace game {

namespace {
int g_calls = 0;
}

void SoldierFrameMeshAnimation::Do(Warrior* warrior) {
    if (!warrior) return;
    if (g_calls++ == 0) Logger::Log("SoldierFrameMeshAnimation.Do: soldiers keep their skinned models (no baking yet)");
}

int SoldierFrameMeshAnimation::CallCount() {
    return g_calls;
}

}  // namespace game
