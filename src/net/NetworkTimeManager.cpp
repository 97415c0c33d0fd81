/*
 * Estimates the server's clock by pairing each server time that arrives with the frame time of its
 * arrival. Update sends a request and stamps timeBeforeSync; the answer reaches OnTimeSyncResp and
 * then Synchronize, which adds the new round trip to the mean before using that mean. NetworkTime
 * extrapolates from lastServerTime and lastLocalTime, so those two must be written together. Init
 * has to come first, as it registers the handler and lets Update send.
 */
#include "net/NetworkTimeManager.h"

#include <algorithm>

#include "core/NumberFormat.h"
#include "net/Client.h"
#include "net/records/SystemRecords.h"
#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ScreenText.h"
#include "platform/engine/Time.h"

namespace game {

namespace {

engine::Ref<NetworkTimeManager>& TheInstance() {
    static engine::Ref<NetworkTimeManager> instance;
    return instance;
}

// The read-out's place: pixels from the bottom-left corner of the screen.
constexpr float kGuiOffsetX = 15.0f;
constexpr float kGuiOffsetY = 50.0f;

}  // namespace

NetworkTimeManager* NetworkTimeManager::Instance() {
    return TheInstance().get();
}

void NetworkTimeManager::Init() {
    // A count of zero or less still gives a ring of one entry, so the modulo in
    // CalculateAveragePing never divides by zero.
    pingValues.assign(static_cast<size_t>(std::max(averagePingCount, 1)), 0.0);
    pingCount = 0;
    pingValueIndex = 0;
    Client::NetMessageRegist(SERVER_TIME_SYNC_RESP,
                             EventDispatcher::EventHandler(this, &NetworkTimeManager::OnTimeSyncResp));
    running = true;
}

void NetworkTimeManager::Stop() {
    running = false;
}

double NetworkTimeManager::NetworkTime() const {
    double now = engine::Time::time();
    // With lastServerTime 50000, lastLocalTime 12.0 and a frame time of 12.5, the result is 50500.
    return lastServerTime + (now - lastLocalTime) * 1000.0;
}

void NetworkTimeManager::OnTimeSyncResp(int32_t, const void*, std::shared_ptr<MessageBody> args) {
    auto resp = RecordCast<TimeSyncResp>(args);
    if (!resp) return;
    Synchronize(resp->getServerTime());
}

void NetworkTimeManager::Synchronize(int64_t timeValue) {
    float now = engine::Time::time();
    // Single precision, as the frame clock is read.
    float roundTrip = (now - timeBeforeSync) * 1000.0f;
    CalculateAveragePing(static_cast<double>(roundTrip));
    // Half the mean round trip stands for the answer's travel time: 50000 with a mean of 80 gives
    // 50040.
    lastServerTime = static_cast<double>(timeValue) + averagePing * 0.5;
    lastLocalTime = now;
}

void NetworkTimeManager::CalculateAveragePing(double ping) {
    if (pingValues.empty()) pingValues.assign(static_cast<size_t>(std::max(averagePingCount, 1)), 0.0);
    const auto size = static_cast<int32_t>(pingValues.size());
    if (pingValueIndex < 0 || pingValueIndex >= size) pingValueIndex = 0;
    pingValues[static_cast<size_t>(pingValueIndex)] = ping;
    pingValueIndex = (pingValueIndex + 1) % size;
    if (pingCount < size) pingCount++;
    double sum = 0.0;
    // The ring fills from index 0, so the first pingCount entries are the valid ones; after three
    // answers the mean covers indices 0 to 2.
    for (int32_t i = 0; i < pingCount; ++i) sum += pingValues[static_cast<size_t>(i)];
    averagePing = sum / pingCount;
}

engine::ScreenText* NetworkTimeManager::gui() const {
    return gui_.get();
}

void NetworkTimeManager::Awake() {
    TheInstance() = this;
    if (gui_) return;
    auto* go = engine::GameObject::Create("delay");
    go->set_hideFlags(engine::HideFlags::HideAndDontSave);
    go->transform()->set_position(engine::Vector3(0.0f, 0.0f, 0.0f));
    auto* text = go->AddComponent<engine::ScreenText>();
    text->set_pixelOffset(engine::Vector2(kGuiOffsetX, kGuiOffsetY));
    gui_ = text;
}

void NetworkTimeManager::Update() {
    if (!running) return;
    if (lastRequestTime > period) {
        if (gui_) gui_->set_text(FormatDouble(averagePing));
        lastRequestTime = 0.0f;
        timeBeforeSync = engine::Time::time();
        Client::SendMessage(SERVER_TIME_SYNC_REQ, nullptr, Client::ServerName::PVPServer);
    } else {
        lastRequestTime += engine::Time::deltaTime();
    }
}

void NetworkTimeManager::OnDestroy() {
    // The read-out is kept across scenes (it is never saved), so it goes with its owner; at quit
    // the engine takes everything down anyway.
    if (!engine::Application::quitRequested() && gui_) engine::DestroyImmediate(gui_->gameObject());
    // A newer component may have taken over in Awake; only the current holder clears the
    // reference.
    if (TheInstance() == this) TheInstance().reset();
}

ENGINE_REGISTER_COMPONENT(NetworkTimeManager);

}  // namespace game
