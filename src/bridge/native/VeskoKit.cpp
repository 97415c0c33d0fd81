/*
 * Keeps one shared slot for each kit interface, which Link fills or replaces and Linked reads as a
 * plain, non-owning pointer.
 */
#include "bridge/native/VeskoKit.h"

namespace game::native {

namespace {
template <class T>
std::shared_ptr<T>& Slot() {
    // Each T gets its own static, null at first; relinking may destroy the old kit, so don't keep
    // Linked's pointer.
    static std::shared_ptr<T> linked;
    return linked;
}
}  // namespace

MobileVeskoKit* MobileVeskoKit::Linked() {
    return Slot<MobileVeskoKit>().get();
}
void MobileVeskoKit::Link(std::shared_ptr<MobileVeskoKit> kit) {
    Slot<MobileVeskoKit>() = std::move(kit);
}
AdCollectKit* AdCollectKit::Linked() {
    return Slot<AdCollectKit>().get();
}
void AdCollectKit::Link(std::shared_ptr<AdCollectKit> kit) {
    Slot<AdCollectKit>() = std::move(kit);
}
KvComPlatform* KvComPlatform::Linked() {
    return Slot<KvComPlatform>().get();
}
void KvComPlatform::Link(std::shared_ptr<KvComPlatform> sdk) {
    Slot<KvComPlatform>() = std::move(sdk);
}

}  // namespace game::native
