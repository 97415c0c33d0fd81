/*
 * Fills a pop-up with one stage's table data and the player's record of it, and turns its buttons
 * into requests to fight, sweep or buy a reset. SetPassData stores the stage in statics and the
 * record in the panel, then draws the controls; the click handlers read that state, so it has to
 * run before a click can do anything. Each handler runs its checks in order and stops at the first
 * refusal. A start may pass through a story dialogue or a walk to another city first. The start
 * request itself works from the statics, because the panel may be gone when it is sent.
 */
#include "features/stages/PassDetailPanel.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "city/RoleController.h"
#include "city/SceneData.h"
#include "audio/AudioManager.h"
#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "core/NumberFormat.h"
#include "core/TextParse.h"
#include "features/hero/AdvancedEquipTipDataScreens.h"
#include "features/shop/VIP.h"
#include "features/stages/PanelChildren.h"
#include "features/stages/PassEntryUtil.h"
#include "features/stages/StoryPanel.h"
#include "features/stages/PassManager.h"
#include "features/stages/PassNetworkMessage.h"
#include "features/stages/UG_Main.h"
#include "features/stages/UserGuide.h"
#include "model/AdvancedEquipTipData.h"
#include "model/BagItemData.h"
#include "model/HeroData.h"
#include "model/NewPveData.h"
#include "model/ShopPaymentData.h"
#include "net/Client.h"
#include "platform/engine/Collider.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "protocol/connection/ClientErrors.h"
#include "protocol/pve/PVEMsgSender.h"
#include "startup/GlobalData.h"
#include "startup/ResourcesManager.h"
#include "tables/XmlFile.h"
#include "ui/CommonItemShow.h"
#include "ui/CommonUtilsPrompts.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(PassDetailPanel);

namespace {

using engine::GameObject;
using engine::Transform;
using VoidHandler = widgets::UIEventListener::VoidDelegate::Handler;

constexpr int32_t kButtonSound = 200068;
constexpr int32_t kCloseSound = 200004;
constexpr int32_t kNoChallengeLeft = 133007;
constexpr int32_t kBagFull = 133019;
constexpr int32_t kMainTutorialStep = 44;
constexpr int32_t kStageNpcFunction = 6;
constexpr auto kFiveSweeps = static_cast<VIP::VipFuncType>(17);  // five sweeps at once
constexpr const char* kGreyButton = "miniBtn_gray";

engine::Ref<PassDetailPanel> gInstance;

using panel::Child;
using panel::ChildComponent;
using panel::SetActive;
using panel::SetLabel;

void Tip(const std::string& text) {
    if (UIMgr* ui = UIMgr::Instance()) ui->ShowDialog(text);
}

std::string Fixed(std::string_view key) { return XmlFile::Instance().GetFixedText(key); }

void PlaySound(int32_t no) {
    if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayUIAudio(no);
}

// The stamina of one fight: the number after the first "-" of the cost text; 0 (logged) when
// there is none.
float CostOf(const PassInfo& pass) {
    const size_t dash = pass.otherCondition.find('-');
    const std::optional<float> cost =
        dash == std::string::npos ? std::nullopt : ParseFloat(std::string_view(pass.otherCondition).substr(dash + 1));
    if (!cost) {
        // An empty cost text gives 0 without a warning; the log is for text that is there but
        // cannot be read. A text such as "3-6" costs 6.
        if (!pass.otherCondition.empty())
            Logger::LogWarning("PassDetailPanel: cost \"" + pass.otherCondition + "\" of stage " + std::to_string(pass.No) +
                               " names no number; it costs 0");
        return 0;
    }
    return *cost;
}

// Returns a reference, so a type without a row gets a static empty list that outlives the call.
// Callers take an empty list to mean that resets cannot be bought.
const std::vector<BuyFightNumInfo>& ResetPrices(uint8_t type) {
    static const std::vector<BuyFightNumInfo> none;
    const ChallengeResetInfo* row = XmlFile::Instance().GetChallengeResetInfo(type);
    return row ? row->buyfightNumInfoList : none;
}

// A missing VIP row and a missing function entry both give 0, which the callers, who compare with
// 1, take as not allowed.
int32_t VipAllowance(int32_t function) {
    const VIPInfo* row = XmlFile::Instance().GetVIPInfo(ShopPaymentData::get_CURRENT_VIP_LEVEL());
    const int32_t* value = row ? row->m_VipFuncNum.Find(function) : nullptr;
    return value ? *value : 0;
}

// Reaching the limit already counts as full: with a limit of 100, the 100th item closes the bag.
bool BagFull() {
    return BagItemData::Instance().GetPropsNumInBag() >= VIP::get_Instance().GetFuncNum(VIP::VipFuncType::VipFuncType_BagNum);
}

// The button swaps its sprite with its state, so the normal, hover, pressed and disabled names are
// changed along with the sprite shown now; otherwise the next hover would bring the old picture
// back. Colliders are left alone, so a grey button still gets clicks and its handler answers with
// the refusal.
void SetGreyButton(GameObject* button) {
    if (!button) return;
    if (auto* sprite = button->GetComponent<widgets::UISprite>()) sprite->set_spriteName(kGreyButton);
    if (auto* b = button->GetComponent<widgets::UIButton>()) {
        b->set_normalSprite(kGreyButton);
        b->hoverSprite = b->pressedSprite = b->disabledSprite = kGreyButton;
    }
}

void SetX(GameObject* go, float x) {
    if (!go) return;
    engine::Vector3 p = go->transform()->localPosition();
    p.x = x;
    go->transform()->set_localPosition(p);
}

}  // namespace

