/*
 * Reads controller files into state machines that animators share through a cache, and plays them.
 * Loading turns the transitions' state names into indexes once. Each animator keeps a state index
 * and a time in seconds per layer; that list is rebuilt when a controller is set and lines up by
 * index with the controller's layers, which playing, updating and querying depend on. Playing sets
 * index and time, the frame update advances them, and the query turns the time back into a
 * normalised one.
 */
#include "platform/engine/Animator.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/engine/AssetFile.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Time.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Animator);

namespace {
std::map<std::string, std::shared_ptr<RuntimeAnimatorController>>& Loaded() {
    static std::map<std::string, std::shared_ptr<RuntimeAnimatorController>> loaded;
    return loaded;
}
}  // namespace

std::shared_ptr<RuntimeAnimatorController> RuntimeAnimatorController::Load(std::string_view path) {
    const auto file = FindAssetFile("Animator controller", path, ".controller.json");
    if (!file) return nullptr;
    const std::string& key = file->key;
    if (auto it = Loaded().find(key); it != Loaded().end()) return it->second;
    Properties p = ReadAssetProperties("Animator controller", file->where);
    auto c = std::make_shared<RuntimeAnimatorController>();
    c->name = std::string(path);
    for (const Properties& lp : p.GetObjectArray("layers")) {
        Layer layer;
        layer.name = lp.GetString("name", "Layer " + std::to_string(c->layers.size()));
        // Transitions wait here because they may name a state further down the file; indexes are
        // known only once the whole list is read.
        std::vector<std::vector<std::pair<std::string, float>>> wanted;  // transitions by state, by name
        for (const Properties& sp : lp.GetObjectArray("states")) {
            State s;
            s.name = sp.GetString("name", "");
            s.length = sp.GetFloat("length", 1.0f);
            s.loop = sp.GetBool("loop", false);
            // Written as a negated comparison so that NaN, for which >= is false, is refused;
            // infinity passes it and needs isfinite.
            if (s.name.empty() || !(s.length >= 0.0f) || !std::isfinite(s.length)) {
                p.LogError("layers", "layer \"" + layer.name + "\": a state needs a name and a length of 0 or more; skipped");
                continue;
            }
            std::vector<std::pair<std::string, float>> out;
            for (const Properties& tp : sp.GetObjectArray("transitions")) {
                const float exitTime = tp.GetFloat("exitTime", 1.0f);
                if (!(exitTime >= 0.0f) || !std::isfinite(exitTime)) {
                    p.LogError("layers", "state \"" + s.name + "\": a transition's exit time must be 0 or more; skipped");
                    continue;
                }
                out.emplace_back(tp.GetString("to", ""), exitTime);
            }
            // Both lists grow together and a skipped state reaches neither, so wanted[i] belongs
            // to states[i].
            wanted.push_back(std::move(out));
            layer.states.push_back(std::move(s));
        }
        for (size_t i = 0; i < layer.states.size(); ++i)
            for (const auto& want : wanted[i]) {
                const std::string& to = want.first;
                const float exitTime = want.second;
                auto it = std::find_if(layer.states.begin(), layer.states.end(),
                                       [&to](const State& st) { return st.name == to; });
                if (it == layer.states.end()) {
                    p.LogError("layers", "state \"" + layer.states[i].name + "\": no state \"" + to +
                                             "\" to go to; transition skipped");
                    continue;
                }
                layer.states[i].transitions.push_back({static_cast<int>(it - layer.states.begin()), exitTime});
            }
        layer.defaultState = lp.GetString("defaultState", layer.states.empty() ? "" : layer.states.front().name);
        c->layers.push_back(std::move(layer));
    }
    Loaded()[key] = c;
    return c;
}

// Animators that hold a controller keep it alive through their own shared_ptr; the next Load reads
// the file again into a new object.
void RuntimeAnimatorController::ClearCache() { Loaded().clear(); }

void Animator::ResetLayers() {
    layers_.clear();
    if (!controller_) return;
    for (const auto& layer : controller_->layers) {
        LayerState ls;
        // With no match the layer starts at state 0.
        for (size_t i = 0; i < layer.states.size(); ++i)
            if (layer.states[i].name == layer.defaultState) ls.state = static_cast<int>(i);
        layers_.push_back(ls);
    }
}

void Animator::set_runtimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller) {
    controller_ = std::move(controller);
    ResetLayers();
}

