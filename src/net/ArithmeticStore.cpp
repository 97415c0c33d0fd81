/*
 * Draws one random byte and maps its remainder modulo 3 to a type: 7 % 3 = 1 gives DES3.
 */
#include "net/ArithmeticStore.h"

#include <array>
#include <cstdint>

#include "net/CryptoUtil.h"

namespace game {

int ArithmeticStore::RandomArithmetic() {
    static constexpr int kChoices[] = {DES, DES3, AES};
    std::array<uint8_t, 1> b{};
    do {
        CryptoUtil::SecureRandom(b);
    } while (b[0] >= 255);  // 255 = 3 * 85: keeps the three equally likely
    return kChoices[b[0] % 3];
}

}  // namespace game
