/*
 * Plays frame-based mesh animation on an object by giving each submesh a child object and a player
 * of its own. A group built from a sampler animates by itself, while a follower built on a leader
 * group takes its meshes from the leader's players. On a follower, property setters and getters go
 * to the leader, whereas playback commands are ignored. FrameMeshAnimationMono passes the frame
 * time to the player of its animation, and FrameInvoker is a separate call counter.
 */
#include "battle/render/FrameMeshAnimation.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace game {

ENGINE_REGISTER_COMPONENT(FrameMeshAnimationHolder);
ENGINE_REGISTER_COMPONENT(FrameMeshAnimationMono);

namespace {
// Creates the child that shows one submesh, named by index, for example "FrameMeshAnimation0". The
// identity local transform makes it coincide with its parent, and the copied layer keeps both
// under the same layer-based rules, such as camera masks.
engine::GameObject* SubMeshObject(engine::GameObject* parent, size_t index) {
    engine::GameObject* child = engine::GameObject::Create("FrameMeshAnimation" + std::to_string(index));
    child->transform()->SetParent(parent->transform(), false);
    child->transform()->set_localPosition(engine::Vector3::zero);
    child->transform()->set_localRotation(engine::Quaternion::identity);
    child->transform()->set_localScale(engine::Vector3::one);
    child->set_layer(parent->layer());
    return child;
}
}  // namespace

// ---- FrameMeshAnimationPlayersGroup ----

FrameMeshAnimationPlayersGroup::FrameMeshAnimationPlayersGroup(std::shared_ptr<const FrameMeshAnimationSampler> sampler,
                                                               std::shared_ptr<engine::Material> material,
                                                               engine::GameObject* attachedGo) {
    // With nothing to play from or attach to, the group stays empty and the getters return their
    // defaults.
    if (!sampler || !attachedGo) return;
    const size_t count = static_cast<size_t>(sampler->numSubMeshes());
    for (size_t i = 0; i < count; ++i)
        players.push_back(std::make_unique<FrameMeshAnimationPlayer>(sampler, material, SubMeshObject(attachedGo, i),
                                                                     static_cast<int>(i)));
}

// Pairs player i with the leader's player i, so the leader must already have its players when this
// runs. Property calls are forwarded through the leader pointer, so the leader has to be alive
// whenever one is made.
FrameMeshAnimationPlayersGroup::FrameMeshAnimationPlayersGroup(FrameMeshAnimationPlayersGroup* leader,
                                                               std::shared_ptr<engine::Material> material,
                                                               engine::GameObject* attachedGo)
    : replacementPlayersGroup(leader) {
    if (!leader || !attachedGo) return;
    for (size_t i = 0; i < leader->players.size(); ++i)
        players.push_back(
            std::make_unique<FrameMeshAnimationPlayer>(leader->players[i].get(), material, SubMeshObject(attachedGo, i)));
}

// Runs a playback command on the group's own players. A follower returns at once, because its
// leader decides what is played; clips are started and stopped on the leader.
template <class F>
void FrameMeshAnimationPlayersGroup::Each(F f) {
    if (replacementPlayersGroup) return;
    for (auto& p : players) f(*p);
}

