/*
 * Runs DES-CBC through RunBlockCipher, where the flag selects enciphering or deciphering; the
 * methods without a key fetch the configured one and call the overloads that take key and IV.
 */
#include "net/Des.h"

#include "net/BlockCipher.h"
#include "net/CryptoConstant.h"

namespace game {
namespace {

// A view, not a copy: the string must outlive the span.
std::span<const uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace

std::optional<std::vector<uint8_t>> Des::Encrypt(std::span<const uint8_t> data) {
    // Held in a local so that both views stay valid through the call, and key and IV come from the
    // same configuration.
    const CryptoKeys keys = CryptoConstant::Current();
    return Encrypt(data, Bytes(keys.DES_KEY_LEN8), Bytes(keys.DES_IV_LEN8));
}

std::optional<std::vector<uint8_t>> Des::Decrypt(std::span<const uint8_t> data) {
    const CryptoKeys keys = CryptoConstant::Current();
    return Decrypt(data, Bytes(keys.DES_KEY_LEN8), Bytes(keys.DES_IV_LEN8));
}

std::optional<std::vector<uint8_t>> Des::Encrypt(std::span<const uint8_t> data, std::span<const uint8_t> key,
                                                   std::span<const uint8_t> iv) {
    return RunBlockCipher(BlockCipherKind::DesCbc, true, data, key, iv);
}

std::optional<std::vector<uint8_t>> Des::Decrypt(std::span<const uint8_t> data, std::span<const uint8_t> key,
                                                   std::span<const uint8_t> iv) {
    return RunBlockCipher(BlockCipherKind::DesCbc, false, data, key, iv);
}

}  // namespace game
