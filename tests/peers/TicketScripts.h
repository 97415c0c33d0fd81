#pragma once
// The single-sign-on ticket service as the pop-up SDK's web pages meet it, scripted on an
// HttpPeer (a TLS one in the tests): POST /v1/tickets with "username" and "password" answers a
// form whose action is the ticket-granting ticket's URL; POST /v1/tickets/<id> with "service"
// answers the service ticket as the whole body. The replies are the state's and can be changed.
#include <memory>
#include <mutex>
#include <string>

#include "peers/HttpPeer.h"

namespace peers::tickets {

struct State {
    std::mutex lock;
    std::string tgtId = "TGT-7-Qx9a";
    // The first reply's body; "" gives the standard form naming tgtId.
    std::string grantReply;
    std::string serviceTicket = "ST-11-fOrUm";
    std::string Grant(const HttpPeer& http);
};

void Serve(HttpPeer& http, std::shared_ptr<State> state);

}  // namespace peers::tickets
