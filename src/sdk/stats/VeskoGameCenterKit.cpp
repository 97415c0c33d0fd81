#include "sdk/stats/VeskoGameCenterKit.h"

#include <charconv>
#include <memory>
#include <vector>

#include "platform/device/DeviceFacts.h"
#include "platform/device/DeviceViews.h"
#include "platform/device/GameService.h"
#include "platform/device/KeyedArchive.h"
#include "platform/device/UserDefaults.h"
#include "sdk/stats/ToolConstants.h"

namespace sdk {

namespace {

void Post(const char* name, const char* result) {
    device::NotificationCenter::defaultCenter().post(name, std::string(result));
}

std::string Archive(const device::GKScore& score) {
    device::ArchivedObject object;
    object.className = "GKScore";
    object.Encode("category", score.category);
    object.Encode("value", std::to_string(score.value));
    return device::KeyedArchive::Encode({{"root", object}});
}

std::optional<device::GKScore> Unarchive(const std::string& text) {
    const auto root = device::KeyedArchive::Decode(text);
    if (!root) return std::nullopt;
    const auto it = root->find("root");
    if (it == root->end() || it->second.className != "GKScore") return std::nullopt;
    device::GKScore score;
    score.category = it->second.Decode("category").value_or("");
    const std::string value = it->second.Decode("value").value_or("");
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), score.value);
    if (ec != std::errc() || end != value.data() + value.size()) return std::nullopt;
    return score;
}

void Report(device::GKScore score) {
    device::GameService::reportScore(score, [score](const std::string& error) {
        if (!error.empty()) {
            ToolConstants::Log("未能提交得分");
            VeskoGameCenterKit::storeScoreForLater(Archive(score));
            Post(VeskoGameCenterKit::kScoreCallBack, "-1");
            return;
        }
        ToolConstants::Log("提交成功");
        Post(VeskoGameCenterKit::kScoreCallBack, "1");
    });
}

// "4.0.2" against "4.1": part by part as numbers, missing parts 0.
bool NotBelow(const std::string& version, const std::string& floor) {
    auto parts = [](const std::string& text) {
        std::vector<long long> out;
        size_t start = 0;
        while (start <= text.size()) {
            const size_t dot = text.find('.', start);
            const std::string part =
                text.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
            long long n = 0;
            std::from_chars(part.data(), part.data() + part.size(), n);
            out.push_back(n);
            if (dot == std::string::npos) break;
            start = dot + 1;
        }
        return out;
    };
    const auto a = parts(version), b = parts(floor);
    for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const long long x = i < a.size() ? a[i] : 0, y = i < b.size() ? b[i] : 0;
        if (x != y) return x > y;
    }
    return true;
}

}  // namespace

void VeskoGameCenterKit::initGameCenter(device::UIViewController* controller) {
    if (!isGameCenterAvailable()) ToolConstants::Log("不支持GameCenter");
    authenticateLocalUser(controller);
}

void VeskoGameCenterKit::authenticateLocalUser(device::UIViewController* controller) {
    ToolConstants::Log("--playerID--." + device::GameService::playerID());
    std::weak_ptr<device::UIViewController> presenter =
        controller ? controller->weak_from_this() : std::weak_ptr<device::UIViewController>();
    device::GameService::setAuthenticateHandler(
        [presenter](std::shared_ptr<device::UIViewController> signIn, const std::string&) {
            if (signIn) {
                if (auto p = presenter.lock()) p->presentViewController(std::move(signIn), true);
            } else if (device::GameService::isAuthenticated()) {
                device::GameService::loadDefaultLeaderboardIdentifier(
                    [](const std::string&, const std::string& error) {
                        if (!error.empty()) ToolConstants::Log("ERROR:" + error);
                    });
            }
        });
}

bool VeskoGameCenterKit::isGameCenterAvailable() {
    return device::GameService::available() && NotBelow(device::DeviceFacts::systemVersion(), "4.1");
}

void VeskoGameCenterKit::showGameCenter(device::UIViewController* controller, const std::string& category,
                                        const void* gameCenterDelegate) {
    if (!controller) return;
    auto screen = std::make_shared<device::GKGameCenterViewController>();
    screen->gameCenterDelegate = gameCenterDelegate;
    screen->leaderboardCategory = category;
    screen->leaderboardTimeScope = device::GKGameCenterViewController::TimeScope::AllTime;
    controller->presentViewController(screen, true, [] {});
}

void VeskoGameCenterKit::showBanner(const std::string& title, const std::string& message) {
    device::GameService::showBanner(title, message);
}

void VeskoGameCenterKit::reportScore(int64_t score, const std::string& category) {
    Report({category, score});
}

void VeskoGameCenterKit::storeScoreForLater(const std::string& archivedScore) {
    auto& defaults = device::NSUserDefaults::standardUserDefaults();
    std::vector<device::DefaultsValue> items;
    if (auto saved = defaults.objectForKey(kSavedScores);
        saved && saved->kind == device::DefaultsValue::Kind::List)
        items = saved->list;
    items.push_back(device::DefaultsValue::Text(archivedScore));
    defaults.setObject(kSavedScores, device::DefaultsValue::List(std::move(items)));
}

void VeskoGameCenterKit::submitAllSavedScores() {
    auto& defaults = device::NSUserDefaults::standardUserDefaults();
    const auto saved = defaults.objectForKey(kSavedScores);
    if (!saved) return;
    defaults.removeObjectForKey(kSavedScores);
    if (saved->kind != device::DefaultsValue::Kind::List) return;
    for (const auto& item : saved->list) {
        auto score = item.kind == device::DefaultsValue::Kind::Text ? Unarchive(item.text) : std::nullopt;
        if (!score) {
            ToolConstants::Log("a saved score does not read; dropped");
            continue;
        }
        Report(*score);
    }
}

void VeskoGameCenterKit::reportAchievment(const std::string& identifier, double percentComplete) {
    device::GameService::reportAchievement({identifier, percentComplete}, [](const std::string& error) {
        if (!error.empty()) {
            ToolConstants::Log("ERROR:" + error);
            Post(kAchievementCallBack, "-1");
            return;
        }
        ToolConstants::Log("提交成就成功");
        Post(kAchievementCallBack, "1");
    });
}

}  // namespace sdk