const PassInfo* PassDetailPanel::passInfo = nullptr;
uint8_t PassDetailPanel::challengeType = 0;
int32_t PassDetailPanel::chapterNo = 0;

PassDetailPanel* PassDetailPanel::Instance() {
    return gInstance.get();
}

void PassDetailPanel::Awake() {
    gInstance = this;
}

void PassDetailPanel::Start() {
    UserGuide* guide = UserGuide::get_Instance();
    if (UG_Main* tutorial = UG_Main::get_Instance();
        tutorial && guide && (guide->NeedShowOut(kMainTutorialStep) || guide->needCheckFunctionGuide))
        tutorial->CheckAfterEnterPassDetailPanel();
}

void PassDetailPanel::OnDestroy() {
    if (GlobalData::Instance().get_ApplicationIsQuit()) return;
    // Clears the reference only while it still names this object, so a newer panel that has
    // already registered itself in Awake is not forgotten when the older one goes.
    if (gInstance.get() == this) gInstance = nullptr;
}

void PassDetailPanel::SetPassData(uint8_t type, const PassInfo* pass, int32_t chapter) {
    passInfo = pass;
    challengeType = type;
    chapterNo = chapter;
    // The statics are already overwritten here, so after a null stage passInfo is null and the
    // start, sweep and reset handlers return early.
    if (!pass) {
        Logger::LogError("PassDetailPanel: no stage to show");
        return;
    }
    // The record has to be read before the calls below: battleLockTips decides by it, and
    // InitAllControlls takes the stars, the grey buttons and the sweep caption from it.
    battleDetail = NewPveData::Instance().GetBattleDetail(type, chapter, pass->No);
    // Called for its tip alone. The result is dropped and a locked stage is still drawn in full.
    battleLockTips();
    // Has to come before InitAllControlls, which through ShowPassDetail decides from storyInfo
    // whether the description is shown.
    storyInfo = XmlFile::Instance().GetStoryInfo(pass->No);
    InitAllControlls();
    InitInstanceStarCondition();
}

