#include "features/hero/AwakenComposeUIPanel.h"

namespace game {
namespace {

std::unique_ptr<AwakenComposeUIPanel>& Screen() {
    static std::unique_ptr<AwakenComposeUIPanel> screen;
    return screen;
}

}  // namespace

AwakenComposeUIPanel* AwakenComposeUIPanel::Instance() {
    return Screen().get();
}

AwakenComposeUIPanel& AwakenComposeUIPanel::Open() {
    Screen() = std::make_unique<AwakenComposeUIPanel>();
    return *Screen();
}

void AwakenComposeUIPanel::Close() {
    Screen().reset();
}

}  // namespace game
