/*
 * Fills and runs the role panel: main hero, currencies, stamina and energy with their recovery
 * times, and the rename dialog. Awake resolves the widgets by path, and Start wires the buttons,
 * draws everything once and then subscribes to the role and hero update events, which call
 * setHeroData and setHeroOtherInfo again. Server times and table values become millisecond counts
 * in SetThewCutDown, and DoTickTick turns those into text on a repeating timer. Closing and
 * destroying both go through Unsubscribe, which stops the timer and drops the event handlers.
 */
#include "login/ClickHeadInfo.h"

#include <charconv>
#include <set>

#include "audio/AudioManager.h"
#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "ui/StringUtils.h"
#include "core/TimerManager.h"
#include "features/shop/VIP.h"
#include "model/ClientMessage.h"
#include "model/HeroData.h"
#include "model/RoleData.h"
#include "protocol/role/RoleMsgSender.h"
#include "net/records/RoleRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIDragScrollView.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "net/records/HeroRecords.h"
#include "startup/GlobalData.h"
#include "startup/ResourcesManager.h"
#include "tables/XmlFile.h"
#include "ui/CommonUtilsRules.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ClickHeadInfo);

namespace {

using engine::GameObject;
using engine::Transform;

// The timer is known to TimerManager by this name alone, so starting, checking and destroying it
// must all use the same constant.
constexpr const char* kTimer = "DoTickTick";
constexpr int32_t kButtonSound = 200068;
constexpr int32_t kCloseSound = 200004;
constexpr const char* kRenameCost = "100";  // gold

// Holds the panel behind Instance(). Being a function-local static, it is built on first use, so
// it does not depend on the order in which other statics are set up.
engine::Ref<ClickHeadInfo>& Current() {
    static engine::Ref<ClickHeadInfo> instance;
    return instance;
}

// One line of the currency list. The amount is a pointer to a getter, so setHeroData can walk the
// table without a branch per currency, and a new currency needs only a new table entry.
struct CurrencyRow {
    const char* label;
    int32_t type;  // condition type: its keyword names the icon sprite
    int32_t (QueryRoleInfoResp::*value)() const;
};

// In the order shown.
const CurrencyRow kCurrencies[] = {
    {"黄金：", 2, &QueryRoleInfoResp::getCoin},
    {"银两：", 1, &QueryRoleInfoResp::getMoney},
    {"战功：", 32, &QueryRoleInfoResp::getExploit},
    {"勇气令：", 8, &QueryRoleInfoResp::getCourage},
    {"征服令：", 28, &QueryRoleInfoResp::getKuafuMoney},
    {"正义令：", 9, &QueryRoleInfoResp::getJustice},
    {"公会币：", 10, &QueryRoleInfoResp::getClubContribution},
    {"荣誉点：", 62, &QueryRoleInfoResp::getPvp3Money},
};

// Looks up a child by path and takes its component. A missing child and a missing component both
// give a warning and nullptr, so the panel still opens with a changed prefab; users of the result
// must therefore test it.
template <class W>
W* WidgetAt(Transform* root, const std::string& path) {
    Transform* t = root->Find(path);
    W* w = t ? t->gameObject()->template GetComponent<W>() : nullptr;
    if (!w) engine::Debug::LogWarning("ClickHeadInfo: no " + path);
    return w;
}

GameObject* ObjectAt(Transform* root, const std::string& path) {
    Transform* t = root->Find(path);
    if (!t) engine::Debug::LogWarning("ClickHeadInfo: no " + path);
    return t ? t->gameObject() : nullptr;
}

void PlaySound(int32_t type) {
    if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayUIAudio(type);
}

void SetText(widgets::UILabel* label, const std::string& text) {
    if (label) label->set_text(text);
}

// Adding and removing must name the same object and method for the event to find the handler
// again; building the delegate in one place keeps the two calls in Start and Unsubscribe matched.
ClientMessage::UpdateRoleDataHandler RoleDataHandler(ClickHeadInfo* self) {
    return ClientMessage::UpdateRoleDataHandler(self, &ClickHeadInfo::setHeroData);
}
ClientMessage::UpdateMainHeroDataHandler MainHeroHandler(ClickHeadInfo* self) {
    return ClientMessage::UpdateMainHeroDataHandler(self, &ClickHeadInfo::setHeroOtherInfo);
}

}  // namespace

