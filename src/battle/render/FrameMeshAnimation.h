#pragma once
// What holds and groups the baked players:
//
//   FrameMeshAnimationPlayersGroup  a model cut into sub-meshes: one child object per sub-mesh
//                                   ("FrameMeshAnimation0", "FrameMeshAnimation1", ... under the
//                                   given object, zero local pose, the parent's layer) with one
//                                   player each; every operation goes to every player in
//                                   sub-mesh order, the getters read the first. A follower group
//                                   (from a leader group) keeps one follower player per leader
//                                   player, updates them so they show the leader's meshes, and
//                                   forwards its properties to the leader.
//   FrameMeshAnimation              a sampler with the player of one model.
//   FrameMeshAnimationHolder        the unit's component holding its FrameMeshAnimation.
//   FrameMeshAnimationMono          the same for an object without a unit: it updates the
//                                   player every frame.
//   FrameInvoker                    runs its action on the first call, then on every
//                                   (frame + 1)-th call.
// Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/render/FrameMeshAnimationPlayer.h"
#include "platform/engine/Behaviour.h"

namespace game {

class FrameMeshAnimationPlayersGroup : public IFrameMeshAnimationPlayer {
public:
    FrameMeshAnimationPlayersGroup(std::shared_ptr<const FrameMeshAnimationSampler> sampler,
                                   std::shared_ptr<engine::Material> material, engine::GameObject* attachedGo);
    // A follower of `replacementPlayersGroup` (which must outlive it).
    FrameMeshAnimationPlayersGroup(FrameMeshAnimationPlayersGroup* replacementPlayersGroup,
                                   std::shared_ptr<engine::Material> material, engine::GameObject* attachedGo);

    void set_cullingType(FrameMeshAnimationCullingType type) override;
    FrameMeshAnimationCullingType get_cullingType() const override;
    IFrameMeshAnimationPlayer* get_replacementPlayer() const override { return replacementPlayersGroup; }
    bool get_isPlaying() const override;
    void set_time(float seconds) override;
    float get_time() const override;
    void set_speed(float speed) override;
    float get_speed() const override;
    std::string get_currentClipName() const override;
    void Play(const std::string& clipName) override;
    void PlayQueued(const std::string& clipName) override;
    void CrossFade(const std::string& clipName, float crossFadeTime) override;
    void CrossFadeQueued(const std::string& clipName, float crossFadeTime) override;
    void Stop() override;
    void Stop(const std::string& clipName) override;
    void Pause() override;
    void Resume() override;
    void Update(float deltaTime) override;
    void Destroy() override;

    std::vector<std::unique_ptr<FrameMeshAnimationPlayer>> players;
    FrameMeshAnimationPlayersGroup* replacementPlayersGroup = nullptr;

private:
    template <class F>
    void Each(F f);
};

class FrameMeshAnimation {
public:
    FrameMeshAnimation(std::shared_ptr<const FrameMeshAnimationSampler> sampler,
                       std::unique_ptr<IFrameMeshAnimationPlayer> player);
    const std::shared_ptr<const FrameMeshAnimationSampler>& get_sampler() const { return sampler_; }
    IFrameMeshAnimationPlayer* get_player() const { return player_.get(); }
    // Destroys the player's mesh and drops the player.
    void Destroy();

private:
    std::shared_ptr<const FrameMeshAnimationSampler> sampler_;
    std::unique_ptr<IFrameMeshAnimationPlayer> player_;
};

class FrameMeshAnimationHolder : public engine::Behaviour {
public:
    std::shared_ptr<FrameMeshAnimation> frameMeshAnimation;
};

class FrameMeshAnimationMono : public engine::Behaviour {
public:
    std::shared_ptr<FrameMeshAnimation> frameMeshAnimation;
    void Update() override;
};

class FrameInvoker {
public:
    FrameInvoker(std::function<void()> action, int frame) : action_(std::move(action)), frame_(frame), count_(frame) {}
    void Invoke();

private:
    std::function<void()> action_;
    int frame_;
    int count_;
};

}  // namespace game
