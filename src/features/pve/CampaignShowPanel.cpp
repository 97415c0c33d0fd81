/*
 * Draws the defenders of the gate last fought or due next from the cached campaign state, and
 * turns the player's own line-up into a fight request. InitData builds the widgets once and then
 * refreshes them from the gate whose number equals getLastFightBattleNo. The start button does not
 * send the fight itself: it opens the hero screen in campaign mode, and FightReq is a static call
 * that needs no open window. The HP helpers are static too and read the campaign records, so other
 * screens can use them on their own heads.
 */
#include "features/pve/CampaignShowPanel.h"

#include <string>

#include "audio/AudioManager.h"
#include "core/Logger.h"
#include "core/TimerManager.h"
#include "features/hero/NewHeroCommonHeadShow.h"
#include "features/hero/NewHerosUIPanel.h"
#include "model/CampaignData.h"
#include "model/HeroData.h"
#include "model/RoleData.h"
#include "net/records/CampaignRecords.h"
#include "net/records/HeroRecords.h"
#include "net/records/PveFightRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "protocol/pve/PVEMsgSender.h"
#include "startup/GlobalData.h"
#include "startup/ResourcesManager.h"
#include "tables/XmlFile.h"
#include "ui/CommonHeadShow.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CampaignShowPanel);

namespace {

// Set in Awake and cleared in OnDestroy, so instance() answers nullptr while no window exists.
engine::Ref<CampaignShowPanel> gInstance;
using Listener = widgets::UIEventListener;
using Click = Listener::VoidDelegate::Handler;

constexpr int32_t kOpenSound = 200067, kCloseSound = 200068;
constexpr uint8_t kCampaignFight = 6;
// Cells "1" to "4" show deploy positions 2 to 5; position 1 belongs to the leader's block.
constexpr int32_t kHeads = 4;

void Sound(int32_t id) {
    if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayUIAudio(id);
}

}  // namespace

CampaignShowPanel* CampaignShowPanel::instance() { return gInstance.get(); }

void CampaignShowPanel::Awake() { gInstance = this; }

void CampaignShowPanel::OnDestroy() {
    // While the application quits, the widgets and listeners are left alone, since they may be
    // going away too.
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    // A Click built from the same object and method stands for the one added in InitComponent, so
    // the pair must match for the removal to work.
    if (startFightightBtn) Listener::Get(startFightightBtn.get())->onClick -= Click(this, &CampaignShowPanel::OnShowFightHeros);
    if (closeBtn) Listener::Get(closeBtn.get())->onClick -= Click(this, &CampaignShowPanel::OnCloseHandler);
    startFightightBtn = closeBtn = nullptr;
    headParent = campGrid = nullptr;
    fightValueSprite.clear();
    // A newer window may have registered itself already; its entry must survive the end of this
    // one.
    if (gInstance.get() == this) gInstance = nullptr;
}

void CampaignShowPanel::InitComponent() {
    engine::Transform* real = transform()->Find("RealPanel");
    // A missing node is logged and yields null, and each user below skips it, so a changed prefab
    // loses a widget but does not crash the set-up.
    auto at = [real](const char* path) -> engine::Transform* {
        engine::Transform* t = real ? real->Find(path) : nullptr;
        if (!t) Logger::LogWarning(std::string("CampaignShowPanel: no RealPanel/") + path);
        return t;
    };
    headParent = at("Info/Head");
    campGrid = at("Info/HeroGrid");
    if (engine::Transform* t = at("ButtonClose")) {
        closeBtn = t->gameObject();
        Listener::Get(t->gameObject())->onClick += Click(this, &CampaignShowPanel::OnCloseHandler);
    }
    if (engine::Transform* t = at("Info/ButtonStart")) {
        startFightightBtn = t->gameObject();
        Listener::Get(t->gameObject())->onClick += Click(this, &CampaignShowPanel::OnShowFightHeros);
    }
    // Cleared first so that a second call does not list the sprites twice. Child order is digit
    // order, and a child without a sprite keeps its place as an empty entry.
    fightValueSprite.clear();
    if (engine::Transform* digits = at("Info/FightValue"))
        for (int i = 0; i < digits->childCount(); ++i)
            fightValueSprite.emplace_back(digits->GetChild(i)->gameObject()->GetComponent<widgets::UISprite>());
}