ClickHeadInfo* ClickHeadInfo::Instance() { return Current().get(); }

void ClickHeadInfo::Awake() {
    Current() = this;
    Transform* t = transform();
    const std::string d = "RealPanel/RoleDetail/";
    roleDetail = ObjectAt(t, "RealPanel/RoleDetail");
    changeNamePanel = ObjectAt(t, "RealPanel/ChangeName");
    headIcon = WidgetAt<widgets::UITexture>(t, d + "Info/Head/Icon");
    nameLabel = WidgetAt<widgets::UILabel>(t, d + "Info/NameBg/LabelName");
    levelLabel = WidgetAt<widgets::UILabel>(t, d + "Info/LabelLevel");
    fightNumLabel = WidgetAt<widgets::UILabel>(t, d + "Info/FightNum");
    expLabel = WidgetAt<widgets::UILabel>(t, d + "Info/LabelExp");
    // The sprite and the progress bar sit on the same object. initUIPanelInfo sets the bar's
    // value, while setHeroOtherInfo sets the sprite's fill amount afterwards.
    expSprite = WidgetAt<widgets::UISprite>(t, d + "Info/Sprite/Progress");
    expBar = WidgetAt<widgets::UIProgressBar>(t, d + "Info/Sprite/Progress");
    maxLvLabel = ObjectAt(t, d + "Info/LabelMaxLv");
    coinGrid = WidgetAt<widgets::UIGrid>(t, d + "CoinInfo/ScrollView/Grid");
    coinItem = ObjectAt(t, d + "CoinInfo/Item");
    spLabel = WidgetAt<widgets::UILabel>(t, d + "ThewInfo/LabelSp");
    nextSpLabel = WidgetAt<widgets::UILabel>(t, d + "ThewInfo/NextSpPoint");
    totalSpLabel = WidgetAt<widgets::UILabel>(t, d + "ThewInfo/TotalSpPoint");
    egLabel = WidgetAt<widgets::UILabel>(t, d + "EnergyInfo/LabelEg");
    nextEgLabel = WidgetAt<widgets::UILabel>(t, d + "EnergyInfo/NextEgPoint");
    totalEgLabel = WidgetAt<widgets::UILabel>(t, d + "EnergyInfo/TotalEgPoint");
    nameInput = WidgetAt<widgets::UIInput>(t, "RealPanel/ChangeName/Name");
    needGold = ObjectAt(t, "RealPanel/ChangeName/NeedGold");
    tipsLabel = WidgetAt<widgets::UILabel>(t, "RealPanel/ChangeName/Tips");
}

void ClickHeadInfo::Start() {
    using Click = engine::Delegate<void(GameObject*)>;
    // Adds the handler to the button at the path; a button that is not in the prefab is logged by
    // ObjectAt and skipped.
    auto wire = [&](const std::string& path, void (ClickHeadInfo::*handler)(GameObject*)) {
        if (GameObject* go = ObjectAt(transform(), path))
            widgets::UIEventListener::Get(go)->onClick += Click(this, handler);
    };
    wire("RealPanel/ChangeName/BtnOk", &ClickHeadInfo::checkRoleName);
    wire("RealPanel/RoleDetail/BtnChangeName", &ClickHeadInfo::onChangeName);
    wire("RealPanel/RoleDetail/BtnClose", &ClickHeadInfo::onCloseHandler);
    wire("RealPanel/ChangeName/Close", &ClickHeadInfo::cnClose);
    // The first drawing comes before the subscription, so the handlers run only once the panel has
    // been filled. It can also start the timer, while subscribed_ is not yet set.
    initUIPanelInfo();
    ClientMessage::add_UpdateRoleDataEvent(RoleDataHandler(this));
    ClientMessage::add_UpdateMainHeroDataEvent(MainHeroHandler(this));
    subscribed_ = true;
}

