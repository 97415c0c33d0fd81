/*
 * Fills the defeat screen from the stored fight end data and runs the steps that leave it. Start
 * silences the battle, then fills either the prize area or the entry buttons, and after that the
 * star condition lines. The background and the entry buttons share one tap handler, which turns
 * the name of the tapped object into a screen name, stores that in FightData and then leaves. The
 * member left_ makes the exit steps run a single time, however many taps arrive.
 */
#include "battle/hud/BRFailurePanel.h"

#include <string>

#include "battle/flow/FightData.h"
#include "battle/hud/BRBattleReportPanel.h"
#include "battle/hud/BattleResultPrizes.h"
#include "audio/AudioManager.h"
#include "core/Logger.h"
#include "core/TextParse.h"
#include "features/stages/UserGuide.h"
#include "model/HeroData.h"
#include "model/NewPveData.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollView.h"
#include "net/records/PveFightRecords.h"
#include "protocol/scene/SceneMsgSender.h"
#include "tables/StageRows.h"
#include "tables/XmlFile.h"
#include "ui/QLXJoystick.h"
#include "ui/SystemBulletinPanel.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(BRFailurePanel);

namespace {

using Click = widgets::UIEventListener::VoidDelegate;
// Up to eight cells the strip stays fixed; the ninth turns scrolling on.
constexpr int kMaxFixedCells = 8;

// The last part of each path is the object name that ScreenFor compares, so renaming a button
// means changing both places. A path that isn't found is skipped when the handlers are attached.
constexpr const char* kEntries[] = {"RealPanel/Btns/UpgradeEquip/Equip/UpgradeEquipBtn",
                                    "RealPanel/Btns/UpgradeHero/Equip/UpgradeHeroBtn",
                                    "RealPanel/Btns/TrainningWarrior/Equip/TrainWarriorBtn",
                                    "RealPanel/Btns/Stone/Equip/SettingStoneBtn",
                                    "RealPanel/Btns/Strategics/Equip/UpgradeStrategicsBtn"};

// The opening level itself counts as open: with an opening level of 20, a hero of level 19 gets
// false and one of level 20 gets true.
bool Opened(uint8_t function) {
    return HeroData::Instance().GetMainHeroLevel() >= XmlFile::Instance().GetFunctionOpenLv(function);
}

}  // namespace

// Gives null when a part of the path is missing, so each caller tests the result and leaves out
// that piece of the screen.
engine::GameObject* BRFailurePanel::Child(const char* path) const {
    engine::Transform* t = transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

// An entry whose function is still closed gives the same empty string as an unknown name, so the
// tap leaves the fight without asking for a screen. The background object "Texture" takes that
// path too.
std::string BRFailurePanel::ScreenFor(const std::string& name) {
    if (name == "UpgradeEquipBtn") return "EquipBuildUIPanel";
    if (name == "UpgradeHeroBtn") return "HeroDetailPanel";
    if (name == "TrainWarriorBtn") return "NewHerosUIPanel";
    if (name == "SettingStoneBtn") return Opened(11) ? "MagicPanel" : "";
    if (name == "UpgradeStrategicsBtn") return Opened(12) ? "SoldierUpgradePanel" : "";
    return "";
}

void BRFailurePanel::Start() {
    if (QLXJoystick* stick = QLXJoystick::instance()) stick->SetEnabled(false);
    if (engine::GameObject* tex = Child("Texture"))
        widgets::UIEventListener::Get(tex)->onClick = Click::Handler(this, &BRFailurePanel::OnClickSelectPanel);
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->StopBgMusic();
        audio->StopAllBattleAudio();
        audio->PlayUIAudio(AudioType_FB_Loss);
    }
    ShowPrizesOrBtns();
    ShowConditions();
}