bool PassDetailPanel::battleLockTips() {
    if (!passInfo) return false;
    const XmlFile& xml = XmlFile::Instance();
    // The level comes first and counts even when a record exists, so a stage with a record is
    // still refused below its level.
    if (HeroData::Instance().GetMainHeroLevel() < passInfo->UnlockLv) {
        Tip(xml.GetText("Pass_Lv_Tips", {std::to_string(passInfo->UnlockLv)}));
        return false;
    }
    // From here on true means that battleDetail is not null; OnStartGame relies on this when it
    // reads the record without a check of its own.
    if (battleDetail) return true;
    std::vector<int32_t> needed;
    // Collects the stage numbers after the dash of each comma-separated entry: "1-105,1-106" gives
    // 105 and 106. Entries without a dash or a readable number are passed over.
    for (std::string_view entry : SplitText(passInfo->battleCondition, ',')) {
        const size_t dash = entry.find('-');
        if (dash == std::string_view::npos) continue;
        if (const std::optional<int32_t> no = ParseInt32(entry.substr(dash + 1))) needed.push_back(*no);
    }
    // Strikes out the stages that have earned a star. With 105 and 106 needed and stars on 105,
    // only 106 stays, and the tip names the first one left in the order of the condition text. If
    // nothing is left, the result is false without a tip.
    for (const auto& r : NewPveData::Instance().GetBattleDetailList())
        if (r && r->getStarNum() != 0) std::erase(needed, r->getBattleNo());
    if (needed.empty()) return false;
    const int32_t first = needed.front();
    const ChallengeInfo* challenge = xml.GetChallengeInfo(first);
    if (!challenge) {
        Logger::LogError("needLockChallengeInfo is null, passNo: " + std::to_string(first));
        return false;
    }
    std::string name;
    // The colour codes are label markup: [rrggbb] starts a colour and [-] ends it. For other
    // challenge numbers the name in the tip stays empty.
    if (challenge->No == 1) name = "[ffd800]" + challenge->Name + "[-]";
    else if (challenge->No == 2) name = "[00fffc]" + challenge->Name + "[-]";
    const NewChapterInfo* chapter = xml.GetChapterInfo(first);
    const PassInfo* stage = xml.GetPassInfo(first);
    Tip(xml.GetText("lock_tips", {name, chapter ? chapter->Index : "", stage ? stage->index : ""}));
    return false;
}

