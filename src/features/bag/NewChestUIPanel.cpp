// NewChestUIPanel: members and their binding, the opening, the draw handler and its gate, back,
// the press feedback, the closes and the tutorial hooks.
#include "features/bag/NewChestUIPanel.h"

#include <string>

#include "city/MainUIPanel.h"
#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "core/TextParse.h"
#include "features/bag/ChestManager.h"
#include "features/shop/VIP.h"
#include "features/stages/UG_Main.h"
#include "features/stages/UserGuide.h"
#include "model/AdvancedEquipTipData.h"
#include "model/BagItemData.h"
#include "model/RoleData.h"
#include "net/Client.h"
#include "net/records/ChestRecords.h"
#include "net/records/RoleRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "platform/widgets/UIToggle.h"
#include "protocol/connection/ClientErrors.h"
#include "protocol/hero/HeroMsgSender.h"
#include "startup/GlobalData.h"
#include "tables/XmlFile.h"
#include "ui/CommonUtilsPrompts.h"
#include "ui/CommonUtilsRules.h"
#include "uibase/UIMgr.h"

namespace game {

// Runs the chest screen from binding its widgets to starting draws and leading the player back
// out. Awake finds the widgets and hooks their clicks, then Start writes the page-1 prices and
// loads the held free-draw times. Chest shuts the gate canChest, checks bag room, chest kind and
// funds, then starts the animation and sends the request; EndDraw reopens the gate when a check
// fails or the draw is refused. The object name of page 2 tells which chest is open, and Chest,
// Back and CloseResult branch on it.
ENGINE_REGISTER_COMPONENT(NewChestUIPanel);

namespace {

engine::Ref<NewChestUIPanel> gInstance;

using Click = widgets::UIEventListener::VoidDelegate;
using Press = widgets::UIEventListener::BoolDelegate;

// The game-error code of a full bag; the VIP function of the bag's size.
constexpr int32_t kBagFull = 120194;
// The tutorial step that ends the tutorial.
constexpr int32_t kLastGuideStep = 44;

// A null parent or a missing path gives nullptr, so lookups can be chained: a missing page leaves
// the members below it empty instead of crashing Awake. Users of those members therefore test them
// first.
engine::GameObject* ChildOf(engine::GameObject* parent, std::string_view path) {
    engine::Transform* t = parent ? parent->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

template <class T>
T* ComponentOf(engine::GameObject* parent, std::string_view path) {
    engine::GameObject* go = ChildOf(parent, path);
    return go ? go->GetComponent<T>() : nullptr;
}

bool Contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

}  // namespace

NewChestUIPanel::NewChestUIPanel() {
    // These strings are the names by which value tweens reach their handlers, so a renamed string
    // must change at the tween's start as well.
    RegisterMessage("OnUpdateDown", &NewChestUIPanel::MsgDown);
    RegisterMessage("OnUpdateAlphaBgCenter", &NewChestUIPanel::MsgBgCenter);
    RegisterMessage("OnUpdateAlphaPCenter", &NewChestUIPanel::MsgPCenter);
    RegisterMessage("OnUpdateAlphaLeft", &NewChestUIPanel::MsgLeft);
    RegisterMessage("OnUpdateAlphaRight", &NewChestUIPanel::MsgRight);
    RegisterMessage("OnUpdateAlphaCenter", &NewChestUIPanel::MsgCenter);
}

NewChestUIPanel* NewChestUIPanel::Instance() { return gInstance.get(); }

// ---- lifecycle and binding ------------------------------------------------------------------

void NewChestUIPanel::Awake() {
    gInstance = this;
    myTransform = transform();
    engine::GameObject* self = gameObject();
    mPage1 = ChildOf(self, "RealPanel/Page1");
    mPage2 = ChildOf(self, "RealPanel/Page2");
    mResult = ChildOf(self, "RealPanel/Result");
    engine::GameObject* p1 = mPage1.get();
    engine::GameObject* p2 = mPage2.get();
    engine::GameObject* result = mResult.get();
    mBtnPreview = ChildOf(p1, "BtnPreview");
    mLeftCost = ComponentOf<widgets::UILabel>(p1, "CostLabelLeft");
    mRightCost = ComponentOf<widgets::UILabel>(p1, "CostLabelRight");
    mEmptyLeft = ChildOf(p1, "EmptyLeft");
    mEmptyRight = ChildOf(p1, "EmptyRight");
    mEmptyCenter = ChildOf(p1, "EmptyCenter");
    // The three prompts are looked up below the chests bound just above, so this must stay after
    // them.
    mPromptLeft = ChildOf(mEmptyLeft.get(), "Prompt");
    mPromptRight = ChildOf(mEmptyRight.get(), "Prompt");
    mPromptCenter = ChildOf(mEmptyCenter.get(), "Prompt");
    mCloseBtn = ChildOf(p1, "TopRight/CloseBtn");
    mBgCenter = ComponentOf<widgets::UITexture>(p2, "BgCenter");
    mPCenter = ComponentOf<widgets::UITexture>(p2, "PeapleCenter");
    mDown = ChildOf(p2, "Down");
    engine::GameObject* down = mDown.get();
    mLeftCost2 = ComponentOf<widgets::UILabel>(down, "CostLabelLeft");
    mRightCost2 = ComponentOf<widgets::UILabel>(down, "CostLabelRight");
    mEmptyLeft2 = ChildOf(down, "EmptyLeft2");
    mEmptyRight2 = ChildOf(down, "EmptyRight2");
    mGoldIcon = ChildOf(down, "GoldIcon");
    mSilverIcon = ChildOf(down, "SilverIcon");
    mLeftTime = ComponentOf<widgets::UILabel>(down, "TimeLabelLeft");
    mRightTime = ComponentOf<widgets::UILabel>(down, "TimeLabelRight");
    mLeftTimeLabel = ComponentOf<widgets::UILabel>(down, "TimeLabelCenter");
    mTishiLeft1 = ComponentOf<widgets::UILabel>(down, "TishiLeft1");
    mTishiLeft2 = ComponentOf<widgets::UILabel>(down, "TishiLeft2");
    mTishiRight1 = ComponentOf<widgets::UILabel>(down, "TishiRight1");
    mTishiRight2 = ComponentOf<widgets::UILabel>(down, "TishiRight2");
    mTiShiTimes = ComponentOf<widgets::UILabel>(p2, "Label");
    mBackBtn = ChildOf(p2, "TopRight/CloseBtn");
    mCheckBox = ComponentOf<widgets::UIToggle>(result, "AnimationCheckbox");
    mResultLabel = ComponentOf<widgets::UILabel>(result, "Bg/Label");
    mBtnAgain = ChildOf(result, "ButtonAgain");
    mResultCloseBtn = ChildOf(result, "CloseBtn");
    mResultCost = ComponentOf<widgets::UILabel>(result, "CostLabel");
    mGold = ChildOf(result, "Gold");
    mSilver = ChildOf(result, "Silver");
    if (engine::GameObject* item = ChildOf(result, "ResultItem")) mResultItem = item->transform();
    mResultItemGrid = ComponentOf<widgets::UIGrid>(result, "ResultItemGrid");
    mResultItemLabel = ChildOf(result, "ResultItemLabel");
    AddClickEvent();
}

void NewChestUIPanel::AddClickEvent() {
    // Handlers are added to the listener, not assigned, so RemoveClickEvent has to take off the
    // same pairs. A new button needs a line in both methods.
    auto click = [this](engine::GameObject* go, void (NewChestUIPanel::*handler)(engine::GameObject*)) {
        if (go) widgets::UIEventListener::Get(go)->onClick += Click::Handler(this, handler);
    };
    click(mCloseBtn.get(), &NewChestUIPanel::Close);
    for (engine::GameObject* chest : {mEmptyLeft.get(), mEmptyRight.get(), mEmptyCenter.get()}) {
        click(chest, &NewChestUIPanel::ShowDetail);
        if (chest) widgets::UIEventListener::Get(chest)->onPress += Press::Handler(this, &NewChestUIPanel::ShowEffect);
    }
    click(mBtnPreview.get(), &NewChestUIPanel::ShowChestPreview);
    click(mBackBtn.get(), &NewChestUIPanel::Back);
    click(mEmptyLeft2.get(), &NewChestUIPanel::Chest);
    click(mEmptyRight2.get(), &NewChestUIPanel::Chest);
    click(mResultCloseBtn.get(), &NewChestUIPanel::CloseResult);
    click(mBtnAgain.get(), &NewChestUIPanel::ChestAgain);
    if (mCheckBox)
        widgets::EventDelegate::Add(mCheckBox->onChange, widgets::EventDelegate::Callback(this, &NewChestUIPanel::OnToggleChange));
}

void NewChestUIPanel::RemoveClickEvent() {
    auto unclick = [this](engine::GameObject* go, void (NewChestUIPanel::*handler)(engine::GameObject*)) {
        if (go) widgets::UIEventListener::Get(go)->onClick -= Click::Handler(this, handler);
    };
    unclick(mCloseBtn.get(), &NewChestUIPanel::Close);
    for (engine::GameObject* chest : {mEmptyLeft.get(), mEmptyRight.get(), mEmptyCenter.get()}) {
        unclick(chest, &NewChestUIPanel::ShowDetail);
        if (chest) widgets::UIEventListener::Get(chest)->onPress -= Press::Handler(this, &NewChestUIPanel::ShowEffect);
    }
    unclick(mBtnPreview.get(), &NewChestUIPanel::ShowChestPreview);
    unclick(mBackBtn.get(), &NewChestUIPanel::Back);
    unclick(mEmptyLeft2.get(), &NewChestUIPanel::Chest);
    unclick(mEmptyRight2.get(), &NewChestUIPanel::Chest);
    unclick(mResultCloseBtn.get(), &NewChestUIPanel::CloseResult);
    unclick(mBtnAgain.get(), &NewChestUIPanel::ChestAgain);
    // AddClickEvent does not hook this button, since the preview overlay is bound at its first
    // opening. If it was never opened the reference is empty and unclick skips it.
    unclick(mClosePreviewBtn.get(), &NewChestUIPanel::ClosePreview);
    // The check box keeps OnToggleChange: it is this screen's own child and goes with it.
}

void NewChestUIPanel::OnDestroy() {
    // When the application quits, the teardown is skipped altogether, including the handler
    // removal and the reset of gInstance.
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    // Must run before the resets below: it reaches the buttons through the very references that
    // the loop empties.
    RemoveClickEvent();
    // No widget stays reachable from a destroyed screen; the check box keeps its own handler.
    for (engine::Ref<engine::GameObject>* ref :
         {&mCloseBtn, &mEmptyLeft, &mEmptyRight, &mEmptyCenter, &mBtnPreview, &mBackBtn, &mEmptyLeft2, &mEmptyRight2,
          &mResultCloseBtn, &mBtnAgain, &mClosePreviewBtn, &mChestPreview, &mChestItem, &mPage1, &mPage2, &mResult})
        ref->reset();
    for (engine::Ref<widgets::UILabel>* ref : {&mLeftCost2, &mRightCost2, &mLeftTime, &mRightTime, &mLeftTimeLabel})
        ref->reset();
    silverList_ = {};
    goldList_ = {};
    // Cleared only if it still points here, so a newer panel that has already registered itself in
    // Awake stays reachable.
    if (gInstance.get() == this) gInstance = nullptr;
}

void NewChestUIPanel::Start() {
    Init();
    // Awake has bound the clock labels by now. Without a ChestManager the free-draw values keep
    // their defaults of 0.
    if (ChestManager* holder = ChestManager::Instance()) InitFreeTimes(holder->freeTimes);
}

void NewChestUIPanel::Init() {
    // Page 1 shows single-draw prices: kind 1 is the silver chest, priced in silver, and kind 3
    // the gold chest, priced in gold.
    if (mLeftCost) mLeftCost->set_text(PriceText(1, true));
    if (mRightCost) mRightCost->set_text(PriceText(3, false));
}

const ChestKindInfo* NewChestUIPanel::KindRow(uint8_t kind) {
    const auto& rows = XmlFile::Instance().GetChestKindInfoList();
    // Kinds count from 1 and rows from 0: with 8 rows, kind 8 reads rows[7], while kinds 0 and 9
    // fall through to the log and nullptr. Testing kind >= 1 first keeps kind - 1 from wrapping.
    if (kind >= 1 && static_cast<size_t>(kind) <= rows.size()) return &rows[kind - 1u];
    bool logged = false;
    // Prices are asked for again and again, so each missing kind is remembered and logged once per
    // panel.
    for (uint8_t k : loggedKinds_) logged = logged || k == kind;
    if (!logged) {
        loggedKinds_.push_back(kind);
        Logger::LogError("NewChestUIPanel: no ChestKind row for kind " + std::to_string(kind) + " (" +
                         std::to_string(rows.size()) + " rows): no price, its draws are refused");
    }
    return nullptr;
}

std::string NewChestUIPanel::PriceText(uint8_t kind, bool money) {
    const ChestKindInfo* row = KindRow(kind);
    if (!row) return "";
    // A row without a condition gives the text "0", unlike a missing row, which gives an empty
    // text.
    const int32_t price = row->condition ? (money ? row->condition->ConditionMoney : row->condition->ConditionGold) : 0;
    return std::to_string(price);
}

void NewChestUIPanel::ShowEffect(engine::GameObject* go, bool isPressed) {
    if (!go) return;
    const float s = isPressed ? 0.9f : 1.0f;
    go->transform()->set_localScale(engine::Vector3(s, s, s));
}

// ---- draws ---------------------------------------------------------------------------------

void NewChestUIPanel::EndDraw() {
    // The gate and the animation toggle change together: Chest turns both off, and each early end
    // must turn both on again.
    canChest = true;
    if (mCheckBox) mCheckBox->set_enabled(true);
}

void NewChestUIPanel::Chest(engine::GameObject* go) {
    if (!canChest || !go) return;
    // Shut before the first check, so a second click cannot start a draw meanwhile. Each early
    // return below must call EndDraw, or the draw buttons, Back and CloseResult stay dead. On
    // success the gate stays shut until the result has finished or DrawRefused runs.
    canChest = false;
    if (mCheckBox) mCheckBox->set_enabled(false);
    // A bag exactly at its limit counts as full: with a limit of 100, 100 items end the draw here
    // and 99 let it go on.
    if (BagItemData::Instance().GetPropsNumInBag() >= VIP::get_Instance().GetFuncNum(VIP::VipFuncType::VipFuncType_BagNum)) {
        ClientErrors::ResultError(kBagFull);
        EndDraw();
        return;
    }
    const std::string& button = go->name();
    const bool left = Contains(button, "Left");
    const bool right = !left && Contains(button, "Right");
    // Cleared first so that the kind of an earlier draw cannot survive an unknown button or page;
    // 0 stands for no match.
    chestKindId = 0;
    const std::string page = mPage2 ? mPage2->name() : std::string();
    // Left is the single draw and right the ten draw: "EmptyRight2" on the page "Gold" gives kind
    // 4, and "EmptyLeft2" on "Hero" gives 7. Kinds 5 and 6 are not produced here.
    if (page == "Silver") chestKindId = left ? 1 : right ? 2 : 0;
    else if (page == "Gold") chestKindId = left ? 3 : right ? 4 : 0;
    else if (page == "Hero") chestKindId = left ? 7 : right ? 8 : 0;
    if (chestKindId == 0) {
        Logger::LogError("NewChestUIPanel: no chest kind for the button \"" + button + "\" on the page \"" + page + "\"");
        EndDraw();
        return;
    }
    // Stops a kind without a table row before its price is read; KindRow has already logged it.
    if (!KindRow(chestKindId)) {
        EndDraw();
        return;
    }
    // The price is read from the label on screen, not from the table, because the label also
    // carries the free state: when it shows the free text, the funds check is skipped.
    widgets::UILabel* label = ComponentOf<widgets::UILabel>(mPage2.get(), left ? "Down/CostLabelLeft" : "Down/CostLabelRight");
    const std::string text = label ? label->text() : std::string();
    if (text != XmlFile::Instance().GetText("chest_4")) {
        const std::optional<int32_t> price = ParseInt32(text);
        if (!price) {
            Logger::LogError("NewChestUIPanel: the price \"" + text + "\" of kind " + std::to_string(chestKindId) +
                             " is neither free nor a number; no draw");
            EndDraw();
            return;
        }
        // Kinds 1 and 2 cost silver and go to the check in the else branch; 3, 4, 7 and 8 cost
        // gold. A price equal to the gold held passes, so 100 gold pays for a price of 100.
        // Without role data the gold counts as 0 and a positive price is refused.
        if (chestKindId > 2) {
            const auto& info = RoleData::Instance().get_RoleInfoResp();
            const int32_t gold = info ? info->getCoin() : 0;
            if (*price > gold) {
                if (UIMgr* ui = UIMgr::Instance()) ui->ShowDialog(XmlFile::Instance().GetText("gold_not_enough"));
                EndDraw();
                return;
            }
        } else if (!CommonUtilsPrompts::CheckMoneyWhetherEnough(*price)) {
            EndDraw();
            return;
        }
    }
    if (mPage1) mPage1->SetActive(false);
    ShowResultDongHua(chestKindId);
    // The request leaves with the gate still shut. chestKindId must keep its value until the
    // reply, since DrawRefused uses it to choose which animation to play back.
    HeroMsgSender::GetChestItem(chestKindId);
}

// Undoes what Chest did on its way to the request: it reopens the gate, shows page 1 again and
// reverses the opening animation of the kind still held in chestKindId.
void NewChestUIPanel::DrawRefused() {
    EndDraw();
    if (mPage1) mPage1->SetActive(true);
    ShowResultDongHuaBack(chestKindId);
}

void NewChestUIPanel::Back(engine::GameObject*) {
    if (!canChest) return;
    showDetail = false;
    // Turned off before the closing sequence starts, so that a second press cannot start another
    // one over the same widgets.
    if (widgets::UIButton* button = mBackBtn ? mBackBtn->GetComponent<widgets::UIButton>() : nullptr)
        button->set_isEnabled(false);
    const std::string page = mPage2 ? mPage2->name() : std::string();
    if (page == "Silver") StartCoroutine(MoveCenterAndRightBack());
    else if (page == "Gold") StartCoroutine(MoveCenterAndLeftBack());
    else if (page == "Hero") StartCoroutine(MoveLeftAndRightBack());
}

void NewChestUIPanel::Close(engine::GameObject*) {
    // This text is searched for inside the clock labels, whereas "chest_4" is the whole text of a
    // free price label. The two are not interchangeable.
    const std::string free = XmlFile::Instance().GetText("chest_1");
    bool anyFree = false;
    for (widgets::UILabel* line : {mLeftTime.get(), mRightTime.get(), mLeftTimeLabel.get()})
        anyFree = anyFree || (line && Contains(line->text(), free));
    // The city's red point goes out only if none of the three clocks shows a free draw; a single
    // free chest keeps it lit.
    if (MainUIPanel* city = MainUIPanel::get_Instance(); city && !anyFree) city->ShowChestRedPoint(false);
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI(kPanelName);
    // Equipment tips held back during the draws are shown now that the screen is closed. The type
    // list is passed by pointer, so it is emptied only after that call, and the flag is reset so
    // that the next close does not repeat the tips. This part uses no members of the panel, which
    // has just been closed.
    if (AdvancedEquipTipData::get_GetEquipFormChest()) {
        CommonUtilsRules::GetAdvancedEquip(&AdvancedEquipTipData::get_TypeList());
        AdvancedEquipTipData::set_GetEquipFormChest(false);
        AdvancedEquipTipData::get_TypeList().clear();
    }
}

void NewChestUIPanel::CloseResult(engine::GameObject*) {
    if (!canChest) return;
    if (mResult) mResult->SetActive(false);
    if (mPage2) mPage2->SetActive(true);
    if (mPage1) mPage1->SetActive(true);
    if (UIMgr* ui = UIMgr::Instance(); ui && ui->GetOpenUI("EquipDetailShow")) ui->CloseUI("EquipDetailShow");
    // Takes lastChestKindId, the kind of the result being closed, where DrawRefused takes the kind
    // just requested.
    ShowResultDongHuaBack(lastChestKindId);
    const std::string page = mPage2 ? mPage2->name() : std::string();
    const std::string free = XmlFile::Instance().GetText("chest_1");
    // Rewrites both page-2 prices after a draw. Only the single draw can turn free: on "Silver"
    // with a free clock, the left label gets the free text, which Chest then accepts without a
    // funds check, while the right label still shows the price of kind 2.
    auto set = [&](widgets::UILabel* clock, uint8_t single, uint8_t ten, bool money) {
        if (mLeftCost2)
            mLeftCost2->set_text(clock && Contains(clock->text(), free) ? XmlFile::Instance().GetText("chest_4")
                                                                          : PriceText(single, money));
        if (mRightCost2) mRightCost2->set_text(PriceText(ten, money));
    };
    if (page == "Silver") set(mLeftTime.get(), 1, 2, true);
    else if (page == "Gold") set(mRightTime.get(), 3, 4, false);
    else if (page == "Hero") set(mLeftTimeLabel.get(), 7, 8, false);
}

// ---- tutorial hooks ------------------------------------------------------------------------

bool NewChestUIPanel::GuideTest() const {
    UserGuide* guide = UserGuide::get_Instance();
    // True only if UG_Main exists, which is why the callers below use its Instance() without a
    // test of their own.
    return UG_Main::Instance() && guide && (guide->NeedShowOut(kLastGuideStep) || guide->needCheckFunctionGuide);
}

void NewChestUIPanel::CheckUserGuideTrigger() {
    if (!m_IsFirstCheck) return;
    // Cleared before the guide test, so the first call uses up the check even when no guide is
    // due. The two hooks below have no such flag and test on every call.
    m_IsFirstCheck = false;
    if (GuideTest()) UG_Main::Instance()->CheckAfterNewChestUIPanelShowOutResult();
}

void NewChestUIPanel::CheckUserGuideTriggerAfterShowInCompletely() {
    if (GuideTest()) UG_Main::Instance()->CheckAfterNewChestUIPanelShowInBtn();
}

void NewChestUIPanel::CheckUserGuideTriggerAfterShowOutCompletely() {
    if (GuideTest()) UG_Main::Instance()->CheckAfterNewChestUIPanelShowOutBtn();
}

}  // namespace game
