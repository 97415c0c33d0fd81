/*
 * Runs the screen that raises one soldier kind by a level, with the current and the next level
 * side by side as cards whose pictures come from two model cameras in the city scene. Much of its
 * state lives in the widgets: the selected kind is the type button whose collider is off, the
 * extra gold and the base chance are read back from their labels, and the overview page is an
 * object's name. Awake finds the widgets, Start hooks the buttons and saves the card positions,
 * then Init selects the first kind. Choosing a kind leads through ChangeType to UpgradeSuccess,
 * which redraws the costs, cards and chance from the player's level and the table rows. Upgrade
 * only sends the request; UpgradeSuccess, ShowSuccessTips and ShowFailureTips then change what is
 * shown.
 */
#include "features/magic/SoldierUpgradePanel.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <memory>

#include "audio/AudioManager.h"
#include "battle/flow/Formation.h"
#include "city/SceneMain.h"
#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "core/NumberFormat.h"
#include "core/TimerManager.h"
#include "features/bag/CommonPropDetailPanel.h"
#include "model/BagItemData.h"
#include "model/HeroData.h"
#include "model/RoleData.h"
#include "net/records/RoleRecords.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Collider.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/kits/NcCurveAnimation.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "protocol/soldier/SoldierMsgSender.h"
#include "startup/GlobalData.h"
#include "startup/ResourcesManager.h"
#include "tables/ConditionInfo.h"
#include "tables/XmlFile.h"
#include "ui/CommonUtilsDisplay.h"
#include "ui/CommonUtilsPrompts.h"
#include "ui/CommonUtilsRules.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SoldierUpgradePanel);

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

constexpr int32_t kLevelUpSound = 200033;  // AudioType_BingFa_LevelUp
// Timer keys. The LongPress keys name the one-shot delays that start with a press, the Click keys
// the repeating steps that follow once a delay has run out. Press and OnDestroy stop the timers by
// these keys, so a timer started under another key would keep running.
constexpr const char* kLongPressAdd = "LongPressAddUpCost";
constexpr const char* kClickAdd = "ClickAddUpCost";
constexpr const char* kLongPressReduce = "LongPressReduceUpCost";
constexpr const char* kClickReduce = "ClickReduceUpCost";
constexpr const char* kDefault = "RealPanel/DefaultPanel/";
// The attribute rows of an attribute card, in grid order.
constexpr const char* kAttriRows[] = {"0Hp", "1Attack", "2MagicAttack", "3AttackDef", "4MagicDef", "5Ad"};

// Set in Awake and cleared in OnDestroy, there only while it still points to the panel being
// destroyed, so a panel opened in the meantime keeps its entry.
engine::Ref<SoldierUpgradePanel> gInstance;

// This and the helpers below pass null along: a widget missing from the layout turns later reads
// and writes into no-ops or default values, with no crash and no log.
Transform* Child(Transform* t, std::string_view path) { return t ? t->Find(path) : nullptr; }
GameObject* ChildObject(Transform* t, std::string_view path) {
    Transform* c = Child(t, path);
    return c ? c->gameObject() : nullptr;
}
void Show(Transform* t, std::string_view path, bool on) {
    if (GameObject* go = ChildObject(t, path)) go->SetActive(on);
}
template <class T>
T* Comp(Transform* t, std::string_view path) {
    GameObject* go = ChildObject(t, path);
    return go ? go->GetComponent<T>() : nullptr;
}
void SetText(widgets::UILabel* label, const std::string& text) {
    if (label) label->set_text(text);
}
void SetText(Transform* t, std::string_view path, const std::string& text) { SetText(Comp<widgets::UILabel>(t, path), text); }
void SetColliderEnabled(GameObject* go, bool on) {
    if (engine::Collider* c = go ? go->GetComponent<engine::Collider>() : nullptr) c->set_enabled(on);
}

// A label's text as a whole number: 0 for none, the system's own labels always hold one.
int32_t LabelInt(const widgets::UILabel* label) {
    if (!label) return 0;
    const std::string& t = label->text();
    int32_t v = 0;
    // The whole text has to be the number: "120" gives 120, while "120a" stops early and gives 0,
    // as does a value beyond int32.
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    return ec == std::errc() && end == t.data() + t.size() ? v : 0;
}

// The integer part of a float, held within int32 (the cast is undefined outside it).
int32_t Truncate(float v) {
    // Only NaN differs from itself. It is handled first because the clamp would hand it on
    // unchanged to the cast.
    if (!(v == v)) return 0;
    const float limit = static_cast<float>(std::numeric_limits<int32_t>::max());
    return static_cast<int32_t>(std::clamp(v, -limit, limit));
}

// The text key ends in the kind's number, so kind 2 reads "SoldierUpgradePanel_2".
std::string KindName(uint8_t type) {
    return XmlFile::Instance().GetFixedText("SoldierUpgradePanel_" + std::to_string(type));
}

// The arm type whose formation places a kind's six models.
bool ArmType(uint8_t type, EMiliType& out) {
    switch (type) {
        case 1: out = EMiliType::MT_DaoDunBing; return true;
        case 2: out = EMiliType::MT_QiBing; return true;
        case 3: out = EMiliType::MT_QiangBing; return true;
        case 4: out = EMiliType::MT_GongBing; return true;
        case 5: out = EMiliType::MT_MouShi; return true;
        default: return false;
    }
}

