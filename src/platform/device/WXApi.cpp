/*
 * Keeps one process-wide record of app ids, sent messages and waiting answers, which the calls
 * below share. registerApp has to come before handleOpenURL, because a URL is accepted only when
 * its scheme equals a recorded id. InjectResponse queues answers, and handleOpenURL gives them out
 * oldest first, one per accepted URL.
 */
#include "platform/device/WXApi.h"

#include <algorithm>
#include <deque>

#include "platform/device/DeviceFacts.h"

namespace device {

namespace {
struct State {
    std::vector<std::string> registrations;
    std::vector<SendMessageToWXReq> sent;
    std::deque<BaseResp> answers;
};
State& state() {
    static State s;
    return s;
}

// The URL's scheme (before "://" or ":"), "" when it has none.
std::string SchemeOf(const std::string& url) {
    const auto colon = url.find(':');
    return colon == std::string::npos ? "" : url.substr(0, colon);
}
}  // namespace

bool WXApi::isWXAppInstalled() {
    return DeviceFacts::weChatInstalled();
}

bool WXApi::registerApp(const std::string& appId) {
    state().registrations.push_back(appId);
    return true;
}

bool WXApi::sendReq(const SendMessageToWXReq& request) {
    state().sent.push_back(request);
    return true;
}

bool WXApi::handleOpenURL(const std::string& url, WXApiDelegate* delegate) {
    const std::string scheme = SchemeOf(url);
    const auto& ids = state().registrations;
    if (scheme.empty() || std::find(ids.begin(), ids.end(), scheme) == ids.end()) return false;
    if (!state().answers.empty()) {
        // Copied and popped before the callback, so a delegate that injects another answer or
        // calls Reset does not disturb the one it is reading.
        BaseResp answer = state().answers.front();
        state().answers.pop_front();
        if (delegate) delegate->onResp(answer);
    }
    return true;
}

std::vector<std::string> WXApi::registrations() {
    return state().registrations;
}

std::vector<SendMessageToWXReq> WXApi::sentRequests() {
    return state().sent;
}

void WXApi::InjectResponse(BaseResp response) {
    state().answers.push_back(response);
}

void WXApi::Reset() {
    state() = State{};
}

}  // namespace device
