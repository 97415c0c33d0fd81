#pragma once
// ApplicationEvent: closes the connections when the game ends. Destroyed outside a quit (the
// object torn down), it closes the game connection and, when connected, the fight connection;
// told the application quits, it closes a connected fight connection (the game connection is
// left to the start-up object's clean-up).
#include "platform/engine/Behaviour.h"

namespace game {

class ApplicationEvent final : public engine::Behaviour {
public:
    void OnDestroy() override;
    void OnApplicationQuit() override;
};

}  // namespace game
