#pragma once
// ClickHeadInfo: the own role's details (panel "ClickHeadInfo", opened from the HUD's head): the
// main hero's head, level and experience, the deployed heroes' fight value, the role's name and
// eight currencies, stamina and energy with their maxima and two count-downs each (to the next
// point and to full), and the rename area.
//
// It follows the role events (role data -> setHeroData, main-hero data -> setHeroOtherInfo);
// the role receiver drives UpdateSpAndEnergy and SetThewCutDown every second while not full and
// completes the rename (changeNameOk, SetChangeNamePanelVosible). The repeating timer
// "DoTickTick" repaints the count-downs every second while the panel is open. Both handlers and
// the timer are removed on the close button and also when the panel is destroyed otherwise
// (every panel closed on a role change, a reconnection or a battle), so nothing reaches a
// destroyed panel.
#include <cstdint>
#include <any>
#include <set>
#include <string>

#include "platform/engine/Behaviour.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace widgets {
class UIGrid;
class UIInput;
class UILabel;
class UIProgressBar;
class UISprite;
class UITexture;
}  // namespace widgets

namespace game {

class ClickHeadInfo : public engine::Behaviour {
public:
    static ClickHeadInfo* Instance();

    // Count-downs in milliseconds; they outlive the panel and are recomputed at its next open.
    static inline int64_t spPerCdTime = 0;
    static inline int64_t spAllCdTime = 0;
    static inline int64_t egPerCdTime = 0;
    static inline int64_t egAllCdTime = 0;

    int32_t thewPointCoolTime = 0;  // seconds per stamina point ("Condition105")
    int32_t egPointCoolTime = 0;    // seconds per energy point ("Condition169")
    int32_t maxSp = 0, maxEg = 0;
    int32_t m_currSp = 0, m_currEg = 0;
    bool m_firstInit = true;

    // ---- children ----
    engine::Ref<engine::GameObject> roleDetail, changeNamePanel;
    engine::Ref<widgets::UITexture> headIcon;
    engine::Ref<widgets::UILabel> nameLabel, levelLabel, fightNumLabel, expLabel;
    engine::Ref<widgets::UISprite> expSprite;
    engine::Ref<widgets::UIProgressBar> expBar;
    engine::Ref<engine::GameObject> maxLvLabel;
    engine::Ref<widgets::UIGrid> coinGrid;
    engine::Ref<engine::GameObject> coinItem;
    engine::Ref<widgets::UILabel> spLabel, nextSpLabel, totalSpLabel;
    engine::Ref<widgets::UILabel> egLabel, nextEgLabel, totalEgLabel;
    engine::Ref<widgets::UIInput> nameInput;
    engine::Ref<engine::GameObject> needGold;
    engine::Ref<widgets::UILabel> tipsLabel;

    void initUIPanelInfo();
    void setHeroData();
    void setHeroOtherInfo();
    void UpdateSpAndEnergy();
    void SetThewCutDown();
    void DoTickTick();
    void SetChangeNamePanelVosible(bool visible);
    void changeNameOk();

    // ---- buttons ----
    void onChangeName(engine::GameObject* sender = nullptr);
    void onCloseHandler(engine::GameObject* sender = nullptr);
    void checkRoleName(engine::GameObject* sender = nullptr);
    void cnClose(engine::GameObject* sender = nullptr);
    void okHandler(std::any param);

    // A remaining time as shown: "00:01:00" from 60,000 to 60,999 ms, otherwise the text
    // "ClickHeadInfo_Time_0" with hh:mm:ss.
    static std::string TimeText(int64_t ms);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationQuit() override { applicationIsQuitting_ = true; }

private:
    void Unsubscribe();
    int32_t BaseAmount(const char* no);
    std::set<std::string> loggedBase_;  // Base rows already reported as unusable
    bool applicationIsQuitting_ = false;
    bool subscribed_ = false;
};

}  // namespace game
