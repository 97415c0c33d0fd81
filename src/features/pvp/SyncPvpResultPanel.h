#pragma once
// SyncPvpResultPanel (panel "SyncPvpResultPanel"): a result screen of a real-time fight, opened
// by name and filled through Instance(). The outcome picture ("RealPanel/WinOrLose": "pvp_Lose",
// "pvp_win", "pvp_Ping") over both sides, each with its player name ("Left/Name",
// "Right/Name"), main-hero picture (the "_b" hero texture at "Left/role", "Right/role") and
// military rank badge ("levelIcon" over "levelIconBg"). Start stops the fight's time sync.
// 5.0 s after it is filled it closes "FightPanel" and itself and asks the way back: the world
// map (0xAC0F) after a won or drawn fight of type 16, else the city (0xAB04).
//
// The full form draws the sides from RoleData::RoleInfoList (side 0 left, any other right; a
// later role of a side overwrites an earlier one); a role without a main army or whose hero has
// no Hero row shows no picture, and one whose rank has no KuafuLevel row hides its badge (each
// logged). The short form draws the own role on the left and the given opponent on the right,
// without badges, and plays the outcome's sound. Main thread only.
#include <cstdint>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace widgets {
class UILabel;
class UISprite;
class UITexture;
}  // namespace widgets

namespace game {

class SyncPvpResultPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "SyncPvpResultPanel";
    static constexpr float kQuitDelay = 5.0f;
    static constexpr int32_t kWinSound = 300004, kLoseSound = 300005;

    // The panel set by the latest Awake; null once it is destroyed.
    static SyncPvpResultPanel* Instance();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The full form: state 0 lost, 1 won, 2 drawn (any other value leaves the picture).
    void init(uint8_t state);
    // The short form: the outcome, the opponent's hero number and name.
    void init(bool isWin, int32_t heroNo, const std::string& name);
    // Leaves the fight (invoked 5.0 s after a filling).
    void OnQuitPvpFight();

    uint8_t pvpState = 0;

private:
    void SetPicture(widgets::UITexture* texture, int32_t heroNo, bool pixelPerfect) const;
    void ShowBadge(bool left, bool shown) const;

    engine::Ref<widgets::UISprite> m_winOrLose;
    engine::Ref<widgets::UISprite> leftMilitary, rightMilitary;
    engine::Ref<widgets::UISprite> leftMilitaryBg, rightMilitaryBg;
    engine::Ref<widgets::UILabel> leftName, rightName;
    engine::Ref<widgets::UITexture> leftRoleTexture, rightRoleTexture;
    engine::Ref<engine::GameObject> bg;
};

}  // namespace game