// The cameras belong to the city scene, not to this panel, so they and the models put under them
// outlive it. Without a city scene the result is null and the cards get no camera picture.
GameObject* CityCamera(bool left) {
    SceneMain* city = SceneMain::Instance();
    if (!city) return nullptr;
    return left ? city->newModelCamera.get() : city->newModelContrastCamera.get();
}

void DestroyChildren(Transform* t) {
    if (!t) return;
    for (Transform* c : t->children()) engine::Destroy(c->gameObject());
}

// The card shows the camera's own target texture, so two cards given the same camera show the same
// picture. Without a widget or a camera component the old texture stays.
void ShowCameraTexture(widgets::UITexture* tex, GameObject* camera) {
    engine::Camera* c = camera ? camera->GetComponent<engine::Camera>() : nullptr;
    if (tex && c) tex->set_mainTexture(std::shared_ptr<engine::Texture>(c->targetTexture()));
}

}  // namespace

SoldierUpgradePanel* SoldierUpgradePanel::Instance() { return gInstance.get(); }

// The instance is set before Bind, and the widgets are found here because Start already reads
// them.
void SoldierUpgradePanel::Awake() {
    gInstance = this;
    Bind();
}

void SoldierUpgradePanel::Bind() {
    Transform* root = transform();
    const std::string D = kDefault;
    for (int i = 0; i < kKindCount; ++i) dfBtnTypes[static_cast<size_t>(i)] = ChildObject(root, D + "TypeBtns/" + std::to_string(i + 1));
    dfCostLabel = Comp<widgets::UILabel>(root, D + "Condition/Cost");
    dfPropIcon = Comp<widgets::UISprite>(root, D + "Condition/PropIcon");
    dfPropNumLabel = Comp<widgets::UILabel>(root, D + "Condition/NeedNum");
    dfBtnUpgrade = ChildObject(root, D + "UpBtn");
    dfBtnOverview = ChildObject(root, D + "BtnOverview");
    dfBtnAttri = ChildObject(root, D + "BtnAttri");
    dfCurCardTra = Child(root, D + "CardLeft");
    dfNextCardTra = Child(root, D + "CardRight");
    dfUpCostLabel = Comp<widgets::UILabel>(root, D + "UpCost/Cost");
    dfBaseRatioLabel = Comp<widgets::UILabel>(root, D + "UpCost/BaseRatio");
    dfUpRatioLabel = Comp<widgets::UILabel>(root, D + "UpCost/AddRatio");
    dfBtnAdd = ChildObject(root, D + "UpCost/BtnAdd");
    dfBtnReduce = ChildObject(root, D + "UpCost/BtnReduce");
    dfSuccessTra = Child(root, D + "TipsPanel/Success");
    dfFailureTra = Child(root, D + "TipsPanel/Failure");
    btnClose = ChildObject(root, "RealPanel/Window/BtnClose");
    ovPanel = ChildObject(root, "RealPanel/OverviewPanel");
    Transform* ov = ovPanel ? ovPanel->transform() : nullptr;
    ovBtnLast = ChildObject(ov, "Content/BtnLast");
    ovBtnNext = ChildObject(ov, "Content/BtnNext");
    ovBtnClose = ChildObject(ov, "Content/BtnClose");
    ovCardLeft = Child(ov, "Content/CardLeft");
    ovCardRight = Child(ov, "Content/CardRight");
    ovCurPage = Child(ov, "Content/CurPage");
    atPanel = ChildObject(root, "RealPanel/AttriPanel");
    Transform* at = atPanel ? atPanel->transform() : nullptr;
    atBtnClose = ChildObject(at, "Content/BtnClose");
    atTitle = Comp<widgets::UILabel>(at, "Content/Title");
    atCardLeft = Child(at, "Content/CardLeft");
    atCardRight = Child(at, "Content/CardRight");
    // The mounts for the models hang under the city cameras. If a camera is missing, its mount
    // stays null and ShowSoldierTex creates no models for that side.
    if (GameObject* left = CityCamera(true)) {
        modelCardTra = Child(left->transform(), "Card");
        plane = ChildObject(left->transform(), "Plane");
    }
    if (GameObject* right = CityCamera(false)) modelCardTraR = Child(right->transform(), "Card");
}