void PassDetailPanel::InitAllControlls() {
    // Needs a stage in passInfo, which it reads without a check; SetPassData returns before this
    // call when there is none.
    Transform* root = transform();
    // OnCloseButton has two overloads, so the cast is needed to pick the one that takes the
    // clicked object.
    if (GameObject* close = Child(root, "Border/ButtonClose"))
        widgets::UIEventListener::Get(close)->onClick =
            VoidHandler(this, static_cast<void (PassDetailPanel::*)(GameObject*)>(&PassDetailPanel::OnCloseButton));
    sweepButton = Child(root, "FuncButton/ButtonReset");
    fiveSweepButton = Child(root, "FuncButton/ButtonFiveSweep");
    startButton = Child(root, "FuncButton/ButtonStart");
    if (sweepButton) widgets::UIEventListener::Get(sweepButton.get())->onClick = VoidHandler(this, &PassDetailPanel::OnSweep);
    if (fiveSweepButton) {
        SetLabel(fiveSweepButton->transform(), "Label", Fixed("Pass_25"));
        widgets::UIEventListener::Get(fiveSweepButton.get())->onClick = VoidHandler(this, &PassDetailPanel::OnFiveSweep);
    }
    if (startButton) {
        SetLabel(startButton->transform(), "Label", Fixed("Pass_7"));
        widgets::UIEventListener::Get(startButton.get())->onClick = VoidHandler(this, &PassDetailPanel::OnStartGame);
    }
    // Stars earned.
    if (battleDetail) {
        const int stars = battleDetail->getStarNum();
        // Star k is lit when k is not above the count: with 2 stars, Star_1 and Star_2 are on and
        // Star_3 is off.
        if (stars >= 1)
            for (int k = 1; k <= 3; ++k)
                SetActive(root, "InstanceStar/GetStar/Star_" + std::to_string(k), k <= stars);
    } else {
        for (int k = 1; k <= 3; ++k) SetActive(root, "InstanceStar/GetStar/Star_" + std::to_string(k), false);
        for (GameObject* b : {sweepButton.get(), fiveSweepButton.get(), startButton.get()}) SetGreyButton(b);
    }
    SetSweepCaption(battleDetail);
    // Layout by type.
    if (challengeType == 2) {
        // Type 2 has no five-sweep button, so the two others stand evenly at -200 and 200.
        // Otherwise three buttons stand 225 apart: -195, 30 and 255.
        if (fiveSweepButton) fiveSweepButton->SetActive(false);
        SetX(sweepButton.get(), -200);
        SetX(startButton.get(), 200);
    } else {
        if (fiveSweepButton) fiveSweepButton->SetActive(true);
        SetX(fiveSweepButton.get(), -195);
        SetX(sweepButton.get(), 30);
        SetX(startButton.get(), 255);
    }
    SetLabel(root, "Title/Label", passInfo->Name);
    SetLabel(root, "Title/Index", passInfo->index);
    if (auto* texture = ChildComponent<widgets::UITexture>(root, "Detail/Texture")) {
        // A picture found by the resource manager is set directly; without one the widget is
        // handed the scene name instead.
        if (auto t = ResourcesManager::get_Instance().GetPassTypeTexture(passInfo->sceneName)) texture->set_mainTexture(std::shared_ptr<engine::Texture>(t));
        else texture->set_mainTexture(passInfo->sceneName);
    }
    ShowPassDetail();
    ShowDropOut();
}

void PassDetailPanel::SetSweepCaption(const std::shared_ptr<BattleDetailRe>& record) {
    if (!sweepButton) return;
    // Uses the same two tests as OnSweep, so the caption agrees with what a click does: the reset
    // text needs a price list and a record with no challenge left. Without a record the ordinary
    // caption stays.
    const bool reset = !ResetPrices(challengeType).empty() && record && record->getCanFightNum() < 1;
    SetLabel(sweepButton->transform(), "Label", Fixed(reset ? "Pass_6" : "Pass_5"));
}

void PassDetailPanel::InitInstanceStarCondition() {
    // The condition labels count from 0 (Condition0, Condition1), unlike the star objects, which
    // count from 1. A number without a table row is logged and its label emptied, so no text of an
    // earlier stage remains.
    for (size_t i = 0; i < passInfo->starConditionList.size(); ++i) {
        const int32_t no = passInfo->starConditionList[i];
        const InstanceStarInfo* row = XmlFile::Instance().GetInstanceStarInfo(no);
        if (!row) Logger::LogError("InstanceStar.xml has not this no, no: " + std::to_string(no));
        SetLabel(transform(), "InstanceStar/Condition" + std::to_string(i) + "/Label", row ? row->Content : "");
    }
}

