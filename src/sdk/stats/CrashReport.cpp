// The kit's crash report, its log uploads and the phone prompt after a crash.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "bridge/native/VeskoKit.h"
#include "platform/device/Controls.h"
#include "platform/device/DeviceFacts.h"
#include "platform/device/DeviceViews.h"
#include "platform/device/FormRequest.h"
#include "platform/device/RunLoop.h"
#include "platform/device/ZipWriter.h"
#include "platform/engine/Debug.h"
#include "sdk/stats/CMVeskoUtil.h"
#include "sdk/stats/MobileVeskoKit.h"
#include "sdk/stats/SdkSettings.h"
#include "sdk/stats/ToolConstants.h"
#include "sdk/stats/VeskoUncaughtExceptionHandler.h"

namespace sdk {

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;
constexpr const char* kDefaultPrompt =
    "发现您之前曾出现游戏崩溃情况,请您输入手机号,方便我们与您联系协助解决问题,感谢您的支持!";

ToolConstants& State() {
    return ToolConstants::getInstance();
}

// The run's life-cycle id, made on first use (no facade object: this may run on the reporter
// thread, and a facade object hooks the frames).
std::string LifeCycleId() {
    MobileVeskoKit::initLifeCycleCatch();
    return State().lifeCycleID;
}

std::string Format(const char* format, double value) {
    char text[48];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The state object's answers: the phone prompt and the asynchronous upload's reply.
class ReportDelegate : public device::UIAlertViewDelegate, public device::FormRequestDelegate {
public:
    void alertViewClickedButtonAtIndex(device::UIAlertView& alert, int index) override {
        if (alert.tag != MobileVeskoKit::kPhonePromptTag) {
            State().updateAlertClicked(alert, index);
            return;
        }
        if (index != 1) return;
        device::UITextField* field = alert.textFieldAtIndex(0);
        auto request = device::FormRequest::Make(State().phoneAddress);
        request->setPostValue("phonenum", field ? field->text : std::string());
        request->setPostValue("guid", MobileVeskoKit::getDeviceId());
        request->setPostValue("version", device::DeviceFacts::shortVersion());
        if (request->startSynchronous()) {
            ToolConstants::Log("===== json : (" + std::to_string(request->responseData().size()) + " bytes)");
        } else {
            ToolConstants::Log("===== error : " + request->error());
        }
    }

    void requestFinished(device::FormRequest& request) override {
        const std::string text = request.responseString();
        const auto doc = nlohmann::json::parse(text, nullptr, false);
        const bool upload = request.userInfo.count("file") != 0;
        if (doc.is_discarded() || !doc.is_object() || (!doc.contains("filename") && !doc.contains("serialNumber"))) {
            // Only the untagged version request is answered; an upload's odd reply is ignored.
            if (!upload && request.tag == 0) State().versionRequestFinished(text);
            return;
        }
        if (doc.contains("filename")) {
            FileUtil::deleteFile(MobileVeskoKit::kTraceZip);
            return;
        }
        const auto serial = doc.find("serialNumber");
        FileUtil::deleteFile(MobileVeskoKit::kTraceZip);
        const std::string number = serial->is_string() ? serial->get<std::string>() : serial->dump();
        const auto file = request.userInfo.find("file");
        if (file != request.userInfo.end() && number != "fail") State().sendFlagDic[file->second] = "1";
        Pairs reply;
        for (auto it = doc.begin(); it != doc.end(); ++it)
            reply.emplace_back(it.key(), it->is_string() ? it->get<std::string>() : it->dump());
        device::NotificationCenter::defaultCenter().post(game::native::kKvUpdateNetworkSendEnd, std::move(reply));
    }

    void requestFailed(device::FormRequest& request) override {
        if (request.userInfo.count("file")) {
            ToolConstants::Log("StatisticTool send file error!");
        } else if (request.tag == 0) {
            State().versionRequestFailed();
        }
    }
};

// The facade's answers to the network report.
class NetworkReportDelegate : public device::FormRequestDelegate {
public:
    void requestFinished(device::FormRequest& request) override {
        const std::string text = request.responseString();
        ToolConstants::Log("===== json : (" + std::to_string(text.size()) + " bytes)");
        if (text.empty()) return;
        Post(request, text);
    }
    void requestFailed(device::FormRequest& request) override {
        const std::string text = request.errorDomain().empty()
                                     ? std::string("request failed")
                                     : "error: domain = " + request.errorDomain() +
                                           ", code = " + std::to_string(request.errorCode());
        ToolConstants::Log("===== error : " + text);
        Post(request, text);
    }

private:
    static void Post(device::FormRequest& request, const std::string& id) {
        const auto fille = request.userInfo.find("fille");
        device::NotificationCenter::defaultCenter().post(
            game::native::kKvUpdateNetworkSend,
            Pairs{{"info.fille", fille == request.userInfo.end() ? std::string() : fille->second}, {"id", id}});
    }
};

std::shared_ptr<ReportDelegate> Reports() {
    static auto delegate = std::make_shared<ReportDelegate>();
    return delegate;
}

}  // namespace

std::shared_ptr<device::FormRequestDelegate> ToolConstants::requestDelegate() {
    return Reports();
}

device::UIAlertViewDelegate* ToolConstants::alertDelegate() {
    return Reports().get();
}

namespace {

std::shared_ptr<NetworkReportDelegate> NetworkReports() {
    static auto delegate = std::make_shared<NetworkReportDelegate>();
    return delegate;
}

std::optional<std::string> ConfigValue(const char* key) {
    const auto config = CMVeskoUtil::getPListFile("config");
    if (!config) return std::nullopt;
    const auto it = config->find(key);
    if (it == config->end()) return std::nullopt;
    return it->second;
}

// A file the game names below the documents folder ("log/log.log"): relative, no "..".
bool SafeRelative(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
    for (const auto& part : std::filesystem::path(name))
        if (part == ".." || part == ".") return false;
    return true;
}

bool DocumentExists(const std::string& fileName) {
    std::error_code ec;
    return SafeRelative(fileName) && std::filesystem::is_regular_file(FileUtil::getFilePath(fileName), ec);
}

void DeleteDocument(const std::string& fileName) {
    std::error_code ec;
    if (SafeRelative(fileName)) std::filesystem::remove(FileUtil::getFilePath(fileName), ec);
}

std::optional<std::vector<uint8_t>> ReadDocument(const std::string& fileName) {
    if (!SafeRelative(fileName)) return std::nullopt;
    std::ifstream in(FileUtil::getFilePath(fileName), std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string LeafName(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

void MobileVeskoKit::initExceptionCatch(const std::string& projectName, int gameId, const std::string& roleName,
                                        const std::string& exceptionAddress, const std::string& uploadFileAddress,
                                        bool openFlag) {
    ToolConstants& s = State();
    s.projectName = projectName;
    s.gameId = gameId;
    s.roleName = roleName;
    s.exceptionAddress = exceptionAddress;
    s.uploadFileAddress = uploadFileAddress;
    s.startTime = CMVeskoUtil::getNowSince1970();
    s.phoneAddress = ConfigValue("phoneAddress").value_or(SdkSettings::Get("crashLogCustomerInfoAddress"));
    VeskoUncaughtExceptionHandler::Install();
    const std::string prompt = ConfigValue("titleMsg").value_or(kDefaultPrompt);
    if (openFlag && getDataFromDevice(VeskoUncaughtExceptionHandler::kPhonePromptItem) == "unfinished") {
        saveDataToDevice(VeskoUncaughtExceptionHandler::kPhonePromptItem, "finished", true);
        device::RunLoop::PerformAfterDelay(0, [prompt] {
            auto alert = std::make_shared<device::UIAlertView>(prompt, "", Reports().get(), "取消",
                                                               std::vector<std::string>{"确定"});
            alert->alertViewStyle = device::UIAlertView::Style::PlainTextInput;
            alert->tag = kPhonePromptTag;
            alert->show();
        });
    }
    ToolConstants::Log("alertFlag:" + getDataFromDevice(VeskoUncaughtExceptionHandler::kPhonePromptItem).value_or(""));
}

void MobileVeskoKit::postBrokeninfo(const std::string& address) {
    const ToolConstants& s = State();
    auto request = device::FormRequest::Make(address);
    request->setPostValue("projectName", s.projectName.value_or(""));
    request->setPostValue("roleName", s.roleName.value_or(""));
    request->setPostValue("version", device::DeviceFacts::shortVersion());
    request->setPostValue("guid", getDeviceId());
    request->setPostValue("devicever", getDeviceType());
    request->setPostValue("osver", device::DeviceFacts::systemVersion());
    request->setPostValue("ptime", std::to_string(CMVeskoUtil::getNowSince1970() - s.startTime));
    request->setPostValue("fmemory", Format("%.1lf", CMVeskoUtil::freeMemory()));
    request->setPostValue("type", "ios");
    request->setPostValue("gameId", std::to_string(s.gameId));
    request->setPostValue("lifespan", LifeCycleId());
    request->setPostValue("sceneid", s.sceneID);
    for (const auto& [key, value] : s.postInfoDic) request->setPostValue(key, value);
    if (!request->startSynchronous()) {
        ToolConstants::Log("===== error : " + request->error());
    } else {
        const std::string reply = request->responseString();
        ToolConstants::Log("===== json : (" + std::to_string(reply.size()) + " bytes)");
        if (!reply.empty())
            sendFileToServerSynchronous(VeskoUncaughtExceptionHandler::kReportFile, reply,
                                        s.uploadFileAddress.value_or(""), 500);
    }
    device::NotificationCenter::defaultCenter().post(game::native::kKvExceptionSendEnd, std::string());
    ToolConstants::Log("==== finally");
}

void MobileVeskoKit::sendFileToServerSynchronous(const std::string& fileName, const std::string& sid,
                                                 const std::string& address, int /*maxSizeKB: not applied*/) {
    std::optional<std::vector<uint8_t>> data;
    if (DocumentExists(fileName)) data = ReadDocument(fileName);
    if (!data) {
        engine::Debug::LogWarning(fileName + " file is not exist!");
        return;
    }
    auto request = device::FormRequest::Make(address);
    request->addData("file", std::move(*data), LeafName(fileName));
    request->setPostValue("id", sid);
    if (!request->startSynchronous()) {
        ToolConstants::Log("===== error : " + request->error());
        return;
    }
    const std::string reply = request->responseString();
    if (reply.empty()) return;
    ToolConstants::Log("======== json : (" + std::to_string(reply.size()) + " bytes)");
    DeleteDocument(fileName);
    ToolConstants::Log("===== success");
}

void MobileVeskoKit::sendFileToServer(const std::string& fileName, const std::string& sid,
                                      const std::string& serverAddress, int maxSize) {
    if (!DocumentExists(fileName)) {
        engine::Debug::LogWarning(fileName + " file is not exist!");
        return;
    }
    FileUtil::deleteFile(kTraceZip);
    const std::string archive = FileUtil::getFilePath(kTraceZip);
    device::ZipWriter zip(archive);
    const bool written = zip.AddFile(fileName, FileUtil::getFilePath(fileName)) && zip.Close();
    if (!written) {
        // No archive, nothing to send (an empty upload would only be refused).
        engine::Debug::LogWarning("upload error! " + std::string(kTraceZip) + " was not written");
        return;
    }
    const long long kb = CMVeskoUtil::getFileAttributes(archive);
    if (kb >= maxSize) {
        engine::Debug::LogWarning("upload error! File is too big!");
        return;
    }
    ToolConstants::Log("upload filepath :" + archive + " " + std::to_string(kb) + "KB");
    auto data = ReadDocument(kTraceZip);
    if (!data) return;
    auto request = device::FormRequest::Make(serverAddress);
    request->addData("file", std::move(*data), kTraceZip);
    request->setPostValue("id", sid);
    request->userInfo["file"] = fileName;
    request->setDelegate(Reports());
    request->startAsynchronous();
}

void MobileVeskoKit::postUpdateNetworkInfo(const std::string& channelId, const std::string& uploadAddress,
                                           const std::string& version, const std::string& type,
                                           const std::string& parmess) {
    if (checkSendFlag("log/log.log") == "1") return;  // that log went up in this run already
    auto request = device::FormRequest::Make(uploadAddress);
    request->setPostValue("deviceType", getDeviceType());
    request->setPostValue("networkState", CMVeskoUtil::dataNetworkTypeFromStatusBar());
    request->setPostValue("parmess", parmess);
    request->setPostValue("channel", channelId);
    request->setPostValue("version", version);
    request->setPostValue("type", type);
    request->setPostValue("sceneid", State().sceneID);
    request->setPostValue("lifespan", LifeCycleId());
    request->userInfo["fille"] = parmess;
    request->setDelegate(NetworkReports());
    request->startAsynchronous();
}

std::string MobileVeskoKit::checkSendFlag(const std::string& fileName) {
    const auto& flags = State().sendFlagDic;
    const auto it = flags.find(fileName);
    return it != flags.end() && it->second == "1" ? "1" : "0";
}

void MobileVeskoKit::addParameter(const std::string& key, const std::string& value) {
    State().postInfoDic[key] = value;
}

}  // namespace sdk