void SoldierUpgradePanel::Start() {
    using P = SoldierUpgradePanel;
    // The plane under the left camera is hidden while this screen uses the camera; CloseUI turns
    // it on again.
    if (plane) plane->SetActive(false);
    auto click = [this](GameObject* go, void (P::*h)(GameObject*)) {
        if (go) widgets::UIEventListener::Get(go)->onClick += {this, h};
    };
    click(btnClose.get(), &P::CloseUI);
    for (const auto& b : dfBtnTypes) click(b.get(), &P::ChangeType);
    click(dfBtnUpgrade.get(), &P::Upgrade);
    if (dfPropIcon) click(dfPropIcon->gameObject(), &P::ShowPropIconInfo);
    click(dfBtnOverview.get(), &P::ShowOvPanel);
    click(dfBtnAttri.get(), &P::ShowAtPanel);
    click(ovBtnLast.get(), &P::ShowOvLastPage);
    click(ovBtnNext.get(), &P::ShowOvNextPage);
    click(ovBtnClose.get(), &P::CloseOvPanel);
    click(atBtnClose.get(), &P::CloseAtPanel);
    // The two gold buttons listen for press and release instead of click, since Press has to tell
    // a tap from a hold by the time between the two.
    if (dfBtnAdd) widgets::UIEventListener::Get(dfBtnAdd.get())->onPress += {this, &P::PressAddUpCost};
    if (dfBtnReduce) widgets::UIEventListener::Get(dfBtnReduce.get())->onPress += {this, &P::PressReduceUpCost};

    for (bool left : {true, false})
        if (GameObject* camera = CityCamera(left)) camera->SetActive(true);
    // The positions must be saved before Init: Init selects a kind, and PlaceCards may then move
    // the left card to the middle. Saved later, the moved place would count as the original one
    // and the card would drift.
    if (dfCurCardTra) dfCurCardInitPos = dfCurCardTra->localPosition();
    if (dfNextCardTra) dfNextCardInitPos = dfNextCardTra->localPosition();
    if (atCardLeft) atLeftCartInitPos = atCardLeft->localPosition();
    if (atCardRight) atRightCardInitPos = atCardRight->localPosition();

    onePerCost = 0;
    if (const BaseInfo* row = XmlFile::Instance().GetBaseInfo("Condition322")) {
        const std::string& t = row->Amount;
        const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), onePerCost);
        // from_chars stops at the first character that is no digit and keeps what it has read, so
        // "12a" would leave 12. Text that is not entirely a number is therefore set back to 0.
        if (ec != std::errc() || end != t.data() + t.size()) onePerCost = 0;
    }
    if (onePerCost <= 0) Logger::LogError("SoldierUpgradePanel: Base row Condition322 holds no gold per percent; the extra gold stays 0");
    Init();
}

void SoldierUpgradePanel::Init() {
    if (ovPanel) ovPanel->SetActive(false);
    if (atPanel) atPanel->SetActive(false);
    // The colon is appended to whatever the caption holds, so Init must run just once for a panel;
    // a second run would show two colons.
    for (Transform* card : {atCardLeft.get(), atCardRight.get()})
        for (const char* row : kAttriRows)
            if (auto* caption = Comp<widgets::UILabel>(card, std::string("Attrib/Grid/") + row))
                caption->set_text(caption->text() + ":");
    // The gold label is set before a kind is chosen because ChangeType reads the amount back from
    // it to check the limit.
    SetUpCost(0);
    ChangeType(dfBtnTypes[0].get());
}

void SoldierUpgradePanel::OnDestroy() {
    // The hold timers outlive the panel otherwise: a repeating one would call into it.
    if (engine::Ref<TimerManager> timers = TimerManager::Instance())
        for (const char* key : {kLongPressAdd, kClickAdd, kLongPressReduce, kClickReduce}) timers->Destroy(key, true);
    // The models sit in the city scene and would stay there after the panel is gone, so both
    // mounts are emptied and both cameras turned off. While the application is quitting, the scene
    // is left alone.
    if (!GlobalData::get_Instance().get_ApplicationIsQuit()) {
        DestroyChildren(modelCardTra.get());
        DestroyChildren(modelCardTraR.get());
        if (SceneMain::Instance())
            for (bool left : {true, false})
                if (GameObject* camera = CityCamera(left)) camera->SetActive(false);
    }
    if (gInstance.get() == this) gInstance = nullptr;
}

// ---- the kind --------------------------------------------------------------------------------

uint8_t SoldierUpgradePanel::GetCurType() const {
    for (int i = 0; i < kKindCount; ++i) {
        GameObject* b = dfBtnTypes[static_cast<size_t>(i)].get();
        engine::Collider* c = b ? b->GetComponent<engine::Collider>() : nullptr;
        if (c && !c->enabled()) return static_cast<uint8_t>(i + 1);
    }
    Logger::LogError("GetCurType Error");
    return 0;
}

// Finds the row of a kind at a level, or nullptr when the kind or the level is not in the table.
// The pointer leads into the table's own map. Callers ask for lv + 1 to learn whether there is a
// next level.
const SoldierUpgradeInfo* SoldierUpgradePanel::Row(uint8_t type, int32_t lv) const {
    const SoldierInfo* info = XmlFile::Instance().GetSoldierInfo(type);
    if (!info) return nullptr;
    auto it = info->upgradeDic.find(lv);
    return it == info->upgradeDic.end() ? nullptr : &it->second;
}

// Only the last kind and level are remembered: redrawing the same one stays quiet, while switching
// between two kinds without rows logs at each switch.
void SoldierUpgradePanel::LogNoRowOnce(uint8_t type, int32_t lv) {
    const std::string key = std::to_string(type) + " level " + std::to_string(lv);
    if (loggedNoRow == key) return;
    loggedNoRow = key;
    Logger::LogError("SoldierUpgradePanel: soldier kind " + key + " has no upgrade row: no costs, no upgrade");
}

