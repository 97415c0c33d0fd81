#pragma once
// A question-service test world: the pop-up SDK's profile and an account as its login leaves
// them.
#include "sdk/popup/core/DataCenter.h"
#include "KitTestSupport.h"

namespace questiontest {

struct QuestionWorld : kittest::KitWorld {
    QuestionWorld() {
        sdk::DataCenter::Recreate();
        sdk::DataCenter& dc = sdk::DataCenter::getInstance();
        dc.access_id = "302";
        dc.access_pwd = "pw";
        dc.access_type = "6";
        dc.return_type = "json";
        dc.access_seed = "seed";
        // As the login leaves them.
        dc.logininfo = sdk::UserLoginInfo{"ann", "secret", "0"};
        dc.aid = "77";
        dc.sessionId = "AB";
        dc.gameId = "9";
        dc.gameArea = "2";
        dc.gameServerId = "5";
        dc.mobile = "13812345678";
        dc.email = "ann@mail.cn";
    }
    ~QuestionWorld() { sdk::DataCenter::Recreate(); }
};

}  // namespace questiontest
