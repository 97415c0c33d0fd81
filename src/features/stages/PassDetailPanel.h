#pragma once
// PassDetailPanel: the pop-up of one stage, opened by the stage selection with the stage's
// challenge type, row and chapter. So far it keeps the stage it was given (the statics the
// fight road reads) and closes; the stage's own display, start, sweeps and resets come with
// the detail screen itself.
#include <cstdint>

#include "platform/engine/Behaviour.h"

namespace engine {
class GameObject;
}

namespace game {

struct PassInfo;

class PassDetailPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "PassDetailPanel";

    // The stage shown (the table store's row), its challenge type and chapter; kept after the
    // panel closes, for the fight that starts from it.
    static const PassInfo* passInfo;
    static uint8_t challengeType;
    static int32_t chapterNo;

    // The open panel, or null.
    static PassDetailPanel* Instance();

    void SetPassData(uint8_t type, const PassInfo* pass, int32_t chapter);
    void OnCloseButton();
    void OnCloseButton(engine::GameObject* sender);

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
