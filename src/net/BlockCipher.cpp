#include "net/BlockCipher.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/provider.h>

#include <climits>
#include <memory>
#include <mutex>
#include <string>

#include "platform/engine/Debug.h"

namespace game {
namespace {

// Single DES lives only in OpenSSL's legacy provider. It is loaded once, into a library context
// of our own, so that the rest of the process keeps OpenSSL's default configuration.
struct Ciphers {
    OSSL_LIB_CTX* context = nullptr;  // kept for the life of the process
    EVP_CIPHER* des = nullptr;
    EVP_CIPHER* des3 = nullptr;
    EVP_CIPHER* aes = nullptr;
};

std::string OpenSslReason() {
    const unsigned long code = ERR_get_error();
    ERR_clear_error();
    if (code == 0) return "unknown cipher failure";
    const char* reason = ERR_reason_error_string(code);
    return reason ? reason : "cipher error " + std::to_string(code);
}

const Ciphers& LoadCiphers() {
    static Ciphers ciphers;
    static std::once_flag once;
    std::call_once(once, [] {
        OSSL_LIB_CTX* ctx = ciphers.context = OSSL_LIB_CTX_new();
        if (!ctx || !OSSL_PROVIDER_load(ctx, "default")) {
            engine::Debug::LogError("Crypto: OpenSSL default provider unavailable: " + OpenSslReason());
            return;
        }
        if (!OSSL_PROVIDER_load(ctx, "legacy"))
            engine::Debug::LogError("Crypto: OpenSSL legacy provider unavailable, DES disabled: " +
                                    OpenSslReason());
        ciphers.des = EVP_CIPHER_fetch(ctx, "DES-CBC", nullptr);
        ciphers.des3 = EVP_CIPHER_fetch(ctx, "DES-EDE3-CBC", nullptr);
        ciphers.aes = EVP_CIPHER_fetch(ctx, "AES-128-CBC", nullptr);
        ERR_clear_error();
    });
    return ciphers;
}

struct FreeContext {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, FreeContext>;
struct ContextSet {
    CipherContext of[3];  // by BlockCipherKind
};

std::nullopt_t Fail(const std::string& why) {
    engine::Debug::LogError("A Cryptographic error occurred: " + why);
    return std::nullopt;
}

// Runs the cipher over `data` into `out` (which may be `data` itself: EVP works in place from
// a fresh start, and never writes more than it reads when deciphering; enciphering needs one
// block more). Returns the bytes written, or nullopt after logging the failure.
std::optional<size_t> Run(BlockCipherKind kind, bool encrypt, std::span<const uint8_t> data, uint8_t* out,
                          std::span<const uint8_t> key, std::span<const uint8_t> iv) {
    const Ciphers& all = LoadCiphers();
    const EVP_CIPHER* cipher = kind == BlockCipherKind::DesCbc    ? all.des
                               : kind == BlockCipherKind::Des3Cbc ? all.des3
                                                                  : all.aes;
    const char* name = kind == BlockCipherKind::DesCbc    ? "DES-CBC"
                       : kind == BlockCipherKind::Des3Cbc ? "DES-EDE3-CBC"
                                                          : "AES-128-CBC";
    if (!cipher) return Fail(std::string(name) + " is not available");
    const size_t keyLen = size_t(EVP_CIPHER_get_key_length(cipher));
    const size_t ivLen = size_t(EVP_CIPHER_get_iv_length(cipher));
    if (key.size() != keyLen)
        return Fail(std::string(name) + " needs a " + std::to_string(keyLen) + "-byte key, got " +
                    std::to_string(key.size()) + " bytes");
    if (iv.size() != ivLen)
        return Fail(std::string(name) + " needs a " + std::to_string(ivLen) + "-byte IV, got " +
                    std::to_string(iv.size()) + " bytes");
    const size_t block = size_t(EVP_CIPHER_get_block_size(cipher));
    if (data.size() > size_t(INT_MAX) - 2 * block) return Fail(std::string(name) + ": input too large");

    // One context per cipher and thread, given the new key and IV each run (a fresh context
    // would set up the provider's state anew every time: more than the cipher itself on a
    // small frame). A run that fails drops its context, so the next starts clean.
    thread_local ContextSet contexts;
    CipherContext& slot = contexts.of[static_cast<int>(kind)];
    const bool fresh = !slot;
    if (fresh) slot.reset(EVP_CIPHER_CTX_new());
    if (!slot ||
        EVP_CipherInit_ex2(slot.get(), fresh ? cipher : nullptr, key.data(), iv.data(), encrypt ? 1 : 0, nullptr) != 1) {
        slot.reset();
        return Fail(std::string(name) + ": " + OpenSslReason());
    }
    int written = 0;
    int last = 0;
    if (EVP_CipherUpdate(slot.get(), out, &written, data.data(), int(data.size())) != 1 ||
        EVP_CipherFinal_ex(slot.get(), out + written, &last) != 1) {
        slot.reset();
        return Fail(std::string(name) + (encrypt ? " encrypt: " : " decrypt: ") + OpenSslReason());
    }
    return size_t(written) + size_t(last);
}

}  // namespace

std::optional<std::vector<uint8_t>> RunBlockCipher(BlockCipherKind kind, bool encrypt,
                                                    std::span<const uint8_t> data,
                                                    std::span<const uint8_t> key,
                                                    std::span<const uint8_t> iv) {
    std::vector<uint8_t> out(data.size() + EVP_MAX_BLOCK_LENGTH);  // room for the padding block
    auto written = Run(kind, encrypt, data, out.data(), key, iv);
    if (!written) return std::nullopt;
    out.resize(*written);
    return out;
}

std::optional<size_t> DecipherInPlace(BlockCipherKind kind, std::span<uint8_t> data, std::span<const uint8_t> key,
                                      std::span<const uint8_t> iv) {
    return Run(kind, false, data, data.data(), key, iv);
}

}  // namespace game
