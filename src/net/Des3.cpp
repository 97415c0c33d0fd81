/*
 * Runs triple-DES in CBC mode through RunBlockCipher; Encrypt and Decrypt take a copy of the
 * configured keys, whose bytes they pass on as views, so the copy must last through the call.
 */
#include "net/Des3.h"

#include "net/BlockCipher.h"
#include "net/CryptoConstant.h"

namespace game {
namespace {

std::span<const uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace

std::optional<std::vector<uint8_t>> Des3::Encrypt(std::span<const uint8_t> data) {
    const CryptoKeys keys = CryptoConstant::Current();
    return Des3EncodeCBC(Bytes(keys.DES3_KEY_LEN24), Bytes(keys.DES3_IV_LEN8), data);
}

std::optional<std::vector<uint8_t>> Des3::Decrypt(std::span<const uint8_t> data) {
    const CryptoKeys keys = CryptoConstant::Current();
    return Des3DecodeCBC(Bytes(keys.DES3_KEY_LEN24), Bytes(keys.DES3_IV_LEN8), data);
}

// Takes key, IV, data, whereas RunBlockCipher takes data, key, IV. All three have the same type,
// so the compiler would not notice a mix-up.
std::optional<std::vector<uint8_t>> Des3::Des3EncodeCBC(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                                        std::span<const uint8_t> data) {
    return RunBlockCipher(BlockCipherKind::Des3Cbc, true, data, key, iv);
}

std::optional<std::vector<uint8_t>> Des3::Des3DecodeCBC(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                                        std::span<const uint8_t> data) {
    // False deciphers; key and IV must be those used for enciphering.
    return RunBlockCipher(BlockCipherKind::Des3Cbc, false, data, key, iv);
}

}  // namespace game