void SoldierUpgradePanel::ChangeType(GameObject* go) {
    if (!go) return;
    int kind = 0;
    const std::string& name = go->name();
    // The button's name is its number, as Bind found it under "TypeBtns/1" and onwards. A name
    // that does not start with a number leaves kind at 0, which matches no button.
    std::from_chars(name.data(), name.data() + name.size(), kind);
    for (int i = 0; i < kKindCount; ++i) {
        GameObject* b = dfBtnTypes[static_cast<size_t>(i)].get();
        if (!b) continue;
        const bool current = i + 1 == kind;
        for (const char* child : {"BtnDown", "SpDown"}) Show(b->transform(), child, current);
        for (const char* child : {"BtnUp", "SpUp"}) Show(b->transform(), child, !current);
        // This switch is what GetCurType reads, so the loop has to finish before UpgradeSuccess
        // below, which returns at once for a kind that is not the selected one.
        SetColliderEnabled(b, !current);
    }
    UpgradeSuccess(static_cast<uint8_t>(kind));
    // Keep the extra gold within what the chance can still take.
    const int32_t gold = UpCost();
    // Read after UpgradeSuccess, which has just written the new kind's chance into the label. With
    // a chance of 80 and 250 extra gold, 80 + 25 passes 100, so the gold drops to 20 * 10 = 200.
    // The fraction is cut before multiplying: a chance of 72.5 leaves 270.
    const float base = BaseRatio();
    if (base + static_cast<float>(gold / 10) > 100.0f) SetUpCost(Truncate(100.0f - base) * 10);
}

void SoldierUpgradePanel::PlaceCards(Transform* left, Transform* right, const Vector3& leftAt, const Vector3& rightAt,
                                     bool both) {
    // With no next level the left card stands alone, halfway between the two saved places: x of
    // -200 and 200 gives 0. Both places come from the saved values and not from the cards, so
    // repeated calls do not shift anything.
    if (left) left->set_localPosition(both ? leftAt : (leftAt + rightAt) * 0.5f);
    if (right) {
        right->set_localPosition(rightAt);
        right->gameObject()->SetActive(both);
    }
}

// Redraws the page for the level now in SoldierData, and does nothing when type is not the
// selected kind. ChangeType and CloseOvPanel use it as a plain redraw too, so nothing here may
// assume that a level was just gained.
void SoldierUpgradePanel::UpgradeSuccess(uint8_t type) {
    if (type != GetCurType()) return;
    const int32_t lv = SoldierData::Instance().GetSoldierLevel(type);
    RefreshMoney();
    RefreshPropCount();
    const SoldierUpgradeInfo* row = Row(type, lv);
    // The next card and the button need both rows: the current one holds the costs and the chance,
    // the next one shows that the level exists. At the highest level, or without a row, the left
    // card is centred and the button turns grey.
    const bool next = row && Row(type, lv + 1);
    PlaceCards(dfCurCardTra.get(), dfNextCardTra.get(), dfCurCardInitPos, dfNextCardInitPos, next);
    ShowDfCardInfo(dfCurCardTra.get(), type, lv, true);
    if (next) ShowDfCardInfo(dfNextCardTra.get(), type, lv + 1, false);
    if (GameObject* b = dfBtnUpgrade.get()) {
        // The collider stops the taps; the sprite and the two labels only change the look, so they
        // have to follow the same flag.
        SetColliderEnabled(b, next);
        auto* button = b->GetComponent<widgets::UIButton>();
        auto* sprite = b->GetComponent<widgets::UISprite>();
        if (button && sprite) sprite->set_spriteName(next ? button->normalSprite() : button->disabledSprite);
        Show(b->transform(), "Label", next);
        Show(b->transform(), "Label_Gray", !next);
    }
    if (!row) LogNoRowOnce(type, lv);
    // Chance is a fraction, so 0.5 is written as 50 with a percent sign. This label is also what
    // BaseRatio reads, so its form, a number followed by exactly one character, has to stay.
    SetText(dfBaseRatioLabel.get(), FormatFloat(row ? row->Chance * 100.0f : 0.0f) + "%");
}

// ---- costs -----------------------------------------------------------------------------------

void SoldierUpgradePanel::RefreshMoney() {
    const uint8_t type = GetCurType();
    const SoldierUpgradeInfo* row = Row(type, SoldierData::Instance().GetSoldierLevel(type));
    // Without a row only the text is cleared; the icon and the item number in its name stay as
    // they were.
    if (!row) {
        SetText(dfCostLabel.get(), "");
        return;
    }
    const auto& info = RoleData::Instance().get_RoleInfoResp();
    const int32_t m = info ? info->getMoney() : 0;
    std::string text = m < row->Money ? "[ef2200]" : "[ffffff]";
    // From 100000 on, the owned amount is shortened to whole ten-thousands with the rest cut off:
    // 123456 reads "12万", while 99999 is written in full. The colour is chosen from the exact
    // amount, and the required amount is never shortened.
    text += m >= 100000 ? std::to_string(m / 10000) + "万" : std::to_string(m);
    text += "[-][f5d5a4] / " + std::to_string(row->Money);
    SetText(dfCostLabel.get(), text);
    if (widgets::UISprite* icon = dfPropIcon.get()) {
        const PropInfo* prop = XmlFile::Instance().GetPropInfo(row->Prop);
        const std::string iconName = prop ? prop->icon : std::string();
        if (auto atlas = CommonUtilsDisplay::GetItemIconAtlasByNo(iconName)) icon->set_atlas(atlas);
        icon->set_spriteName(iconName);
        // The icon object's name carries the item number; ShowPropIconInfo reads it back when the
        // icon is tapped.
        icon->gameObject()->set_name(std::to_string(row->Prop));
    }
}