// A failed load passes null on as well, so the previous controller is dropped and the animator has
// no layers.
bool Animator::SetController(std::string_view path) {
    if (path.empty()) {
        set_runtimeAnimatorController(nullptr);
        return true;
    }
    auto c = RuntimeAnimatorController::Load(path);
    set_runtimeAnimatorController(c);
    return c != nullptr;
}

void Animator::PlayIndex(int layer, int state, float normalizedTime) {
    LayerState& ls = layers_[static_cast<size_t>(layer)];
    const auto& s = controller_->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(state)];
    // The default of negative infinity is not finite and means that no time was given. A given 0.5
    // on a state of length 2 becomes 1 second. The state is assigned last because the other branch
    // compares with the old one.
    if (std::isfinite(normalizedTime)) {
        ls.time = normalizedTime * s.length;
    } else if (ls.state != state) {
        ls.time = 0.0f;
    }
    ls.state = state;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (controller_) {
        for (size_t l = 0; l < controller_->layers.size(); ++l) {
            // A negative layer lets the search run over the layers in file order; the first hit
            // ends it.
            if (layer >= 0 && static_cast<size_t>(layer) != l) continue;
            const auto& states = controller_->layers[l].states;
            for (size_t i = 0; i < states.size(); ++i) {
                if (states[i].name != stateName) continue;
                PlayIndex(static_cast<int>(l), static_cast<int>(i), normalizedTime);
                return;
            }
        }
    }
    // insert reports true only for a name not seen before, which limits the warning to once per
    // name, whatever the layer.
    if (logged_.insert(std::string(stateName)).second)
        Debug::LogWarning("Animator on \"" + (gameObject() ? gameObject()->name() : std::string()) + "\": no state \"" +
                          std::string(stateName) + "\"" + (layer >= 0 ? " on layer " + std::to_string(layer) : ""));
}

void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
    if (stateNameHash != 0) {
        Play(std::to_string(stateNameHash), layer, normalizedTime);  // by hash: unknown, logged
        return;
    }
    // Each layer is handed its own current state, so the default time changes nothing, whereas 0
    // restarts the state.
    for (int l = 0; l < static_cast<int>(layers_.size()); ++l)
        if (layer < 0 || layer == l) PlayIndex(l, layers_[static_cast<size_t>(l)].state, normalizedTime);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (!controller_ || layer < 0 || static_cast<size_t>(layer) >= layers_.size()) return info;
    const auto& states = controller_->layers[static_cast<size_t>(layer)].states;
    const LayerState& ls = layers_[static_cast<size_t>(layer)];
    if (states.empty()) return info;
    const auto& s = states[static_cast<size_t>(ls.state)];
    info.name = s.name;
    info.length = s.length;
    info.loop = s.loop;
    // Time is not wrapped for a loop: 5 seconds into a length of 2 gives 2.5. A length of 0 cannot
    // be divided by and reports 0.
    info.normalizedTime = s.length > 0.0f ? ls.time / s.length : 0.0f;
    return info;
}

void Animator::Update() {
    if (!controller_) return;
    const float dt = Time::deltaTime() * speed;
    for (size_t l = 0; l < layers_.size(); ++l) {
        const auto& states = controller_->layers[l].states;
        if (states.empty()) continue;
        LayerState& ls = layers_[l];
        ls.time += dt;
        // Exit-time transitions, as many as the frame's time carries the layer through (at most
        // one pass over the states, so states of no length cannot keep it going round).
        for (size_t hops = 0; hops < states.size(); ++hops) {
            const auto& s = states[static_cast<size_t>(ls.state)];
            if (s.transitions.empty()) break;
            const auto& t = s.transitions.front();
            // For example, with length 1, exitTime 1 and time 1.2, the layer moves on with 0.2
            // seconds already spent in the next state, which may be enough to leave that one too.
            const float exitAt = t.exitTime * s.length;
            if (ls.time < exitAt) break;
            ls.time -= exitAt;
            ls.state = t.to;
        }
        const auto& s = states[static_cast<size_t>(ls.state)];
        // Clamping comes after the transitions, since doing it earlier would cut off the time to
        // be carried over.
        if (!s.loop && ls.time > s.length) ls.time = s.length;  // a state that does not loop holds its end
    }
}

void Animator::Deserialize(const Properties& p) {
    // An absent key leaves the controller alone, while a present but empty one removes it.
    if (p.Has("controller")) SetController(p.GetString("controller", ""));
    speed = p.GetFloat("speed", speed);
}

}  // namespace engine