void PassDetailPanel::ShowPassDetail() {
    Transform* root = transform();
    const bool elite = challengeType == 2;
    SetActive(root, "Detail/ChallengeNum", elite);
    SetActive(root, "Detail/NeedLevel", !elite);
    if (elite) SetLabel(root, "Detail/ChallengeNum/Name", Fixed("Pass_3"));
    else {
        SetLabel(root, "Detail/NeedLevel/Name", Fixed("Pass_0"));
        SetLabel(root, "Detail/NeedLevel/Value", std::to_string(passInfo->UnlockLv));
    }
    SetLabel(root, "Detail/ChallengeNum/Value", battleDetail ? std::to_string(battleDetail->getCanFightNum()) : "0");
    SetLabel(root, "Detail/FightingCapacity/Name", Fixed("Pass_1"));
    SetLabel(root, "Detail/FightingCapacity/Value", std::to_string(passInfo->guildPower));
    SetLabel(root, "Detail/StrengthConsume/Name", Fixed("Pass_2"));
    // Besides the label, this sets the cost that OnStartGame and chargeCanSweep test later. Both
    // cut it to a whole number, so a cost of 6.5 would be checked as 6.
    consumeNum = CostOf(*passInfo);
    SetLabel(root, "Detail/StrengthConsume/Value", FormatFloat(consumeNum));
    // A story text of "0" stands for no description and hides the block just as a missing story
    // row does.
    const bool story = storyInfo && storyInfo->passInfo != "0";
    SetActive(root, "Detail/PassDesc", story);
    if (story) {
        SetLabel(root, "Detail/PassDesc/Title", Fixed("Pass_11"));
        SetLabel(root, "Detail/PassDesc/PassDesc", storyInfo->passInfo);
    }
    SetLabel(root, "FuncButton/Condition/Label", Fixed("Pass_20"));
    SetLabel(root, "FuncButton/Condition/Desc", Fixed("Pass_21"));
}

void PassDetailPanel::ShowDropOut() {
    Transform* list = transform()->Find("DropOut/ItemList");
    if (!list) return;
    // Detaching takes the child off the list at once, so childCount falls on each pass and the
    // loop ends no matter when Destroy takes effect.
    while (list->childCount() > 0) {
        GameObject* old = list->GetChild(0)->gameObject();
        old->transform()->SetParent(nullptr, false);
        engine::Destroy(old);
    }
    const std::vector<PropBagInfo::Item>* items = XmlFile::Instance().GetPropBagItemList(passInfo->bagPreview);
    // The list has been emptied by now, so a stage without a drop table shows no drops rather than
    // those of the stage before.
    if (!items) return;
    for (const PropBagInfo::Item& item : *items) {
        // Money and experience are named by words and get no icon; the other entries are expected
        // to hold an item number as text, and one that does not parse is left out.
        if (item.ItemName == "money" || item.ItemName == "exp") continue;
        const std::optional<int32_t> no = ParseInt32(item.ItemName);
        if (!no) continue;
        CommonItemShow::Create(list, 2, *no, 0, 0, true, 0, false, false, nullptr);
    }
}

void PassDetailPanel::UpdateChallengeNum(const std::shared_ptr<BattleDetailRe>& record) {
    const bool elite = challengeType == 2;
    SetActive(transform(), "Detail/ChallengeNum", elite);
    // With a null record the count keeps its old text, while the caption below falls back to the
    // ordinary sweep text.
    if (elite && record) SetLabel(transform(), "Detail/ChallengeNum/Value", std::to_string(record->getCanFightNum()));
    SetSweepCaption(record);
}

// ---- start ----