void SoldierUpgradePanel::RefreshPropCount() {
    const uint8_t type = GetCurType();
    const SoldierUpgradeInfo* row = Row(type, SoldierData::Instance().GetSoldierLevel(type));
    if (!row) {
        SetText(dfPropNumLabel.get(), "");
        return;
    }
    // The count turns red when fewer are owned than the row asks for; owning exactly the required
    // number stays white.
    const int32_t owned = BagItemData::Instance().GetBagItemNum(row->Prop);
    SetText(dfPropNumLabel.get(), std::string(owned < row->Num ? "[ef2200]" : "[ffffff]") + std::to_string(owned) +
                                      "[-][f5d5a4] / " + std::to_string(row->Num));
}

void SoldierUpgradePanel::ShowPropIconInfo(GameObject* go) {
    if (!go) return;
    int32_t itemNo = 0;
    const std::string& name = go->name();
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), itemNo);
    if (ec != std::errc() || end != name.data() + name.size()) return;  // no item shown yet
    UIMgr* mgr = UIMgr::Instance();
    Transform* t = mgr ? mgr->OpenUI(CommonPropDetailPanel::kPanelName) : nullptr;
    auto* panel = t ? t->gameObject()->GetComponent<CommonPropDetailPanel>() : nullptr;
    if (!panel) return;
    panel->SetItemInfo(itemNo, false, false, false, false);
    panel->ShowFromBtnMid(itemNo);
}

// ---- extra gold ------------------------------------------------------------------------------

int32_t SoldierUpgradePanel::UpCost() const { return LabelInt(dfUpCostLabel.get()); }

float SoldierUpgradePanel::BaseRatio() const {
    if (!dfBaseRatioLabel) return 0;
    std::string t = dfBaseRatioLabel->text();
    // Drops the percent sign before reading. An empty label gives 0, and the result is only as
    // exact as FormatFloat wrote it.
    if (!t.empty()) t.pop_back();
    float v = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    return ec == std::errc() ? v : 0.0f;
}

// Writes the amount and the chance it adds together, and the amount label is the only place the
// gold is kept. Ten gold count as one percent, rounded down: 275 gold shows "+27%".
void SoldierUpgradePanel::SetUpCost(int32_t gold) {
    SetText(dfUpCostLabel.get(), std::to_string(gold));
    SetText(dfUpRatioLabel.get(), std::string("+").append(std::to_string(gold / 10)).append("%"));
}

// Adds one step, or fills up to exactly 100 percent when a full step would pass it. With a chance
// of 72.5 and 270 gold the sum is 99.5, so a step of one percent or more does not fit and the gold
// becomes 27.5 * 10 = 275. The repeating timer calls this as well, and further calls at the limit
// keep the same amount.
void SoldierUpgradePanel::ClickAddUpCost() {
    const int32_t gold = UpCost();
    const float base = BaseRatio();
    if (base + static_cast<float>(gold / 10) + CLICK_ADD_RATIO <= 100.0f) {
        // Computed in 64 bits and held at the int32 maximum, so a large table value cannot
        // overflow the sum.
        const int64_t more = int64_t{gold} + int64_t{onePerCost} * CLICK_ADD_RATIO;
        SetUpCost(static_cast<int32_t>(std::min<int64_t>(more, std::numeric_limits<int32_t>::max())));
    } else {
        SetUpCost(Truncate((100.0f - base) * 10.0f));
    }
}

void SoldierUpgradePanel::ClickReduceUpCost() {
    // The last step down may be smaller than the others, because the amount stops at 0.
    const int64_t less = int64_t{UpCost()} - int64_t{onePerCost} * CLICK_ADD_RATIO;
    SetUpCost(static_cast<int32_t>(std::max<int64_t>(less, 0)));
}

// Runs once when the press has lasted LONG_PRESS_TIME and starts the repeating step under its own
// key. That timer does not end by itself; the release in Press or OnDestroy stops it.
void SoldierUpgradePanel::LongPressAddUpCost() {
    if (engine::Ref<TimerManager> timers = TimerManager::Instance())
        timers->AddTimerRepeat(kClickAdd, LONG_PRESS_EVENT_DUR,
                               TimerManager::TimerManagerHandler(this, &SoldierUpgradePanel::ClickAddUpCost));
}

void SoldierUpgradePanel::LongPressReduceUpCost() {
    if (engine::Ref<TimerManager> timers = TimerManager::Instance())
        timers->AddTimerRepeat(kClickReduce, LONG_PRESS_EVENT_DUR,
                               TimerManager::TimerManagerHandler(this, &SoldierUpgradePanel::ClickReduceUpCost));
}

void SoldierUpgradePanel::PressAddUpCost(GameObject*, bool press) { Press(press, true); }
void SoldierUpgradePanel::PressReduceUpCost(GameObject*, bool press) { Press(press, false); }

