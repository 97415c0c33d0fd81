/*
 * Drives the screen that offers the defend activities and sends the start request for the chosen
 * one. Awake registers the instance and loads the label colours; Init then looks up the widgets,
 * wires the buttons, reads the opening levels and sets each item open or closed by the main hero's
 * level. The three tap handlers meet in Go2ActivityFight, whose flag Init resets. A widget missing
 * from the prefab stays null, so the code checks it before use.
 */
#include "features/pve/RobFirePanel.h"

#include <string>

#include "core/Logger.h"
#include "features/stages/UG_Main.h"
#include "features/stages/UserGuide.h"
#include "model/HeroData.h"
#include "model/RoleData.h"
#include "net/records/PveFightRecords.h"
#include "net/records/RoleRecords.h"
#include "net/records/TrainingRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "protocol/pve/PVEMsgSender.h"
#include "startup/GlobalData.h"
#include "tables/StageRows.h"
#include "tables/XmlFile.h"
#include "ui/QLXJoystick.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(RobFirePanel);

namespace {

engine::Ref<RobFirePanel> gInstance;

constexpr const char* kPanelName = "RobFirePanel";
// Tells the player that the number of activities in Money.xml is not 3 and that the planners
// should be contacted.
constexpr const char* kWrongRowCount = "Money.xml 中活动数量不等於3 请联系策划";
constexpr uint8_t kDefendActivityFight = 12;

// Dividing by a float keeps the fraction: 170 becomes about 0.667, where integer division would
// give 0.
engine::Color Rgb(int r, int g, int b) { return engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f); }

// The fixed text with "{0}" replaced by the argument.
std::string FormatFixed(const std::string& key, const std::string& arg) {
    std::string text = XmlFile::Instance().GetFixedText(key);
    // The search resumes behind the inserted text, so an argument that itself contains "{0}" is
    // not expanded again and the loop ends.
    for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + arg.size()))
        text.replace(at, 3, arg);
    return text;
}

}  // namespace

RobFirePanel* RobFirePanel::Instance() { return gInstance.get(); }

void RobFirePanel::Awake() {
    gInstance = this;
    colorParameters = {Rgb(255, 254, 212), Rgb(255, 170, 21), Rgb(2, 51, 101),   // style 1
                       Rgb(255, 254, 212), Rgb(255, 170, 21), Rgb(48, 38, 67),   // style 2
                       Rgb(255, 254, 212), Rgb(255, 170, 21), Rgb(114, 37, 10),  // style 3
                       Rgb(255, 255, 255), Rgb(148, 148, 148), Rgb(62, 62, 62)};  // style 4: closed
}

void RobFirePanel::OnDestroy() {
    // During application quit the static reference is left alone. Otherwise it is cleared only
    // while it still points here, so a late destroy of an old screen does not unregister a newer
    // one.
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    if (gInstance.get() == this) gInstance = nullptr;
}

