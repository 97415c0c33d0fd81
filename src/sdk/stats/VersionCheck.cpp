// The kit's version check, its update alerts and the store page.
#include <cctype>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "bridge/native/VeskoKit.h"
#include "platform/device/Controls.h"
#include "platform/device/DeviceFacts.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/DeviceViews.h"
#include "platform/device/FormRequest.h"
#include "platform/device/RunLoop.h"
#include "platform/engine/Debug.h"
#include "sdk/stats/CMVeskoUtil.h"
#include "sdk/stats/MobileVeskoKit.h"
#include "sdk/stats/SdkSettings.h"
#include "sdk/stats/ToolConstants.h"

namespace sdk {

namespace {

constexpr int kChoiceSkip = 1;
constexpr int kChoiceNeverAsk = 2;

void Post(const char* name) {
    device::NotificationCenter::defaultCenter().post(name, std::string());
}

std::string QueryEscape(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// The update-choice file's entries; none for a missing or unreadable file.
std::optional<std::map<std::string, std::string>> ReadChoices() {
    if (!FileUtil::fileISExist(MobileVeskoKit::kUpdateChoiceFile)) return std::nullopt;
    pugi::xml_document doc;
    if (!doc.load_file(FileUtil::getFilePath(MobileVeskoKit::kUpdateChoiceFile).c_str())) {
        engine::Debug::LogWarning(std::string("statistics kit: ") + MobileVeskoKit::kUpdateChoiceFile +
                                  " does not read; counted as no choice");
        return std::nullopt;
    }
    pugi::xml_node dict = doc.child("plist").child("dict");
    if (!dict) return std::nullopt;
    std::map<std::string, std::string> out;
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
        pugi::xml_node value = key.next_sibling();
        if (std::string_view(value.name()) == "string") out[key.text().get()] = value.text().get();
    }
    return out;
}

void StoreChoice(const std::string& version, const char* choice) {
    // An unreadable file is rewritten with this one choice.
    PlistDictionary dict;
    for (auto& [k, v] : ReadChoices().value_or(std::map<std::string, std::string>{})) dict[k] = PlistValue{v};
    dict[version] = PlistValue{std::string(choice)};
    if (!FileUtil::writeToFile(dict, MobileVeskoKit::kUpdateChoiceFile))
        engine::Debug::LogWarning(std::string("statistics kit: ") + MobileVeskoKit::kUpdateChoiceFile +
                                  " could not be written");
}

std::string Text(const nlohmann::json& doc, const char* key) {
    const auto it = doc.find(key);
    if (it == doc.end() || it->is_null()) return "";
    return it->is_string() ? it->get<std::string>() : it->dump();
}

bool Flag(const nlohmann::json& doc, const char* key) {
    const auto it = doc.find(key);
    if (it == doc.end()) return false;
    if (it->is_boolean()) return it->get<bool>();
    if (it->is_number()) return it->get<double>() != 0;
    if (it->is_string()) return it->get<std::string>() == "true" || it->get<std::string>() == "1";
    return false;
}

void Lower(std::string& s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

}  // namespace

bool MobileVeskoKit::isOpenableUpdateAddress(const std::string& url) {
    const size_t colon = url.find(':');
    if (colon == std::string::npos || colon == 0) return false;
    std::string scheme = url.substr(0, colon);
    Lower(scheme);
    return scheme == "http" || scheme == "https" || scheme == kStoreScheme;
}

int MobileVeskoKit::UpdateStatus() {
    const auto choices = ReadChoices();
    if (!choices) return 0;
    const auto it = choices->find(ToolConstants::getInstance().appversion);
    if (it == choices->end()) return 0;
    if (it->second == "1") return kChoiceSkip;
    if (it->second == "2") return kChoiceNeverAsk;
    return 0;
}

int MobileVeskoKit::getUpdateStauts() {
    return UpdateStatus();
}

void MobileVeskoKit::checkUpdate() {
    const ToolConstants& s = ToolConstants::getInstance();
    const std::string address = SdkSettings::Get("versionServiceAddress");
    auto request =
        device::FormRequest::Make(address + "?appkey=" + QueryEscape(s.appKey.value_or("")) +
                                      "&appversion=" + QueryEscape(device::DeviceFacts::shortVersion()),
                                  device::FormRequest::Method::Get);
    request->setDelegate(ToolConstants::requestDelegate());
    request->startAsynchronous();
}

void MobileVeskoKit::checkUpdateForUrl(const std::string& address) {
    // The address part only: a query may carry the application's key.
    ToolConstants::Log("StatisticTool 检查更新: " + address.substr(0, address.find_first_of("?#")));
    auto request = device::FormRequest::Make(address, device::FormRequest::Method::Get);
    request->setDelegate(ToolConstants::requestDelegate());
    request->startAsynchronous();
}

void ToolConstants::versionRequestFinished(const std::string& replyText) {
    const auto doc = nlohmann::json::parse(replyText, nullptr, false);
    Log("json => (" + std::to_string(replyText.size()) + " bytes)");
    if (doc.is_discarded() || !doc.is_object()) {
        // No version known: start-up goes on as without a newer one.
        engine::Debug::LogWarning("statistics kit: the version reply is no JSON object; no newer version");
        Post(game::native::kShowAlertMessageForUpdate);
        return;
    }
    appversion = Text(doc, "appversion");
    const std::string local = device::DeviceFacts::shortVersion();
    Log("StatisticTool :local version=" + local + " server version=" + appversion);
    if (!CMVeskoUtil::isBigVersion(local, appversion)) {
        Post(game::native::kShowAlertMessageForUpdate);
        return;
    }
    Post(game::native::kKvFoundNewVersion);
    const std::string message = Text(doc, "appvinfo");
    appPath = Text(doc, "apppath");
    Log("app path : " + *appPath);
    isforce = Flag(doc, "isforce");
    const std::string title = CMVeskoUtil::getLanguageTxtForKey("Updates detected") + ":" + appversion;
    const std::string updateNow = CMVeskoUtil::getLanguageTxtForKey("Update now");
    std::shared_ptr<device::UIAlertView> alert;
    if (isforce) {
        alert = std::make_shared<device::UIAlertView>(title, message, alertDelegate(), updateNow);
    } else if (MobileVeskoKit::UpdateStatus() == kChoiceNeverAsk) {
        Post(MobileVeskoKit::kAppUpdateIgnore);
        return;
    } else {
        alert = std::make_shared<device::UIAlertView>(
            title, message, alertDelegate(), CMVeskoUtil::getLanguageTxtForKey("Skip"),
            std::vector<std::string>{updateNow, CMVeskoUtil::getLanguageTxtForKey("Don't display again")});
    }
    alert->show();
}

void ToolConstants::versionRequestFailed() {
    Log("StatisticTool server connect error!");
    Post(MobileVeskoKit::kRequestFailed);
    // The bridge does not forward the failure; without an answer start-up would wait for ever.
    Post(game::native::kShowAlertMessageForUpdate);
}

void ToolConstants::updateAlertClicked(device::UIAlertView&, int buttonIndex) {
    Log("StatisticTool butoonIndex = " + std::to_string(buttonIndex));
    if (isforce) {
        Log("force update");
        startUpdate();
        return;
    }
    if (buttonIndex == 1) {
        Log("1");
        startUpdate();
        return;
    }
    if (buttonIndex != 0 && buttonIndex != 2) return;
    Log(buttonIndex == 2 ? "2" : "1");
    Post(game::native::kKvUserCancelUpdate);
    StoreChoice(appversion, buttonIndex == 2 ? "2" : "1");
}

void ToolConstants::startUpdate() {
    const std::string path = appPath.value_or("");
    device::RunLoop::PerformAfterDelay(0, [path] {
        Log("start Update");
        if (!MobileVeskoKit::isOpenableUpdateAddress(path)) {
            // The address comes from an unauthenticated reply.
            engine::Debug::LogWarning("statistics kit: the update address's scheme is not opened");
        } else if (!device::UIApplication::openURL(path)) {
            engine::Debug::LogWarning("statistics kit: the update address cannot be opened");
        }
        device::UIApplication::suspend();
    });
}

void MobileVeskoKit::gotoRater(const std::string& itemId, device::UIViewController* baseController) {
    if (device::DeviceFacts::systemVersionNumber() < 6.0) {
        device::UIApplication::openURL(
            std::string(kStoreScheme) + "://" + SdkSettings::Get("storeReviewHost") +
            "/WebObjects/MZStore.woa/wa/viewContentsUserReviews?type=Purple+Software&id=" +
            QueryEscape(itemId));
        return;
    }
    if (!baseController) return;
    auto sheet = std::make_shared<device::SKStoreProductViewController>();
    sheet->delegate = baseController;
    std::weak_ptr<device::UIViewController> base = baseController->weak_from_this();
    // The sheet keeps itself until its load answers.
    sheet->loadProductWithParameters(itemId, [base, sheet](bool loaded, const std::string& error) {
        if (!loaded) {
            engine::Debug::LogWarning("statistics kit: error " + error + " with userInfo (none)");
            return;
        }
        if (auto presenter = base.lock()) presenter->presentViewController(sheet, true);
    });
}

}  // namespace sdk
