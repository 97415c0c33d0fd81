/*
 * Runs two windows: the player's own escort and the view of another player's cart. The first
 * queries the server in Start, is filled by Init, and sends a request for each refresh, purchase
 * or start; the matching success methods then redraw or close it. Its labels double as its state:
 * the remaining times and the prices are read back from their text before a request is sent. The
 * second is filled once from a reply, keeps the role id from it, and hands that id on when the
 * player attacks.
 */
#include "features/worldmap/EscortPanels.h"

#include <optional>
#include <vector>

#include "audio/AudioManager.h"
#include "core/AudioType.h"
#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "core/NumberFormat.h"
#include "core/TextParse.h"
#include "features/stages/UG_Main.h"
#include "features/stages/UserGuide.h"
#include "features/worldmap/WorldMapInfoPanels.h"
#include "features/worldmap/WorldMapPanel.h"
#include "model/FriendData.h"
#include "model/HeroData.h"
#include "model/ShopPaymentData.h"
#include "net/records/EscortRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "protocol/scene/SceneMsgSender.h"
#include "protocol/social/FriendMsgSender.h"
#include "startup/GlobalData.h"
#include "startup/ResourcesManager.h"
#include "tables/ConditionInfo.h"
#include "tables/XmlFile.h"
#include "ui/CommonUtilsRules.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(EscortPanel);
ENGINE_REGISTER_COMPONENT(WorldMapEscortInfoPanel);

namespace {

constexpr int32_t kVipFuncBiaoChe = 23;  // VipFuncType_BiaoChe: buying the orange kind
constexpr const char* kCurType = "RealPanel/Content/Top/CurType";
constexpr const char* kBtnBuy = "RealPanel/Content/Top/ButtonBuy";
constexpr const char* kBtnRefresh = "RealPanel/Content/Center/ButtonRefresh";
constexpr const char* kBtnStart = "RealPanel/Content/Bottom/BtnStart";
// This label and the two below are read back by the click handlers, so they must hold the bare
// number without any added text.
constexpr const char* kRefreshCost = "RealPanel/Content/Center/Cost/Num";
constexpr const char* kRobTimes = "RealPanel/Content/Bottom/RobNum/Value";
constexpr const char* kEscortTimes = "RealPanel/Content/Bottom/EscortNum/Value";

// The window set by the latest Awake; EscortPanel::Instance also checks that it has not been
// destroyed.
EscortPanel* gEscort = nullptr;

std::string IconPath(int n) { return "RealPanel/Content/Top/Grid/" + std::to_string(n) + "/Icon"; }

void WordTip(const std::string& text) {
    if (UIMgr* ui = UIMgr::Instance()) ui->ShowWordTips(text);
}

// A Base value as a whole number; 0, logged, when it is missing or no number.
int32_t BaseNumber(const char* key) {
    const BaseInfo* row = XmlFile::Instance().GetBaseInfo(key);
    const std::optional<int32_t> n = row ? ParseInt32(row->Amount) : std::nullopt;
    if (!n) Logger::LogWarning(std::string("EscortPanel: Base \"") + key + "\" holds no number; 0 is shown");
    return n.value_or(0);
}

// Greys a button (its tween target's sprite to the disabled one, the collider off) or restores it.
void SetButtonEnabled(engine::GameObject* button, bool on) {
    if (!button) return;
    if (auto* ui = button->GetComponent<widgets::UIButton>()) {
        // Without a tween target the button's own sprite is switched.
        engine::GameObject* target = ui->tweenTarget ? ui->tweenTarget.get() : button;
        if (auto* sprite = target->GetComponent<widgets::UISprite>())
            sprite->set_spriteName(on ? ui->normalSprite() : ui->disabledSprite);
    }
    if (auto* box = button->GetComponent<engine::BoxCollider>()) box->set_enabled(on);
}

// Shows only the child named by the kind.
void ShowOnlyChild(engine::Transform* parent, int32_t kind) {
    if (!parent) return;
    const std::string name = std::to_string(kind);
    // Names are compared as text, so kind 3 shows the child called "3". A kind without such a
    // child hides them all.
    for (engine::Transform* child : parent->children()) child->gameObject()->SetActive(child->gameObject()->name() == name);
}

// Wraps a price in a condition that holds nothing but gold, so the refresh and the purchase go
// through the same rule check.
bool Meets(int32_t gold) {
    ConditionInfo cond;
    cond.ConditionGold = gold;
    return CommonUtilsRules::IsMeetCondition(&cond, true);
}

}  // namespace