// Handles both buttons. A press notes the time and starts the one-shot delay; the release decides
// by the time passed. A hold has already been changing the gold through the repeating timer, so
// its release only stops that timer and adds no further step.
void SoldierUpgradePanel::Press(bool press, bool add) {
    using P = SoldierUpgradePanel;
    engine::Ref<TimerManager> timers = TimerManager::Instance();
    if (press) {
        pressTime = engine::Time::time();
        if (timers)
            timers->AddTimer(add ? kLongPressAdd : kLongPressReduce, LONG_PRESS_TIME,
                             TimerManager::TimerManagerHandler(this, add ? &P::LongPressAddUpCost : &P::LongPressReduceUpCost));
        return;
    }
    if (engine::Time::time() - pressTime >= LONG_PRESS_TIME) {
        if (timers) timers->Destroy(add ? kClickAdd : kClickReduce, true);
        return;
    }
    if (add)
        ClickAddUpCost();
    else
        ClickReduceUpCost();
    // A short tap has to cancel the waiting delay. Otherwise it would run out after the finger is
    // up and start the repeating steps with no release left to stop them.
    if (timers) timers->Destroy(add ? kLongPressAdd : kLongPressReduce, true);
}

// ---- upgrading -------------------------------------------------------------------------------

void SoldierUpgradePanel::Upgrade(GameObject*) {
    const uint8_t type = GetCurType();
    const SoldierUpgradeInfo* row = Row(type, SoldierData::Instance().GetSoldierLevel(type));
    if (!row) return;
    if (!CommonUtilsPrompts::CheckMoneyWhetherEnough(row->Money)) return;
    ConditionInfo condition;
    condition.ConditionGold = UpCost();
    if (!CommonUtilsRules::IsMeetCondition(&condition, true)) return;
    SoldierMsgSender::UpgradeSoldier(type, condition.ConditionGold);
}

void SoldierUpgradePanel::ShowSuccessTips() {
    if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayUIAudio(kLevelUpSound);
    if (Transform* success = dfSuccessTra.get()) {
        success->gameObject()->SetActive(true);
        // The animated parts are the children of the first child. They are reset one by one so
        // that the effect plays from the start even if the tip was still showing from the last
        // upgrade.
        if (success->childCount() > 0)
            for (Transform* c : success->GetChild(0)->children())
                if (auto* curve = c->gameObject()->GetComponent<kits::NcCurveAnimation>()) curve->ResetAnimation();
    }
    if (dfFailureTra) dfFailureTra->gameObject()->SetActive(false);
    // A success uses up the extra gold, so the next upgrade starts from 0; ShowFailureTips leaves
    // the chosen amount standing.
    SetUpCost(0);
}

void SoldierUpgradePanel::ShowFailureTips() {
    if (Transform* failure = dfFailureTra.get()) {
        failure->gameObject()->SetActive(true);
        if (failure->childCount() > 0)
            for (Transform* c : failure->GetChild(0)->children()) {
                if (auto* curve = c->gameObject()->GetComponent<kits::NcCurveAnimation>()) {
                    curve->ResetAnimation();
                } else if (auto* particles = c->gameObject()->GetComponent<engine::ParticleSystem>()) {
                    particles->Stop();
                    particles->Simulate(0, true, true);
                }
            }
    }
    if (dfSuccessTra) dfSuccessTra->gameObject()->SetActive(false);
    RefreshMoney();
}

// ---- cards and models ------------------------------------------------------------------------

void SoldierUpgradePanel::ShowDfCardInfo(Transform* cardTra, uint8_t type, int32_t lv, bool leftNotRight) {
    if (!cardTra) return;
    cardTra->gameObject()->SetActive(true);
    SetText(cardTra, "Level/Value", KindName(type) + " Lv." + std::to_string(lv));
    ShowSoldierTex(Comp<widgets::UITexture>(cardTra, "Info/Texture"), type, lv, leftNotRight);
}

// Fills one side's mount with the models for a level and gives the camera's picture to the card.
// Both the main page and the overview draw through here with the same two mounts, so whichever
// draws last owns the models.
void SoldierUpgradePanel::ShowSoldierTex(widgets::UITexture* tex, uint8_t type, int32_t lv, bool leftNotRight) {
    Transform* mount = leftNotRight ? modelCardTra.get() : modelCardTraR.get();
    // The old models go first, even when the right card is about to borrow the left picture;
    // otherwise those of the kind shown before would stay under the right mount.
    DestroyChildren(mount);
    const uint8_t step = SoldierData::GetSoldierStep(lv);
    if (!leftNotRight) {
        if (SoldierData::GetSoldierStep(lv - 1) == step) {
            // The same models as the left card: one picture, the right camera idle.
            ShowCameraTexture(tex, CityCamera(true));
            if (GameObject* right = CityCamera(false)) right->SetActive(false);
            return;
        }
        // The branch above may have turned the right camera off on an earlier draw, so it is
        // switched on again before its picture is used.
        if (GameObject* right = CityCamera(false)) right->SetActive(true);
    }
    if (!mount) return;
    // Kinds 2 and 3 have offsets of their own; the others share the default place. Position,
    // rotation and scale are set on each draw because the mount also serves outside this screen,
    // in the pose CloseUI gives it.
    mount->set_localPosition(type == 3 ? Vector3(-0.4f, -1.29f, 11) : type == 2 ? Vector3(-0.14f, -1, 11) : Vector3(0, -1, 11));
    mount->set_localEulerAngles(Vector3(-25, -32, 14));
    mount->set_localScale(Vector3(1, 1, 1));
    EMiliType arm{};
    if (ArmType(type, arm)) {
        const Formation formation(arm, Vector3(0, 0, 0), Vector3(0, 0, 1), 1.0f, kSoldierNum, false);
        if (const SoldierUpgradeInfo* row = Row(type, lv)) CreateSoldierModel(*row, mount, formation, kSoldierNum, step);
    }
    ShowCameraTexture(tex, CityCamera(leftNotRight));
}