void PassDetailPanel::OnStartGame(GameObject*) {
    // The checks run in a fixed order: stamina, lock, challenges left, city, then the story. Each
    // refusal returns with the panel still open; it is closed only at the end, once the request is
    // sent or the story is showing.
    if (!passInfo) return;
    PlaySound(kButtonSound);
    if (!CommonUtilsPrompts::CheckSpWhetherEnough(static_cast<int32_t>(consumeNum))) {
        CommonUtilsPrompts::AutoOpenGoldBuyTipPanel(2);
        return;
    }
    if (!battleLockTips()) return;
    if (battleDetail->getCanFightNum() < 1) {
        ClientErrors::ResultError(kNoChallengeLeft);
        return;
    }
    const XmlFile& xml = XmlFile::Instance();
    const NewChapterInfo* chapter = xml.GetChapterInfo(passInfo->No);
    // A stage without a chapter row, or with a city text that is no number, gets 0 and can be
    // started from any city.
    const int32_t city = chapter ? ParseInt32(chapter->city).value_or(0) : 0;
    if (city != 0 && city != SceneData::Instance().GetCurSceneNo()) {
        const MapCityInfo* row = xml.GetMapCityInfo(city);
        // The city number travels with the prompt and comes back as okHandler's argument. It is
        // read there as int32_t, so the type stored here must stay the same.
        if (UIMgr* ui = UIMgr::Instance())
            ui->ShowDialog(xml.GetText("Go_other_city_tips", {row ? row->Name : std::to_string(city)}),
                           UIMgr::PromptHandler(this, &PassDetailPanel::okHandler), city, true);
        return;
    }
    // A startGuide of -1 means no story before the fight, and a record whose getShowStory is 1
    // skips it as well. If the story row, its point or the dialogue panel cannot be had, the fight
    // is requested at once, so broken story data does not block the stage.
    if (passInfo->startGuide != -1 && battleDetail->getShowStory() != 1) {
        if (BagFull()) {
            ClientErrors::ResultError(kBagFull);
            return;
        }
        // Looks the row up again by type, chapter and number, and keeps the current one when the
        // table has no such row.
        if (const PassInfo* fresh = xml.GetPassInfo(challengeType, chapterNo, passInfo->No)) passInfo = fresh;
        const StoryInfo* story = xml.GetStoryInfo(passInfo->No);
        const StoryPointInfo* point = nullptr;
        if (story)
            for (const StoryPointInfo& p : story->storyPointList)
                if (p.No == passInfo->startGuide) point = &p;
        if (!story) {
            Logger::LogError("no passNo in Story.xml, passNo: " + std::to_string(passInfo->No));
            ReqServerStartFight();
        } else if (!point) {
            Logger::LogError("no pointInfo in Story.xml, passNo: " + std::to_string(passInfo->No));
            ReqServerStartFight();
        } else {
            // The story panel plays the point and calls OnTalkFinished at its end.
            UIMgr* ui = UIMgr::Instance();
            engine::Transform* opened = ui ? ui->OpenUI("StoryPanel") : nullptr;
            StoryPanel* dialogue = opened ? opened->gameObject()->GetComponent<StoryPanel>() : nullptr;
            if (!dialogue) {
                Logger::LogError("打开StoryPanel失败了");
                ReqServerStartFight();
            } else {
                if (sweepButton)
                    if (auto* c = sweepButton->GetComponent<engine::Collider>()) c->set_enabled(false);
                // The handler is static because this panel is closed below while the dialogue is
                // still playing; it must not depend on the panel object.
                dialogue->DelegateStoryCloseHandle = StoryPanel::StoryCloseHandle(&PassDetailPanel::OnTalkFinished);
                dialogue->Init(point, true, story, std::any(), false, false, true, 0, {});
            }
        }
    } else {
        ReqServerStartFight();
    }
    // Hands the record to PassManager before the panel that holds it is closed.
    PassManager::Instance().battleDetail = battleDetail;
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI(kPanelName);
}

void PassDetailPanel::OnTalkFinished(std::any) {
    ReqServerStartFight();
}

void PassDetailPanel::ReqServerStartFight() {
    // Runs either from the open panel or after the story, when there may be none. The panel is
    // therefore optional here, and the stage comes from the statics.
    if (PassDetailPanel* open = Instance(); open && open->sweepButton)
        if (auto* c = open->sweepButton->GetComponent<engine::Collider>()) c->set_enabled(false);
    if (!passInfo) return;
    PassManager::cacheChallengeType = challengeType;
    PassManager::cacheChapterNo = chapterNo;
    // Stores the 1-based position in the chapter's list, not the stage number: for stages 101, 102
    // and 103, starting 102 stores 2. PassEntryUtil::PassNoAt turns it back into 102 later, and 0
    // stands for not found.
    PassManager::cachePassNo = 0;
    if (const NewChapterInfo* chapter = XmlFile::Instance().GetChapterInfo(challengeType, chapterNo))
        for (size_t k = 0; k < chapter->passInfoList.size(); ++k)
            if (chapter->passInfoList[k].No == passInfo->No) {
                PassManager::cachePassNo = static_cast<int32_t>(k) + 1;
                break;
            }
    uint8_t fightType = 1;
    if (passInfo->battleType == 7) fightType = 10;
    else if (passInfo->battleType == 8) fightType = 13;
    PassNetworkMessage::ReqStartFight(chapterNo, passInfo->No, challengeType, fightType, 1);
}

