#pragma once
// RobFirePanel: the defence activity panel (prefab "RobFirePanel"). So far it keeps the
// attempts left it was filled with; its art and its fight entry come with the screen.
#include <cstdint>

#include "platform/engine/Behaviour.h"

namespace game {

class QueryDefendResp;

class RobFirePanel : public engine::Behaviour {
public:
    // The live panel, or nullptr.
    static RobFirePanel* Instance();

    void Init(const QueryDefendResp& resp);

    void Awake() override;
    void OnDestroy() override;

    int32_t remainTime = 0;  // attempts left
    int32_t initCount = 0;   // Init runs
};

}  // namespace game