// May be called more than once: onCloseHandler calls it and OnDestroy calls it again. The timer is
// stopped ahead of the subscribed_ test because it can be running without a subscription; left
// alone, it would go on calling DoTickTick on a closed panel.
void ClickHeadInfo::Unsubscribe() {
    if (engine::Ref<TimerManager> timers = TimerManager::Instance(); timers && timers->IsRunning(kTimer))
        timers->Destroy(kTimer, true);
    if (!subscribed_) return;
    ClientMessage::remove_UpdateRoleDataEvent(RoleDataHandler(this));
    ClientMessage::remove_UpdateMainHeroDataEvent(MainHeroHandler(this));
    subscribed_ = false;
}

void ClickHeadInfo::OnDestroy() {
    // Nothing is undone while the application quits, so this teardown does not reach for
    // TimerManager or the event lists during shutdown.
    if (applicationIsQuitting_) return;
    Unsubscribe();
    // Only the registered panel clears the reference. If a second panel has run Awake in the
    // meantime, its entry stays.
    if (Current() == this) Current().reset();
}

// ---- filling ----

void ClickHeadInfo::initUIPanelInfo() {
    if (roleDetail) roleDetail->SetActive(true);
    if (changeNamePanel) changeNamePanel->SetActive(false);
    std::shared_ptr<HeroInfoRe> hero = HeroData::Instance().GetMainHeroInfoRe();
    if (hero) {
        SetText(levelLabel, "[fff3db]" + std::to_string(hero->getHeroLevel()));
        if (headIcon) {
            // A texture that cannot be found leaves the icon as it is instead of blanking it.
            if (auto tex = ResourcesManager::get_Instance().GetHeroTexture(std::to_string(hero->getHeroNo()) + "_y", false))
                headIcon->set_mainTexture(tex);
        }
        // The table row of the next level holds the experience needed to reach it: a hero at level
        // 30 reads row 31. No such row means that the hero is at the highest level.
        const auto* next = XmlFile::Instance().GetHeroUpgradeInfo(1, hero->getHeroLevel() + 1);
        GameObject* bar = expBar ? expBar->gameObject() : nullptr;
        if (next) {
            if (hero->getHeroExp() != 0) {
                // The test for a zero requirement avoids a division by zero; the bar then keeps
                // its value.
                if (expBar && next->Exp != 0)
                    expBar->set_value(static_cast<float>(hero->getHeroExp()) / static_cast<float>(next->Exp));
            } else if (bar) {
                bar->SetActive(false);
            }
            SetText(expLabel, std::to_string(hero->getHeroExp()) + "/" + std::to_string(next->Exp));
            if (maxLvLabel) maxLvLabel->SetActive(false);
        } else {
            if (bar) bar->SetActive(false);
            SetText(expLabel, "");
            if (maxLvLabel) maxLvLabel->SetActive(true);
        }
    }
    // These two run even without a main hero, because each checks its own data. The second also
    // reaches UpdateSpAndEnergy, which starts the count-downs on the first drawing.
    setHeroData();
    setHeroOtherInfo();
}

