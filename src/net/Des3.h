#pragma once
// Triple-DES (three-key, 24-byte key) CBC with PKCS#7 padding: the cipher of encryption type 3,
// and of type 99 with a per-message key.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace game {

class Des3 {
public:
    // With the configured key and IV (DES3_KEY_LEN24, DES3_IV_LEN8); nullopt (logged) when the
    // cipher rejects the input or the settings are missing.
    static std::optional<std::vector<uint8_t>> Encrypt(std::span<const uint8_t> data);
    static std::optional<std::vector<uint8_t>> Decrypt(std::span<const uint8_t> data);
    // With a 24-byte key and an 8-byte IV; nullopt (logged) on wrong lengths or a rejected input.
    static std::optional<std::vector<uint8_t>> Des3EncodeCBC(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                                             std::span<const uint8_t> data);
    static std::optional<std::vector<uint8_t>> Des3DecodeCBC(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                                             std::span<const uint8_t> data);
};

}  // namespace game
