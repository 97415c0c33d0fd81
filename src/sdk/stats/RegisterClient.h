#pragma once
// RegisterClient: the kit's five form posts to the registration service at the kit state's
// base address (HTTP_ADDRESS, expected to end with "/"): the account check, registration by
// name, by one key, by mobile number and the SMS-code request. Each request posts its reply
// through a KVHttpRequest, one notification per request. The access values go as plain fields
// (no signature), as the service reads them. Without a base address (none or empty) a request
// sends nothing and answers with the time-out reply on the next turn of the main loop, so its
// caller is never left waiting.
//
// RegisterClientOut: the overseas edition's two posts, to a base address the caller gives.
// OutInterface: the facade's overseas entries. Main thread.
#include <memory>
#include <string>

namespace sdk {

class RegisterClient {
public:
    static std::shared_ptr<RegisterClient> initWithConfig(std::string accessId, std::string pwd, std::string type,
                                                          std::string seed, std::string gameId, bool debug);
    std::string accessID, accessPassword, accessType, accessSeed, gid;
    // Carried, read by no request.
    std::string wsUrl, rid, sid, subSid, ip, fromUrl, pid, spreaderId, spreadName, AD_ID, AD_User_Info,
        vesko_refer_url, vesko_refer_url_twohours, email;

    void checkAccount(const std::string& account);
    void normalRegister(const std::string& account, const std::string& password);
    void onekeyRegister();
    void mobileRegister(const std::string& mobile, const std::string& password, const std::string& smsCode);
    void sendSMS(const std::string& mobile);

    // deviceID + "|" + CTCarrierName.
    static std::string PhoneType();
};

class RegisterClientOut {
public:
    void normalRegister(const std::string& account, const std::string& password, const std::string& email,
                        const std::string& sysid, const std::string& gameId, const std::string& address,
                        const std::string& channelId, bool debug);
    void onekeyRegister(const std::string& sysid, const std::string& gameId, const std::string& passLength,
                        const std::string& address, const std::string& channelId, bool debug);
    // channel id | short version | deviceID | CTCarrierName
    static std::string NoteText(const std::string& channelId);
};

inline constexpr const char* kKvCommonRegisterOut = "kKvCommonRegisterNotificationOut";
inline constexpr const char* kKvOneKeyRegisterOut = "kKvOneKeyRegisterNotificationOut";

struct OutInterface {
    static void commondRegister(const std::string& account, const std::string& password, const std::string& email,
                                const std::string& sysid, const std::string& gameId, const std::string& address,
                                const std::string& channelId, bool debug);
    static void onekeyRegister(const std::string& sysid, const std::string& gameId, const std::string& passLength,
                               const std::string& address, const std::string& channelId, bool debug);
};

}  // namespace sdk
