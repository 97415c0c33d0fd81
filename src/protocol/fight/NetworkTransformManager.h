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
#include <vector>

#include "protocol/fight/NetworkTransform.h"
#include "platform/engine/Behaviour.h"

namespace game {

class NetworkTransformChangeInfo;
class Troops;
class Warrior;

// The last reported state of each own army by object id, kept flat: one place per army in the
// order its entry was made, with the army's change record beside it, so that an upload walks
// it in step with the own-army list and finds no id in a map. A place is only added within a
// battle (erasing a state keeps the place), so a place number holds until clear(). What an
// upload reads of a place fills one cache line (the rest, the id, log mark and record, is kept
// beside it at the same number), with the army's hero transform as last met alive. An army's
// hero is made with the army and kept for its life, so that transform is still the army's, and
// alive, for as long as no army, unit death or engine object has changed since (`known`).
class OwnArmyStates {
public:
    bool contains(int32_t id) const;
    size_t size() const;  // the armies with a state
    // The army's state, made (a zero state) when it has none.
    NetworkTransform& operator[](int32_t id);
    // Sets the state unless the army has one; true when it was set.
    bool try_emplace(int32_t id, const NetworkTransform& state);
    void erase(int32_t id);
    void clear() {
        places_.clear();
        records_.clear();
    }

private:
    friend class NetworkTransformManager;
    static constexpr uint32_t kNotQueued = ~0u;
    struct alignas(64) Place {
        const Warrior* warrior = nullptr;  // the army last met with this id
        // Its living hero's transform when last met, trusted while `known`: cleared at the next
        // upload after any army is destroyed (another may take its address), any unit dies or
        // comes back, or any engine object is destroyed.
        const engine::Transform* transform = nullptr;
        uint32_t queuedAt = kNotQueued;  // its index in collectData while queued there
        bool hasState = false;
        bool known = false;
        NetworkTransform state;
    };
    // The rest of a place, at the same number.
    struct Record {
        int32_t id = 0;
        bool missingLogged = false;
        // The record sent last, filled from the state by the next sending once nothing else (an
        // upload under way) holds it.
        std::shared_ptr<NetworkTransformChangeInfo> report;
    };
    // The place number of the id, or -1.
    long Find(int32_t id) const;
    size_t Make(int32_t id);
    std::vector<Place> places_;
    std::vector<Record> records_;
};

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
    // This upload's changes: the armies' places in lastStateDic, in the order first met.
    std::vector<uint32_t> collectData;
    OwnArmyStates lastStateDic;

private:
    // The army's place: the one after the previous army's when it was met there (the usual
    // case: both follow the own-army order), else the one of its id, bound to it then.
    OwnArmyStates::Place* PlaceOf(const Warrior& warrior, size_t& next);
    // An army met without a state gets one (logged once); a place's change record made anew
    // (returned).
    void NoteMissingState(size_t index);
    NetworkTransformChangeInfo* NewReport(size_t index);

    // The squared form of accuracy (see SquareLimit), made again when accuracy changes.
    float SquaredAccuracy();
    uint32_t squaredFor_ = 0;  // the bits of the accuracy squaredLimit_ was made for
    float squaredLimit_ = 0.0f;
    bool squared_ = false;
    // The sum of the counts that end `known` (see Place) when the marks were last cleared: each
    // only grows, so the sum changes whenever one does.
    uint64_t knownSince_ = 0;
};

}  // namespace game
