/*
 * Lets code announce that role data or the main hero changed without knowing who listens. Handlers
 * are added to and removed from three process-wide events, and each Dispatch method raises one of
 * them. The events carry no data, so a handler has to read the new state itself.
 */
#include "model/ClientMessage.h"

namespace game {

namespace {

// Created on first use, so a handler can be added even while other static objects are still being
// initialised.
engine::Event<void()>& UpdateRoleDataEvent() {
    static engine::Event<void()> event;
    return event;
}
engine::Event<void()>& UpdateMainHeroDataEvent() {
    static engine::Event<void()> event;
    return event;
}
engine::Event<void()>& MainHeroUpgradeEvent() {
    static engine::Event<void()> event;
    return event;
}

// An event without handlers is skipped, so dispatching before anyone has subscribed does nothing.
void Raise(const engine::Event<void()>& event) {
    if (!event.Empty()) event.Invoke();
}

}  // namespace

void ClientMessage::add_UpdateRoleDataEvent(const UpdateRoleDataHandler& handler) {
    UpdateRoleDataEvent() += handler;
}
void ClientMessage::remove_UpdateRoleDataEvent(const UpdateRoleDataHandler& handler) {
    UpdateRoleDataEvent() -= handler;
}
void ClientMessage::add_UpdateMainHeroDataEvent(const UpdateMainHeroDataHandler& handler) {
    UpdateMainHeroDataEvent() += handler;
}
void ClientMessage::remove_UpdateMainHeroDataEvent(const UpdateMainHeroDataHandler& handler) {
    UpdateMainHeroDataEvent() -= handler;
}
void ClientMessage::add_MainHeroUpgradeEvent(const MainHeroUpgradeHandler& handler) {
    MainHeroUpgradeEvent() += handler;
}
void ClientMessage::remove_MainHeroUpgradeEvent(const MainHeroUpgradeHandler& handler) {
    MainHeroUpgradeEvent() -= handler;
}

void ClientMessage::DispatchRefreshRoleData() {
    Raise(UpdateRoleDataEvent());
}
void ClientMessage::DispatchRefreshMainHeroData() {
    Raise(UpdateMainHeroDataEvent());
}
void ClientMessage::DispatchMainHeroUpgradeEvent() {
    Raise(MainHeroUpgradeEvent());
}

}  // namespace game
