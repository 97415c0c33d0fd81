#pragma once
// RobFirePanel: the defend activity screen (prefab "RobFirePanel"), opened by the defend query's
// reply (0xE006). It offers the three activities of the Money table, each open from its row's
// level of the main hero (a closed one is locked, greyed and inert), shows the attempts left
// today, and starts the tapped activity as a defence fight (fight type 12, mode text "1" to "3"),
// once per opening: a second tap, or a tap after a refused start, sends nothing until the screen
// is filled again. A Money table of other than three rows shows a dialog and fills nothing but
// the close and rule buttons. Main thread only.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace widgets {
class UIAtlas;
class UIButton;
class UILabel;
class UISprite;
}  // namespace widgets

namespace game {

class QueryDefendResp;

class RobFirePanel : public engine::Behaviour {
public:
    static constexpr int kActivities = 3;

    // The open screen, or nullptr.
    static RobFirePanel* Instance();

    // Fills the screen from the defend query's reply.
    void Init(const QueryDefendResp& resp);
    // Shows the attempts left (the role's daily counters arrived).
    void LeftTimesUpdated(uint8_t times);
    // Starts activity levelType (1 to 3): once per opening.
    void Go2ActivityFight(int32_t levelType);

    void OnClickBtn1();
    void OnClickBtn2();
    void OnClickBtn3();
    void OnClickBtnClose();
    void OnClickBtnOpenRule();
    void OnClickBtnCloseRule();

    void Awake() override;
    void OnDestroy() override;

    bool m_IsEnteringFight = false;
    std::vector<int32_t> m_Levels;  // each activity's opening level

private:
    void InitUI();
    void HandleSprites(const std::vector<engine::Ref<widgets::UISprite>>& targets, bool enable);
    void ApplyLabel(widgets::UILabel* target, int type);

    engine::Ref<widgets::UIButton> mBtnClose, mBtnOpenRule, mBtnCloseRule;
    engine::Ref<engine::GameObject> mRule;
    engine::Ref<widgets::UILabel> mLabelLeftCount, mVipTipsLabel;
    std::shared_ptr<widgets::UIAtlas> mNormalAtlas, mDisableAtlas, mNormalAtlas1, mDisableAtlas1;
    std::array<engine::Ref<widgets::UIButton>, kActivities> mBtn;
    std::array<engine::Ref<widgets::UILabel>, kActivities> mLabelOpenLevel, mLabelTitle;
    std::array<engine::Ref<engine::GameObject>, kActivities> mItemLock;
    std::array<std::vector<engine::Ref<widgets::UISprite>>, kActivities> mNormalSprites;
    // The label styles: gradient top, gradient bottom, outline, for styles 1 to 4.
    std::array<engine::Color, 12> colorParameters{};
};

}  // namespace game
