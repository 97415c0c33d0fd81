#pragma once
// LoginMain: the behaviour of the "Login" scene that decides what the scene shows first: the
// log-in screen "LoginUIPanel", or, after a role change from inside the game with a known role
// list, the role scene at once. It also opens the system notices on the first start of the
// scene in a run.
#include "platform/engine/Behaviour.h"

namespace game {

class LoginMain : public engine::Behaviour {
public:
    void Start() override;
    // Opens "SystemNoticePanel" while GlobalData::NeedShowSystemNotice is set, and clears it.
    static void CheckIfNeedShowSystemNotice();
};

}  // namespace game
