/*
 * Plays baked clips by writing one keyframe's vertex array after another into a mesh. The play
 * calls queue actions and Update runs the front one: it builds the mesh at first need, blends
 * during a fade and drops a clip that has ended. The clip position is m_time, the running time of
 * the front action, plus the time remembered for that clip. A shown array is either baked data or
 * a pooled buffer, and the pool tells them apart on release.
 */
#include "battle/render/FrameMeshAnimationPlayer.h"

#include <algorithm>
#include <cmath>

#include "battle/render/FrameMeshAnimationCulling.h"
#include "battle/render/GraphicsQualityManager.h"
#include "core/Logger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/MeshFilter.h"
#include "platform/engine/Renderer.h"

namespace game {

namespace {
constexpr const char* kMeshName = "FrameMeshAnimationPlayer";

template <class T>
bool Remove(std::vector<T*>& list, const T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}
}  // namespace

// ---- pools ----

FrameMeshAnimationPlayer::Action* FrameMeshAnimationPlayer::ActionsObjectPool::GetAction() {
    Action* action = nullptr;
    if (!freeBuffer.empty()) {
        action = freeBuffer.back();
        freeBuffer.pop_back();
    } else {
        // owned_ holds the objects through unique_ptr, so the raw pointers in the two lists stay
        // good when owned_ itself reallocates.
        owned_.push_back(std::make_unique<Action>());
        action = owned_.back().get();
    }
    workingBuffer.push_back(action);
    return action;
}

// Removing the action from workingBuffer first makes a second release do nothing, so it cannot
// enter freeBuffer twice and reach two takers. actionType is not reset; each taker sets it.
void FrameMeshAnimationPlayer::ActionsObjectPool::ReleaseAciton(Action* action) {
    if (!action || !Remove(workingBuffer, action)) return;
    action->fromVertices = nullptr;
    action->fromNormals = nullptr;
    action->toClip = nullptr;
    action->crossFadeDeltaTime = 0.0f;
    action->crossFadeTotalTime = 0.0f;
    freeBuffer.push_back(action);
}

// Buffers are filed by exact length, so a reused one needs no resize. It still holds its former
// contents, and the callers here overwrite each element.
FrameMeshAnimationPlayer::Vertices* FrameMeshAnimationPlayer::DataBuffersObjectPool::GetDataBuffer(size_t bufferSize) {
    DataBuffers& buffers = dataBuffers[bufferSize];
    Vertices* buffer = nullptr;
    if (!buffers.freeBuffers.empty()) {
        buffer = buffers.freeBuffers.back();
        buffers.freeBuffers.pop_back();
    } else {
        owned_.push_back(std::make_unique<Vertices>(bufferSize));
        buffer = owned_.back().get();
    }
    buffers.workingBuffers.push_back(buffer);
    return buffer;
}

void FrameMeshAnimationPlayer::DataBuffersObjectPool::ReleaseDataBuffer(const Vertices* vertices) {
    if (!vertices) return;
    auto it = dataBuffers.find(vertices->size());
    if (it == dataBuffers.end()) return;
    auto& working = it->second.workingBuffers;
    auto found = std::find(working.begin(), working.end(), vertices);
    if (found == working.end()) return;
    Vertices* buffer = *found;
    working.erase(found);
    it->second.freeBuffers.push_back(buffer);
}

// ---- construction ----

FrameMeshAnimationPlayer::FrameMeshAnimationPlayer(std::shared_ptr<const FrameMeshAnimationSampler> sampler_,
                                                   std::shared_ptr<engine::Material> material,
                                                   engine::GameObject* attachedGo, int indexOfSubMesh_)
    : indexOfSubMesh(indexOfSubMesh_), sampler(std::move(sampler_)) {
    if (!attachedGo) return;
    meshFilter = attachedGo->AddComponent<engine::MeshFilter>();
    meshRenderer = attachedGo->AddComponent<engine::MeshRenderer>();
    meshRenderer->set_sharedMaterial(std::move(material));
    // The culling comes after the renderer because its Awake looks for a renderer on the same
    // object. One already there is reused.
    culling = attachedGo->GetComponent<FrameMeshAnimationCulling>();
    if (!culling) culling = attachedGo->AddComponent<FrameMeshAnimationCulling>();
}

FrameMeshAnimationPlayer::FrameMeshAnimationPlayer(FrameMeshAnimationPlayer* replacementPlayer,
                                                   std::shared_ptr<engine::Material> material,
                                                   engine::GameObject* attachedGo)
    : FrameMeshAnimationPlayer(nullptr, std::move(material), attachedGo, 0) {
    m_replacementPlayer = replacementPlayer;
}

FrameMeshAnimationPlayer::~FrameMeshAnimationPlayer() = default;

// ---- properties (a follower reads and writes its leader's) ----

void FrameMeshAnimationPlayer::set_cullingType(FrameMeshAnimationCullingType type) {
    if (m_replacementPlayer) return m_replacementPlayer->set_cullingType(type);
    m_cullingType = type;
}
FrameMeshAnimationCullingType FrameMeshAnimationPlayer::get_cullingType() const {
    return m_replacementPlayer ? m_replacementPlayer->get_cullingType() : m_cullingType;
}
bool FrameMeshAnimationPlayer::get_isPlaying() const {
    return m_replacementPlayer ? m_replacementPlayer->get_isPlaying() : m_isPlaying;
}
void FrameMeshAnimationPlayer::set_time(float seconds) {
    if (m_replacementPlayer) return m_replacementPlayer->set_time(seconds);
    m_time = seconds;
}
float FrameMeshAnimationPlayer::get_time() const { return m_replacementPlayer ? m_replacementPlayer->get_time() : m_time; }
void FrameMeshAnimationPlayer::set_speed(float speed) {
    if (m_replacementPlayer) return m_replacementPlayer->set_speed(speed);
    m_speed = speed;
}
float FrameMeshAnimationPlayer::get_speed() const { return m_replacementPlayer ? m_replacementPlayer->get_speed() : m_speed; }

std::string FrameMeshAnimationPlayer::get_currentClipName() const {
    if (m_replacementPlayer) return m_replacementPlayer->get_currentClipName();
    if (actionsQueue.empty() || !actionsQueue.front()->toClip) return {};
    return actionsQueue.front()->toClip->clipName;
}

float FrameMeshAnimationPlayer::RememberedTime(const std::string& clipName) const {
    auto it = clipPlayedTimePoint.find(clipName);
    return it == clipPlayedTimePoint.end() ? 0.0f : it->second;
}

// ---- helpers ----

const FrameMeshAnimationPlayer::Clip* FrameMeshAnimationPlayer::FindClip(const std::string& clipName) const {
    // The result points into the sampler's baked data and is kept in queued actions, so it must
    // not outlive that data.
    if (clipName.empty() || !sampler || !sampler->animation()) return nullptr;
    const auto& clips = sampler->animation()->clips;
    auto it = clips.find(clipName);
    return it == clips.end() ? nullptr : &it->second;
}

// Stores where a clip is left. Wrap modes above 1 add the time just played to what was remembered,
// so 1.5 s remembered and 0.75 s played give 2.25 s; the other modes go back to 0.
void FrameMeshAnimationPlayer::ResetLastClipTime(const Clip* clip) {
    if (!clip || clip->clipName.empty()) return;
    const bool remembers = static_cast<int>(clip->wrapMode) > 1;
    clipPlayedTimePoint[clip->clipName] = remembers ? RememberedTime(clip->clipName) + m_time : 0.0f;
}

// The buffers go back before the action, because ReleaseAciton clears the pointers to them.
void FrameMeshAnimationPlayer::ReleaseAction(Action* action) {
    if (!action) return;
    dataBuffersObjectPool.ReleaseDataBuffer(action->fromVertices);
    dataBuffersObjectPool.ReleaseDataBuffer(action->fromNormals);
    action->fromVertices = nullptr;
    action->fromNormals = nullptr;
    actionsObjectPool.ReleaseAciton(action);
}

void FrameMeshAnimationPlayer::ReleaseAllActions() {
    for (Action* action : actionsQueue) ReleaseAction(action);
    actionsQueue.clear();
}

// The outgoing clip's position is worked out from the queue's front and m_time, so it is saved
// before both are reset. currentIndex -1 matches no keyframe, which makes the next plain update
// write its pose.
void FrameMeshAnimationPlayer::BeginPlay() {
    if (!actionsQueue.empty()) ResetLastClipTime(actionsQueue.front()->toClip);
    ReleaseAllActions();
    m_time = 0.0f;
    currentIndex = -1;
    m_isPlaying = true;
}

// Gives the fade a start pose of its own. The shown array may be a blend buffer, which
// ShowVertices hands back to the pool at the next pose.
const FrameMeshAnimationPlayer::Vertices* FrameMeshAnimationPlayer::CopyOf(const Vertices* source) {
    if (!source) return nullptr;
    Vertices* copy = dataBuffersObjectPool.GetDataBuffer(source->size());
    std::copy(source->begin(), source->end(), copy->begin());
    return copy;
}

// Null stands for a missing clip, keyframe or sub-mesh, including the index -1 that GetFrameIndex
// gives for an empty clip. ShowVertices and blend ignore null, so the last pose stays.
const FrameMeshAnimationPlayer::Vertices* FrameMeshAnimationPlayer::KeyVertices(const Clip* clip, int index) const {
    if (!clip || index < 0 || static_cast<size_t>(index) >= clip->keyframes.size()) return nullptr;
    const auto& all = clip->keyframes[static_cast<size_t>(index)].allVertices;
    return static_cast<size_t>(indexOfSubMesh) < all.size() ? &all[static_cast<size_t>(indexOfSubMesh)] : nullptr;
}

const FrameMeshAnimationPlayer::Vertices* FrameMeshAnimationPlayer::KeyNormals(const Clip* clip, int index) const {
    if (!clip || index < 0 || static_cast<size_t>(index) >= clip->keyframes.size()) return nullptr;
    const auto& all = clip->keyframes[static_cast<size_t>(index)].allNormals;
    return static_cast<size_t>(indexOfSubMesh) < all.size() ? &all[static_cast<size_t>(indexOfSubMesh)] : nullptr;
}

// The previous array is released only when it differs, or the array being shown would be free for
// reuse. A fade swaps between two pooled buffers, as each new blend is taken before the old one
// goes back.
void FrameMeshAnimationPlayer::ShowVertices(const Vertices* vertices) {
    if (!vertices) return;
    if (currentVertices != vertices) dataBuffersObjectPool.ReleaseDataBuffer(currentVertices);
    currentVertices = vertices;
    if (m_mesh) m_mesh->vertices = *vertices;  // assignment keeps the mesh's capacity
}

void FrameMeshAnimationPlayer::ShowNormals(const Vertices* normals) {
    if (!normals) return;
    if (currentNormals != normals) dataBuffersObjectPool.ReleaseDataBuffer(currentNormals);
    currentNormals = normals;
    if (m_mesh) m_mesh->normals = *normals;
}

bool FrameMeshAnimationPlayer::Shown() const {
    if (m_cullingType == FrameMeshAnimationCullingType::AlwaysAnimate) return true;
    return culling && culling->get_isVisible();
}

// With a step of 0.25 and 4 keyframes, time 0.6 gives keyframe 2; time 1.0 gives quotient 4, which
// ends a one-shot clip as {3, true} and wraps a looping one to 0. A clip without a positive step
// stays on keyframe 0 and does not end.
std::pair<int, bool> FrameMeshAnimationPlayer::GetFrameIndex(float time, const Action& action) const {
    const Clip* clip = action.toClip;
    if (!clip || clip->timeStep <= 0.0f) return {0, false};
    const int n = static_cast<int>(clip->keyframes.size());
    const float quotient = time / clip->timeStep;
    // Converting a float that does not fit an int is undefined in C++, so infinite, NaN and huge
    // quotients fall back to 0.
    const int index = std::isfinite(quotient) && std::fabs(quotient) < 2.0e9f ? static_cast<int>(quotient) : 0;
    const int mode = static_cast<int>(clip->wrapMode);
    if (mode < 2) {
        if (index >= n) return {n - 1, true};
        return {index, false};
    }
    // The remainder of a negative number is negative in C++, hence the second step: when a
    // negative speed takes the index to -1, 4 keyframes give 3.
    if (mode == 2) return {n > 0 ? ((index % n) + n) % n : 0, false};
    Logger::LogError("Unsupported wrapMode:" + std::string(engine::WrapModeName(clip->wrapMode)));
    return {0, false};
}

// ---- operations ----

void FrameMeshAnimationPlayer::Play(const std::string& clipName) {
    if (m_replacementPlayer) return;
    const Clip* clip = FindClip(clipName);
    // An unknown clip returns before BeginPlay, so the running clip goes on undisturbed.
    if (!clip) return;
    BeginPlay();
    Action* action = actionsObjectPool.GetAction();
    action->actionType = ActionType::Immediate;
    action->toClip = clip;
    actionsQueue.push_back(action);
}

void FrameMeshAnimationPlayer::PlayQueued(const std::string& clipName) {
    if (m_replacementPlayer) return;
    // A paused player counts as not playing too, so queuing on it replaces its queue.
    if (!m_isPlaying) return Play(clipName);
    const Clip* clip = FindClip(clipName);
    if (!clip) return;
    Action* action = actionsObjectPool.GetAction();
    action->actionType = ActionType::Immediate;
    action->toClip = clip;
    actionsQueue.push_back(action);
}

namespace {
bool BlendOff() {
    GraphicsQualityManager* quality = GraphicsQualityManager::instance();
    return quality && !quality->frameMeshAnimationBlend();
}
}  // namespace

void FrameMeshAnimationPlayer::CrossFade(const std::string& clipName, float crossFadeTime) {
    if (m_replacementPlayer) return;
    if (!m_mesh || !currentVertices) return Play(clipName);
    if (clipName.empty() || !sampler || !sampler->animation()) return;
    if (BlendOff()) return Play(clipName);
    const Clip* clip = FindClip(clipName);
    if (!clip) return;
    const Vertices* from = CopyOf(currentVertices);
    const Vertices* fromNormals = sampler->useNormal() ? CopyOf(currentNormals) : nullptr;
    BeginPlay();
    Action* action = actionsObjectPool.GetAction();
    action->actionType = ActionType::CrossFade;
    action->toClip = clip;
    action->fromVertices = from;
    action->fromNormals = fromNormals;
    action->crossFadeDeltaTime = 0.0f;
    action->crossFadeTotalTime = crossFadeTime;
    actionsQueue.push_back(action);
}

void FrameMeshAnimationPlayer::CrossFadeQueued(const std::string& clipName, float crossFadeTime) {
    if (m_replacementPlayer) return;
    if (!m_mesh || !currentVertices || BlendOff()) return PlayQueued(clipName);
    const Clip* clip = FindClip(clipName);
    if (!clip) return;
    const Vertices* from = nullptr;
    const Vertices* fromNormals = nullptr;
    if (actionsQueue.empty()) {
        from = CopyOf(currentVertices);
        fromNormals = sampler->useNormal() ? CopyOf(currentNormals) : nullptr;
    } else {
        // The fade begins when the clip ahead has run out, so it starts from that clip's last
        // keyframe. Baked arrays are not recycled, so a reference is enough. Without such a pose
        // nothing is queued.
        const Clip* last = actionsQueue.back()->toClip;
        const int lastIndex = last ? static_cast<int>(last->keyframes.size()) - 1 : -1;
        from = KeyVertices(last, lastIndex);
        if (!from) return;
        fromNormals = KeyNormals(last, lastIndex);
    }
    m_isPlaying = true;
    Action* action = actionsObjectPool.GetAction();
    action->actionType = ActionType::CrossFade;
    action->toClip = clip;
    action->fromVertices = from;
    action->fromNormals = fromNormals;
    action->crossFadeDeltaTime = 0.0f;
    action->crossFadeTotalTime = crossFadeTime;
    actionsQueue.push_back(action);
}

// Leaves currentVertices and the mesh alone, so the last pose stays on screen and a later
// CrossFade can start from it.
void FrameMeshAnimationPlayer::Stop() {
    if (m_replacementPlayer) return;
    clipPlayedTimePoint.clear();
    ReleaseAllActions();
    m_isPlaying = false;
    m_time = 0.0f;
}

void FrameMeshAnimationPlayer::Stop(const std::string& clipName) {
    if (m_replacementPlayer) return;
    // i stays put after an erase because the next action slides into its place: stopping A in the
    // queue A, B, A removes slot 0, steps over B and removes slot 1. Only removal at the front
    // resets m_time, which belongs to the running action.
    for (size_t i = 0; i < actionsQueue.size();) {
        Action* action = actionsQueue[i];
        if (!action->toClip || action->toClip->clipName != clipName) {
            ++i;
            continue;
        }
        if (i == 0) {
            m_time = 0.0f;
            clipPlayedTimePoint[clipName] = 0.0f;
        }
        ReleaseAction(action);
        actionsQueue.erase(actionsQueue.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (actionsQueue.empty()) {
        m_isPlaying = false;
        m_time = 0.0f;
    }
}

void FrameMeshAnimationPlayer::Pause() {
    if (!m_replacementPlayer) m_isPlaying = false;
}

void FrameMeshAnimationPlayer::Resume() {
    if (!m_replacementPlayer) m_isPlaying = true;
}

void FrameMeshAnimationPlayer::Destroy() {
    // Clear empties the mesh for its other holders as well. The queue and playing flag are kept,
    // so a leader still playing builds a new mesh on its next Update.
    if (m_mesh) m_mesh->Clear(false);
    m_mesh.reset();
    if (meshFilter) meshFilter->set_sharedMesh(nullptr);
}

// The mesh is shared, not copied, so one hand-over is enough: the leader writes later poses into
// the same object. Until the leader has a mesh, each Update tries again.
void FrameMeshAnimationPlayer::UpdateFollower() {
    if (m_mesh || !m_replacementPlayer->m_mesh) return;
    m_mesh = m_replacementPlayer->m_mesh;
    if (meshFilter) meshFilter->set_sharedMesh(m_mesh);
}

void FrameMeshAnimationPlayer::Update(float deltaTime) {
    if (m_replacementPlayer) return UpdateFollower();
    if (!m_isPlaying || actionsQueue.empty() || !actionsQueue.front()->toClip) return;
    Action* action = actionsQueue.front();
    const Clip* clip = action->toClip;
    if (!m_mesh) {
        const Vertices* first = KeyVertices(clip, 0);
        // A non-null pose also shows that indexOfSubMesh is in range for the triangle and UV lists
        // below, as the sampler makes one vertex array per triangle list.
        if (!first) return;
        m_mesh = std::make_shared<engine::Mesh>();
        m_mesh->name = kMeshName;
        currentVertices = first;
        m_mesh->vertices = *first;
        const auto& all = sampler->animation();
        m_mesh->set_triangles(all->allTriangles[static_cast<size_t>(indexOfSubMesh)]);
        m_mesh->uv = all->allUV[static_cast<size_t>(indexOfSubMesh)];
        if (sampler->useNormal()) {
            if (const Vertices* normals = KeyNormals(clip, 0)) {
                currentNormals = normals;
                m_mesh->normals = *normals;
            }
        }
        // Bounds are taken from the clip's first keyframe; the later pose changes write vertices
        // and normals only.
        m_mesh->RecalculateBounds();
        if (meshFilter) meshFilter->set_sharedMesh(m_mesh);
    }
    const bool shown = Shown();
    const float remembered = RememberedTime(clip->clipName);

    if (action->actionType == ActionType::CrossFade) {
        if (!action->fromVertices) return;
        const float w = action->crossFadeDeltaTime;
        const float d = action->crossFadeTotalTime;
        // With a fade of 0.5 s, speed 1 and steps of 0.25 s, the weights are 0 and 0.5. The third
        // update finds w at 0.5, gives the start pose back and makes the action Immediate without
        // drawing; the next one plays at 0.75 s.
        if (w < d) {
            if (shown) {
                const int index = GetFrameIndex(remembered + w, *action).first;
                const float f = std::clamp(d > 0.0f ? w / d : 1.0f, 0.0f, 1.0f);
                auto blend = [&](const Vertices* from, const Vertices* to, bool normals) {
                    // Arrays of different length cannot be blended vertex by vertex; the last pose
                    // stays while the fade's time runs on.
                    if (!from || !to || from->size() != to->size()) return;
                    Vertices* out = dataBuffersObjectPool.GetDataBuffer(to->size());
                    for (size_t i = 0; i < to->size(); ++i) out->at(i) = (*from)[i] + ((*to)[i] - (*from)[i]) * f;
                    if (normals)
                        ShowNormals(out);
                    else
                        ShowVertices(out);
                };
                blend(action->fromVertices, KeyVertices(clip, index), false);
                if (sampler->useNormal()) blend(action->fromNormals, KeyNormals(clip, index), true);
            }
        } else {
            dataBuffersObjectPool.ReleaseDataBuffer(action->fromVertices);
            dataBuffersObjectPool.ReleaseDataBuffer(action->fromNormals);
            action->fromVertices = nullptr;
            action->fromNormals = nullptr;
            action->actionType = ActionType::Immediate;
        }
        action->crossFadeDeltaTime = w + m_speed * deltaTime;
        // Keeping m_time level with the fade lets plain playback go on from the clip position the
        // fade had reached.
        m_time = action->crossFadeDeltaTime;
        return;
    }

    const auto [index, theEnd] = GetFrameIndex(remembered + m_time, *action);
    // A looping clip does not get here: it holds the front until stopped or replaced, and what is
    // queued behind it waits. When no action is left, Stop() also forgets the remembered times of
    // the other clips.
    if (theEnd) {
        m_time = 0.0f;
        clipPlayedTimePoint[clip->clipName] = 0.0f;
        ReleaseAction(action);
        actionsQueue.erase(actionsQueue.begin());
        if (actionsQueue.empty()) Stop();
        return;
    }
    // Writes the mesh only on a change of keyframe: at a step of 0.25 and updates of 0.125 the
    // indexes run 0, 0, 1, so the second update leaves it alone.
    if (index != currentIndex) {
        currentIndex = index;
        if (shown) {
            ShowVertices(KeyVertices(clip, index));
            ShowNormals(KeyNormals(clip, index));
        }
    }
    m_time += m_speed * deltaTime;
}

}  // namespace game
