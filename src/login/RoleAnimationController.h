#pragma once
// RoleAnimationController: makes a hero model show off on its own. Every animation of the
// object and its children plays "idle" once; as soon as the first of them has finished, all of
// them switch together, alternating a randomly drawn action clip ("yanshi", "attack1",
// "attack2", "attack3"; "idle" for an animation without that clip) with "idle".
#include <array>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"

namespace engine {
class Animation;
}

namespace game {

class RoleAnimationController : public engine::Behaviour {
public:
    const std::array<std::string, 4> mAnimClipName{"yanshi", "attack1", "attack2", "attack3"};
    std::vector<engine::Ref<engine::Animation>> mAnims;
    bool mPlayIdle = false;  // the next switch plays "idle"

    RoleAnimationController& operator=(const RoleAnimationController& other);

    void Start() override;
    void Update() override;

private:
    void PlayAll(const std::string& clip);
};

}  // namespace game