void PassDetailPanel::okHandler(std::any cityNo) {
    // The pointer form of any_cast gives null for an empty or differently typed argument instead
    // of throwing, so such a call ends here.
    const int32_t* city = std::any_cast<int32_t>(&cityNo);
    if (!city || !passInfo) return;
    // Joins type, chapter and stage with underscores, so type 1, chapter 3, stage 305 becomes
    // "1_3_305". The uint8_t type is printed as a number, not as a character.
    const std::string text =
        std::to_string(challengeType) + "_" + std::to_string(chapterNo) + "_" + std::to_string(passInfo->No);
    if (RoleController* role = RoleController::Instance())
        role->AutoPathToOtherCityNpc(*city, static_cast<SceneNpcInfo::Function>(kStageNpcFunction), text);
    if (UIMgr* ui = UIMgr::Instance()) {
        ui->CloseUI(PassEntryUtil::kPanelName);
        ui->CloseUI(kPanelName);
    }
}

// ---- sweeps and resets ----

bool PassDetailPanel::chargeCanSweep(int32_t times) {
    // Shared by both sweep buttons. It sends nothing; it stops at the first failed check and shows
    // that one message. A true result also means that battleDetail is not null.
    PlaySound(kButtonSound);
    if (!battleDetail) {
        Tip(Fixed("Pass_22"));
        return false;
    }
    if (battleDetail->getStarNum() == 0) {
        Tip(Fixed("FbUI_15"));
        return false;
    }
    // A single sweep needs three stars or a VIP allowance of 1: with 2 stars and no allowance, the
    // player gets a prompt that can lead to the VIP panel. Five sweeps pass over this test, since
    // OnFiveSweep checks an allowance of its own.
    if (times == 1 && VipAllowance(static_cast<int32_t>(VIP::VipFuncType::VipFuncType_ChallSwep)) != 1 &&
        battleDetail->getStarNum() < 3) {
        if (UIMgr* ui = UIMgr::Instance())
            ui->ShowDialog(Fixed("FbUI_12"), UIMgr::PromptHandler(this, &PassDetailPanel::checkVipHandler), {}, true, {},
                           Fixed("FbUI_14"), Fixed("FbUI_11"));
        return false;
    }
    // Multiplied in 64 bits and capped at INT32_MAX, so a huge cost cannot wrap to a small or
    // negative need. Five sweeps at a cost of 6 need 30.
    const int64_t need = static_cast<int64_t>(times) * static_cast<int64_t>(consumeNum);
    if (!CommonUtilsPrompts::CheckSpWhetherEnough(static_cast<int32_t>(std::min<int64_t>(need, INT32_MAX)))) {
        CommonUtilsPrompts::AutoOpenGoldBuyTipPanel(2);
        return false;
    }
    if (BagFull()) {
        ClientErrors::ResultError(kBagFull);
        return false;
    }
    return true;
}

void PassDetailPanel::SetColliders(bool sweep, bool five, bool start, bool on) {
    // Pairs each flag with its button; buttons not picked, or missing from the prefab, are left as
    // they are.
    const std::pair<bool, GameObject*> buttons[] = {
        {sweep, sweepButton.get()}, {five, fiveSweepButton.get()}, {start, startButton.get()}};
    for (const auto& [pick, button] : buttons)
        if (pick && button)
            if (auto* c = button->GetComponent<engine::Collider>()) c->set_enabled(on);
}

