#pragma once
// The readers of the native answers: the account result (getResultInfo), the channel-SDK
// arguments (GetArgs), the network information and the single pair.
//
// Texts are split as they arrive: at every separator, empty pieces included, keys compared
// exactly. After splitting, each part has "%25", "%26" and "%3D" turned back into "%", "&" and
// "=" (what the native payload builder writes for them, so that a value holding "&" or "=" is
// not cut into a wrong pair); any other "%" stays as it is.
//
// A text a reader cannot accept is a format error: the reader says so in its result (with the
// reason) and throws nothing; the delivery that called it logs one error line and stops.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The result of an account operation (registration, account check, verification message).
struct RegisterResult {
    int32_t msgCode = 0;                  // 1 is success
    std::string message;                  // never empty in a produced record
    std::optional<std::string> aid;       // absent when the text has no "aid"
    std::optional<std::string> passport;  // absent when the text has no "passport"
    std::optional<std::string> passwd;    // absent when the text has no "passwd"

    bool IsSuccessful() const { return msgCode == 1; }
};

// A reader's answer: the value, or a format error with its reason.
template <class T>
struct ReadResult {
    T value{};
    std::string error;  // empty: read
    bool ok() const { return error.empty(); }
    static ReadResult Fail(std::string reason) {
        ReadResult r;
        r.error = std::move(reason);
        return r;
    }
};

// ret, uin, sessionId, loginStr; each absent when its key is missing.
using ChannelArgs = std::array<std::optional<std::string>, 4>;

namespace resulttext {

// Turns exactly "%25", "%26" and "%3D" back into "%", "&" and "=" in one pass.
std::string Unescape(std::string_view part);
// Splits at every occurrence of the separator, empty pieces included.
std::vector<std::string_view> Split(std::string_view text, char separator);

}  // namespace resulttext

// Account result: none for an absent or empty text, a missing or empty code or message; a
// repeated key or a code that is not a 32-bit decimal number is a format error. A value ends at
// its first "=".
ReadResult<std::optional<RegisterResult>> getResultInfo(const std::optional<std::string>& str);

// Channel-SDK arguments: an absent text is a format error; a value keeps every "=" it holds;
// a repeated key: the later value wins.
ReadResult<ChannelArgs> GetArgs(const std::optional<std::string>& args);

// Network information: true (online) unless "net" is "0"; each of "deviceName", "freeMemory",
// "gameVersion", "net", "sysVersion" and "useMemory" must be present, no key repeated.
ReadResult<bool> ReadNetworkInfo(const std::optional<std::string>& result);

// Single pair: the text between the first and the second "=". An absent text is a format
// error; so is a text without "=" when `needsPair` (the delivery has a callback to call).
ReadResult<std::string> ReadSinglePair(const std::optional<std::string>& text, bool needsPair);

}  // namespace game
