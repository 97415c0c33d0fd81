/*
 * Registers the open guild screen for Instance and records each store purchase both as a list
 * entry and on the shelf.
 */
#include "features/guild/GuildUIPanel.h"

#include "platform/engine/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(GuildUIPanel);

namespace {
GuildUIPanel* gInstance = nullptr;
}

GuildUIPanel* GuildUIPanel::Instance() { return gInstance; }

void GuildUIPanel::Awake() { gInstance = this; }

void GuildUIPanel::OnDestroy() {
    // Leaves the pointer alone when another panel's Awake has already replaced it.
    if (gInstance == this) gInstance = nullptr;
}

void GuildUIPanel::BuySuccess(uint8_t storeType, int32_t storeItemId, int32_t buyNum) {
    bought.push_back({storeType, storeItemId, buyNum});
    shelf.AddBought(storeType, storeItemId, buyNum);
}

}  // namespace game
