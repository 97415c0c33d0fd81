/*
 * Keeps one process-wide CryptoKeys behind a mutex; Current returns a copy, so callers use the
 * keys after the lock is released without seeing a half-done Configure.
 */
#include "net/CryptoConstant.h"

#include <mutex>

namespace game {
namespace {

std::mutex& Lock() {
    static std::mutex m;
    return m;
}

CryptoKeys& Keys() {
    static CryptoKeys keys;
    return keys;
}

}  // namespace

void CryptoConstant::Configure(const CryptoKeys& keys) {
    std::lock_guard guard(Lock());
    Keys() = keys;
}

CryptoKeys CryptoConstant::Current() {
    std::lock_guard guard(Lock());
    return Keys();
}

void CryptoConstant::Reset() { Configure(CryptoKeys{}); }

}  // namespace game
