#pragma once
// The digest the peers and the SDK tests check signatures with, computed apart from the
// client's own code: MD5 of the text's bytes as 32 hexadecimal digits.
#include <openssl/evp.h>

#include <string>
#include <string_view>

namespace peers {

inline std::string Md5Hex(std::string_view text, bool upper = false) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr);
    const char* hex = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string out;
    for (unsigned i = 0; i < length; ++i) {
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    return out;
}

}  // namespace peers
