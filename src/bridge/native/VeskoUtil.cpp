/*
 * Holds the linked utility object and implements the default one over OpenSSL, the system's
 * interface list and the engine's data folder. Callers go through Linked, which always has an
 * object to return because Link replaces null with a new default. The two AES routines mirror each
 * other: both build the key with AesKey, and the hex that one writes is what the other parses.
 */
#include "bridge/native/VeskoUtil.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <openssl/evp.h>

#include <cstdint>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/engine/Application.h"

namespace game::native {

namespace {

// Created with the default on first use, so Linked works before any Link call.
std::shared_ptr<CMVeskoUtil>& LinkedUtil() {
    static std::shared_ptr<CMVeskoUtil> util = std::make_shared<DefaultVeskoUtil>();
    return util;
}

// Writes the high four bits first, so byte 0xAF becomes "af", or "AF" with upper set.
std::string Hex(const unsigned char* bytes, size_t size, bool upper) {
    const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (size_t i = 0; i < size; ++i) {
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 15];
    }
    return out;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The key text's first 16 bytes, zeros after a shorter text.
void AesKey(std::string_view key, unsigned char out[16]) {
    for (size_t i = 0; i < 16; ++i) out[i] = i < key.size() ? static_cast<unsigned char>(key[i]) : 0;
}

// Owns the OpenSSL context so that every early return in the AES routines still frees it.
struct CipherContext {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    ~CipherContext() { EVP_CIPHER_CTX_free(ctx); }
};

}  // namespace

CMVeskoUtil& CMVeskoUtil::Linked() {
    return *LinkedUtil();
}

void CMVeskoUtil::Link(std::shared_ptr<CMVeskoUtil> util) {
    LinkedUtil() = util ? std::move(util) : std::make_shared<DefaultVeskoUtil>();
}

std::string DefaultVeskoUtil::md5(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    // MD5 sets size to 16, which Hex turns into 32 digits; a failed digest gives an empty text.
    if (EVP_Digest(text.data(), text.size(), digest, &size, EVP_md5(), nullptr) != 1) return "";
    return Hex(digest, size, false);
}

std::string DefaultVeskoUtil::deviceIPAdress() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return "0.0.0.0";
    std::string address = "0.0.0.0";
    for (ifaddrs* i = list; i; i = i->ifa_next) {
        // An interface may carry no address at all, and the family must be IPv4 before the
        // sockaddr_in cast below is valid.
        if (!i->ifa_addr || i->ifa_addr->sa_family != AF_INET) continue;
        if ((i->ifa_flags & IFF_LOOPBACK) || !(i->ifa_flags & IFF_UP)) continue;
        char text[INET_ADDRSTRLEN] = {};
        const auto* in = reinterpret_cast<const sockaddr_in*>(i->ifa_addr);
        if (inet_ntop(AF_INET, &in->sin_addr, text, sizeof text)) {
            address = text;
            // Leaves the loop rather than the function, so the list is still freed below.
            break;
        }
    }
    freeifaddrs(list);
    return address;
}

std::string DefaultVeskoUtil::getFilePath(std::string_view fileName) {
    return (std::filesystem::path(engine::Application::persistentDataPath()) / std::string(fileName)).string();
}

bool DefaultVeskoUtil::fileISExist(std::string_view fileName) {
    std::error_code ec;
    // The error_code overload reports a failed lookup as false instead of throwing; a folder of
    // that name also gives false.
    return std::filesystem::is_regular_file(getFilePath(fileName), ec);
}

std::string DefaultVeskoUtil::stringEncodeToAES(std::string_view text, std::string_view key) {
    unsigned char k[16];
    AesKey(key, k);
    CipherContext c;
    if (!c.ctx || EVP_EncryptInit_ex(c.ctx, EVP_aes_128_ecb(), nullptr, k, nullptr) != 1) return "";
    // Padding adds 1 to 16 bytes, so 16 spare bytes are enough: 5 bytes of text encrypt to 16, and
    // 16 bytes to 32.
    std::vector<unsigned char> out(text.size() + 16);
    int written = 0, last = 0;
    if (EVP_EncryptUpdate(c.ctx, out.data(), &written, reinterpret_cast<const unsigned char*>(text.data()),
                          static_cast<int>(text.size())) != 1 ||
        EVP_EncryptFinal_ex(c.ctx, out.data() + written, &last) != 1)
        return "";
    return Hex(out.data(), static_cast<size_t>(written + last), true);
}

std::optional<std::string> DefaultVeskoUtil::stringDecodeFromAES(std::string_view hex, std::string_view key) {
    // One 16-byte block is 32 hex digits, and even an empty text encrypts to one padded block, so
    // an empty input can't be valid.
    if (hex.empty() || hex.size() % 32 != 0) return std::nullopt;
    std::vector<unsigned char> bytes(hex.size() / 2);
    for (size_t i = 0; i < bytes.size(); ++i) {
        const int hi = HexDigit(hex[2 * i]), lo = HexDigit(hex[2 * i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // Digits of either case are accepted: "4F" gives 4 * 16 + 15 = 79.
        bytes[i] = static_cast<unsigned char>(hi * 16 + lo);
    }
    unsigned char k[16];
    AesKey(key, k);
    CipherContext c;
    if (!c.ctx || EVP_DecryptInit_ex(c.ctx, EVP_aes_128_ecb(), nullptr, k, nullptr) != 1) return std::nullopt;
    std::vector<unsigned char> out(bytes.size() + 16);
    int written = 0, last = 0;
    // The final step checks the padding, so a wrong key or altered text usually ends here as
    // nullopt.
    if (EVP_DecryptUpdate(c.ctx, out.data(), &written, bytes.data(), static_cast<int>(bytes.size())) != 1 ||
        EVP_DecryptFinal_ex(c.ctx, out.data() + written, &last) != 1)
        return std::nullopt;
    // The explicit length keeps zero bytes inside the text.
    return std::string(reinterpret_cast<const char*>(out.data()), static_cast<size_t>(written + last));
}

}  // namespace game::native