void FrameMeshAnimationPlayersGroup::set_cullingType(FrameMeshAnimationCullingType type) {
    if (replacementPlayersGroup) return replacementPlayersGroup->set_cullingType(type);
    for (auto& p : players) p->set_cullingType(type);
}
FrameMeshAnimationCullingType FrameMeshAnimationPlayersGroup::get_cullingType() const {
    if (replacementPlayersGroup) return replacementPlayersGroup->get_cullingType();
    // The first player speaks for the group, since the setters give the same value to them all.
    return players.empty() ? FrameMeshAnimationCullingType::BasedOnRenderers : players.front()->get_cullingType();
}
bool FrameMeshAnimationPlayersGroup::get_isPlaying() const {
    if (replacementPlayersGroup) return replacementPlayersGroup->get_isPlaying();
    return !players.empty() && players.front()->get_isPlaying();
}
void FrameMeshAnimationPlayersGroup::set_time(float seconds) {
    if (replacementPlayersGroup) return replacementPlayersGroup->set_time(seconds);
    for (auto& p : players) p->set_time(seconds);
}
float FrameMeshAnimationPlayersGroup::get_time() const {
    if (replacementPlayersGroup) return replacementPlayersGroup->get_time();
    return players.empty() ? 0.0f : players.front()->get_time();
}
void FrameMeshAnimationPlayersGroup::set_speed(float speed) {
    if (replacementPlayersGroup) return replacementPlayersGroup->set_speed(speed);
    for (auto& p : players) p->set_speed(speed);
}
float FrameMeshAnimationPlayersGroup::get_speed() const {
    if (replacementPlayersGroup) return replacementPlayersGroup->get_speed();
    return players.empty() ? 0.0f : players.front()->get_speed();
}
std::string FrameMeshAnimationPlayersGroup::get_currentClipName() const {
    if (replacementPlayersGroup) return replacementPlayersGroup->get_currentClipName();
    return players.empty() ? std::string() : players.front()->get_currentClipName();
}

void FrameMeshAnimationPlayersGroup::Play(const std::string& n) {
    // The lambda may capture by reference because Each is done with it before returning.
    Each([&](FrameMeshAnimationPlayer& p) { p.Play(n); });
}
void FrameMeshAnimationPlayersGroup::PlayQueued(const std::string& n) {
    Each([&](FrameMeshAnimationPlayer& p) { p.PlayQueued(n); });
}
void FrameMeshAnimationPlayersGroup::CrossFade(const std::string& n, float t) {
    Each([&](FrameMeshAnimationPlayer& p) { p.CrossFade(n, t); });
}
void FrameMeshAnimationPlayersGroup::CrossFadeQueued(const std::string& n, float t) {
    Each([&](FrameMeshAnimationPlayer& p) { p.CrossFadeQueued(n, t); });
}
void FrameMeshAnimationPlayersGroup::Stop() {
    Each([&](FrameMeshAnimationPlayer& p) { p.Stop(); });
}
void FrameMeshAnimationPlayersGroup::Stop(const std::string& n) {
    Each([&](FrameMeshAnimationPlayer& p) { p.Stop(n); });
}
void FrameMeshAnimationPlayersGroup::Pause() {
    Each([&](FrameMeshAnimationPlayer& p) { p.Pause(); });
}
void FrameMeshAnimationPlayersGroup::Resume() {
    Each([&](FrameMeshAnimationPlayer& p) { p.Resume(); });
}

// Does not go through Each, as the players of a follower need this call too.
void FrameMeshAnimationPlayersGroup::Update(float deltaTime) {
    // A follower group's players only adopt their leaders' meshes.
    for (auto& p : players) p->Update(deltaTime);
}

void FrameMeshAnimationPlayersGroup::Destroy() {
    for (auto& p : players) p->Destroy();
    // Leaves the group empty, so a second call does nothing and Update has no players to visit.
    players.clear();
}

// ---- FrameMeshAnimation ----

FrameMeshAnimation::FrameMeshAnimation(std::shared_ptr<const FrameMeshAnimationSampler> sampler,
                                       std::unique_ptr<IFrameMeshAnimationPlayer> player)
    : sampler_(std::move(sampler)), player_(std::move(player)) {}

void FrameMeshAnimation::Destroy() {
    if (player_) player_->Destroy();
    // A null player_ turns a second Destroy into a no-op; the sampler reference is kept.
    player_.reset();
}

// ---- FrameMeshAnimationMono ----

void FrameMeshAnimationMono::Update() {
    if (frameMeshAnimation && frameMeshAnimation->get_player())
        frameMeshAnimation->get_player()->Update(engine::Time::deltaTime());
}

// ---- FrameInvoker ----

void FrameInvoker::Invoke() {
    // Example with frame_ = 3: after a run the count is 0, the next three calls raise it to 3, and
    // the fourth runs the action, so it fires once every frame_ + 1 calls.
    if (count_ == frame_ && action_) {
        // Set to -1 so that the increment below brings it to 0, and done before the action so that
        // an Invoke from within it does not fire it again straight away.
        count_ = -1;
        action_();
    }
    ++count_;
}

}  // namespace game
