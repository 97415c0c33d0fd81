#pragma once
// PassInstanceStarManager: one star-condition row of the battle HUD during a stage fight. It
// fills the row from its InstanceStar row, then, while the battle is fighting, tracks the
// condition: a progress text, a bar and a star icon kept ("star_1") or lost ("star_2"). A
// star held from the start is lost when its bar reaches exactly 0 (with the disappear effect);
// a star to be earned is won when its bar reaches exactly 1. Either settles the row. The
// server decides the stars awarded; the row only mirrors what the client can see.
//
// A row missing one of its five children ("star", "desc", "num", "Slider",
// "effect_ui_star_disappear") does nothing (logged once). A condition that would divide by
// zero (Param 0 for types 3 to 6, Value 100 for type 7) shows its text and is settled at once,
// logged. Main thread only.
#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace widgets {
class UILabel;
class UISlider;
class UISprite;
}  // namespace widgets

namespace game {

struct InstanceStarInfo;

class PassInstanceStarManager : public engine::Behaviour {
public:
    enum class InstanceStarType : int32_t {
        InstanceStar_1 = 1,
        InstanceStar_3 = 3,
        InstanceStar_4 = 4,
        InstanceStar_5 = 5,
        InstanceStar_6 = 6,
        InstanceStar_7 = 7,
        InstanceStar_9 = 9,
    };
    static constexpr float kRowSpacing = 40.0f;

    // The HUD's rows for the stage shown last by the detail panel: one copy of `templateRow`
    // per star condition, 40 units apart downwards, each filled. Returns the number made.
    static int32_t CreateRows(engine::Transform* templateRow);

    void InitInstanceStar(const InstanceStarInfo* info);
    void InitUI();
    void Update() override;
    void ChargeInstanceStar();

    engine::Ref<widgets::UISprite> m_starIcon;
    engine::Ref<widgets::UILabel> m_descLabel;
    engine::Ref<widgets::UILabel> m_numLabel;
    engine::Ref<widgets::UISlider> m_slider;
    engine::Ref<engine::GameObject> m_starDisappear;
    int32_t m_type = 0;
    const InstanceStarInfo* m_instanceStarInfo = nullptr;
    bool m_isReach = true;
    bool m_isQuitChargeCondition = false;
    int32_t m_totoalTime = 0;
    int32_t m_useTime = 0;
    bool isInitComplete = false;

private:
    bool HasWidgets() const;
    void SetBar(float value);
    bool loggedMissing = false;
};

}  // namespace game
