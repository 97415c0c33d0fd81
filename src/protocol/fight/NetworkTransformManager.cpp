#include "protocol/fight/NetworkTransformManager.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "battle/flow/BattleWarriors.h"
#include "battle/flow/FightMain.h"
#include "battle/units/Troops.h"
#include "battle/units/Warrior.h"
#include "core/Logger.h"
#include "model/RoleData.h"
#include "protocol/fight/NetworkTransformInterpolation.h"
#include "protocol/fight/NetworkTransformReceiver.h"
#include "protocol/fight/NetworkTransformSender.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "net/records/FightActionRecords.h"
#include "protocol/fight/PVPMsgSender.h"

namespace game {

ENGINE_REGISTER_COMPONENT(NetworkTransformManager);

namespace {
NetworkTransformManager* g_instance = nullptr;
bool g_missingLogged = false;
// Armies destroyed so far (DetachSync runs as each goes).
uint64_t g_armiesDestroyed = 0;
}  // namespace

NetworkTransformManager* NetworkTransformManager::Instance() {
    if (!g_instance) g_instance = engine::FindObjectOfType<NetworkTransformManager>();
    return g_instance;
}

void NetworkTransformManager::Awake() {
    g_instance = this;
    g_missingLogged = false;
}

void NetworkTransformManager::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

void NetworkTransformManager::AttachSync(Warrior& warrior) {
    Troops* hero = warrior.getTroops();
    engine::GameObject* go = hero ? hero->GetGameObject() : nullptr;
    if (!go) return;
    const WarriorData& data = warrior.getWarriorData();
    if (data.userId != RoleData::Instance().PvpRoleId || data.isSingleSoldier) {
        go->AddComponent<NetworkTransformInterpolation>()->setWarrior(&warrior);
    } else {
        if (FightMain* fight = FightMain::s_instance()) fight->getBattleWarriors().SelfWarriorList.push_back(&warrior);
        if (NetworkTransformManager* manager = Instance()) {
            const int32_t id = data.GetObjId();
            manager->lastStateDic.try_emplace(id, NetworkTransform::FromTransform(*go->transform()));
            auto& place = manager->lastStateDic.places_[static_cast<size_t>(manager->lastStateDic.Find(id))];
            place.warrior = &warrior;
            place.known = false;
        } else if (!g_missingLogged) {
            g_missingLogged = true;
            Logger::LogError("real-time battle without NetworkTransformManager: own positions are not uploaded");
        }
        go->AddComponent<NetworkTransformSender>()->setWarrior(&warrior);
    }
    go->AddComponent<NetworkTransformReceiver>()->setWarrior(&warrior);
}

void NetworkTransformManager::DetachSync(Warrior& warrior) {
    // A later army at the same address is not taken for this one: by this manager's places at
    // once, by every manager's once its next upload has seen the count.
    ++g_armiesDestroyed;
    if (g_instance)
        for (auto& place : g_instance->lastStateDic.places_)
            if (place.warrior == &warrior) {
                place.warrior = nullptr;
                place.known = false;
            }
    Troops* hero = warrior.getTroops();
    engine::GameObject* go = hero ? hero->GetGameObject() : nullptr;
    if (!go) return;
    if (auto* part = go->GetComponent<NetworkTransformInterpolation>()) part->setWarrior(nullptr);
    if (auto* part = go->GetComponent<NetworkTransformSender>()) part->setWarrior(nullptr);
    if (auto* part = go->GetComponent<NetworkTransformReceiver>()) part->setWarrior(nullptr);
}

void NetworkTransformManager::Update() {
    FightMain* fight = FightMain::s_instance();
    if (!fight || fight->getBattleWarriors().SelfWarriorList.empty()) return;
    const float now = engine::Time::time();
    if (now - lastSendTime < sendingPeriod) return;
    lastSendTime = now;
    LoopCollectPosition();
    if (!collectData.empty()) sendDataToServer();
}

OwnArmyStates::Place* NetworkTransformManager::PlaceOf(const Warrior& warrior, size_t& next) {
    auto& places = lastStateDic.places_;
    if (next < places.size() && places[next].warrior == &warrior) return &places[next++];
    const int32_t id = warrior.getWarriorData().GetObjId();
    const long found = lastStateDic.Find(id);
    const size_t index = found >= 0 ? static_cast<size_t>(found) : lastStateDic.Make(id);
    places[index].warrior = &warrior;
    next = index + 1;
    return &places[index];
}

// The slow steps of the upload pass, kept out of its loop.
[[gnu::noinline, gnu::cold]] void NetworkTransformManager::NoteMissingState(size_t index) {
    // Every own army gets its state when it is created; one without is reported.
    OwnArmyStates::Record& record = lastStateDic.records_[index];
    if (!record.missingLogged) {
        record.missingLogged = true;
        Logger::LogError("own army " + std::to_string(record.id) + " had no last state: reported now");
    }
    lastStateDic.places_[index].hasState = true;
}

[[gnu::noinline]] NetworkTransformChangeInfo* NetworkTransformManager::NewReport(size_t index) {
    OwnArmyStates::Record& record = lastStateDic.records_[index];
    record.report = std::make_shared<NetworkTransformChangeInfo>();
    record.report->setObjId(record.id);
    return record.report.get();
}

namespace {

// The largest square whose root is at most `limit`. The square root is correctly rounded and
// never falls as its argument grows, so sqrt(s) <= limit holds exactly when s <= this: the
// upload compares squared distances with it and takes no root, with the same outcome.
float SquareLimit(float limit) {
    if (std::isnan(limit)) return limit;  // no distance is within
    if (limit < 0.0f) return -1.0f;       // no distance is within (-0 is 0, below)
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    float square = limit * limit;
    while (square > 0.0f && std::sqrt(square) > limit) square = std::nextafter(square, 0.0f);
    while (square < kInfinity && std::sqrt(std::nextafter(square, kInfinity)) <= limit)
        square = std::nextafter(square, kInfinity);
    return square;
}

}  // namespace

float NetworkTransformManager::SquaredAccuracy() {
    const auto bits = std::bit_cast<uint32_t>(accuracy);
    if (!squared_ || bits != squaredFor_) {
        squaredLimit_ = SquareLimit(accuracy);
        squaredFor_ = bits;
        squared_ = true;
    }
    return squaredLimit_;
}

void NetworkTransformManager::LoopCollectPosition() {
    auto& places = lastStateDic.places_;
    const float limit = SquaredAccuracy();
    const auto& armies = FightMain::s_instance()->getBattleWarriors().SelfWarriorList;
    if (const uint64_t since = g_armiesDestroyed + Unit::DeathChanges() + engine::DestroyedCount();
        since != knownSince_) {
        for (auto& place : places) place.known = false;
        knownSince_ = since;
    }
    // Room for every army is made first, so that the changes are written without a check of
    // the capacity each; what is not used is given back at the end.
    size_t queued = collectData.size();
    collectData.resize(queued + armies.size());
    uint32_t* const queue = collectData.data();
    // Kept in locals: only the slow step of finding a place out of order adds places. The
    // places are walked in step with the armies: `cursor` is the one after the last met.
    OwnArmyStates::Place* placeData = places.data();
    OwnArmyStates::Place* cursor = placeData;
    OwnArmyStates::Place* placesEnd = placeData + places.size();
    for (Warrior* warrior : armies) {
        const engine::Transform* transform;
        OwnArmyStates::Place* place = cursor;
        if (cursor != placesEnd && cursor->warrior == warrior && cursor->known) [[likely]] {
            // The army's place is the next one and its hero's transform is known: nothing is
            // read through the army.
            transform = cursor->transform;
            ++cursor;
        } else {
            const Troops* hero = warrior ? warrior->getTroops() : nullptr;
            transform = hero && !hero->GetDeath() ? hero->GetTransform() : nullptr;
            if (!transform) continue;
            if (cursor != placesEnd && cursor->warrior == warrior) {
                ++cursor;
            } else {
                size_t next = static_cast<size_t>(cursor - placeData);
                place = PlaceOf(*warrior, next);
                placeData = places.data();
                cursor = placeData + next;
                placesEnd = placeData + places.size();
            }
            place->transform = transform;
            place->known = true;
        }
        // Both poses brought up to date before either is read. Position and angles are read
        // once: the comparison and the report use the same values.
        transform->localToWorldMatrix();
        transform->localEulerAngles();
        const engine::Vector3 position = transform->position();
        const engine::Vector3 angles = transform->localEulerAngles();
        NetworkTransform& state = place->state;
        if (place->hasState) [[likely]] {
            if ((state.position - position).sqrMagnitude() <= limit &&
                (state.angleRotation - angles).sqrMagnitude() <= limit)
                continue;
        } else {
            NoteMissingState(static_cast<size_t>(place - placeData));
        }
        state.position.x = position.x;
        state.position.y = position.y;
        state.position.z = position.z;
        state.angleRotation.x = angles.x;
        state.angleRotation.y = angles.y;
        state.angleRotation.z = angles.z;
        state.timeStamp = 0;
        const auto index = static_cast<uint32_t>(place - placeData);
        if (place->queuedAt >= queued || queue[place->queuedAt] != index) {
            place->queuedAt = static_cast<uint32_t>(queued);
            queue[queued++] = index;
        }
    }
    collectData.resize(queued);
}

void NetworkTransformManager::sendDataToServer() {
    auto& places = lastStateDic.places_;
    auto& records = lastStateDic.records_;
    std::vector<std::shared_ptr<NetworkTransformChangeInfo>> list;
    list.reserve(collectData.size());
    for (size_t at = 0; at < collectData.size(); ++at) {
        const uint32_t index = collectData[at];
        // A place queued before the states were cleared is gone.
        if (index >= places.size() || places[index].queuedAt != at) continue;
        OwnArmyStates::Place& place = places[index];
        place.queuedAt = OwnArmyStates::kNotQueued;
        // The record is filled in place when only the place holds it: then it is in no upload
        // under way. Its id is the place's, set when it is made; an empty pointer counts no
        // holder. It reports the state as it is now, which is what the upload that queued the
        // place left there unless the state was set since.
        std::shared_ptr<NetworkTransformChangeInfo>& held = records[index].report;
        NetworkTransformChangeInfo* report = held.get();
        if (held.use_count() != 1) report = NewReport(index);
        report->setX(place.state.position.x);
        report->setY(place.state.position.y);
        report->setZ(place.state.position.z);
        report->setRy(place.state.angleRotation.y);
        list.push_back(held);
    }
    collectData.clear();
    if (!list.empty()) PVPMsgSender::TransformUpdateReq(std::move(list));
}

// ---- OwnArmyStates ----

long OwnArmyStates::Find(int32_t id) const {
    for (size_t i = 0; i < records_.size(); ++i)
        if (records_[i].id == id) return static_cast<long>(i);
    return -1;
}

size_t OwnArmyStates::Make(int32_t id) {
    places_.emplace_back();
    records_.emplace_back().id = id;
    return places_.size() - 1;
}

bool OwnArmyStates::contains(int32_t id) const {
    const long i = Find(id);
    return i >= 0 && places_[static_cast<size_t>(i)].hasState;
}

size_t OwnArmyStates::size() const {
    return static_cast<size_t>(std::count_if(places_.begin(), places_.end(), [](const Place& p) { return p.hasState; }));
}

NetworkTransform& OwnArmyStates::operator[](int32_t id) {
    const long found = Find(id);
    const size_t index = found >= 0 ? static_cast<size_t>(found) : Make(id);
    Place& p = places_[index];
    if (!p.hasState) p.state = NetworkTransform{};
    p.hasState = true;
    return p.state;
}

bool OwnArmyStates::try_emplace(int32_t id, const NetworkTransform& state) {
    const long found = Find(id);
    const size_t index = found >= 0 ? static_cast<size_t>(found) : Make(id);
    Place& p = places_[index];
    if (p.hasState) return false;
    p.state = state;
    p.hasState = true;
    return true;
}

void OwnArmyStates::erase(int32_t id) {
    const long found = Find(id);
    if (found >= 0) places_[static_cast<size_t>(found)].hasState = false;
}

}  // namespace game
