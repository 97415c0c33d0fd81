#pragma once
// SceneMsgSender: the city scene's requests to the game server. Static, main thread; a request
// that cannot go out (connection down) is dropped, its wait indicator closed.
#include <cstdint>

#include "platform/engine/Math.h"

namespace game {

class SceneMsgSender {
public:
    // 0xAB04 with the wait indicator, kept for sending again after a reconnection until its
    // reply: reqRoles (a rejoin after reconnecting) sends disConnectIntoScene 1.
    static void JoinScene(bool reqRoles, int32_t targetSceneNo);
    // 0xAB00: the own role's position (no reply).
    static void SelfMove(const engine::Vector3& pos);
    // 0xAB07 with the wait indicator: inspect another player (arenaId 0 outside the arena lists).
    static void CheckOtherRole(int32_t roleId, int32_t arenaId);
    // 0xAC04, head only: enter the world map (its reply takes the role there).
    static void WorldMapGo();
    // 0xAC0F, head only: back to the world map after a fight started there.
    static void WorldMapFightReturn();
};

}  // namespace game
