/*
 * Enciphers outgoing frames and deciphers received ones, with the connection's encryption type
 * selecting the cipher and the key. EncryptMessage cuts the length off a plain frame, enciphers
 * the payload and has WithLength put a new length in front. The receiving methods share
 * DecipherPayload, which overwrites the buffer it is given, so those that take read-only bytes
 * copy them first. Types 1, 3 and 4 read their key from CryptoConstant on each call, while type 99
 * carries its key in the message.
 */
#include "net/Crypto.h"

#include <string>

#include "net/Aess.h"
#include "net/ArithmeticStore.h"
#include "net/BlockCipher.h"
#include "net/CryptoConstant.h"
#include "net/CryptoUtil.h"
#include "net/Des.h"
#include "net/Des3.h"
#include "platform/engine/Debug.h"

namespace game {
namespace {

using Bytes = Crypto::Bytes;

// Key length of a type-99 algorithm byte; 0 when the byte names no algorithm.
size_t RandomKeyLength(int algorithm) {
    switch (algorithm) {
        case ArithmeticStore::DES: return CryptoConstant::DES_KEY_LEN;
        case ArithmeticStore::DES3: return CryptoConstant::DES3_KEY_LEN;
        case ArithmeticStore::AES: return CryptoConstant::AES_KEY_LEN;
        default: return 0;
    }
}

// The block cipher of a fixed type (1, 3, 4), which is also its type-99 algorithm byte.
BlockCipherKind KindOf(int algorithm) {
    // Whatever is neither DES nor DES3 comes out as AES, so callers must rule out unknown values
    // first, by RandomKeyLength or by a switch on the type.
    return algorithm == ArithmeticStore::DES    ? BlockCipherKind::DesCbc
           : algorithm == ArithmeticStore::DES3 ? BlockCipherKind::Des3Cbc
                                                : BlockCipherKind::Aes128Cbc;
}

// A type-99 payload's IV: DES and AES take the key, triple-DES the key's first 8 bytes.
std::span<const uint8_t> Type99Iv(int algorithm, std::span<const uint8_t> key) {
    // DES and AES keys are as long as their IVs (8 and 16 bytes), but a 24-byte triple-DES key has
    // to be cut. The result is a view into `key`, not a copy.
    return algorithm == ArithmeticStore::DES3 ? key.first(CryptoConstant::DES_IV_LEN) : key;
}

// Enciphers a type-99 payload (DecryptRandom opens it).
std::optional<Bytes> EncipherWithKey(int algorithm, std::span<const uint8_t> key, std::span<const uint8_t> data) {
    if (RandomKeyLength(algorithm) == 0) return std::nullopt;
    return RunBlockCipher(KindOf(algorithm), true, data, key, Type99Iv(algorithm, key));
}

// The length counts prefix and body but not its own 4 bytes. A 10-byte payload under type 99 with
// DES pads to 16 bytes, the prefix is 1 + 8 = 9, so the length says 25 and the frame takes 29
// bytes.
Bytes WithLength(std::span<const uint8_t> body, std::span<const uint8_t> prefix = {}) {
    Bytes frame;
    frame.reserve(4 + prefix.size() + body.size());
    const auto length = CryptoUtil::int2bytes(int32_t(prefix.size() + body.size()));
    frame.insert(frame.end(), length.begin(), length.end());
    frame.insert(frame.end(), prefix.begin(), prefix.end());
    frame.insert(frame.end(), body.begin(), body.end());
    return frame;
}

bool IsCipherType(int type) {
    return type == ArithmeticStore::DES || type == ArithmeticStore::DES3 || type == ArithmeticStore::AES;
}

// The result is always empty, which lets callers that return an optional span pass it on: an empty
// optional converts to an empty one of the other type.
std::optional<Bytes> Dropped(int type, size_t length, const char* why) {
    engine::Debug::LogError("Crypto: dropped a received message of " + std::to_string(length) +
                            " bytes (encryption type " + std::to_string(type) + "): " + why);
    return std::nullopt;
}

std::span<const uint8_t> Text(const std::string& text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// Deciphers a fixed-type payload in place with the configured key and IV.
std::optional<size_t> DecipherConfigured(int cryptoType, std::span<uint8_t> data) {
    // Text only views the strings, so this local copy must live until the cipher returns. It also
    // keeps key and IV from one configuration if another thread calls Configure meanwhile.
    const CryptoKeys keys = CryptoConstant::Current();
    switch (cryptoType) {
        case ArithmeticStore::DES:
            return DecipherInPlace(KindOf(cryptoType), data, Text(keys.DES_KEY_LEN8), Text(keys.DES_IV_LEN8));
        case ArithmeticStore::DES3:
            return DecipherInPlace(KindOf(cryptoType), data, Text(keys.DES3_KEY_LEN24), Text(keys.DES3_IV_LEN8));
        case ArithmeticStore::AES:
            return DecipherInPlace(KindOf(cryptoType), data, Text(keys.AES_KEY_LEN16), Text(keys.AES_IV_LEN16));
        default: return std::nullopt;
    }
}

// Splits a type-99 payload (algorithm, key, ciphertext) and deciphers the ciphertext in place.
std::optional<std::span<const uint8_t>> DecryptRandom(std::span<uint8_t> payload, size_t reportedLength) {
    if (payload.empty()) throw CryptoFrameError("type-99 payload without its algorithm byte");
    const int algorithm = payload[0];
    const size_t keyLen = RandomKeyLength(algorithm);
    // Tested before the size, because without a known algorithm there is no key length to measure
    // the payload against.
    if (keyLen == 0) return Dropped(ArithmeticStore::RANDOM, reportedLength, "unknown algorithm byte");
    // Triple-DES needs 1 + 24 = 25 bytes here. A payload of exactly 25 passes with an empty
    // ciphertext, which is left to the cipher to judge.
    if (payload.size() < 1 + keyLen)
        throw CryptoFrameError("type-99 payload of " + std::to_string(payload.size()) +
                               " bytes is shorter than its key");
    // Key and ciphertext are neighbouring, separate parts of the payload, so the key stays
    // readable while the ciphertext is overwritten.
    const std::span<const uint8_t> key = payload.subspan(1, keyLen);
    const auto cipher = payload.subspan(1 + keyLen);
    const auto plain = DecipherInPlace(KindOf(algorithm), cipher, key, Type99Iv(algorithm, key));
    if (!plain) return Dropped(ArithmeticStore::RANDOM, reportedLength, "the cipher rejected it");
    // The plain bytes start where the ciphertext did. With AES that is offset 17, so 20 plain
    // bytes from a 32-byte ciphertext are payload bytes 17 to 36.
    return std::span<const uint8_t>(cipher.first(*plain));
}

// A payload deciphered in place (its length as reported in the log when it is dropped).
std::optional<std::span<const uint8_t>> DecipherPayload(int cryptoType, std::span<uint8_t> payload,
                                                        size_t reportedLength) {
    if (cryptoType <= 0) return std::span<const uint8_t>(payload);
    // Must come before the IsCipherType test, which does not accept type 99 and would have it
    // dropped as unknown.
    if (cryptoType == ArithmeticStore::RANDOM) return DecryptRandom(payload, reportedLength);
    if (!IsCipherType(cryptoType)) return Dropped(cryptoType, reportedLength, "unknown encryption type");
    const auto plain = DecipherConfigured(cryptoType, payload);
    if (!plain) return Dropped(cryptoType, reportedLength, "the cipher rejected it");
    return std::span<const uint8_t>(payload.first(*plain));
}

}  // namespace

std::optional<Bytes> Crypto::EncryptMessage(int cryptoType, std::span<const uint8_t> message) {
    if (cryptoType <= 0) return Bytes(message.begin(), message.end());
    if (message.size() < 4) {
        engine::Debug::LogError("Crypto: frame of " + std::to_string(message.size()) + " bytes has no length");
        return std::nullopt;
    }
    const int32_t length = CryptoUtil::bytes2int(message);
    // The sign is tested before the cast, which would turn a negative length into a huge one. The
    // subtraction cannot wrap, since at least 4 bytes are present.
    if (length < 0 || size_t(length) > message.size() - 4) {
        engine::Debug::LogError("Crypto: frame length " + std::to_string(length) + " does not fit its " +
                                std::to_string(message.size()) + " bytes");
        return std::nullopt;
    }
    // Bytes after the stated length are left out: a 12-byte frame with length 5 sends bytes 4 to 8
    // and ignores the last 3.
    const auto payload = message.subspan(4, size_t(length));
    if (cryptoType == ArithmeticStore::RANDOM) {
        // getRandomKey throws when the generator fails; the catch turns that into a logged
        // nullopt, like the other failures of this method.
        try {
            const int algorithm = ArithmeticStore::RandomArithmetic();
            const Bytes key = CryptoUtil::getRandomKey(int(RandomKeyLength(algorithm)));
            auto cipher = EncipherWithKey(algorithm, key, payload);
            if (!cipher) return std::nullopt;
            // The algorithm byte goes first because DecryptRandom derives from it how many key
            // bytes follow.
            Bytes head;
            head.reserve(1 + key.size());
            head.push_back(uint8_t(algorithm));
            head.insert(head.end(), key.begin(), key.end());
            return WithLength(*cipher, head);
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string("Crypto: no frame: ") + e.what());
            return std::nullopt;
        }
    }
    // Logged here because Encrypt returns nullopt for an unknown type without a word.
    if (!IsCipherType(cryptoType)) {
        engine::Debug::LogError("Crypto: cannot encrypt with unknown encryption type " + std::to_string(cryptoType));
        return std::nullopt;
    }
    auto cipher = Encrypt(cryptoType, payload);
    if (!cipher) return std::nullopt;
    return WithLength(*cipher);
}

std::optional<Bytes> Crypto::DecryptCutLenMessage(int cryptoType, std::span<const uint8_t> message) {
    if (message.empty()) return std::nullopt;
    Bytes copy(message.begin(), message.end());
    const auto plain = DecipherPayload(cryptoType, copy, message.size());
    if (!plain) return std::nullopt;
    // `plain` may point into `copy`, which ends with this method, so the bytes are copied out.
    return Bytes(plain->begin(), plain->end());
}

std::optional<std::span<const uint8_t>> Crypto::DecryptCutLenMessageInPlace(int cryptoType,
                                                                           std::span<uint8_t> message) {
    if (message.empty()) return std::nullopt;
    return DecipherPayload(cryptoType, message, message.size());
}

std::optional<Bytes> Crypto::DecryptMessage(int cryptoType, std::span<const uint8_t> message) {
    if (cryptoType <= 0) return Bytes(message.begin(), message.end());
    if (message.size() < 4) throw CryptoFrameError("frame without its length");
    const int32_t length = CryptoUtil::bytes2int(message);
    if (length < 0 || size_t(length) > message.size() - 4)
        throw CryptoFrameError("frame length " + std::to_string(length) + " does not fit its " +
                               std::to_string(message.size()) + " bytes");
    // Only the payload is copied, yet the whole frame's size is passed on for the log, so a
    // reported length includes the 4 length bytes.
    Bytes payload(message.begin() + 4, message.begin() + 4 + length);
    const auto plain = DecipherPayload(cryptoType, payload, message.size());
    if (!plain) return std::nullopt;
    // The length is made anew because removing the padding shortens the payload: 16 ciphertext
    // bytes holding 10 plain ones give length 10 and a 14-byte frame.
    return WithLength(*plain);
}

// Works on bare payloads, without any length. Type 99 gives nullopt too, as it has no configured
// key.
std::optional<Bytes> Crypto::Encrypt(int cryptoType, std::span<const uint8_t> data) {
    switch (cryptoType) {
        case ArithmeticStore::DES: return Des::Encrypt(data);
        case ArithmeticStore::DES3: return Des3::Encrypt(data);
        case ArithmeticStore::AES: return Aess::Encrypt(data);
        default: return std::nullopt;
    }
}

// The receiving methods use DecipherConfigured instead, so a change of key or IV for a type has to
// be made in both places.
std::optional<Bytes> Crypto::Decrypt(int cryptoType, std::span<const uint8_t> data) {
    switch (cryptoType) {
        case ArithmeticStore::DES: return Des::Decrypt(data);
        case ArithmeticStore::DES3: return Des3::Decrypt(data);
        case ArithmeticStore::AES: return Aess::Decrypt(data);
        default: return std::nullopt;
    }
}

}  // namespace game
