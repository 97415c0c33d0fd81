#pragma once
// NSDataEncryption: the byte codings the publisher's three native SDKs share.
//   AES-128 in ECB mode with PKCS#7 padding; the key text's UTF-8 bytes go into a 33-byte
//   zero-filled buffer whose first 16 bytes are the key (a shorter key is padded with zeros,
//   bytes after the 16th are ignored; a key text over 32 bytes is cut to its first 32);
//   upper-case hexadecimal, two digits a byte; Base64 without padding (of bytes) and with it
//   (of a text's UTF-8 bytes up to its first zero byte). A result that cannot be made is none.
// Any thread.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sdk {

using Bytes = std::vector<uint8_t>;

class NSDataEncryption {
public:
    static std::optional<Bytes> veskoAES256EncryptWithKey(const Bytes& data, std::string_view key);
    // None when the length is no multiple of 16 (or zero) or the padding is not valid (a wrong key).
    static std::optional<Bytes> veskoAES256DecryptWithKey(const Bytes& data, std::string_view key);
    static std::string stringWithHexBytes1(const Bytes& data);
    static std::string stringWithHexBytes2(const Bytes& data) { return stringWithHexBytes1(data); }
    // Standard alphabet, no "=" padding.
    static std::string newStringInBase64FromData(const Bytes& data);
    // Standard alphabet with "=" padding.
    static std::string base64encode(std::string_view text);
    // The bytes of hexadecimal text of even length (either case); none for odd or non-hex text.
    static std::optional<Bytes> hexToBytes(std::string_view hex);
};

}  // namespace sdk
