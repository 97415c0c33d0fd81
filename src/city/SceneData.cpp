#include "city/SceneData.h"

namespace game {

SceneData& SceneData::Instance() {
    static SceneData s_instance;
    return s_instance;
}

void SceneData::Clear() {
    curSceneNo_ = 0;
    worldMapTaskNpcCityNo = 0;
    scTargetCityNo = 0;
}

}  // namespace game
