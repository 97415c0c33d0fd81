/*
 * Stores one hook function pointer, empty at first, and forwards sound requests to it.
 */
#include "core/AudioType.h"

namespace game {
namespace {
UISoundHook& Hook() {
    static UISoundHook hook = nullptr;
    return hook;
}
}  // namespace

void SetUISoundHook(UISoundHook hook) {
    Hook() = hook;
}

void PlayUISound(int32_t type) {
    if (UISoundHook hook = Hook()) hook(type);
}

}  // namespace game
