#include "sdk/stats/RegisterClient.h"

#include <optional>
#include <utility>
#include <vector>

#include "bridge/native/VeskoKit.h"
#include "platform/device/DeviceFacts.h"
#include "platform/device/FormRequest.h"
#include "sdk/stats/CMVeskoUtil.h"
#include "sdk/stats/KVHttpRequest.h"
#include "sdk/stats/ToolConstants.h"

namespace sdk {

namespace {
using Fields = std::vector<std::pair<std::string, std::string>>;

// One form post answered through a wrapper of `notification`; `base` none or empty sends
// nothing and answers with the time-out reply.
void Post(const std::optional<std::string>& base, const std::string& path, const Fields& fields,
          const std::string& notification, bool overseas = false) {
    if (!base || base->empty()) {
        ToolConstants::Log("StatisticTool HTTP_ADDRESS is not config");
        PostTimeOutLater(notification);
        return;
    }
    if (!overseas) ToolConstants::Log("StatisticTool HTTP_ADDRESS is " + *base);
    std::shared_ptr<device::FormRequestDelegate> wrapper;
    if (overseas)
        wrapper = KVHttpRequestOut::initWithNotiName(notification);
    else
        wrapper = KVHttpRequest::initWithNotiName(notification);
    auto request = device::FormRequest::Make(*base + path);
    for (const auto& [key, value] : fields) request->setPostValue(key, value);
    request->setDelegate(std::move(wrapper));
    request->startAsynchronous();
}

std::string Flag(bool on) {
    return on ? "1" : "0";
}

const ToolConstants& State() {
    return ToolConstants::getInstance();
}
}  // namespace

std::shared_ptr<RegisterClient> RegisterClient::initWithConfig(std::string accessId, std::string pwd,
                                                               std::string type, std::string seed,
                                                               std::string gameId, bool) {
    auto c = std::make_shared<RegisterClient>();
    c->accessID = std::move(accessId);
    c->accessPassword = std::move(pwd);
    c->accessType = std::move(type);
    c->accessSeed = std::move(seed);
    c->gid = std::move(gameId);
    return c;
}

std::string RegisterClient::PhoneType() {
    return CMVeskoUtil::deviceID() + "|" + CMVeskoUtil::CTCarrierName();
}

void RegisterClient::checkAccount(const std::string& account) {
    Post(State().HTTP_ADDRESS, "user/CheckAccount",
         {{"account", account}, {"accessId", accessID}, {"accessPwd", accessPassword}, {"accessType", accessType},
          {"seed", accessSeed}, {"isDebug", Flag(State().isDebug)}},
         game::native::kKvCheckAccount);
}

void RegisterClient::normalRegister(const std::string& account, const std::string& password) {
    const ToolConstants& s = State();
    Fields f{{"cmd", "cregister"},
             {"uname", account},
             {"password", password},
             {"phonetype", PhoneType()},
             {"channelid", s.channelID.value_or("")},
             {"mobileNo", s.mobileNo.value_or("")},
             {"version", device::DeviceFacts::shortVersion()},
             {"accessId", accessID},
             {"accessPwd", accessPassword},
             {"accessType", accessType},
             {"seed", accessSeed},
             {"gameId", gid}};
    if (s.pid) f.emplace_back("pid", *s.pid);
    f.emplace_back("isDebug", Flag(s.isDebug));
    Post(s.HTTP_ADDRESS, "user/RegisterServlet", f, game::native::kKvCommonRegister);
}

void RegisterClient::onekeyRegister() {
    const ToolConstants& s = State();
    Fields f{{"phonetype", PhoneType()},
             {"channelid", s.channelID.value_or("")},
             {"version", device::DeviceFacts::shortVersion()},
             {"accessId", accessID},
             {"accessPasswd", accessPassword},
             {"accessType", accessType},
             {"accessKey", accessSeed},
             {"gameId", gid}};
    if (s.pid) f.emplace_back("pid", *s.pid);
    f.emplace_back("isDebug", Flag(s.isDebug));
    Post(s.HTTP_ADDRESS, "user/OneKeyRegisterServlet", f, game::native::kKvOneKeyRegister);
}

void RegisterClient::mobileRegister(const std::string& mobile, const std::string& password,
                                    const std::string& smsCode) {
    const ToolConstants& s = State();
    Post(s.HTTP_ADDRESS, "user/RegisterServlet",
         {{"cmd", "mregister"},
          {"mobile", mobile},
          {"password", password},
          {"phonetype", PhoneType()},
          {"channelid", s.channelID.value_or("")},
          {"version", device::DeviceFacts::shortVersion()},
          {"accessId", accessID},
          {"accessPwd", accessPassword},
          {"accessType", accessType},
          {"seed", accessSeed},
          {"gameId", gid},
          {"isDebug", Flag(s.isDebug)},
          {"smsCode", smsCode}},
         game::native::kKvMobileRegister);
}

void RegisterClient::sendSMS(const std::string& mobile) {
    const ToolConstants& s = State();
    Post(s.HTTP_ADDRESS, "user/RegisterServlet",
         {{"cmd", "sendsms"},
          {"mobile", mobile},
          {"accessId", accessID},
          {"accessPwd", accessPassword},
          {"accessType", accessType},
          {"seed", accessSeed},
          {"gameId", gid},
          {"isDebug", Flag(s.isDebug)}},
         game::native::kKvSendSMS);
}

std::string RegisterClientOut::NoteText(const std::string& channelId) {
    return channelId + "|" + device::DeviceFacts::shortVersion() + "|" + CMVeskoUtil::deviceID() + "|" +
           CMVeskoUtil::CTCarrierName();
}

void RegisterClientOut::normalRegister(const std::string& account, const std::string& password,
                                       const std::string& email, const std::string& sysid, const std::string& gameId,
                                       const std::string& address, const std::string& channelId, bool debug) {
    Post(address, "user/OverseasRegisterServlet",
         {{"issuerId", sysid},
          {"account", account},
          {"password", password},
          {"email", email},
          {"gameId", gameId},
          {"adId", "SJ"},
          {"note", NoteText(channelId)},
          {"isDebug", Flag(debug)}},
         kKvCommonRegisterOut, true);
}

void RegisterClientOut::onekeyRegister(const std::string& sysid, const std::string& gameId,
                                       const std::string& passLength, const std::string& address,
                                       const std::string& channelId, bool debug) {
    Post(address, "user/OverseasOnekeyRegisterServlet",
         {{"issuerId", sysid},
          {"passwdLength", passLength},
          {"gameId", gameId},
          {"adId", "SJ"},
          {"note", NoteText(channelId)},
          {"isDebug", Flag(debug)}},
         kKvOneKeyRegisterOut, true);
}

void OutInterface::commondRegister(const std::string& account, const std::string& password, const std::string& email,
                                   const std::string& sysid, const std::string& gameId, const std::string& address,
                                   const std::string& channelId, bool debug) {
    RegisterClientOut().normalRegister(account, password, email, sysid, gameId, address, channelId, debug);
}

void OutInterface::onekeyRegister(const std::string& sysid, const std::string& gameId, const std::string& passLength,
                                  const std::string& address, const std::string& channelId, bool debug) {
    RegisterClientOut().onekeyRegister(sysid, gameId, passLength, address, channelId, debug);
}

}  // namespace sdk
