#pragma once
// A behaviour that writes every hook it receives to a shared log as "<object>.<Hook>", and can
// act inside any hook, so that tests can check the order the engine calls them in.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"

namespace probe {

std::vector<std::string>& Log();
inline std::vector<std::string> Take() {
    auto lines = std::move(Log());
    Log().clear();
    return lines;
}

class Probe : public engine::Behaviour {
public:
    // Runs inside every hook after it is logged; set on the template before cloning, or before
    // adding through NextAction.
    std::function<void(Probe&, const std::string& hook)> action;
    static std::function<void(Probe&, const std::string& hook)>& NextAction();

    Probe() : action(std::move(NextAction())) { NextAction() = nullptr; }

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const std::string& hook) {
        Log().push_back(name() + "." + hook);
        if (action) action(*this, hook);
    }
};

}  // namespace probe
