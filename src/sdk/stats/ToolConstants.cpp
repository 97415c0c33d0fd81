#include "sdk/stats/ToolConstants.h"

#include "core/Gcc12Restrict.h"
#include "platform/device/Controls.h"
#include "platform/device/DeviceViews.h"
#include "platform/engine/Debug.h"
#include "sdk/stats/SdkSettings.h"

namespace sdk {

void FormFields::Set(std::string name, std::string value) {
    std::erase_if(fields, [&](const auto& f) { return f.first == name; });
    fields.emplace_back(std::move(name), std::move(value));
}

ToolConstants::ToolConstants() {
    Create();
}

ToolConstants& ToolConstants::getInstance() {
    // Never destroyed during the run.
    static ToolConstants* instance = new ToolConstants();
    return *instance;
}

void ToolConstants::Create() {
    isDebug = false;
    HTTP_ADDRESS.reset();
    if (auto config = CMVeskoUtil::getPListFile("config")) {
        if (auto it = config->find("serverIP"); it != config->end()) HTTP_ADDRESS = it->second;
    }
    caijiIp = SdkSettings::Get("collectionProductionAddress");
    gameId = -1;
    collectDebug = false;
    pid.reset();
    appversion.clear();
    languageDic.clear();
    exceptionAddress.clear();
    nativeBreakUrl.clear();
    lifeCycleID.clear();
    sceneID.clear();
    phoneAddress.clear();
    // gcc 12 misreads assigning a literal here as an overlapping copy (core/Gcc12Restrict.h).
    GCC12_RESTRICT_FALSE_POSITIVE_BEGIN
    updateFlag = "1";
    GCC12_RESTRICT_FALSE_POSITIVE_END
    sendFlagDic.clear();
    postInfoDic.clear();
}

void ToolConstants::Recreate() {
    ToolConstants& t = getInstance();
    // Every property back to its value at creation, then the creation steps.
    t.appKey.reset();
    t.isforce = false;
    t.appPath.reset();
    t.loadingView.reset();
    t.indicatorView.reset();
    t.tipLabel.reset();
    t.severId = 0;
    t.serverIp.reset(), t.account.reset(), t.roleName.reset(), t.gameKey.reset(), t.regAccount.reset();
    t.pwd.reset(), t.channelID.reset(), t.clientIP.reset(), t.deviceToken.reset(), t.goldServerIP.reset();
    t.isBackGroud = false;
    t.startTime = 0;
    t.userInfo.reset();
    t.SENDSTATE = t.RECEIVESTATE = 0;
    t.TARGETNUMBER.reset();
    t.ISSENDMSG = false;
    t.veskoNetIp.reset();
    t.baseView.reset();
    t.projectName.reset();
    t.uploadFileAddress.reset();
    t.mobileNo.reset();
    t.Create();
}

void ToolConstants::initRequest(FormFields& form) {
    form.Set("accessId", "16");
    form.Set("accessPasswd", SdkSettings::Get("registrationAccessPassword"));
    form.Set("accessType", "1");
    form.Set("returnType", "json");
    form.Set("extendValue", "AP");
}

bool ToolConstants::CanLog() {
    return device::UIApplication::canOpenURL("canPrintLog9999://");
}

void ToolConstants::Log(const std::string& line) {
    if (CanLog()) engine::Debug::Log(line);
}

}  // namespace sdk
