#pragma once
// The game's layer names in tests: a fixture names them as the client does when it sets itself
// up (game::GameLayers::Define) and takes them away again afterwards (ClearGameLayerNames), so
// that the next test starts from the engine's own names only. GameLayerNames does both for one
// scope.
#include "platform/engine/GameObject.h"
#include "startup/GameLayers.h"

namespace testsupport {

inline void ClearGameLayerNames() {
    for (const auto& l : game::GameLayers::kNamed) engine::LayerMask::SetLayerName(l.layer, "");
}

class GameLayerNames {
public:
    GameLayerNames() { game::GameLayers::Define(); }
    ~GameLayerNames() { ClearGameLayerNames(); }
    GameLayerNames(const GameLayerNames&) = delete;
    GameLayerNames& operator=(const GameLayerNames&) = delete;
};

}  // namespace testsupport