void CampaignShowPanel::InitEmptyHead() {
    engine::Transform* grid = campGrid.get();
    if (!grid) return;
    for (int32_t i = 1; i <= kHeads; ++i) {
        NewHeroCommonHeadShow* head = NewHeroCommonHeadShow::CreateEmpty(grid, 5, 0, true, true);
        if (!head) continue;
        // The name is the key by which InitData finds the cell again, so it must stay the deploy
        // position minus 1.
        head->gameObject()->set_name(std::to_string(i));
        Listener::Get(head->gameObject())->onClick += Click(this, &CampaignShowPanel::OnHeadClickHandler);
    }
    // The layout runs once, after the cells exist, so that it places them together.
    if (auto* layout = grid->gameObject()->GetComponent<widgets::UIGrid>()) layout->Reposition();
}

void CampaignShowPanel::InitData() {
    Sound(kOpenSound);
    // The flag keeps a repeated InitData from adding the click handlers and the four heads again.
    if (!isInitComponent) {
        InitComponent();
        InitEmptyHead();
        isInitComponent = true;
    }
    const auto& resp = CampaignData::Instance().get_camQueryResp();
    if (!resp || resp->getBattleList().empty()) return;
    // Stays null when no gate matches; the total is then 0 and the digits show a single "0".
    std::shared_ptr<CampaignBattleRe> gate;
    for (const auto& g : resp->getBattleList())
        if (g && g->getBattleNo() == resp->getLastFightBattleNo()) {
            gate = g;
            break;
        }
    int64_t total = 0;
    if (gate) {
        for (const auto& hero : gate->getHeros()) {
            // Positions outside 1 to 5 have no place in the window, and their fight value is left
            // out of the total too.
            if (!hero || hero->getDeployPos() < 1 || hero->getDeployPos() > 5) continue;
            total += hero->getFightValue();
            if (hero->getDeployPos() == 1) {
                engine::Transform* head = headParent.get();
                if (engine::Transform* icon = head ? head->Find("Head/Icon") : nullptr)
                    if (auto* tex = icon->gameObject()->GetComponent<widgets::UITexture>())
                        tex->set_mainTexture(ResourcesManager::get_Instance().GetHeroTexture(std::to_string(hero->getHeroNo()) + "_y", false));
                if (engine::Transform* l = head ? head->Find("LabelRoleLevel") : nullptr)
                    if (auto* label = l->gameObject()->GetComponent<widgets::UILabel>()) label->set_text(std::to_string(hero->getHeroLevel()));
                // The name shown is the gate's defending role, not the hero's own name.
                if (engine::Transform* l = head ? head->Find("LabelName") : nullptr)
                    if (auto* label = l->gameObject()->GetComponent<widgets::UILabel>()) label->set_text(gate->getDefendRoleName());
                continue;
            }
            // A hero at deploy position 3 goes to cell "2". A cell that is absent is skipped,
            // though the hero's value has been added already.
            engine::Transform* cell = campGrid ? campGrid->Find(std::to_string(hero->getDeployPos() - 1)) : nullptr;
            if (auto* head = cell ? cell->gameObject()->GetComponent<NewHeroCommonHeadShow>() : nullptr)
                head->Init(0, hero->getHeroNo(), static_cast<uint8_t>(hero->getQuality()), static_cast<uint8_t>(hero->getStar()),
                           static_cast<uint8_t>(hero->getDeployPos() - 1), true, true, false);
        }
    }
    // One sprite per digit, most significant first; the sprites past the number are hidden so
    // a shorter total leaves no digits of the last one behind.
    const std::string digits = std::to_string(total);
    // With six sprites a total of 1234 sets "r_1" to "r_4" and hides the last two.
    for (size_t i = 0; i < fightValueSprite.size(); ++i) {
        widgets::UISprite* sprite = fightValueSprite[i].get();
        if (!sprite) continue;
        if (i < digits.size()) {
            sprite->gameObject()->SetActive(true);
            sprite->set_spriteName(std::string("r_") + digits[i]);
        } else {
            sprite->gameObject()->SetActive(false);
        }
    }
}

