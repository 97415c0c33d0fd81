#pragma once
// RankMsgReceiver: the two rank list replies, registered when it wakes. While the rank window
// exists a list reply goes to the tab of its rank type (1 to 4; others, or a missing tab, change
// nothing) and the mutual-attack reply, which carries no result, to the mutual-attack tab.
#include <cstdint>
#include <memory>

#include "platform/engine/Behaviour.h"

namespace game {

class MessageBody;

class RankMsgReceiver : public engine::Behaviour {
public:
    void Awake() override;

    static void OnRecevieRankData(int32_t id, const void* sender, std::shared_ptr<MessageBody> args);
    static void OnRecevieDuiGongRankData(int32_t id, const void* sender, std::shared_ptr<MessageBody> args);
};

}  // namespace game
