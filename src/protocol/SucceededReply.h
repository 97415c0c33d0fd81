#pragma once
// The first step every reply handler of the feature receivers takes: the wait panel closed, the
// reply taken as its record class, and a result other than 1 shown with its game-error text.
#include <memory>

#include "uibase/NetDelayMgr.h"
#include "net/Client.h"
#include "net/MessageBody.h"
#include "protocol/connection/ClientErrors.h"

namespace game {

// The reply as T when it succeeded (result 1); null otherwise (after showing the error).
template <class T>
std::shared_ptr<T> SucceededReply(const std::shared_ptr<MessageBody>& body) {
    NetDelayMgr::Instance().CloseLoadingUI();
    auto resp = RecordCast<T>(body);
    if (!resp) return nullptr;
    if (resp->getResult() != 1) {
        ClientErrors::ResultError(resp->getResult());
        return nullptr;
    }
    return resp;
}

}  // namespace game