void PassDetailPanel::EnableSweepButton() {
    // Switches on all three colliders whichever sweep locked them, so both sweeps can share this
    // one timer callback.
    SetColliders(true, true, true, true);
}

void PassDetailPanel::OnSweep(GameObject*) {
    if (!passInfo) return;
    if (!battleDetail) {
        Tip(Fixed("FbUI_15"));
        return;
    }
    // One button has two uses: it sweeps while challenges are left and offers a reset once there
    // are none.
    if (battleDetail->getCanFightNum() > 0) {
        if (!chargeCanSweep(1)) return;
        SetColliders(true, false, true, false);
        // The lock ends by time and not by the server's reply, so the buttons come back even if no
        // answer arrives.
        Invoke(&PassDetailPanel::EnableSweepButton, kSweepLockSeconds);
        PVEMsgSender::ReqSweep(challengeType, chapterNo, passInfo->No, 1);
        if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI("CommonPropDetailPanel");
        return;
    }
    const std::vector<BuyFightNumInfo>& prices = ResetPrices(challengeType);
    if (prices.empty()) {
        Tip(Fixed("Pass_23"));
    } else if (battleDetail->getGoldNum() < prices.size()) {
        if (UIMgr* ui = UIMgr::Instance())
            ui->ShowDialog(XmlFile::Instance().GetText("fightnum_reset",
                                                       {std::to_string(prices[battleDetail->getGoldNum()].gold),
                                                        std::to_string(passInfo->ChallengeTimes)}),
                           UIMgr::PromptHandler(this, &PassDetailPanel::ReqSetToServer), {}, true);
    } else {
        Tip(Fixed("Pass_13"));
    }
}

void PassDetailPanel::ReqSetToServer(std::any) {
    // Runs when the prompt is answered, so the stage is tested again and its numbers are read from
    // the statics at that moment.
    if (passInfo) PVEMsgSender::ReqResetCanFightNum(challengeType, chapterNo, passInfo->No);
}

void PassDetailPanel::checkVipHandler(std::any) {
    if (UIMgr* ui = UIMgr::Instance()) ui->OpenUI("VIPUIPanel");
}

void PassDetailPanel::OnFiveSweep(GameObject*) {
    // The shared checks come before the VIP test, so a player short of stamina hears of that first
    // and sees the VIP prompt only after passing them.
    if (!passInfo || !chargeCanSweep(5)) return;
    if (VipAllowance(static_cast<int32_t>(kFiveSweeps)) == 1) {
        if (battleDetail->getCanFightNum() < 5) return;
        SetColliders(false, true, true, false);
        Invoke(&PassDetailPanel::EnableSweepButton, kSweepLockSeconds);
        PVEMsgSender::ReqSweep(challengeType, chapterNo, passInfo->No, 5);
        if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI("CommonPropDetailPanel");
        return;
    }
    if (UIMgr* ui = UIMgr::Instance())
        ui->ShowDialog(Fixed("FbUI_13"), UIMgr::PromptHandler(this, &PassDetailPanel::checkVipHandler), {}, true, {},
                       Fixed("FbUI_14"), Fixed("FbUI_11"));
}

// ---- close ----

void PassDetailPanel::OnCloseButton() {
    PlaySound(kCloseSound);
    UIMgr* ui = UIMgr::Instance();
    if (!ui) return;
    ui->CloseUI(kPanelName);
    // Normally closing leads back to the stage selection. While get_IsGetRouseItem is set, the
    // selection is closed too and the player returns to the compose panel.
    if (AdvancedEquipTipData::get_IsGetRouseItem()) {
        ui->CloseUI(PassEntryUtil::kPanelName);
        AdvancedEquipTipDataScreens::BackToAwakenComposeUIPanel();
    } else {
        ui->OpenUI(PassEntryUtil::kPanelName);
    }
}

void PassDetailPanel::OnCloseButton(GameObject*) {
    OnCloseButton();
}

}  // namespace game
