#pragma once
// The one place that talks to OpenSSL for the message ciphers (Aess, Des, Des3 wrap it).
// CBC mode with PKCS#7 padding throughout. Thread-safe.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace game {

enum class BlockCipherKind { DesCbc, Des3Cbc, Aes128Cbc };

// Enciphers or deciphers all of `data` with `key` and `iv` and returns exactly the bytes
// produced (deciphering strips the padding). A wrong key or IV length, damaged padding or input
// that is not a whole number of blocks logs "A Cryptographic error occurred: ..." (never the key)
// and gives nullopt.
std::optional<std::vector<uint8_t>> RunBlockCipher(BlockCipherKind kind, bool encrypt,
                                                    std::span<const uint8_t> data,
                                                    std::span<const uint8_t> key,
                                                    std::span<const uint8_t> iv);

// Deciphers `data` within its own bytes (no buffer is made) and returns how many plain bytes
// it now begins with (the padding stripped); the bytes after them, and all of `data` on a
// failure, are left undefined. Fails and logs as RunBlockCipher.
std::optional<size_t> DecipherInPlace(BlockCipherKind kind, std::span<uint8_t> data, std::span<const uint8_t> key,
                                      std::span<const uint8_t> iv);

}  // namespace game
