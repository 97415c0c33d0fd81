#pragma once
// FirstChargeUIPanel: the reward panel of the first recharge ("FirstChargeUIPanel"): the package
// of Base "Condition273" as icons (hero heads opening the hero detail, item cells with their own
// tip), the main hero's model under "RealPanel/AvatarRoot" wearing the package's equipment, two
// glowing effects, and one button that follows the first-charge state: 0 opens the recharge
// window, 1 claims (0xB103), 2 is disabled. The effects, the grid and the model show only while
// the panel is the front panel and the loading panel is not open. Main thread only.
//
// Sections: lifecycle | building | state and effects | model | handlers
#include <cstdint>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace widgets {
class UIButton;
class UIEventListener;
class UIGrid;
class UISprite;
}  // namespace widgets

namespace game {

class FirstChargeUIPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "FirstChargeUIPanel";

    // ---- lifecycle ----
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // ---- building ----
    // Finds the widgets in order; the first missing path is logged and ends the lookups, except
    // the button effect, which is only logged. False when a lookup ended them.
    bool InitUIElements();
    void AddClickEvent();
    void RegisterEventHandler();
    void UnRegisterEventHandler();
    // The rewards and the model.
    void Init();
    void RequestRefresh();

    // ---- state and effects ----
    // The state button's caption sprite and enabled state for `state`; another state hides it.
    void RefreshUI(uint8_t state);
    // The effects, grid and model shown exactly while this panel is in front and the loading
    // panel is closed.
    void OnUIDepthChangedEvent();
    void SetEffectObjectsVisible(bool visible);

    // ---- model ----
    // The hero's model dressed with the ","-separated equipment numbers under "AvatarRoot".
    void InitAvatar(int32_t heroNo, const std::string& strEquipNos);
    // Replays the idle clip of the hero's UI-scale row.
    void ResetAnimation();
    void DestroyMainHeroModel();

    // ---- handlers ----
    void Go(engine::GameObject* go);
    void Close(engine::GameObject* go);
    // Opens the hero detail of the hero named by the icon's third "_" part.
    void OnClickCommonHeadShow(engine::GameObject* go);
    void OnDragHandler(engine::GameObject* go, engine::Vector2 delta);

    uint8_t m_CurrentState = 0;
    bool isEventOn = false;
    int32_t m_heroNo = 0;
    engine::GameObject* avatarModel() const { return avatar.get(); }

private:
    engine::Ref<widgets::UIEventListener> m_CloseButton;
    engine::Ref<widgets::UIButton> m_GoButton;
    engine::Ref<widgets::UISprite> m_BtnLabel;
    engine::Ref<widgets::UIGrid> m_ItemGrid;
    engine::Ref<engine::GameObject> m_IconPrefab;
    engine::Ref<engine::GameObject> effectScrollMask;
    engine::Ref<engine::Transform> avatarRoot;
    engine::Ref<engine::GameObject> effectButton;
    engine::Ref<engine::GameObject> effectFrame;
    engine::Ref<engine::GameObject> avatar;
    engine::Ref<engine::Transform> avatarTrans;
    bool registered_ = false;
};

}  // namespace game