void SoldierUpgradePanel::CreateSoldierModel(const SoldierUpgradeInfo& upgrade, Transform* parent,
                                             const Formation& formation, int soldierNum, uint8_t step) {
    // The step picks the look: an Art of "abc" at step 2 loads "abc/abc_2" and the texture
    // "Model/Soldiers/abc/abc_2_blue". Levels that share an Art and a step therefore share their
    // models.
    const std::string name = upgrade.Art + "_" + std::to_string(step);
    const std::string path = upgrade.Art + "/" + name;
    auto texture = engine::Texture2D::Load("Model/Soldiers/" + path + "_blue");
    for (int i = 1; i <= soldierNum; ++i) {
        GameObject* go = ResourcesManager::get_Instance().GetSoldierPrefab(path);
        if (!go) {
            Logger::LogError("SoldierUpgradePanel: no soldier model " + path);
            // All models use the same path, so the first failure ends the loop; this also keeps
            // the error to one line instead of one for each soldier.
            return;
        }
        go->set_name(upgrade.Art);
        Transform* t = go->transform();
        t->SetParent(parent, false);
        t->set_localPosition(Vector3(0, 0, 0));
        t->set_localEulerAngles(Vector3(0, 180, 0));
        SetLayerToUI(t);
        t->set_localScale(Vector3(1, 1, 1));
        // The formation counts its places from 1, which is why the loop starts there.
        t->set_localPosition(formation.GetPosG(i));
        // Only the first renderer found gets the blue texture. If the texture did not load, the
        // model keeps the material it came with.
        if (auto* renderer = go->GetComponentInChildren<engine::Renderer>(true); renderer && texture)
            if (auto material = renderer->material()) material->set_mainTexture(texture);
    }
}

// Despite the name, this puts the object and everything below it on the layer "Model". An unknown
// layer name gives a negative number, and the objects then keep their layer.
void SoldierUpgradePanel::SetLayerToUI(Transform* parent) {
    if (!parent) return;
    const int layer = engine::LayerMask::NameToLayer("Model");
    if (layer >= 0) parent->gameObject()->set_layer(layer);
    for (Transform* c : parent->children()) SetLayerToUI(c);
}

// ---- the overview of hidden bonuses ----------------------------------------------------------

void SoldierUpgradePanel::ShowOvPanel(GameObject*) {
    if (ovPanel) ovPanel->SetActive(true);
    ShowOvInfo(1);
}

// Shows two bonuses to a page and wraps at both ends. With 5 bonuses last is 3: page 3 shows index
// 4 on the left and hides the right card, page 4 becomes 1 and page 0 becomes 3.
void SoldierUpgradePanel::ShowOvInfo(int page) {
    const uint8_t type = GetCurType();
    const SoldierInfo* info = XmlFile::Instance().GetSoldierInfo(type);
    const int n = info ? static_cast<int>(info->hideList.size()) : 0;
    const int last = (n + 1) / 2;
    if (page < 1) page = last;
    if (page > last) page = 1;
    auto entry = [&](int index) -> const SoldierHideInfo* {
        // The lower bound matters as well: with no bonuses, wrapping back sets the page to 0 and
        // asks for index -2.
        return info && index >= 0 && index < n ? &info->hideList[static_cast<size_t>(index)] : nullptr;
    };
    if (const SoldierHideInfo* left = entry(2 * page - 2))
        ShowOvCardInfo(ovCardLeft.get(), *left, true);
    else if (ovCardLeft)
        ovCardLeft->gameObject()->SetActive(false);  // no bonus at all: an empty overview
    if (const SoldierHideInfo* right = entry(2 * page - 1))
        ShowOvCardInfo(ovCardRight.get(), *right, false);
    else if (ovCardRight)
        ovCardRight->gameObject()->SetActive(false);
    // The page number is kept as this object's name, where the two page buttons read it; it is
    // stored after wrapping, so it is the page really shown.
    if (ovCurPage) ovCurPage->gameObject()->set_name(std::to_string(page));
}

void SoldierUpgradePanel::ShowOvLastPage(GameObject*) {
    const int page = ovCurPage ? std::atoi(ovCurPage->gameObject()->name().c_str()) : 1;
    ShowOvInfo(page - 1);
}

void SoldierUpgradePanel::ShowOvNextPage(GameObject*) {
    const int page = ovCurPage ? std::atoi(ovCurPage->gameObject()->name().c_str()) : 1;
    ShowOvInfo(page + 1);
}

