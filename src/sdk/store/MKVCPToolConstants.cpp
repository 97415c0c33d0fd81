/*
 * Holds the store SDK's shared state and maps its service addresses to settings. One object lives
 * for the whole run and is reset in place, so references to it stay valid across a reset. The
 * top-up address depends on that state: showPayCenter records the game, and topUpService later
 * reads it to choose the setting.
 */
#include "sdk/store/MKVCPToolConstants.h"

#include "core/Gcc12Restrict.h"
#include "platform/device/Controls.h"
#include "sdk/stats/CMVeskoUtil.h"
#include "sdk/stats/SdkSettings.h"
#include "sdk/store/AccountRecords.h"
#include "sdk/store/FloatView.h"
#include "sdk/store/StoreScreens.h"

namespace sdk {

MKVCPToolConstants::MKVCPToolConstants() {
    Create();
}

MKVCPToolConstants& MKVCPToolConstants::getInstance() {
    // Never destroyed during the run.
    static MKVCPToolConstants* instance = new MKVCPToolConstants();
    return *instance;
}

void MKVCPToolConstants::Create() {
    isDebug = false;
    HTTP_ADDRESS.reset();
    // Without the list or its key, HTTP_ADDRESS stays unset rather than becoming an empty text.
    if (auto config = CMVeskoUtil::getPListFile("config")) {
        if (auto it = config->find("serverIP"); it != config->end()) HTTP_ADDRESS = it->second;
    }
    caijiIp = SdkSettings::Get("collectionProductionAddress");
    gameId = -1;
    isFloatmenu = true;
}

// Fields that Create does not set are cleared one by one, so a new field must be added here or in
// Create, or its value survives the reset.
void MKVCPToolConstants::Recreate() {
    MKVCPToolConstants& s = getInstance();
    // The view is detached while the pointer still exists; dropping the pointer alone would not
    // take it off its superview.
    if (s.mfloatview) s.mfloatview->removeFromSuperview();
    s.HTTP_ADDRESS.reset();
    s.appKey.reset();
    s.isforce = false;
    s.appPath.reset();
    s.loadingView.reset();
    s.indicatorView.reset();
    s.tipLabel.reset();
    s.severId = 0;
    s.serverIp.reset();
    s.account.reset();
    s.roleName.reset();
    s.gameKey.reset();
    s.regAccount.reset();
    s.pwd.reset();
    s.channelID.reset();
    s.clientIP.reset();
    s.isBackGroud = false;
    s.startTime = 0;
    s.deviceToken.reset();
    s.goldServerIP.reset();
    s.userInfo.reset();
    s.SENDSTATE = s.RECEIVESTATE = 0;
    s.TARGETNUMBER.reset();
    s.ISSENDMSG = false;
    s.veskoNetIp.reset();
    s.baseView.reset();
    s.appId.reset();
    s.currPlateId = 0;
    s.mfloatview.reset();
    // FloatView keeps its own class-wide instance, so clearing the field below would not release
    // it.
    FloatView::Forget();
    s.floatview.reset();
    s.gameWindow = nullptr;
    s.payAccount.reset();
    s.payAccessId.reset();
    s.payAccessType.reset();
    s.payGameId.reset();
    s.plateName.reset();
    s.SMSContent.reset();
    s.payFrom.reset();
    s.areaID.reset();
    s.areaName.reset();
    s.codeImage.clear();
    s.orderModel.reset();
    // Runs last to put back the starting values, such as game id -1, which the clearing above does
    // not touch.
    s.Create();
}

void MKVCPToolConstants::showPayCenter(const std::string& account, const std::string& game, const std::string& accessId,
                                       const std::string& accessType) {
    // One empty text leaves all the earlier pay values as they were, so a half-filled call never
    // mixes two games' values.
    if (account.empty() || game.empty() || accessId.empty() || accessType.empty()) return;
    payAccount = account;
    payAccessId = accessId;
    payAccessType = accessType;
    payGameId = game;
    // gcc 12 misreads assigning a literal here as an overlapping copy (core/Gcc12Restrict.h).
    GCC12_RESTRICT_FALSE_POSITIVE_BEGIN
    payFrom = "1";
    areaID = "0";
    GCC12_RESTRICT_FALSE_POSITIVE_END
}

std::string StoreSettings::storeService() { return SdkSettings::Get("storeServiceAddress"); }
std::string StoreSettings::passportService() { return SdkSettings::Get("passportServiceAddress"); }
std::string StoreSettings::accessPassword() { return SdkSettings::Get("storeAccessPassword"); }
std::string StoreSettings::accessSeed() { return SdkSettings::Get("storeAccessSeed"); }
std::string StoreSettings::topUpService() {
    // Evaluated on each call, so a change of game takes effect with the next request. An unset id
    // counts as "" and selects the general address.
    const bool game36 = MKVCPToolConstants::getInstance().payGameId.value_or("") == "36";
    return SdkSettings::Get(game36 ? "topUpServiceAddressGame36" : "topUpServiceAddress");
}
std::string StoreSettings::prepaidCardService() { return SdkSettings::Get("prepaidCardServiceAddress"); }

}  // namespace sdk
