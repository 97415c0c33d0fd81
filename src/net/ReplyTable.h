#pragma once
// Receivers whose replies are their own member functions, listed once in a table of
// (message id, handler): the table registers them in its order when the receiver wakes and
// removes them when it goes, so an id is never registered without being removed again.
// RecordOr: the body as its record class, or a logged "<what> <id>: body of another record,
// ignored" and null, so the handler changes nothing. Main thread only.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "core/BadInput.h"
#include "core/Logger.h"
#include "net/Client.h"
#include "net/MessageBody.h"

namespace game {

template <class R>
using ReplyMethod = void (R::*)(int32_t, const void*, std::shared_ptr<MessageBody>);
template <class R, size_t N>
using ReplyTable = std::array<std::pair<int32_t, ReplyMethod<R>>, N>;

// Registers every reply of the table with `receiver` (compared by it on removal).
template <class R, size_t N>
void RegistReplies(R* receiver, const ReplyTable<R, N>& table) {
    for (const auto& [id, method] : table) {
        Client::NetMessageRegist(id, EventDispatcher::EventHandler(
                                         receiver, [receiver, m = method](int32_t msgId, const void* sender,
                                                                          std::shared_ptr<MessageBody> body) {
                                             (receiver->*m)(msgId, sender, std::move(body));
                                         }));
    }
}

template <class R, size_t N>
void RemoveReplies(const ReplyTable<R, N>& table) {
    for (const auto& entry : table) Client::NetMessageRemove(entry.first);
}

template <class T>
std::shared_ptr<T> RecordOr(const char* what, int32_t id, const std::shared_ptr<MessageBody>& body) {
    auto record = RecordCast<T>(body);
    if (!record)
        ReportBadInput(std::string(what) + " " + std::to_string(id) + ": body of another record, ignored");
    return record;
}

}  // namespace game