void RobFirePanel::InitUI() {
    engine::Transform* root = transform();
    auto find = [root](const std::string& path) -> engine::GameObject* {
        engine::Transform* t = root->Find(path);
        return t ? t->gameObject() : nullptr;
    };
    auto button = [&](const std::string& path) {
        engine::GameObject* go = find(path);
        return engine::Ref<widgets::UIButton>(go ? go->GetComponent<widgets::UIButton>() : nullptr);
    };
    auto label = [&](const std::string& path) {
        engine::GameObject* go = find(path);
        return engine::Ref<widgets::UILabel>(go ? go->GetComponent<widgets::UILabel>() : nullptr);
    };
    // Reads the atlas off a sprite in the prefab that serves as its holder. The shared pointer
    // keeps the atlas for HandleSprites to swap in later.
    auto atlas = [&](const std::string& path) {
        engine::GameObject* go = find(path);
        widgets::UISprite* sprite = go ? go->GetComponent<widgets::UISprite>() : nullptr;
        return sprite ? sprite->atlas() : std::shared_ptr<widgets::UIAtlas>();
    };
    mBtnClose = button("RealPanel/CloseBtn");
    mBtnOpenRule = button("RealPanel/ButtonQue");
    mBtnCloseRule = button("RealPanel/Rule/ButtonSure");
    mRule = find("RealPanel/Rule");
    mLabelLeftCount = label("RealPanel/Count");
    mVipTipsLabel = label("RealPanel/VipTipsLabel");
    mNormalAtlas = atlas("RealPanel/NormalAtlas");
    mDisableAtlas = atlas("RealPanel/DisableAtlas");
    mNormalAtlas1 = atlas("RealPanel/NormalAtlas1");
    mDisableAtlas1 = atlas("RealPanel/DisableAtlas1");
    for (int n = 0; n < kActivities; ++n) {
        // Array slots count from 0 but the prefab's items from 1: slot 0 finds its button at
        // "RealPanel/Items/Item1/Btn1".
        const std::string item = "RealPanel/Items/Item" + std::to_string(n + 1) + "/";
        mBtn[n] = button(item + "Btn1");
        mLabelOpenLevel[n] = label(item + "Level");
        mLabelTitle[n] = label(item + "Title");
        mItemLock[n] = find(item + "Disable");
        // Init may run again on the same screen, so the old sprites are dropped first; otherwise
        // each refill would append them a second time.
        mNormalSprites[n].clear();
        if (engine::GameObject* normal = find(item + "Normal"))
            for (widgets::UISprite* s : normal->GetComponentsInChildren<widgets::UISprite>(true))
                mNormalSprites[n].emplace_back(s);
    }
}

void RobFirePanel::Init(const QueryDefendResp& resp) {
    InitUI();
    m_IsEnteringFight = false;
    using Callback = widgets::EventDelegate::Callback;
    // The close and rule buttons are wired before the row count is checked, so the screen can
    // still be closed when the table is refused.
    if (mBtnClose) widgets::EventDelegate::Set(mBtnClose->onClick, Callback(this, &RobFirePanel::OnClickBtnClose));
    if (mBtnOpenRule) widgets::EventDelegate::Set(mBtnOpenRule->onClick, Callback(this, &RobFirePanel::OnClickBtnOpenRule));
    if (mBtnCloseRule)
        widgets::EventDelegate::Set(mBtnCloseRule->onClick, Callback(this, &RobFirePanel::OnClickBtnCloseRule));
    const auto& rows = XmlFile::Instance().GetMoneyActivityInfoDict();
    // The loops below index m_Levels with 0 to 2, so exactly three rows are a precondition for
    // going on.
    if (rows.size() != kActivities) {
        Logger::LogError("defend activity screen: the Money table has " + std::to_string(rows.size()) +
                         " rows, not 3; the activities stay unfilled");
        if (UIMgr* ui = UIMgr::Instance()) ui->ShowDialog(kWrongRowCount);
        return;
    }
    m_Levels.clear();
    // Levels are taken in the dictionary's iteration order, which thereby decides which row
    // belongs to which item, not the row's key.
    for (const auto& entry : rows) m_Levels.push_back(entry.second.Level);
    for (int n = 0; n < kActivities; ++n)
        if (mLabelOpenLevel[n]) mLabelOpenLevel[n]->set_text(FormatFixed("RobFireUI_4", std::to_string(m_Levels[n])));
    const int32_t level = HeroData::Instance().GetMainHeroLevel();
    const Callback handlers[kActivities] = {Callback(this, &RobFirePanel::OnClickBtn1),
                                            Callback(this, &RobFirePanel::OnClickBtn2),
                                            Callback(this, &RobFirePanel::OnClickBtn3)};
    for (int n = 0; n < kActivities; ++n) {
        // The opening level itself counts as open. With levels 20, 30 and 40, a main hero of level
        // 30 opens the first two items and leaves the third locked.
        const bool open = level >= m_Levels[n];
        if (mItemLock[n]) mItemLock[n]->SetActive(!open);
        HandleSprites(mNormalSprites[n], open);
        // An open item takes the style of its own position, 1 to 3; a closed one takes the grey
        // style 4.
        ApplyLabel(mLabelTitle[n].get(), open ? n + 1 : 4);
        if (!mBtn[n]) continue;
        if (open) {
            widgets::EventDelegate::Set(mBtn[n]->onClick, handlers[n]);
        } else {
            // Besides being disabled, a closed item's button loses its handlers, so a click event
            // reaching it starts nothing.
            mBtn[n]->onClick.clear();
            mBtn[n]->set_isEnabled(false);
        }
    }
    if (mLabelLeftCount) mLabelLeftCount->set_text(std::to_string(resp.getRemainTime()));
    if (mVipTipsLabel) mVipTipsLabel->set_text(XmlFile::Instance().GetFixedText("RobFireUI_9"));
    UserGuide* guide = UserGuide::get_Instance();
    // Comes last because the tutorial check should meet a filled screen; the early return for a
    // wrong row count skips it.
    if (UG_Main* tutorial = UG_Main::Instance();
        tutorial && guide && (guide->NeedShowOut(UserGuide::STEP::SSS_UserGuideEnd) || guide->needCheckFunctionGuide))
        tutorial->CheckAfterEnterRobFirePanel();
}