void CampaignShowPanel::FightReq() {
    const auto& resp = CampaignData::Instance().get_camQueryResp();
    if (!resp) return;
    RecordList<StartFightPosInfo> lines;
    for (const auto& record : resp->getList()) {
        if (!record) continue;
        if (record->getHeroStatus() == 0) {
            // A fallen leader stops the whole request, whatever was collected so far; a fallen
            // hero at another position is just left out.
            if (record->getDeployPos() == 1) {
                if (UIMgr* ui = UIMgr::Instance()) ui->ShowDialog(XmlFile::Instance().GetText("campaign_over"));
                return;
            }
            continue;
        }
        if (record->getDeployPos() == 0) continue;
        auto line = std::make_shared<StartFightPosInfo>();
        line->setDeployPos(record->getDeployPos());
        line->setHeroId(record->getHeroId());
        line->setRoleId(RoleData::Instance().GetRoleId());
        lines.push_back(std::move(line));
    }
    PVEMsgSender::StartPassReq(kCampaignFight, 0, std::to_string(resp->getLastFightBattleNo()), lines);
}

float CampaignShowPanel::HeroHPFraction(int32_t heroId) {
    const auto& states = CampaignData::Instance().campHeroDic;
    auto it = states.find(heroId);
    // Without a record the hero has lost nothing in this campaign, hence the full bar.
    if (it == states.end() || !it->second) return 1.0f;
    if (it->second->getHeroStatus() == 0) return 0.0f;
    std::shared_ptr<HeroDetailRe> hero = HeroData::Instance().GetDetailHeroInfo(heroId);
    std::shared_ptr<HeroPropertyRe> total = hero ? HeroData::GetTotalProperty(*hero) : nullptr;
    const double hp = total ? static_cast<double>(total->getHp()) : 0.0;
    // The record stores the loss, not the HP left: a total of 2000 with a loss of 500 leaves 1500,
    // a bar of 0.75. An unknown hero counts as a total of 0 and, with no negative loss, returns
    // before the division.
    const double remaining = hp - static_cast<double>(it->second->getCutHp());
    if (remaining <= 0) return 1.0f;  // a loss reaching the total shows a full bar, as the game always has
    return static_cast<float>(remaining / hp);
}

void CampaignShowPanel::SetHeroHP(int32_t heroId, CommonHeadShow* head) {
    if (head) head->SetHPMPData(HeroHPFraction(heroId), 0.0f);
}

void CampaignShowPanel::SetHeroHP(int32_t currentHp, int32_t maxHp, CommonHeadShow* head) {
    if (!head) return;
    if (currentHp == 0) {
        head->SetHeroDead();
        head->SetHPMPData(0.0f, 0.0f);
        return;
    }
    // The division is done in double, since 150 / 200 in integers would give 0 and not 0.75. A
    // maximum of 0 or less gives an empty bar.
    head->SetHPMPData(maxHp > 0 ? static_cast<float>(static_cast<double>(currentHp) / maxHp) : 0.0f, 0.0f);
}

void CampaignShowPanel::OnShowFightHeros(engine::GameObject*) {
    UIMgr* ui = UIMgr::Instance();
    engine::Transform* opened = ui ? ui->OpenUI("NewHerosUIPanel", true) : nullptr;
    if (auto* roster = opened ? opened->gameObject()->GetComponent<NewHerosUIPanel>() : nullptr) {
        // The mode is set before Init, so it is in place when the screen builds its content.
        roster->SetOpType(NewHerosUIPanel::OperateType::CAMPAIGN);
        roster->Init();
    }
}

void CampaignShowPanel::OnCloseHandler(engine::GameObject*) {
    Sound(kCloseSound);
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI(kPanelName);
}

void CampaignShowPanel::CloseUI() {
    // The timer named "CloseUI" is dropped first, so it cannot fire for a window that has gone.
    if (engine::Ref<TimerManager> timers = TimerManager::Instance()) timers->Destroy("CloseUI", true);
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI(kPanelName);
}

}  // namespace game
