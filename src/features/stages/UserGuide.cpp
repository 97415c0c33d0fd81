#include "features/stages/UserGuide.h"

#include <string>

#include "net/Client.h"
#include "net/RoleRecords.h"
#include "platform/engine/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(UserGuide);

namespace {
UserGuide* gInstance = nullptr;
}

UserGuide* UserGuide::get_Instance() {
    return gInstance;
}

void UserGuide::Awake() {
    gInstance = this;
}

void UserGuide::OnDestroy() {
    if (gInstance == this) gInstance = nullptr;
}

bool UserGuide::NeedShowOut(STEP step) const {
    if (!isUserGuideOn || !loaded_) return false;
    const auto n = static_cast<int32_t>(step);
    return n > lastStep_ || doneSteps_.count(n) == 0;
}

void UserGuide::ResetUserGuide() {
    loaded_ = false;
    lastStep_ = 0;
    doneSteps_.clear();
}

void UserGuide::SetProgress(int32_t lastStep, std::set<int32_t> doneSteps) {
    loaded_ = true;
    lastStep_ = lastStep;
    doneSteps_ = std::move(doneSteps);
}

void UserGuide::SendQueryUserGuideProgressReq(int32_t, QueryUserGuideCallback callback) {
    loaded_ = false;
    userGuideUpdated_ = std::move(callback);
    Client::NetMessageRegist(SERVER_GETUSERGUIDE_RESP,
                             EventDispatcher::EventHandler(this, &UserGuide::OnQueryUserGuideProgressResp));
    Client::SendMessage(SERVER_GETUSERGUIDE_REQ, nullptr, Client::ServerName::GameServer);
}

void UserGuide::OnQueryUserGuideProgressResp(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    auto* resp = dynamic_cast<QueryGuideInfoResp*>(body.get());
    if (!resp) return;
    if (resp->getResult() != 1) {
        Client::ResultError(resp->getResult());
        return;
    }
    // Marks joined by ","; a field that is not a number counts as not done.
    std::set<int32_t> done;
    int32_t marks = 0;
    const std::string rate = resp->getRate();
    if (!rate.empty()) {
        size_t start = 0;
        while (true) {
            size_t comma = rate.find(',', start);
            std::string field = rate.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
            int32_t mark = 0;
            try {
                mark = std::stoi(field);
            } catch (const std::exception&) {
                mark = 0;
            }
            if (mark != 0) done.insert(marks);
            ++marks;
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
    }
    SetProgress(marks - 1, std::move(done));
    QueryUserGuideCallback callback = std::move(userGuideUpdated_);
    userGuideUpdated_ = {};
    if (callback) callback();
}

}  // namespace game