// ---- the escort window ------------------------------------------------------------------------

EscortPanel* EscortPanel::Instance() { return gEscort && !gEscort->IsDestroyed() ? gEscort : nullptr; }

void EscortPanel::Awake() { gEscort = this; }

void EscortPanel::OnDestroy() {
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    // Cleared only while it still points here; if another window has already registered itself in
    // Awake, that one stays.
    if (gEscort == this) gEscort = nullptr;
}

engine::GameObject* EscortPanel::Object(const char* path) const {
    engine::Transform* t = transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

// A missing object or label reads as empty text, which HasInit takes to mean that no data has
// arrived.
std::string EscortPanel::LabelText(const char* path) const {
    engine::GameObject* go = Object(path);
    auto* label = go ? go->GetComponent<widgets::UILabel>() : nullptr;
    return label ? label->text() : std::string();
}

void EscortPanel::SetLabel(const char* path, const std::string& text) {
    engine::GameObject* go = Object(path);
    if (auto* label = go ? go->GetComponent<widgets::UILabel>() : nullptr) label->set_text(text);
}

// Binds the buttons once, whichever of Start, Init or RefreshEscortSuccess comes first. A missing
// button is logged and the rest are still bound.
void EscortPanel::FindChildObjs() {
    if (found) return;
    found = true;
    using widgets::UIEventListener;
    auto bind = [&](const char* path, void (EscortPanel::*handler)(engine::GameObject*)) {
        if (engine::GameObject* go = Object(path)) {
            UIEventListener::Get(go)->onClick = UIEventListener::VoidDelegate::Handler(this, handler);
        } else {
            Logger::LogWarning(std::string("EscortPanel: no \"") + path + "\"");
        }
    };
    bind("RealPanel/ButtonQue", &EscortPanel::OpenRulePanel);
    bind("RealPanel/Rule/ButtonSure", &EscortPanel::CloseRulePanel);
    bind("RealPanel/Window/BtnClose", &EscortPanel::CloseUI);
    bind("RealPanel/Content/Left/ButtonHelp", &EscortPanel::OpenFriendUIForHelp);
    bind(kBtnRefresh, &EscortPanel::RefreshEscort);
    bind(kBtnStart, &EscortPanel::StartEscort);
    bind(kBtnBuy, &EscortPanel::BuyOrangeEscort);
}

void EscortPanel::Start() {
    SceneMsgSender::QueryEscort();
    FindChildObjs();
    XmlFile& xml = XmlFile::Instance();
    const BaseInfo* help = xml.GetBaseInfo("Condition261");
    // The table holds a fraction and the text shows a percentage: 0.25 is passed on as 25.
    const std::optional<float> share = help ? ParseFloat(help->Amount) : std::nullopt;
    if (!share) Logger::LogWarning("EscortPanel: Base \"Condition261\" holds no number; 0 is shown");
    SetLabel("RealPanel/Content/Left/HelpExplain", xml.GetText("escort_help_explain", {FormatFloat(share.value_or(0.0f) * 100.0f)}));
    const BaseInfo* period = xml.GetBaseInfo("Condition255");
    SetLabel("RealPanel/Content/Right/Explain", xml.GetText("escort_reward_explain", {period ? period->Amount : std::string()}));
    const int32_t vipLevel = ShopPaymentData::get_CURRENT_VIP_LEVEL();
    const VIPInfo* vip = xml.GetVIPInfo(vipLevel);
    if (!vip) Logger::LogWarning("EscortPanel: no VIP row " + std::to_string(vipLevel) + "; the orange kind is not for sale");
    // Null when the VIP row is missing or has no entry for this function; both mean that the
    // orange kind cannot be bought.
    const int32_t* func = vip ? vip->m_VipFuncNum.Find(kVipFuncBiaoChe) : nullptr;
    canBuyOrangeEscort = func && *func == 1;
    // BuyOrangeEscort reads the price back from this label, so it must stay a plain number.
    SetLabel((std::string(kBtnBuy) + "/Label").c_str(), std::to_string(BaseNumber("Condition265")));
}

void EscortPanel::Init(const BiaocheQueryResp& resp) {
    FindChildObjs();
    // Filling this label is what makes HasInit true and so lets the refresh, start and help
    // buttons work.
    SetLabel(kRobTimes, std::to_string(resp.getLeftJiebiaoNum()));
    SetLabel(kEscortTimes, std::to_string(resp.getLeftYabiaoNum()));
    RefreshEscortSuccess(resp.getBiaocheType(), resp.getBiaocheFreeRefNum(), resp.getBiaocheRefNum(), false);
    CheckUserGuideTrigger();
}

void EscortPanel::CheckUserGuideTrigger() {
    if (!m_IsFirstCheck) return;
    // Dropped before the guide is looked at, so a first call that finds no guide uses up the check
    // as well.
    m_IsFirstCheck = false;
    UG_Main* guide = UG_Main::Instance();
    UserGuide* steps = UserGuide::Instance();
    if (guide && steps && (steps->NeedShowOut(UserGuide::STEP::SSS_UserGuideEnd) || steps->needCheckFunctionGuide))
        guide->CheckAfterEnterEscortPanel();
}

// Relies on the label being blank until Init writes to it; default text in the prefab would make
// the window count as filled.
bool EscortPanel::HasInit() const { return !LabelText(kRobTimes).empty(); }

// An unfilled label is empty, not "0", so this is false before Init; handlers that need real data
// ask HasInit first.
bool EscortPanel::NoEscortLeft() const { return LabelText(kEscortTimes) == "0"; }

void EscortPanel::ShowType(int32_t type) {
    // Rejected before anything is touched, so a bad kind leaves the previous display in place.
    if (type < 1 || type > kIcons) {
        Logger::LogWarning("EscortPanel: cart kind " + std::to_string(type) + " is not 1 to 5; nothing shown");
        return;
    }
    ShowOnlyChild(transform()->Find(kCurType), type);
    // The white icon is more than decoration: ShowRefreshAnim searches for it to know where the
    // roll begins, so exactly this colour must mark the current kind.
    for (int n = 1; n <= kIcons; ++n) {
        engine::GameObject* icon = Object(IconPath(n).c_str());
        if (auto* sprite = icon ? icon->GetComponent<widgets::UISprite>() : nullptr)
            sprite->set_color(n == type ? engine::Color::white : grayColor);
    }
    const EscortInfo* row = XmlFile::Instance().GetEscortInfo(type);
    if (!row) Logger::LogWarning("EscortPanel: no escort row " + std::to_string(type) + "; 0 is shown");
    SetLabel("RealPanel/Content/Right/Time/Num", row ? row->explain : std::string());
    const int64_t level = HeroData::Instance().GetMainHeroLevel();
    // Worked out in 64 bits and cut down to whole units of 10000. With baseMoney 50000, addMoney
    // 5000 and level 11 it is (50000 + 50000) / 10000 = 10; at level 1 only baseMoney counts.
    const int64_t reward = row ? (int64_t{row->baseMoney} + int64_t{row->addMoney} * (level - 1)) / 10000 : 0;
    std::string text = std::to_string(reward) + "万";
    // Adds a mark to the text only; the number in front of it is not doubled.
    if (WorldMapPanel* hud = WorldMapPanel::Instance(); hud && hud->GetEscortTimeShow()) text += " X2";
    SetLabel("RealPanel/Content/Right/Reward/Num", text);
}

// With showAnim nothing is drawn yet: the coroutine plays the roll and then calls this method
// again with showAnim false and the same values.
void EscortPanel::RefreshEscortSuccess(int32_t type, int32_t freeNum, int32_t refNum, bool showAnim) {
    FindChildObjs();
    if (showAnim) {
        StartCoroutine(ShowRefreshAnim(std::to_string(type) + "_" + std::to_string(freeNum) + "_" + std::to_string(refNum)));
        return;
    }
    ShowType(type);
    // A free refresh costs 0. Otherwise the price rises with each one made: refNum 2 and a base of
    // 10 give (2 + 1) * 10 = 30.
    const int64_t price = freeNum != 0 ? 0 : (int64_t{refNum} + 1) * BaseNumber("Condition270");
    SetLabel(kRefreshCost, std::to_string(price));
    engine::GameObject* buy = Object(kBtnBuy);
    // The last kind is the best one, so there is nothing left to refresh or buy. The refresh
    // button is greyed here and not restored in the other branch.
    if (type == kIcons) {
        SetButtonEnabled(Object(kBtnRefresh), false);
        if (buy) buy->SetActive(false);
    } else if (canBuyOrangeEscort && buy) {
        buy->SetActive(true);
    }
}

// The text is taken by value because the coroutine outlives the call; a reference to the caller's
// temporary would dangle after the first wait.
engine::Coroutine EscortPanel::ShowRefreshAnim(std::string param) {
    // All three stay off during the roll, so no click can send a request while the icons do not
    // yet show the result.
    SetButtonEnabled(Object(kBtnRefresh), false);
    SetButtonEnabled(Object(kBtnStart), false);
    SetButtonEnabled(Object(kBtnBuy), false);
    const std::vector<std::string> parts = SplitStrings(param, '_');
    // A missing or unreadable part counts as 0.
    auto part = [&](size_t i) { return i < parts.size() ? ParseInt32(parts[i]).value_or(0) : 0; };
    const int32_t type = part(0), freeNum = part(1), refNum = part(2);
    std::vector<widgets::UISprite*> icons;
    for (int n = 1; n <= kIcons; ++n) {
        engine::GameObject* icon = Object(IconPath(n).c_str());
        // Missing icons are kept as null so that an index is always the kind minus 1.
        icons.push_back(icon ? icon->GetComponent<widgets::UISprite>() : nullptr);
    }
    // Stays 0, the first icon, when none is white.
    int start = 0;
    for (int i = 0; i < kIcons; ++i)
        if (icons[static_cast<size_t>(i)] && icons[static_cast<size_t>(i)]->color() == engine::Color::white) {
            start = i;
            break;
        }
    // Ten full rounds plus the distance to the target. With five icons, a start at index 1 and
    // type 4 give 50 + 3 - 1 = 52 steps, and (1 + 52) % 5 = 3 is the index of kind 4. A target
    // before the start merely shortens the last round.
    const int steps = 10 * kIcons + type - 1 - start;
    Logger::Log("EscortPanel: the roll takes " + std::to_string(steps) + " steps to kind " + std::to_string(type));
    float durTime = kDurTime;
    int lit = start;
    for (int i = 0; i < steps; ++i) {
        if (widgets::UISprite* s = icons[static_cast<size_t>(lit)]) s->set_color(grayColor);
        lit = (lit + 1) % kIcons;
        if (widgets::UISprite* s = icons[static_cast<size_t>(lit)]) s->set_color(engine::Color::white);
        // With five icons the wait shrinks over the first 25 steps, holds until i is 40, and then
        // grows five times as fast as it shrank. The wait is smallest at kDurTime - 25 * kTwTime,
        // so kDurTime has to be larger than 25 * kTwTime.
        if (i < 5 * kIcons) {
            durTime -= kTwTime;
        } else if (i > 8 * kIcons) {
            durTime += 5 * kTwTime;
        }
        co_await engine::WaitForSeconds(durTime);
    }
    SetButtonEnabled(Object(kBtnRefresh), true);
    SetButtonEnabled(Object(kBtnStart), true);
    SetButtonEnabled(Object(kBtnBuy), true);
    // Has to come after the buttons are restored: for the last kind this call greys the refresh
    // button and hides the purchase again.
    RefreshEscortSuccess(type, freeNum, refNum, false);
}

// Leaves the window as a refresh to the last kind would, but without a roll and without touching
// the refresh price.
void EscortPanel::BuyOrangeEscortSuccess() {
    ShowType(kIcons);
    SetButtonEnabled(Object(kBtnRefresh), false);
    if (engine::GameObject* buy = Object(kBtnBuy)) buy->SetActive(false);
}

// Passing null closes the window without the click sound.
void EscortPanel::StartEscortSuccess() { CloseUI(nullptr); }

void EscortPanel::RefreshEscort(engine::GameObject*) {
    if (!HasInit()) return;
    if (NoEscortLeft()) return WordTip(XmlFile::Instance().GetText("escort_times_over"));
    // The price is the one on display; a free refresh shows 0 and goes through the same check.
    if (Meets(ParseInt32(LabelText(kRefreshCost)).value_or(0))) SceneMsgSender::RefreshEscort();
}

void EscortPanel::BuyOrangeEscort(engine::GameObject*) {
    if (NoEscortLeft()) return WordTip(XmlFile::Instance().GetText("escort_times_over"));
    if (Meets(ParseInt32(LabelText((std::string(kBtnBuy) + "/Label").c_str())).value_or(0))) SceneMsgSender::BuyOrangeEscort();
}

void EscortPanel::OpenFriendUIForHelp(engine::GameObject*) {
    if (!HasInit()) return;
    if (NoEscortLeft()) return WordTip(XmlFile::Instance().GetText("escort_times_over"));
    // Set before the list is requested, so the tag is already in place when the answer arrives.
    FriendData::Instance().set_OpenFriendPanelTag(1);
    FriendMsgSender::QueryRefreshList();
}

void EscortPanel::StartEscort(engine::GameObject*) {
    if (!HasInit()) return;
    if (NoEscortLeft()) return WordTip(XmlFile::Instance().GetText("escort_times_over"));
    SceneMsgSender::StartEscort();
}

void EscortPanel::OpenRulePanel(engine::GameObject*) {
    if (engine::GameObject* rule = Object("RealPanel/Rule")) rule->SetActive(true);
}

void EscortPanel::CloseRulePanel(engine::GameObject*) {
    if (engine::GameObject* rule = Object("RealPanel/Rule")) rule->SetActive(false);
}

void EscortPanel::CloseUI(engine::GameObject* go) {
    // A real button click passes its object and gets the sound; calls from code pass null and stay
    // silent.
    if (go)
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIAudio(AudioType_CloseUI);
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI(kPanelName);
}

// ---- another player's cart --------------------------------------------------------------------

void WorldMapEscortInfoPanel::Start() {
    // Init calls Start directly, so the engine's own call may come second; the flag keeps the
    // buttons from being bound twice.
    if (started) return;
    started = true;
    using widgets::UIEventListener;
    auto bind = [&](const char* path, void (WorldMapEscortInfoPanel::*handler)(engine::GameObject*)) {
        engine::Transform* t = transform()->Find(path);
        if (!t) return Logger::LogWarning(std::string("WorldMapEscortInfoPanel: no \"") + path + "\"");
        UIEventListener::Get(t->gameObject())->onClick = UIEventListener::VoidDelegate::Handler(this, handler);
    };
    bind("RealPanel/BtnClose", &WorldMapEscortInfoPanel::CloseUI);
    bind("RealPanel/ButtonOk", &WorldMapEscortInfoPanel::StartRob);
}

void WorldMapEscortInfoPanel::Init(const BiaocheQueryOtherResp& resp) {
    Start();
    // Stored first, because StartRob needs the id whatever becomes of the display below.
    checkRoleId = resp.getOtherRoleId();
    XmlFile& xml = XmlFile::Instance();
    engine::Transform* real = transform()->Find("RealPanel");
    if (!real) return Logger::LogWarning("WorldMapEscortInfoPanel: no \"RealPanel\"");
    // Paths are relative to "RealPanel", and a label that is not found is skipped without a log
    // entry.
    auto label = [&](const char* path, const std::string& text) {
        engine::Transform* t = real->Find(path);
        if (auto* l = t ? t->gameObject()->GetComponent<widgets::UILabel>() : nullptr) l->set_text(text);
    };
    if (engine::Transform* head = real->Find("Top/Head/HeadSp"))
        if (auto* tex = head->gameObject()->GetComponent<widgets::UITexture>())
            tex->set_mainTexture(ResourcesManager::get_Instance().GetHeroTexture(std::to_string(resp.getOtherRoleHeroNo()) + "_t", false));
    label("Top/Name", resp.getOtherRoleName() + " " + xml.GetText("level", {std::to_string(resp.getOtherHeroLv())}));
    if (engine::Transform* digits = real->Find("Top/FightValue")) {
        const std::string value = std::to_string(resp.getOtherRoleFightValue());
        for (engine::Transform* child : digits->children()) {
            const std::optional<int32_t> index = ParseInt32(child->gameObject()->name());
            // Each child is named by its place, counted from 1 at the leftmost digit. For 3070,
            // child "1" shows the 3 and child "4" the 0, while child "5" and children whose names
            // are not numbers are hidden.
            const bool shown = index && *index >= 1 && static_cast<size_t>(*index) <= value.size();
            child->gameObject()->SetActive(shown);
            if (!shown) continue;
            if (auto* sprite = child->gameObject()->GetComponent<widgets::UISprite>()) {
                sprite->set_spriteName(std::string("zhandouli_") + value[static_cast<size_t>(*index - 1)]);
                // Digit images can differ in width, so the sprite takes the size of its new image.
                sprite->MakePixelPerfect();
            }
        }
    }
    ShowOnlyChild(real->Find("Bottom/CurType"), resp.getOtherRoleBiaocheType());
    label("Bottom/Reward/Value", std::to_string(resp.getGetSilver()));
    label("Bottom/RobTimes/Value", std::to_string(resp.getOtherRoleLeftJiebiaoNum()));
    // With no robberies left the button is greyed and its caption is swapped for the grey one.
    if (resp.getOtherRoleLeftJiebiaoNum() == 0) {
        if (engine::Transform* ok = real->Find("ButtonOk")) {
            SetButtonEnabled(ok->gameObject(), false);
            if (engine::Transform* gray = ok->Find("GrayLabel")) gray->gameObject()->SetActive(true);
            if (engine::Transform* text = ok->Find("Label")) text->gameObject()->SetActive(false);
        }
    }
    // A helper id of 0 means that no friend is helping; both lines then show the "none" text.
    if (resp.getHelpRoleId() != 0) {
        label("Bottom/Friend/Value", xml.GetText("level", {std::to_string(resp.getHelpRoleLv())}) + "  " + resp.getHelpRoleName());
        label("Bottom/FightValue/Value", std::to_string(resp.getHelpRoleFightValue()));
    } else {
        label("Bottom/Friend/Value", xml.GetText("none"));
        label("Bottom/FightValue/Value", xml.GetText("none"));
    }
}

void WorldMapEscortInfoPanel::StartRob(engine::GameObject*) {
    // Copied before closing, since the window may be gone afterwards; the attack call needs
    // nothing else from it.
    const int32_t id = checkRoleId;
    CloseUI(nullptr);
    WorldMapOtherInfoPanel::AttackOther(id, 1);
}

void WorldMapEscortInfoPanel::CloseUI(engine::GameObject*) {
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI(kPanelName);
}

}  // namespace game
