/*
 * Encrypts and decrypts byte blocks with AES-128 in CBC mode. The short overloads fetch the
 * configured key and IV and pass them to the long ones, which differ only in the direction flag
 * given to RunBlockCipher.
 */
#include "net/Aess.h"

#include "net/BlockCipher.h"
#include "net/CryptoConstant.h"

namespace game {
namespace {

// A view without a copy: the string must outlive the span.
std::span<const uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace

std::optional<std::vector<uint8_t>> Aess::Encrypt(std::span<const uint8_t> data) {
    // The local copy keeps the key and IV strings alive while the spans into them are in use.
    const CryptoKeys keys = CryptoConstant::Current();
    return Encrypt(data, Bytes(keys.AES_KEY_LEN16), Bytes(keys.AES_IV_LEN16));
}

std::optional<std::vector<uint8_t>> Aess::Decrypt(std::span<const uint8_t> data) {
    const CryptoKeys keys = CryptoConstant::Current();
    return Decrypt(data, Bytes(keys.AES_KEY_LEN16), Bytes(keys.AES_IV_LEN16));
}

std::optional<std::vector<uint8_t>> Aess::Encrypt(std::span<const uint8_t> data, std::span<const uint8_t> key,
                                                   std::span<const uint8_t> iv) {
    return RunBlockCipher(BlockCipherKind::Aes128Cbc, true, data, key, iv);
}

std::optional<std::vector<uint8_t>> Aess::Decrypt(std::span<const uint8_t> data, std::span<const uint8_t> key,
                                                   std::span<const uint8_t> iv) {
    return RunBlockCipher(BlockCipherKind::Aes128Cbc, false, data, key, iv);
}

}  // namespace game
