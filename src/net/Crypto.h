#pragma once
// Frame-level message encryption. A connection's encryption type selects what happens to each
// frame: 0 or below nothing; 1 (DES), 3 (triple-DES), 4 (AES) the configured key and IV;
// 99 a cipher drawn per message with a fresh random key sent in front of the ciphertext (that is
// what the servers speak). Frames of types above 0 carry a big-endian length:
//   types 1, 3, 4:  length = ciphertext bytes | ciphertext
//   type 99:        length = 1 + key + ciphertext bytes | algorithm (1, 3, 4) | key (8, 24, 16
//                   ASCII letters and digits) | ciphertext under that key (DES and AES use the
//                   key as IV, triple-DES the key's first 8 bytes)
// Every function may run on any thread. No key ever reaches the log.
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

namespace game {

// A received payload too short for its encryption header: a read error that ends the connection.
class CryptoFrameError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Crypto {
public:
    using Bytes = std::vector<uint8_t>;

    // A plain frame (4-byte length, then that many payload bytes) to the frame on the wire.
    // Type 0 or below returns it unchanged. nullopt (logged) when the frame is shorter than 4
    // bytes or than its length, the type is unknown, or the cipher fails.
    static std::optional<Bytes> EncryptMessage(int cryptoType, std::span<const uint8_t> message);

    // A received payload (without its length) to the plain payload. Empty input gives nullopt.
    // A payload its cipher rejects, of an unknown type or with an unknown type-99 algorithm
    // gives nullopt and is logged as an error with its length: the message is dropped and the
    // connection stays. Throws CryptoFrameError for a type-99 payload shorter than its algorithm
    // byte and key.
    static std::optional<Bytes> DecryptCutLenMessage(int cryptoType, std::span<const uint8_t> message);
    // As DecryptCutLenMessage (same results, log lines and throws), deciphering within the
    // payload's own bytes: the plain payload comes back as a part of `message`, whose other
    // bytes are left undefined (all of them when it gives nullopt). Type 0 or below returns
    // `message` itself. The receive path: no buffer is made per message.
    static std::optional<std::span<const uint8_t>> DecryptCutLenMessageInPlace(int cryptoType,
                                                                               std::span<uint8_t> message);

    // The inverse of EncryptMessage for a whole frame: big-endian length + plain payload.
    // Type 0 or below returns it unchanged. nullopt as DecryptCutLenMessage; throws
    // CryptoFrameError when the length does not fit the frame.
    static std::optional<Bytes> DecryptMessage(int cryptoType, std::span<const uint8_t> message);

    // Enciphers / deciphers with the configured key and IV of type 1, 3 or 4; nullopt for other
    // types and when the cipher fails.
    static std::optional<Bytes> Encrypt(int cryptoType, std::span<const uint8_t> data);
    static std::optional<Bytes> Decrypt(int cryptoType, std::span<const uint8_t> data);
};

}  // namespace game
