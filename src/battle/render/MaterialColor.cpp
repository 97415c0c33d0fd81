/*
 * Runs a timed show-and-hide sequence. Restart hides the objects and schedules the showing of each
 * step; Play shows one object and only then schedules its hiding.
 */
#include "battle/render/MaterialColor.h"

#include <array>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Properties.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MaterialColor);

namespace {
constexpr size_t kSteps = 3;
using Step = void (MaterialColor::*)();
// Entry i of both tables must belong to step i, because Restart and Play pick the delayed call by
// index.
constexpr std::array<Step, kSteps> kPlays = {&MaterialColor::PlayGame1, &MaterialColor::PlayGame2,
                                             &MaterialColor::PlayGame3};
constexpr std::array<Step, kSteps> kCloses = {&MaterialColor::CloseGame1, &MaterialColor::CloseGame2,
                                              &MaterialColor::CloseGame3};
}  // namespace

void MaterialColor::Restart() {
    for (size_t i = 0; i < kSteps && i < mGame.size(); ++i)
        if (mGame[i]) mGame[i]->SetActive(false);
    for (size_t i = 0; i < kSteps && i < waitTime.size(); ++i) Invoke(kPlays[i], waitTime[i]);
}

void MaterialColor::Play(size_t index) {
    if (index < mGame.size() && mGame[index]) mGame[index]->SetActive(true);
    // Counted from the showing: a wait of 1 and an end of 2 hide the object at 3 s. Without an end
    // time the object stays visible.
    if (index < endTime.size()) Invoke(kCloses[index], endTime[index]);
}

void MaterialColor::Close(size_t index) {
    if (index < mGame.size() && mGame[index]) mGame[index]->SetActive(false);
}

void MaterialColor::Deserialize(const engine::Properties& p) {
    waitTime = p.GetFloatArray("waitTime");
    endTime = p.GetFloatArray("endTime");
    mGame.clear();
    // Null entries are kept, so objects stay aligned with their times.
    for (engine::GameObject* go : p.GetGameObjectArray("mGame")) mGame.emplace_back(go);
}

}  // namespace game
