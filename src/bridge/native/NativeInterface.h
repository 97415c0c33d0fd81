#pragma once
// The native interface: the entry functions the game calls by name, with plain C linkage, and
// UnitySendMessage, the native side's only way back.
//
// At this boundary texts are zero-terminated UTF-8 that the caller owns for the duration of the
// call (a null pointer reads as the empty text). A text result is a new buffer from the general
// allocator (malloc); the game side copies it and frees it with TakeNativeText. Numbers: int is
// 32 bits (int32_t), long 64 bits (int64_t), bool one byte, double a 64-bit float.
//
// The entry functions are grouped by the plug-in behind them: the statistics and account
// plug-in (target name from U3DSetCallBack), the channel SDK plug-in (target name from the first
// argument of U3DCallInitFunction), the App Store component and the keyboard plug-in (target
// name from U3DKeyBoardCallBack).
#include <cstdint>
#include <cstdlib>
#include <string>

static_assert(sizeof(bool) == 1, "a truth value crosses the native boundary as one byte");
static_assert(sizeof(double) == 8, "double crosses the native boundary as 64 bits");

extern "C" {

// ---- the engine's message entry: thread-safe, delivered on the main thread next frame ----
void UnitySendMessage(const char* obj, const char* method, const char* msg);

// ---- statistics and account plug-in (declared on IOS_SDKU3DInterface) ----
// set-up, version and diagnostics
void U3DSetCallBack(const char* gameObjectName);
void U3DSetDebugModel(bool isDebug);
bool U3DGetDebugModel();
void U3DInitRegisterServerAddress(const char* _serverAddress);
void U3DCheckUpdateForUrl(const char* _url);
int32_t U3DGetUpdateStauts();
void U3DgetCurrentVersion();
void U3DGetChannelName();
void U3DShowADFromURL(const char* url);
void U3DLog(const char* log);
void BREAK();
// registration, account and service
void U3DMobileRegister(const char* mobile, const char* pwd, const char* code, const char* _accessId,
                       const char* _accessPwd, const char* _accessType, const char* _seed,
                       const char* _gameId, const char* _channelID);
void U3DCheckAccount(const char* account, const char* _accessId, const char* _accessPwd,
                     const char* _accessType, const char* _seed);
void U3DSendSMS(const char* mobile);
void U3DCommondRegisternew(const char* uname, const char* pwd, const char* _accessId, const char* _accessPwd,
                           const char* _accessType, const char* _seed, const char* _gameId,
                           const char* _channelID, const char* _pid, const char* mobile);
void U3DOnekeyRegisternew(const char* _accessId, const char* _accessPwd, const char* _accessType,
                          const char* _seed, const char* _gameId, const char* _channelID, const char* _pid);
void U3DBindMobile(const char* session, const char* aid);
void U3DStartLoading(const char* tipTxt);
void U3DStopLoading();
void U3DCallTheCustomService(const char* tel);
void U3DSaveDataToDevice(const char* key, const char* _value, bool _isUpdate);
// statistics
void U3DDataCollectionInit(int32_t _gameId, int32_t _severId, const char* _severIp, const char* _account,
                           const char* _roleName, const char* _channelID, bool isDebug);
void U3DCollectLogin(int64_t time);
void U3DCollectCreateRole(int32_t time);
void U3DCollectOffLine(int32_t time);
void U3DCollectBackGround(int64_t time);
void U3DCollectActivation();
void U3DCollectLoadResource(bool success);
void U3DAppLuncher();
void U3DAppWakeUp();
void U3DLogout(int64_t time);
void U3DCustomLogoutEvent(int32_t eventId, const char* _content);
void U3DgetSceneID(const char* sceneID);
void U3DGameStart(const char* _channelID, const char* _account, const char* _gameId);
void U3DGameEnd(const char* _channelID, const char* _account, const char* _gameId);
void U3DCustomEvent(const char* eventID, const char* _channelID, const char* _account, const char* _gameId);
bool U3DPostIAPinfo(const char* account, const char* _roleName, const char* _gid, const char* _sid,
                    const char* _oid, const char* _prodId, const char* _price, const char* _quantity,
                    const char* _sign, const char* _address);
// push and local notifications, device queries
void U3DInitPushMsg();
char* U3DGetDeviceToke();
void U3DStartANotfi(const char* nName, int32_t sec, const char* _context);
void U3DStartANotfiWithDay(const char* nName, const char* dateStr, const char* _context);
void U3DgetPhoneInfo();
char* U3DgetUUID();
double U3DgetBatteryLevel();
// the round-trip time to a dotted IPv4 host in milliseconds, 30000 without an answer; blocks
// for up to about 2.1 s
int32_t U3DpingTime(const char* host);
// crash catching and uploads
void U3DinitExceptionCatch(const char* projectName, const char* gameId, const char* roleName,
                           const char* address, const char* fileAddress, bool open);
void U3DpostUpdateNetworkInfo(const char* channelId, const char* address, const char* version,
                              const char* type, const char* parmess);
void U3DSendFileToServer(const char* fileName, const char* _sid, const char* _serverAddress,
                         int32_t _maxSize);
// WeChat
void U3DWeChatRegister(const char* appId);
void U3DWeChatCheck();
void U3DWeChatShare(const char* title, const char* content, const char* image, const char* url);
void U3DWeChatShareWithImage(const char* image, const char* content);
void U3DWeChatShareWithImageToFriend(const char* image, const char* content);

// ---- channel SDK plug-in (declared on AnySDKUtil) ----
void U3DCallInitFunction(const char* gameName, const char* appid, const char* appkey, const char* gameid,
                         const char* pid, bool isDebug);
void U3DCallLoginFunction();
void U3DCallCreateOrderNoFunction(const char* serverid, const char* accountID, const char* _extra);
void U3DCallPayFunction(const char* account, const char* serverid, const char* serial, const char* productid,
                        int32_t _amount, const char* _price, const char* _pname, const char* _desc,
                        const char* _backUrl, const char* _fontUrl, const char* _extra);

// ---- App Store component (declared on IAPBehaviour) ----
void U3DAppStorePayInit(const char* gameName);
void U3D_getProductsInfo(const char* pids);
void U3D_PurchasedTransaction(const char* pid);
void U3D_InitAppStoreUserInfo(const char* userInfo);
void U3D_RemoveVerifyReceipt(const char* receipt);

// ---- keyboard plug-in (declared on IOSKeyBoard) ----
void U3DKeyBoardCallBack(const char* game);
void U3DKeyBoard();
void U3DSetText(const char* text, bool isBool);
void U3DtouchToHideKeyBoard();
void U3DremoveKBObserve();

}  // extern "C"

namespace game {

// Copies a text result of an entry function and frees the native buffer (null reads as "").
inline std::string TakeNativeText(char* buffer) {
    if (!buffer) return {};
    std::string text(buffer);
    std::free(buffer);
    return text;
}

}  // namespace game
