#pragma once
// The scene events that a fight of monster waves answers: obstacle groups opening and closing,
// and a wave's monsters loading. The stage and the money fights subscribe to them alike, with
// the manager as the owner, so that unsubscribing takes exactly its own handlers. The manager
// has OpenObstacle, CloseObstacle and LoadMonsters. Main thread only.
#include "battle/flow/MessageDispatcher.h"

namespace game {

template <class Manager>
void SubscribeWaveEvents(Manager* manager) {
    MessageDispatcher& hub = MessageDispatcher::Instance();
    hub.m_kOpenObstacle +=
        MessageDispatcher::OpenObstacle(manager, [manager](const auto& n) { manager->OpenObstacle(n); });
    hub.m_kCloseObstacle +=
        MessageDispatcher::CloseObstacle(manager, [manager](const auto& n) { manager->CloseObstacle(n); });
    hub.m_kLoadMonsters += MessageDispatcher::LoadMonsters(
        manager, [manager](const PassMonsterInfo* info, bool async, const auto& handle) {
            manager->LoadMonsters(info, async, handle);
        });
}

template <class Manager>
void UnsubscribeWaveEvents(Manager* manager) {
    MessageDispatcher& hub = MessageDispatcher::Instance();
    hub.m_kOpenObstacle -= MessageDispatcher::OpenObstacle(manager, [](const auto&) {});
    hub.m_kCloseObstacle -= MessageDispatcher::CloseObstacle(manager, [](const auto&) {});
    hub.m_kLoadMonsters -=
        MessageDispatcher::LoadMonsters(manager, [](const PassMonsterInfo*, bool, const auto&) {});
}

}  // namespace game
