#pragma once
// MaterialColor: shows up to three objects one after another. Each enabling hides all three,
// then shows object i after waitTime[i] seconds and hides it endTime[i] seconds later (game
// time, through delayed invokes). Steps the arrays do not hold are not scheduled.
//
// Prefab properties: "waitTime", "endTime" (seconds), "mGame" (objects).
#include <vector>

#include "platform/engine/Behaviour.h"

namespace game {

class MaterialColor : public engine::Behaviour {
public:
    std::vector<float> waitTime;
    std::vector<float> endTime;
    std::vector<engine::Ref<engine::GameObject>> mGame;

    void Start() override { Restart(); }
    void OnEnable() override { Restart(); }
    void PlayGame1() { Play(0); }
    void PlayGame2() { Play(1); }
    void PlayGame3() { Play(2); }
    void CloseGame1() { Close(0); }
    void CloseGame2() { Close(1); }
    void CloseGame3() { Close(2); }
    void Deserialize(const engine::Properties& properties) override;

private:
    void Restart();
    void Play(size_t index);
    void Close(size_t index);
};

}  // namespace game
