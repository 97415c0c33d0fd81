#pragma once
// Baked animation playback: a baked model (FrameMeshAnimationSampler) is played by swapping whole
// vertex arrays into a plain mesh, with the legacy animation's vocabulary (play, queue,
// cross-fade, stop, pause, speed, time).
//
//   IFrameMeshAnimationPlayer  what a unit holds and drives.
//   FrameMeshAnimationPlayer   one sub-mesh on one object: adds a mesh filter, a mesh renderer
//                              with the material and a FrameMeshAnimationCulling; the mesh is made
//                              on the first Update. Keyframe arrays are shown by reference; fades
//                              blend into pooled buffers (per length, last in first out), actions
//                              are pooled: steady playback allocates nothing.
//                              Looping clips remember where they were left (clipPlayedTimePoint)
//                              and go on from there when played again; Stop() forgets.
//                              While its renderer is unseen (BasedOnRenderers) time runs on but
//                              the mesh is not touched: a new pose shows at the first keyframe
//                              change once seen again.
//                              A follower (built from a leader) shows its leader's mesh with its
//                              own material, forwards the properties and ignores the operations.
//
// Unknown and empty clip names are ignored; an unsupported wrap mode logs "Unsupported wrapMode:"
// with its name on every update and shows keyframe 0. Main thread only.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/render/FrameMeshAnimationSampler.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
}  // namespace engine

namespace game {

class FrameMeshAnimationCulling;

enum class FrameMeshAnimationCullingType : int32_t { AlwaysAnimate = 0, BasedOnRenderers = 1 };

class IFrameMeshAnimationPlayer {
public:
    virtual ~IFrameMeshAnimationPlayer() = default;
    virtual void set_cullingType(FrameMeshAnimationCullingType type) = 0;
    virtual FrameMeshAnimationCullingType get_cullingType() const = 0;
    virtual IFrameMeshAnimationPlayer* get_replacementPlayer() const = 0;
    virtual bool get_isPlaying() const = 0;
    virtual void set_time(float seconds) = 0;
    virtual float get_time() const = 0;
    virtual void set_speed(float speed) = 0;
    virtual float get_speed() const = 0;
    virtual std::string get_currentClipName() const = 0;  // "" when none
    virtual void Play(const std::string& clipName) = 0;
    virtual void PlayQueued(const std::string& clipName) = 0;
    virtual void CrossFade(const std::string& clipName, float crossFadeTime) = 0;
    virtual void CrossFadeQueued(const std::string& clipName, float crossFadeTime) = 0;
    virtual void Stop() = 0;
    virtual void Stop(const std::string& clipName) = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual void Update(float deltaTime) = 0;
    virtual void Destroy() = 0;
};

class FrameMeshAnimationPlayer : public IFrameMeshAnimationPlayer {
public:
    using Vertices = std::vector<engine::Vector3>;
    using Clip = FrameMeshAnimationSampler::Clip;

    enum class ActionType : int32_t { Immediate = 0, CrossFade = 1 };
    struct Action {
        ActionType actionType = ActionType::Immediate;
        const Vertices* fromVertices = nullptr;  // the pose a fade starts from
        const Vertices* fromNormals = nullptr;
        const Clip* toClip = nullptr;
        float crossFadeDeltaTime = 0.0f;
        float crossFadeTotalTime = 0.0f;
    };
    class ActionsObjectPool {
    public:
        Action* GetAction();
        void ReleaseAciton(Action* action);  // ignores an action that is not working
        std::vector<Action*> workingBuffer;
        std::vector<Action*> freeBuffer;

    private:
        std::vector<std::unique_ptr<Action>> owned_;
    };
    struct DataBuffers {
        std::vector<Vertices*> workingBuffers;
        std::vector<Vertices*> freeBuffers;
    };
    class DataBuffersObjectPool {
    public:
        Vertices* GetDataBuffer(size_t bufferSize);
        // Files an array back as free only when it is a working buffer of its length; any other
        // array (a keyframe array, none) is ignored.
        void ReleaseDataBuffer(const Vertices* vertices);
        std::map<size_t, DataBuffers> dataBuffers;

    private:
        std::vector<std::unique_ptr<Vertices>> owned_;
    };

    FrameMeshAnimationPlayer(std::shared_ptr<const FrameMeshAnimationSampler> sampler,
                             std::shared_ptr<engine::Material> material, engine::GameObject* attachedGo, int indexOfSubMesh);
    // A follower of `replacementPlayer` (which must outlive it).
    FrameMeshAnimationPlayer(FrameMeshAnimationPlayer* replacementPlayer, std::shared_ptr<engine::Material> material,
                             engine::GameObject* attachedGo);
    ~FrameMeshAnimationPlayer() override;

    // ---- the interface ----
    void set_cullingType(FrameMeshAnimationCullingType type) override;
    FrameMeshAnimationCullingType get_cullingType() const override;
    IFrameMeshAnimationPlayer* get_replacementPlayer() const override { return m_replacementPlayer; }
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

    // ---- reading ----
    const std::shared_ptr<engine::Mesh>& mesh() const { return m_mesh; }
    int get_currentIndex() const { return currentIndex; }
    const Vertices* get_currentVertices() const { return currentVertices; }
    const std::vector<Action*>& queue() const { return actionsQueue; }
    float RememberedTime(const std::string& clipName) const;
    // (index, theEnd) of a clip time for an action's clip.
    std::pair<int, bool> GetFrameIndex(float time, const Action& action) const;

    DataBuffersObjectPool dataBuffersObjectPool;
    ActionsObjectPool actionsObjectPool;

private:
    const Clip* FindClip(const std::string& clipName) const;
    void ResetLastClipTime(const Clip* clip);
    void ReleaseAction(Action* action);
    void ReleaseAllActions();
    void BeginPlay();
    void ShowVertices(const Vertices* vertices);
    void ShowNormals(const Vertices* normals);
    const Vertices* CopyOf(const Vertices* source);
    const Vertices* KeyVertices(const Clip* clip, int index) const;
    const Vertices* KeyNormals(const Clip* clip, int index) const;
    bool Shown() const;
    void UpdateFollower();

    const Vertices* currentVertices = nullptr;
    const Vertices* currentNormals = nullptr;
    int indexOfSubMesh = 0;
    std::shared_ptr<const FrameMeshAnimationSampler> sampler;
    std::vector<Action*> actionsQueue;
    engine::Ref<engine::MeshFilter> meshFilter;
    engine::Ref<engine::MeshRenderer> meshRenderer;
    std::map<std::string, float> clipPlayedTimePoint;
    engine::Ref<FrameMeshAnimationCulling> culling;
    FrameMeshAnimationCullingType m_cullingType = FrameMeshAnimationCullingType::BasedOnRenderers;
    FrameMeshAnimationPlayer* m_replacementPlayer = nullptr;
    int currentIndex = -1;
    std::shared_ptr<engine::Mesh> m_mesh;
    bool m_isPlaying = false;
    float m_time = 0.0f;
    float m_speed = 1.0f;
};

}  // namespace game
