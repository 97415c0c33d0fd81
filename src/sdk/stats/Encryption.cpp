#include "sdk/stats/Encryption.h"

#include <openssl/evp.h>

#include <cstring>
#include <memory>

namespace sdk {

namespace {

struct Context {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    ~Context() { EVP_CIPHER_CTX_free(ctx); }
};

// The key buffer: 33 bytes, zero-filled, the key text's bytes (at most 32) from the start.
void KeyBuffer(std::string_view key, unsigned char (&buffer)[33]) {
    std::memset(buffer, 0, sizeof buffer);
    const size_t n = std::min<size_t>(key.size(), 32);
    std::memcpy(buffer, key.data(), n);
}

std::optional<Bytes> Run(const Bytes& data, std::string_view key, bool encrypt) {
    unsigned char k[33];
    KeyBuffer(key, k);
    Context c;
    if (c.ctx == nullptr) return std::nullopt;
    if (EVP_CipherInit_ex(c.ctx, EVP_aes_128_ecb(), nullptr, k, nullptr, encrypt ? 1 : 0) != 1) return std::nullopt;
    Bytes out(data.size() + 16);
    int written = 0, last = 0;
    if (EVP_CipherUpdate(c.ctx, out.data(), &written, data.data(), static_cast<int>(data.size())) != 1)
        return std::nullopt;
    if (EVP_CipherFinal_ex(c.ctx, out.data() + written, &last) != 1) return std::nullopt;
    out.resize(static_cast<size_t>(written + last));
    return out;
}

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string Base64(const uint8_t* p, size_t n, bool pad) {
    std::string out;
    out.reserve((n + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= n; i += 3) {
        const uint32_t v = (uint32_t{p[i]} << 16) | (uint32_t{p[i + 1]} << 8) | p[i + 2];
        for (int s = 18; s >= 0; s -= 6) out += kAlphabet[(v >> s) & 63];
    }
    const size_t rest = n - i;
    if (rest == 1) {
        const uint32_t v = uint32_t{p[i]} << 16;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        if (pad) out += "==";
    } else if (rest == 2) {
        const uint32_t v = (uint32_t{p[i]} << 16) | (uint32_t{p[i + 1]} << 8);
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        if (pad) out += "=";
    }
    return out;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<Bytes> NSDataEncryption::veskoAES256EncryptWithKey(const Bytes& data, std::string_view key) {
    return Run(data, key, true);
}

std::optional<Bytes> NSDataEncryption::veskoAES256DecryptWithKey(const Bytes& data, std::string_view key) {
    if (data.empty() || data.size() % 16 != 0) return std::nullopt;
    return Run(data, key, false);
}

std::string NSDataEncryption::stringWithHexBytes1(const Bytes& data) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(data.size() * 2);
    for (uint8_t b : data) {
        out += kDigits[b >> 4];
        out += kDigits[b & 15];
    }
    return out;
}

std::string NSDataEncryption::newStringInBase64FromData(const Bytes& data) {
    return Base64(data.data(), data.size(), false);
}

std::string NSDataEncryption::base64encode(std::string_view text) {
    const size_t n = std::min(text.size(), text.find('\0'));
    return Base64(reinterpret_cast<const uint8_t*>(text.data()), n, true);
}

std::optional<Bytes> NSDataEncryption::hexToBytes(std::string_view hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    Bytes out(hex.size() / 2);
    for (size_t i = 0; i < out.size(); ++i) {
        const int hi = HexDigit(hex[2 * i]), lo = HexDigit(hex[2 * i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out[i] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return out;
}

}  // namespace sdk
