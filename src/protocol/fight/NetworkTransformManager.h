#pragma once
// NetworkTransformManager: uploads the player's own hero positions in a real-time fight, one
// message (0xFC15) at most every 0.2 s of frame time carrying only the heroes that moved or
// turned by more than 0.002 since they were last reported, in own-army order. It lives on a
// scene object of the battle scenes (placed by the scenes, never created by code).
//
// AttachSync, called when an army is created in a real-time battle, gives the army its parts:
// another player's army (or a single soldier) an interpolator, every other army a place in the
// own-army list, an entry in lastStateDic and a sender; every army a receiver.
// Main thread only.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "protocol/fight/NetworkTransform.h"
#include "platform/engine/Behaviour.h"

namespace game {

class NetworkTransformChangeInfo;
class Warrior;

class NetworkTransformManager : public engine::Behaviour {
public:
    // The scene's manager: the one set by the latest Awake, else (unset or destroyed) the one
    // the scene holds, so that armies built during the battle root's Awake register whatever
    // the wake order; null without one.
    static NetworkTransformManager* Instance();

    // Gives a new army of a real-time battle its synchronisation parts (see the top).
    static void AttachSync(Warrior& warrior);
    // The army is going: the parts on its hero object no longer refer to it.
    static void DetachSync(Warrior& warrior);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void LoopCollectPosition();
    void sendDataToServer();

    float accuracy = 0.002f;
    float sendingPeriod = 0.2f;
    float lastSendTime = 0.0f;
    // This upload's changes, by object id in the order first met.
    std::vector<std::pair<int32_t, std::shared_ptr<NetworkTransformChangeInfo>>> collectData;
    std::unordered_map<int32_t, NetworkTransform> lastStateDic;

private:
    std::unordered_map<int32_t, bool> missingLogged_;
    // Each own army's change record, reused by the next upload once nothing else holds it.
    std::unordered_map<int32_t, std::shared_ptr<NetworkTransformChangeInfo>> reports_;
};

}  // namespace game
