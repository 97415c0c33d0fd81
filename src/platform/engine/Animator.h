#pragma once
// Animator: the state-machine animation component, as far as the game drives it: switched on
// and off, told to play a state of a layer from a normalised time, its controller set by
// resource path. Each layer plays one state at a time; its time advances with game time while
// the component is enabled. A state's transitions with an exit time move the layer on by
// themselves: once the state's normalised time reaches the first transition's "exitTime" (1 by
// default: the end of its clip), the layer plays the transition's state, from the time left
// over. Headless nothing blends, so a transition takes no time of its own.
//
// Controller file "<path>.controller.json":
//   { "layers": [ { "name": "Base Layer", "defaultState": "Open",
//                   "states": [ { "name": "Open", "length": 1.0, "loop": false,
//                                 "transitions": [ { "to": "Idle", "exitTime": 1.0 } ] } ] } ] }
// Bad values are logged with the file and key and skipped (a transition to a state the layer
// lacks too). Prefab properties: "controller" (the path), "speed".
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Behaviour.h"

namespace engine {

class RuntimeAnimatorController {
public:
    struct Transition {
        int to = 0;            // index in the layer's states
        float exitTime = 1.0f; // normalised time of the state at which the layer moves on
    };
    struct State {
        std::string name;
        float length = 1.0f;
        bool loop = false;
        std::vector<Transition> transitions;  // the first one with an exit time counts
    };
    struct Layer {
        std::string name;
        std::string defaultState;  // the first state when the file names none
        std::vector<State> states;
    };
    std::string name;  // the resource path
    std::vector<Layer> layers;

    // The controller of "<path>.controller.json", read once per file; null (logged) when missing.
    static std::shared_ptr<RuntimeAnimatorController> Load(std::string_view path);
    static void ClearCache();
};

struct AnimatorStateInfo {
    std::string name;
    float normalizedTime = 0.0f;  // grows past 1 for looping states
    float length = 0.0f;
    bool loop = false;
    bool IsName(std::string_view n) const { return name == n; }
};

class Animator : public Behaviour {
public:
    const std::shared_ptr<RuntimeAnimatorController>& runtimeAnimatorController() const { return controller_; }
    void set_runtimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller);
    // Sets the controller by resource path ("" removes it); false when it cannot be loaded.
    bool SetController(std::string_view path);
    int layerCount() const { return controller_ ? static_cast<int>(controller_->layers.size()) : 0; }
    float speed = 1.0f;

    // Plays the state on `layer` (-1: the first layer that has it) from normalizedTime; the
    // default (negative infinity) keeps the layer's time when the state is already playing and
    // starts at 0 otherwise. Unknown states or layers play nothing (logged once per name).
    void Play(std::string_view stateName, int layer = -1,
              float normalizedTime = -std::numeric_limits<float>::infinity());
    // Plays the layer's current state again (state hash 0 means "the current state"); with
    // layer -1 every layer.
    void Play(int stateNameHash, int layer = -1, float normalizedTime = -std::numeric_limits<float>::infinity());
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;

    void Deserialize(const Properties& properties) override;
    void Update() override;

private:
    struct LayerState {
        int state = 0;     // index in the layer's states
        float time = 0.0f; // seconds
    };
    void ResetLayers();
    void PlayIndex(int layer, int state, float normalizedTime);
    std::shared_ptr<RuntimeAnimatorController> controller_;
    std::vector<LayerState> layers_;
    std::set<std::string, std::less<>> logged_;
};

}  // namespace engine
