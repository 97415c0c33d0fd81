#pragma once
// The configured keys and initialisation vectors of encryption types 1, 3 and 4. They are shared
// with the servers and come from the network settings (net/NetSettings.h), never from the source.
// Reads and writes are thread-safe: connections encrypt on any thread.
#include <string>

namespace game {

// Each value is an ASCII text whose bytes are the key or IV.
struct CryptoKeys {
    std::string DES_KEY_LEN8;    // DES key of type 1, 8 characters
    std::string DES_IV_LEN8;     // DES IV of type 1, 8 characters
    std::string AES_KEY_LEN16;   // AES key of type 4, 16 characters
    std::string AES_IV_LEN16;    // AES IV of type 4, 16 characters
    std::string DES3_KEY_LEN24;  // triple-DES key of type 3, 24 characters
    std::string DES3_IV_LEN8;    // triple-DES IV of type 3, 8 characters
};

class CryptoConstant {
public:
    static constexpr int DES_KEY_LEN = 8;
    static constexpr int AES_KEY_LEN = 16;
    static constexpr int DES3_KEY_LEN = 24;
    static constexpr int DES_IV_LEN = 8;  // also triple-DES's
    static constexpr int AES_IV_LEN = 16;

    // Replaces the configured keys (done once at start-up, and by tests).
    static void Configure(const CryptoKeys& keys);
    // A copy of the configured keys; all empty until Configure is called.
    static CryptoKeys Current();
    // Forgets the keys: types 1, 3 and 4 then fail until configured again.
    static void Reset();
};

}  // namespace game
