#pragma once
// TrainingMsgSender: requests of the training and tower-defence activities.
namespace game {

class TrainingMsgSender {
public:
    // The tower-defence entry query: the wait indicator, then 0xE005 head only to the game server.
    static void DefendReq();
};

}  // namespace game