// Handles the role data event and the first drawing alike. The currency rows are rebuilt from the
// template each time, so repeated events do not pile up rows. Without a role reply it returns and
// the panel keeps what it shows.
void ClickHeadInfo::setHeroData() {
    const std::shared_ptr<QueryRoleInfoResp>& info = RoleData::Instance().get_RoleInfoResp();
    if (!info) return;
    SetText(nameLabel, info->getRoleName());
    if (coinGrid && coinItem) {
        for (Transform* row : coinGrid->transform()->children()) {
            // The old row leaves the grid before it is destroyed, so Reposition below arranges
            // only the new rows, whenever the destruction itself takes effect.
            row->SetParent(nullptr, true);
            engine::Destroy(row->gameObject());
        }
        // The scroll view is expected on the grid's direct parent. Every row's drag component is
        // pointed at it, so that dragging on a row scrolls the list.
        auto* scroll = coinGrid->transform()->parent()
                           ? coinGrid->transform()->parent()->gameObject()->GetComponent<widgets::UIScrollView>()
                           : nullptr;
        for (const CurrencyRow& c : kCurrencies) {
            GameObject* row = engine::Instantiate(coinItem.get(), coinGrid->transform(), false);
            row->transform()->set_localPosition(engine::Vector3::zero);
            row->transform()->set_localScale(coinItem->transform()->localScale());
            auto* drag = row->GetComponent<widgets::UIDragScrollView>();
            if (!drag) drag = row->AddComponent<widgets::UIDragScrollView>();
            drag->scrollView = scroll;
            // A copy takes over the active state of its template, so a template kept hidden would
            // otherwise give hidden rows.
            row->SetActive(true);
            if (Transform* n = row->transform()->Find("Name"))
                if (auto* l = n->gameObject()->GetComponent<widgets::UILabel>()) l->set_text(c.label);
            if (Transform* s = row->transform()->Find("Sp"))
                if (auto* sp = s->gameObject()->GetComponent<widgets::UISprite>()) {
                    sp->set_spriteName(CommonUtilsRules::GetConditionType(c.type));
                    sp->MakePixelPerfect();
                }
            if (Transform* v = row->transform()->Find("Value"))
                if (auto* l = v->gameObject()->GetComponent<widgets::UILabel>())
                    l->set_text(std::to_string(((*info).*(c.value))()));
        }
        coinGrid->Reposition();
    }
    // The first rename is free. The same counter decides in changeNameOk whether the player is
    // asked to confirm the cost, so the two tests must agree.
    if (info->getChangeRoleNameTimes() == 0) {
        SetText(tipsLabel, XmlFile::Instance().GetText("SettingsPanel_ChangeNameFree"));
        if (needGold) needGold->SetActive(false);
    } else {
        SetText(tipsLabel, "");
        if (needGold) needGold->SetActive(true);
    }
}

void ClickHeadInfo::setHeroOtherInfo() {
    SetText(fightNumLabel, std::to_string(HeroData::Instance().GetAllFightHeroFightValue()));
    if (std::shared_ptr<HeroInfoRe> hero = HeroData::Instance().GetMainHeroInfoRe()) {
        const auto* next = XmlFile::Instance().GetHeroUpgradeInfo(1, hero->getHeroLevel() + 1);
        if (next) {
            // Single precision, as the bar has always been drawn; a row without experience
            // leaves the bar at its base.
            const float fill = next->Exp != 0 ? static_cast<float>(hero->getHeroExp()) * 0.66f /
                                                        static_cast<float>(next->Exp) + 0.34f
                                              : 0.34f;
            // The fill runs from 0.34 to 1 instead of from 0: with 50 of 200 experience it is 50 *
            // 0.66 / 200 + 0.34 = 0.505. At the highest level the sprite is simply full.
            if (expSprite) expSprite->set_fillAmount(fill);
            SetText(expLabel, std::to_string(hero->getHeroExp()) + "/" + std::to_string(next->Exp));
        } else {
            if (expSprite) expSprite->set_fillAmount(1.0f);
            SetText(expLabel, "");
        }
    }
    UpdateSpAndEnergy();
}

void ClickHeadInfo::UpdateSpAndEnergy() {
    const auto& detail = RoleData::Instance().get_RoleDetail();
    // Both labels are needed; with either one missing, neither text nor maximum is updated.
    if (detail && spLabel && egLabel) {
        maxSp = VIP::get_Instance().GetFuncNum(VIP::VipFuncType::VipFuncType_SPNum);
        spLabel->set_text("[ffe14f]" + std::to_string(detail->getSp()) + "[ffffff]/" + std::to_string(maxSp));
        maxEg = VIP::get_Instance().GetFuncNum(VIP::VipFuncType::VipFuncType_EngNum);
        egLabel->set_text("[ffe14f]" + std::to_string(detail->getEnergy()) + "[ffffff]/" + std::to_string(maxEg));
    }
    // The maxima above must be fresh before this call, since SetThewCutDown computes with maxSp
    // and maxEg. The flag limits this to one run; a later restart has to call SetThewCutDown
    // itself.
    if (m_firstInit) {
        SetThewCutDown();
        m_firstInit = false;
    }
}

