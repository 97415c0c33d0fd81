#pragma once
// DES-CBC with PKCS#7 padding: the cipher of encryption type 1, and of type 99 with a per-message key.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace game {

class Des {
public:
    // With the configured key and IV (DES_KEY_LEN8, DES_IV_LEN8); nullopt (logged) when the
    // cipher rejects the input or the settings are missing.
    static std::optional<std::vector<uint8_t>> Encrypt(std::span<const uint8_t> data);
    static std::optional<std::vector<uint8_t>> Decrypt(std::span<const uint8_t> data);
    // With the given key and IV; nullopt (logged) on wrong lengths or a rejected input.
    static std::optional<std::vector<uint8_t>> Encrypt(std::span<const uint8_t> data, std::span<const uint8_t> key,
                                                       std::span<const uint8_t> iv);
    static std::optional<std::vector<uint8_t>> Decrypt(std::span<const uint8_t> data, std::span<const uint8_t> key,
                                                       std::span<const uint8_t> iv);
};

}  // namespace game
