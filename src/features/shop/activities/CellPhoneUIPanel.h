#pragma once
// CellPhoneUIPanel: the reward panel of binding a phone number ("CellPhoneUIPanel"): the package
// of Base "Condition274" as item cells "CommonItemShow_00", "CommonItemShow_01" ... and a caption
// that follows the phone state (0 "Activity_6", 1 "Activity_2", 2 "Activity_3"). The binding
// itself happens elsewhere: the go button does nothing. Main thread only.
#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
}  // namespace engine
namespace widgets {
class UIEventListener;
class UIGrid;
class UILabel;
}  // namespace widgets

namespace game {

class CellPhoneUIPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "CellPhoneUIPanel";

    void Start() override;
    void OnDestroy() override;

    // The four widgets in order; the first missing path is logged and ends the lookups.
    bool InitUIElements();
    void AddClickEvent();
    void RegisterEventHandler();
    void UnRegisterEventHandler();
    // The reward cells; the list stops at the first item without its table row (logged).
    void Init();
    void RequestRefresh();
    void RefreshUI(uint8_t state);
    void Go(engine::GameObject* go);
    void Close(engine::GameObject* go);

private:
    engine::Ref<widgets::UIEventListener> m_CloseButton;
    engine::Ref<widgets::UIEventListener> m_GoButton;
    engine::Ref<widgets::UILabel> m_BtnLabel;
    engine::Ref<widgets::UIGrid> m_ItemGrid;
    bool registered_ = false;
};

}  // namespace game