// Builds the prizes first and decides afterwards, from what really ended up on screen, whether the
// prize area or the buttons are shown. A prize that yields no cell therefore doesn't count as
// earned.
void BRFailurePanel::ShowPrizesOrBtns() {
    const auto& end = NewPveData::Instance().GetFightEndData();
    engine::GameObject* gridGo = Child("RealPanel/Prize/ScrollView/Grid");
    engine::GameObject* cell = Child("RealPanel/Prize/ScrollView/Item");
    auto* grid = gridGo ? gridGo->GetComponent<widgets::UIGrid>() : nullptr;
    widgets::UIScrollView* scroll = nullptr;
    if (gridGo && gridGo->transform()->parent())
        scroll = gridGo->transform()->parent()->gameObject()->GetComponent<widgets::UIScrollView>();
    if (scroll) scroll->set_enabled(false);
    engine::GameObject* expGo = Child("RealPanel/Prize/Exp");
    auto* expLabel = expGo ? expGo->GetComponent<widgets::UILabel>() : nullptr;
    if (end)
        for (const auto& prize : end->getPrize()) {
            if (!prize) continue;
            // Experience becomes a text line and takes no cell. Should several such prizes come,
            // each replaces the text, so the last one stays.
            if (prize->getItemType() == resultprizes::kExpType) {
                if (expLabel)
                    expLabel->set_text(XmlFile::Instance().GetText("snatch_exp", {std::to_string(prize->getNum())}));
                continue;
            }
            if (engine::GameObject* c = resultprizes::BuildCell(grid, cell, *prize, resultprizes::EquipFlag::SetWhenBetter))
                c->SetActive(true);
        }
    // The cell template lies beside the grid, not inside it, so it isn't part of this count.
    const int cells = gridGo ? gridGo->transform()->childCount() : 0;
    if (scroll && cells > kMaxFixedCells) scroll->set_enabled(true);
    // The label's own text is the test for experience, so the label has to start out empty; any
    // text it already held would count as earned and hide the buttons.
    const bool earned = (expLabel && !expLabel->text().empty()) || cells > 0;
    if (engine::GameObject* prize = Child("RealPanel/Prize")) prize->SetActive(earned);
    if (engine::GameObject* btns = Child("RealPanel/Btns")) btns->SetActive(!earned);
    // The handlers are attached only when the buttons are the part being shown.
    if (!earned)
        for (const char* path : kEntries)
            if (engine::GameObject* entry = Child(path))
                widgets::UIEventListener::Get(entry)->onClick = Click::Handler(this, &BRFailurePanel::OnClickSelectPanel);
}

void BRFailurePanel::ShowConditions() {
    const auto& end = NewPveData::Instance().GetFightEndData();
    // Missing end data is treated like a stage without star conditions, so both take the early
    // return below.
    const std::string starNo = end ? end->getStarNo() : "0,0,0";
    if (starNo == "0,0,0") {
        for (const char* path : {"RealPanel/Bg/Starts", "RealPanel/WinSp"})
            if (engine::GameObject* go = Child(path)) go->SetActive(false);
        return;
    }
    engine::GameObject* parent = Child("RealPanel/Conditions");
    engine::GameObject* proto = Child("RealPanel/ConProto");
    if (!parent || !proto) return;
    auto* grid = parent->GetComponent<widgets::UIGrid>();
    const float cellHeight = grid ? grid->cellHeight : 0.0f;
    const auto items = SplitText(starNo, ',');
    // The row number decides the height, so a condition without a row leaves its place empty and
    // the others don't move up. With "101,x,103" the second item doesn't parse, and lines appear
    // at heights 0 and -2 * cellHeight.
    for (int j = 0; j < 3; ++j) {
        const InstanceStarInfo* row = nullptr;
        if (static_cast<size_t>(j) < items.size())
            if (std::optional<int32_t> no = ParseInt32(items[j])) row = XmlFile::Instance().GetInstanceStarInfo(*no);
        if (!row) {
            Logger::LogError("defeat: star condition " + std::to_string(j + 1) + " of \"" + starNo +
                             "\" has no row, no line shown");
            continue;
        }
        engine::GameObject* go = engine::Instantiate(proto, parent->transform());
        go->transform()->set_localPosition({0, -cellHeight * static_cast<float>(j), 0});
        go->transform()->set_localScale(engine::Vector3::one);
        if (engine::Transform* desc = go->transform()->Find("Desc_gray"))
            if (auto* label = desc->gameObject()->GetComponent<widgets::UILabel>()) label->set_text(row->Content);
        go->SetActive(true);
    }
}

// When the guide doesn't allow the button, the tap still leaves the fight, but the stored screen
// name is emptied so that no screen is asked for. Otherwise the name is stored before OnClickBack,
// so it is already in place when the return begins. A null object stores an empty name.
void BRFailurePanel::OnClickSelectPanel(engine::GameObject* tapped) {
    FightData& fight = FightData::Instance();
    if (UserGuide* guide = UserGuide::Instance(); guide && !guide->CheckIfThisButtonCanEnable()) {
        OnClickBack();
        fight.panelFromBattleFail.clear();
        return;
    }
    fight.panelFromBattleFail = tapped ? ScreenFor(tapped->name()) : std::string();
    OnClickBack();
}

// Closes this panel, marks the fight as ended for types 1, 10 and 13, removes the bulletin and the
// tips panel, and only then asks for the way out.
void BRFailurePanel::OnClickBack() {
    if (left_) return;  // one way out
    left_ = true;
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI(kPanelName);
    const int32_t type = FightData::Instance().typeNumber();
    if (type == 1 || type == 10 || type == 13) NewPveData::Instance().isFightEnd = true;
    SystemBulletinPanel::Destroy();
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI("AttackMutualKillTipsPanel");
    // These three types go back through the battle report's BackCity; the rest send a join scene
    // request instead.
    if (type == 15 || type == 18 || type == 19)
        BRBattleReportPanel::BackCity();
    else
        SceneMsgSender::JoinScene(false, 0);
}

}  // namespace game
