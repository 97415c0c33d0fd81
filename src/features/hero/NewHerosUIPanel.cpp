#include "features/hero/NewHerosUIPanel.h"

#include "platform/engine/ComponentRegistry.h"

namespace game {
namespace {
NewHerosUIPanel* g_instance = nullptr;
}  // namespace

ENGINE_REGISTER_COMPONENT(NewHerosUIPanel);

NewHerosUIPanel* NewHerosUIPanel::Instance() {
    return g_instance;
}

void NewHerosUIPanel::Awake() {
    g_instance = this;
}

void NewHerosUIPanel::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

}  // namespace game
