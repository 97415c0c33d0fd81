/*
 * Keeps the shared log and the pending action in function-local statics, built on first use, and
 * registers Probe.
 */
#include "Probe.h"

#include "platform/engine/ComponentRegistry.h"

namespace probe {

std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

std::function<void(Probe&, const std::string&)>& Probe::NextAction() {
    static std::function<void(Probe&, const std::string&)> next;
    return next;
}

}  // namespace probe

ENGINE_REGISTER_COMPONENT(probe::Probe);