void RobFirePanel::HandleSprites(const std::vector<engine::Ref<widgets::UISprite>>& targets, bool enable) {
    for (const auto& ref : targets) {
        widgets::UISprite* sprite = ref.get();
        if (!sprite) continue;
        sprite->set_atlas(enable ? mNormalAtlas : mDisableAtlas);
        // Sprites with "Icon" in their object name live in the second pair of atlases, so the
        // atlas set just above is replaced here. They alone are also faded to half when closed.
        if (sprite->gameObject()->name().find("Icon") != std::string::npos) {
            sprite->set_alpha(enable ? 1.0f : 0.5f);
            sprite->set_atlas(enable ? mNormalAtlas1 : mDisableAtlas1);
        }
    }
}

void RobFirePanel::ApplyLabel(widgets::UILabel* target, int type) {
    // Each style takes three consecutive colours: style 2 reads entries 3, 4 and 5, and style 4
    // reads 9, 10 and 11. Style 5 would need 15 of the 12 entries and is refused, as is anything
    // below 1.
    if (!target || type < 1 || 3 * type > static_cast<int>(colorParameters.size())) return;
    target->applyGradient = true;
    target->gradientTop = colorParameters[static_cast<size_t>(3 * type - 3)];
    target->gradientBottom = colorParameters[static_cast<size_t>(3 * type - 2)];
    target->effectColor = colorParameters[static_cast<size_t>(3 * type - 1)];
}

void RobFirePanel::LeftTimesUpdated(uint8_t times) {
    // The uint8_t is promoted to int here, so 3 shows as "3" and not as the character with that
    // code.
    if (mLabelLeftCount) mLabelLeftCount->set_text(std::to_string(times));
}

void RobFirePanel::Go2ActivityFight(int32_t levelType) {
    if (m_IsEnteringFight) return;
    // Set before the request goes out, so a second tap in the meantime already finds it. Nothing
    // in this class resets it except Init.
    m_IsEnteringFight = true;
    auto line = std::make_shared<StartFightPosInfo>();
    line->setRoleId(RoleData::Instance().GetRoleId());
    // Without a main hero the line is still sent, with its hero id left as constructed.
    if (const auto main = HeroData::Instance().GetMainHeroInfo()) line->setHeroId(main->getHeroId());
    line->setDeployPos(1);
    // The fight carries a single line, the main hero at position 1. Tapping the second item sends
    // the mode text "2".
    PVEMsgSender::StartPassReq(kDefendActivityFight, 1, std::to_string(levelType), {line});
}

void RobFirePanel::OnClickBtn1() { Go2ActivityFight(1); }
void RobFirePanel::OnClickBtn2() { Go2ActivityFight(2); }
void RobFirePanel::OnClickBtn3() { Go2ActivityFight(3); }

void RobFirePanel::OnClickBtnClose() {
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI(kPanelName);
    // The joystick is enabled again even when there is no UI manager to close the panel.
    if (QLXJoystick* stick = QLXJoystick::instance()) stick->SetEnabled(true);
}

void RobFirePanel::OnClickBtnOpenRule() {
    if (mRule) mRule->SetActive(true);
}

void RobFirePanel::OnClickBtnCloseRule() {
    if (mRule) mRule->SetActive(false);
}

}  // namespace game
