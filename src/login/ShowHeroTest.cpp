/*
 * Moves its object along the points read from the prefab, using one tween started in Start.
 */
#include "login/ShowHeroTest.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Transform.h"
#include "platform/kits/Tween.h"
#include "platform/kits/TweenArgs.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ShowHeroTest);

// The name must equal the "oncomplete" value given to the tween in Start, or the end of the move
// finds no handler.
ShowHeroTest::ShowHeroTest() { RegisterMessage("complete", &ShowHeroTest::OnComplete); }

void ShowHeroTest::Start() {
    std::vector<engine::Vector3> points;
    for (const auto& p : path)
        if (p) points.push_back(p->position());
    kits::Tween::MoveTo(gameObject(), kits::Hash("path", points, "time", 4, "orienttopath", false, "looktime", 7,
                                                 "easetype", "easeInOutCubic", "oncomplete", "complete"));
}

void ShowHeroTest::Deserialize(const engine::Properties& p) {
    if (!p.Has("path")) return;
    path.clear();
    // Null entries are kept in the list here and skipped when Start collects the positions.
    for (engine::GameObject* go : p.GetGameObjectArray("path")) path.emplace_back(go ? go->transform() : nullptr);
}

}  // namespace game
