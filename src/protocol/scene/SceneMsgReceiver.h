#pragma once
// SceneMsgReceiver: the scene replies and notices of the game server, registered by Awake (one
// handler per id; the handlers stay registered when the object goes). So far the city's:
// entering a city, other players entering and leaving, their moves (ignored), renames and
// equipment changes, and the inspect reply. "City loaded" means SceneMain::Instance() is set.
#include <cstdint>
#include <memory>

#include "platform/engine/Behaviour.h"

namespace game {

class MessageBody;

class SceneMsgReceiver : public engine::Behaviour {
public:
    float escortHelpReqTime = 0.0f;  // game time of the last escort-help request dialog

    void Awake() override;
    static void InitNetMessage();

    // 0xAB05: stores the city and its roles; in the loaded city rebuilds the roles (a rejoin
    // after reconnecting), else loads the city scene of the Scene row behind the loading panel.
    // A city number without Scene row is logged and loads nothing.
    static void OnRespJoinSence(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    // 0xAB02: caches the player and, in the city, builds its object.
    static void OnRespOtherJoinScene(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    // 0xAB03: AIType 1 removes the player; 2 (an NPC) is only logged.
    static void OnRespOtherExitScene(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    // 0xAB01: nothing moves other roles from server data.
    static void OnRespOtherRoleMove(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    // 0xAC18 and 0xAC2C: applied only in the city; dropped elsewhere.
    static void OnRespUpdateName(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnRespOtherHeroEquipChanged(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    // 0xAB08: the inspected player; only while the city or the world map is loaded. Result 1
    // opens "OtherRoleCheckPanel" and fills it (entries of the hero list that are null are
    // passed over); another result shows the server's error text.
    static void OnRespCheckOtherRole(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
};

}  // namespace game