// Reads a whole number from the Base table. The complete text must be a number: "360" gives 360,
// while "360s", an empty text or a missing row gives 0. SetThewCutDown takes 0 as no count-down.
int32_t ClickHeadInfo::BaseAmount(const char* no) {
    const BaseInfo* row = XmlFile::Instance().GetBaseInfo(no);
    int32_t value = 0;
    const std::string text = row ? row->Amount : std::string();
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (!row || ec != std::errc() || end != text.data() + text.size()) {
        // The insertion succeeds only the first time for a row, so repeated restarts do not fill
        // the log.
        if (loggedBase_.insert(no).second)
            engine::Debug::LogWarning(std::string("ClickHeadInfo: Base row \"") + no +
                                      "\" is missing or not a number; its count-down stays at 0");
        return 0;
    }
    return value;
}

// Works out the time left until the next point and until the full amount, for stamina and for
// energy. Cool times are in seconds, all other times in milliseconds. With missing role details or
// a cool time of 0, both counts are 0.
void ClickHeadInfo::SetThewCutDown() {
    const auto& detail = RoleData::Instance().get_RoleDetail();
    const int64_t now = GlobalData::get_Instance().GetSystemTime();
    thewPointCoolTime = BaseAmount("Condition105");
    egPointCoolTime = BaseAmount("Condition169");
    if (detail && thewPointCoolTime > 0) {
        m_currSp = detail->getSp();
        const int64_t last = detail->getLastRecoverSpTime();
        spPerCdTime = m_currSp < maxSp ? last + int64_t{thewPointCoolTime} * 1000 - now : 0;
        // With a cool time of 360 s, 98 of 100 points and the last recovery 60 s ago, the next
        // point is 360000 - 60000 = 300000 ms away and the full amount 720000 - 60000 = 660000 ms.
        // The 64-bit factors keep the product from overflowing an int.
        spAllCdTime = last + int64_t{thewPointCoolTime} * (int64_t{maxSp} - m_currSp) * 1000 - now;
    } else {
        spPerCdTime = spAllCdTime = 0;
    }
    if (detail && egPointCoolTime > 0) {
        m_currEg = detail->getEnergy();
        const int64_t last = detail->getLastRecoverEnergyTime();
        // At or above the maximum there is nothing to recover, so both counts are set to 0 and
        // DoTickTick shows the finished text.
        if (m_currEg >= maxEg) {
            egPerCdTime = egAllCdTime = 0;
        } else {
            egPerCdTime = last + int64_t{egPointCoolTime} * 1000 - now;
            egAllCdTime = last + int64_t{egPointCoolTime} * (int64_t{maxEg} - m_currEg) * 1000 - now;
        }
    } else {
        egPerCdTime = egAllCdTime = 0;
    }
    DoTickTick();
}

std::string ClickHeadInfo::TimeText(int64_t ms) {
    // Every value within the second that starts at one minute, 60000 to 60999 ms, gets this fixed
    // text; all others go through the formatter and the text table.
    if (ms >= 60000 && ms <= 60999) return "00:01:00";
    return XmlFile::Instance().GetText("ClickHeadInfo_Time_0", {StringUtils::secondsToStr(ms)});
}

