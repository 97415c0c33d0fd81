#pragma once
// The first steps of the arena, campaign, snatch, gem and training handlers. ModeReply: the
// body taken as the record of its id, or, when it is of another class (or absent), a logged
// error and null, so the handler changes nothing. ModeSucceeded: the wait indicator closed,
// then the record when its result is 1; a result other than 1 shows its game-error text and
// gives null.
#include <cstdint>
#include <memory>
#include <string>

#include "core/Logger.h"
#include "uibase/NetDelayMgr.h"
#include "net/Client.h"
#include "net/MessageBody.h"
#include "protocol/connection/ClientErrors.h"

namespace game {

template <class T>
std::shared_ptr<T> ModeReply(int32_t id, const std::shared_ptr<MessageBody>& body) {
    auto record = RecordCast<T>(body);
    if (!record)
        Logger::LogError("message " + std::to_string(id) + ": the body is not a " + T::StaticRecordClass().Name() +
                         ", ignored");
    return record;
}

template <class T>
std::shared_ptr<T> ModeSucceeded(int32_t id, const std::shared_ptr<MessageBody>& body) {
    NetDelayMgr::Instance().CloseLoadingUI();
    auto resp = ModeReply<T>(id, body);
    if (!resp) return nullptr;
    if (resp->getResult() != 1) {
        ClientErrors::ResultError(resp->getResult());
        return nullptr;
    }
    return resp;
}

}  // namespace game