void SoldierUpgradePanel::ShowOvCardInfo(Transform* ovCardTra, const SoldierHideInfo& hideInfo, bool leftNotRight) {
    if (!ovCardTra) return;
    const uint8_t type = GetCurType();
    ovCardTra->gameObject()->SetActive(true);
    SetText(ovCardTra, "Lv", KindName(type) + "Lv." + std::to_string(hideInfo.Lv));
    const std::string attri = XmlFile::Instance().GetFixedText("Property_" + std::to_string(hideInfo.AttriType)) + " + " +
                              std::to_string(hideInfo.AttriNum);
    // Both labels get the same text and just one is shown: the normal one once the kind's level
    // reaches the bonus level, the grey one before that.
    SetText(ovCardTra, "Attri", attri);
    SetText(ovCardTra, "Attri_Gray", attri);
    const bool reached = SoldierData::Instance().GetSoldierLevel(type) >= hideInfo.Lv;
    Show(ovCardTra, "Attri", reached);
    Show(ovCardTra, "Attri_Gray", !reached);
    ShowSoldierTex(Comp<widgets::UITexture>(ovCardTra, "Info/Texture"), type, hideInfo.Lv, leftNotRight);
}

void SoldierUpgradePanel::CloseOvPanel(GameObject*) {
    if (ovPanel) ovPanel->SetActive(false);
    // The overview drew its own levels into the shared mounts and cameras, so the cards of the
    // main page have to be drawn again.
    UpgradeSuccess(GetCurType());
}

// ---- the attributes --------------------------------------------------------------------------

void SoldierUpgradePanel::ShowAtPanel(GameObject*) {
    if (atPanel) atPanel->SetActive(true);
    const uint8_t type = GetCurType();
    SetText(atTitle.get(), XmlFile::Instance().GetText("soldier_at_title", {KindName(type)}));
    const int32_t lv = SoldierData::Instance().GetSoldierLevel(type);
    const SoldierUpgradeInfo* row = Row(type, lv);
    if (!row) {
        LogNoRowOnce(type, lv);
        // Hiding both cards keeps the values of a kind shown earlier from standing under the new
        // title.
        for (Transform* card : {atCardLeft.get(), atCardRight.get()})
            if (card) card->gameObject()->SetActive(false);
        return;
    }
    ShowAtCardInfo(atCardLeft.get(), *row);
    const SoldierUpgradeInfo* next = Row(type, lv + 1);
    // Also switches the right card on or off, so at the highest level only the centred left card
    // is left.
    PlaceCards(atCardLeft.get(), atCardRight.get(), atLeftCartInitPos, atRightCardInitPos, next != nullptr);
    if (next) ShowAtCardInfo(atCardRight.get(), *next);
}

void SoldierUpgradePanel::CloseAtPanel(GameObject*) {
    if (atPanel) atPanel->SetActive(false);
}

void SoldierUpgradePanel::ShowAtCardInfo(Transform* atCardTra, const SoldierUpgradeInfo& info) {
    if (!atCardTra) return;
    atCardTra->gameObject()->SetActive(true);
    SetText(atCardTra, "Lv", KindName(GetCurType()) + "Lv." + std::to_string(info.Lv));
    std::string skillLine, explain;
    if (const CSVSkillInfo* skill = XmlFile::Instance().GetCSVSkillInfo(info.Skill)) {
        skillLine = skill->name + " Lv." + std::to_string(info.SkillLv);
        explain = skill->getExplain(info.SkillLv);
        // A cd of 0 or less adds no line to the explanation.
        if (skill->cd > 0)
            explain.append("\n").append(
                XmlFile::Instance().GetText("hero_skill_2", {std::to_string(skill->cd)}));
    }
    // Emptied without a skill row: the skill of the kind or level shown before would stay.
    SetText(atCardTra, "SkillLv", skillLine);
    SetText(atCardTra, "SkillLv/Explain", explain);
    // These must stay in the order of kAttriRows and match it in number: the loop pairs them by
    // index and takes its length from kAttriRows.
    const int32_t values[] = {info.Hp, info.Attack, info.MagicAttack, info.AttackDef, info.MagicDef, info.Ad};
    for (size_t i = 0; i < std::size(kAttriRows); ++i)
        SetAttriLabel(Child(atCardTra, std::string("Attrib/Grid/") + kAttriRows[i]), values[i]);
    // Laid out after the loop because SetAttriLabel has just hidden the rows whose value is 0.
    if (auto* grid = Comp<widgets::UIGrid>(atCardTra, "Attrib/Grid")) grid->Reposition();
}

void SoldierUpgradePanel::SetAttriLabel(Transform* labelTra, int32_t value) {
    if (!labelTra) return;
    if (value != 0) SetText(labelTra, "Value", std::string("+").append(std::to_string(value)));
    labelTra->gameObject()->SetActive(value != 0);
}

// ---- closing ---------------------------------------------------------------------------------

void SoldierUpgradePanel::CloseUI(GameObject*) {
    // Gives the left mount the pose and scale it has outside this screen, undoing what
    // ShowSoldierTex set, and brings the plane back. Removing the models and turning off the
    // cameras is left to OnDestroy.
    if (Transform* mount = modelCardTra.get()) {
        mount->set_localPosition(Vector3(0, -0.5f, 2));
        mount->set_localRotation(engine::Quaternion::identity);
        mount->set_localScale(Vector3(0.75f, 0.75f, 1));
    }
    if (plane) plane->SetActive(true);
    if (UIMgr* mgr = UIMgr::Instance()) mgr->CloseUI(kPanelName);
}

}  // namespace game