// Draws the recovery texts and makes sure that the repeating timer runs. It is called directly by
// SetThewCutDown and then by the timer itself.
void ClickHeadInfo::DoTickTick() {
    engine::Ref<TimerManager> timers = TimerManager::Instance();
    // Without the two total labels there is nothing to draw, so the timer is stopped too.
    if (!totalSpLabel || !totalEgLabel) {
        if (timers && timers->IsRunning(kTimer)) timers->Destroy(kTimer, true);
        return;
    }
    const auto& detail = RoleData::Instance().get_RoleDetail();
    const int64_t now = GlobalData::get_Instance().GetSystemTime();
    const XmlFile& text = XmlFile::Instance();
    if (spAllCdTime <= 0) {
        totalSpLabel->set_text(text.GetText("ClickHeadInfo_Time_1"));
        SetText(nextSpLabel, "00:00:00");
    } else {
        totalSpLabel->set_text(TimeText(spAllCdTime));
        if (spPerCdTime > 0) {
            SetText(nextSpLabel, TimeText(spPerCdTime));
        } else {
            m_currSp += 1;
            if (m_currSp < maxSp) {
                SetText(nextSpLabel, "00:05:59");
                if (detail) spPerCdTime = detail->getLastRecoverSpTime() + int64_t{thewPointCoolTime} * 1000 - now;
            } else {
                SetText(nextSpLabel, "00:00:00");
            }
        }
    }
    if (egAllCdTime <= 0) {
        totalEgLabel->set_text(text.GetText("ClickHeadInfo_Time_2"));
        SetText(nextEgLabel, "00:00:00");
    } else {
        totalEgLabel->set_text(TimeText(egAllCdTime));
        if (egPerCdTime > 0) {
            SetText(nextEgLabel, TimeText(egPerCdTime));
        } else if (m_currEg < maxEg) {
            if (detail)
                egPerCdTime = detail->getLastRecoverEnergyTime() + int64_t{egPointCoolTime} * 1000 - now - 1000;
            Logger::LogError("egPerCdTimeegPerCdTimeegPerCdTimeegPerCdTime--->" + std::to_string(egPerCdTime));
        } else {
            SetText(nextEgLabel, "00:00:00");
        }
    }
    // The check by name keeps a single timer: calls from the timer itself and further restarts
    // find it running and add none.
    if (timers && !timers->IsRunning(kTimer))
        timers->AddTimerRepeat(kTimer, 1.0f, TimerManager::TimerManagerHandler(this, &ClickHeadInfo::DoTickTick));
}

// ---- rename ----

void ClickHeadInfo::SetChangeNamePanelVosible(bool visible) {
    if (changeNamePanel) changeNamePanel->SetActive(visible);
}

void ClickHeadInfo::onChangeName(GameObject*) {
    PlaySound(kButtonSound);
    SetChangeNamePanelVosible(true);
}

void ClickHeadInfo::checkRoleName(GameObject*) {
    PlaySound(kButtonSound);
    // Only asks the server to check the name. The rename is sent later, from changeNameOk or
    // okHandler, which both read the input field again.
    RoleMsgSender::ReqCheckRoleName(nameInput ? nameInput->value() : std::string());
}

void ClickHeadInfo::changeNameOk() {
    const auto& info = RoleData::Instance().get_RoleInfoResp();
    if (info && info->getChangeRoleNameTimes() == 0) {
        RoleMsgSender::ChanegRoleName(nameInput ? nameInput->value() : std::string());
        return;
    }
    // A repeated rename costs gold, so the request waits for the dialog; okHandler sends it once
    // the player confirms.
    if (UIMgr* ui = UIMgr::Instance())
        ui->ShowDialog(XmlFile::Instance().GetText("SettingsPanel_ChangeName", {std::string(kRenameCost)}),
                       UIMgr::PromptHandler(this, &ClickHeadInfo::okHandler), {}, true);
}

void ClickHeadInfo::okHandler(std::any) { RoleMsgSender::ChanegRoleName(nameInput ? nameInput->value() : std::string()); }

void ClickHeadInfo::cnClose(GameObject*) {
    PlaySound(kButtonSound);
    if (roleDetail) roleDetail->SetActive(true);
    SetChangeNamePanelVosible(false);
}

void ClickHeadInfo::onCloseHandler(GameObject*) {
    PlaySound(kCloseSound);
    // Timer and events are released before the UI manager is asked to close the panel, so no
    // update arrives while it is being closed.
    Unsubscribe();
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI("ClickHeadInfo");
}

}  // namespace game
