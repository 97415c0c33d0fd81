#pragma once
// The encryption types a connection can use, and the per-message choice of type 99.

namespace game {

class ArithmeticStore {
public:
    static constexpr int DES = 1;      // DES-CBC, configured key and IV
    static constexpr int DES3 = 3;     // triple-DES-CBC, configured 24-byte key and IV
    static constexpr int AES = 4;      // AES-128-CBC, configured key and IV
    static constexpr int RANDOM = 99;  // one of the three per message, key sent in front
    // Types 0 and below mean no encryption; every other value is not a type.

    // DES, DES3 or AES with equal chance, drawn from the cryptographic generator.
    // Throws std::runtime_error if the generator fails.
    static int RandomArithmetic();
};

}  // namespace game
