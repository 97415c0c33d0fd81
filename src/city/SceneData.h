#pragma once
// SceneData: the city scene model. So far: which city scene is current and the world-map target
// a task sets (which city the world map should head for). Main thread.
#include <cstdint>

namespace game {

class SceneData {
public:
    static SceneData& Instance();

    // The number of the current city scene (0 outside any city).
    int32_t GetCurSceneNo() const { return curSceneNo_; }
    void SetCurSceneNo(int32_t sceneNo) { curSceneNo_ = sceneNo; }  // set when a city scene is entered

    int32_t worldMapTaskNpcCityNo = 0;  // the city a task's character is in, for the world map
    int32_t scTargetCityNo = 0;         // the city the world map moves to

    // Removes the other players' roles from the city (counted until the city's roles exist).
    void ClearRoles() { ++clearRolesCount_; }
    int clearRolesCount() const { return clearRolesCount_; }

    // Forgets the scene state.
    void Clear();

private:
    SceneData() = default;
    int32_t curSceneNo_ = 0;
    int clearRolesCount_ = 0;
};

}  // namespace game
