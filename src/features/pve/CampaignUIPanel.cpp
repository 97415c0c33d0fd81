/*
 * Draws the campaign map from the cached state: gates, their chests and the resets left.
 * OpenAndInit finds the widgets, then either draws at once or asks the server for the state;
 * InitData can run again at any time and reuses what it made. A chest's state travels in its
 * object name, "<gate>_<state>", written by InitData and read back by OnTakeHandler, so the two
 * must agree on the format. The clicked chest is remembered in selectPrizeTran until
 * SetChestsStatus marks it as taken.
 */
#include "features/pve/CampaignUIPanel.h"

#include <string>

#include "core/Logger.h"
#include "core/TextParse.h"
#include "features/pve/ActivityPrizeUIPanel.h"
#include "features/pve/CampaignShowPanel.h"
#include "features/shop/VIP.h"
#include "model/CampaignData.h"
#include "net/records/CampaignRecords.h"
#include "platform/engine/Collider.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "protocol/campaign/CampaignMsgSender.h"
#include "protocol/shop/ShopMsgSender.h"
#include "startup/GlobalData.h"
#include "tables/ItemRows.h"
#include "tables/XmlFile.h"
#include "ui/GameRulesUI.h"
#include "uibase/NetDelayMgr.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CampaignUIPanel);

namespace {

engine::Ref<CampaignUIPanel> gInstance;
using Listener = widgets::UIEventListener;
using Click = Listener::VoidDelegate::Handler;

constexpr int32_t kCampaignNo = 1;
constexpr auto kCampaignResets = static_cast<VIP::VipFuncType>(18);  // VipFuncType_GCLDAddNum
constexpr uint8_t kCampaignStore = 2;

void Show(engine::Transform* t, bool on) {
    if (t) t->gameObject()->SetActive(on);
}

engine::Transform* Child(engine::Transform* t, const char* path) { return t ? t->Find(path) : nullptr; }

void SetCollider(engine::GameObject* go, bool on) {
    if (auto* collider = go ? go->GetComponent<engine::Collider>() : nullptr) collider->set_enabled(on);
}

}  // namespace

CampaignUIPanel* CampaignUIPanel::instance() { return gInstance.get(); }

// Returns the map even when no state is cached; it then stays undrawn until InitData is called
// with a state present. Null means that the window or its component could not be had.
CampaignUIPanel* CampaignUIPanel::OpenAndInit(bool effect) {
    UIMgr* ui = UIMgr::Instance();
    engine::Transform* opened = ui ? ui->OpenUI(kPanelName, effect, "", false, 0) : nullptr;
    CampaignUIPanel* map = opened ? opened->gameObject()->GetComponent<CampaignUIPanel>() : nullptr;
    if (map == nullptr) return nullptr;
    map->InitComponent();
    if (CampaignData::Instance().get_camQueryResp())
        map->InitData();
    else
        CampaignMsgSender::QueryCampaignReq();
    return map;
}

// Adds or removes one handler, so that InitComponent and OnDestroy can use the same pairs of
// button and method. A button missing from the prefab is passed over.
void CampaignUIPanel::Bind(engine::GameObject* button, void (CampaignUIPanel::*handler)(engine::GameObject*), bool on) {
    if (!button) return;
    if (on)
        Listener::Get(button)->onClick += Click(this, handler);
    else
        Listener::Get(button)->onClick -= Click(this, handler);
}

void CampaignUIPanel::InitComponent() {
    // OpenAndInit calls this on each opening; without the guard an open map would get its button
    // handlers twice and answer one click two times.
    if (isInitComponent) return;
    engine::Transform* info = transform()->Find("RealPanel/Info");
    // With no "RealPanel/Info" node, info is null and each lookup ends here with a warning and a
    // null field.
    auto at = [info](const char* path) -> engine::GameObject* {
        engine::Transform* t = Child(info, path);
        if (!t) Logger::LogWarning(std::string("CampaignUIPanel: no RealPanel/Info/") + path);
        return t ? t->gameObject() : nullptr;
    };
    labelNum = at("AnchorTL/Info/LabelNum");
    gatePrefab = at("GatePrefab");
    engine::GameObject* gates = at("AnchorCenter/Gate");
    engine::GameObject* chests = at("AnchorCenter/Case");
    gateParent = gates ? gates->transform() : nullptr;
    prizeParent = chests ? chests->transform() : nullptr;
    btnClose = at("AnchorTR/ButtonBack");
    btnQue = at("AnchorTR/ButtonQue");
    btnReset = at("AnchorBR/ButtonReset");
    btnExchange = at("AnchorBL/ButtonExchange");
    Bind(btnClose.get(), &CampaignUIPanel::OnCloseHandler, true);
    Bind(btnQue.get(), &CampaignUIPanel::OnOpenRule, true);
    Bind(btnReset.get(), &CampaignUIPanel::OnResetHandler, true);
    Bind(btnExchange.get(), &CampaignUIPanel::OnExchangeHandler, true);
    isInitComponent = true;
}

void CampaignUIPanel::Awake() { gInstance = this; }

void CampaignUIPanel::OnDestroy() {
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    Bind(btnClose.get(), &CampaignUIPanel::OnCloseHandler, false);
    Bind(btnQue.get(), &CampaignUIPanel::OnOpenRule, false);
    Bind(btnReset.get(), &CampaignUIPanel::OnResetHandler, false);
    Bind(btnExchange.get(), &CampaignUIPanel::OnExchangeHandler, false);
    labelNum = gatePrefab = btnClose = btnQue = btnReset = btnExchange = nullptr;
    gateParent = prizeParent = selectPrizeTran = nullptr;
    // Leaves the entry alone when a newer map has already taken it over.
    if (gInstance.get() == this) gInstance = nullptr;
}

void CampaignUIPanel::InitData() {
    const auto& resp = CampaignData::Instance().get_camQueryResp();
    if (!resp) return;
    XmlFile& xml = XmlFile::Instance();
    // -1 is handled as "no gate left to fight": below, it marks each gate as passed and each
    // untaken chest as takeable.
    const int32_t last = resp->getLastFightBattleNo();
    const int32_t allowance = VIP::get_Instance().GetFuncNum(kCampaignResets);
    // Counts the gates that have a chest, not the gates. If just gates 3 and 6 had one, their
    // chests would sit in slots "1" and "2".
    int32_t chestNo = 1;
    engine::Transform* gates = gateParent.get();
    for (int32_t i = 0; gates && i < gates->childCount(); ++i) {
        engine::Transform* slot = gates->GetChild(i);
        // A gate made by an earlier call is reused, so a redraw does not stack copies in the slot.
        engine::Transform* gate = slot->childCount() > 0 ? slot->GetChild(0) : nullptr;
        if (!gate && gatePrefab) {
            engine::GameObject* made = engine::Instantiate(gatePrefab.get());
            gate = made->transform();
            // The clone joins the slot without keeping its world placement, and the next two lines
            // set it to the slot's origin at normal size.
            gate->SetParent(slot, false);
            gate->set_localPosition(engine::Vector3(0, 0, 0));
            gate->set_localScale(engine::Vector3(1, 1, 1));
            made->SetActive(true);
        }
        const CampaignXMLInfo::CampaignGateXMLInfo* row = xml.GetCampaignGateXMLInfoByIndex(kCampaignNo, i);
        if (!gate || !row) continue;
        engine::Transform* model = Child(gate, "SpriteModel");
        auto* picture = model ? model->gameObject()->GetComponent<widgets::UISprite>() : nullptr;
        const bool current = row->Gate == last;
        Show(Child(gate, "SpriteArrow"), current);
        if (model) {
            Listener* listener = Listener::Get(model->gameObject());
            // Removed before it may be added: a redraw would otherwise leave two handlers on the
            // current gate, and a gate that is no longer current would keep its own.
            listener->onClick -= Click(this, &CampaignUIPanel::OnClickHandler);
            if (current) listener->onClick += Click(this, &CampaignUIPanel::OnClickHandler);
            SetCollider(model->gameObject(), current);
        }
        if (picture) picture->set_atlasName(current ? kAtlas : kAtlasGray);
        // With last at 4, gates 1 to 3 get this mark, gate 4 has the arrow and gates from 5 on
        // have neither.
        Show(Child(gate, "Spritejipo"), !current && (last == -1 || row->Gate < last));
        if (picture) {
            picture->set_spriteName("gate_" + std::to_string(row->Icon));
            // Called after the sprite name is set, because the size is taken from the picture now
            // shown.
            picture->MakePixelPerfect();
        }
        gate->gameObject()->set_name(std::to_string(i + 1));
        if (row->Case.empty()) continue;
        engine::Transform* chestSlot = Child(prizeParent.get(), std::to_string(chestNo).c_str());
        // Advanced even if the slot turns out to be empty, so that the later chests still match
        // their slots.
        ++chestNo;
        // The chest is taken by child index, since its name changes with its state.
        engine::Transform* chest = chestSlot && chestSlot->childCount() > 0 ? chestSlot->GetChild(0) : nullptr;
        if (!chest) continue;
        engine::GameObject* chestGo = chest->gameObject();
        // The bare number holds until a record is found. OnTakeHandler ignores a name without a
        // second part, so such a chest does not react.
        chestGo->set_name(std::to_string(row->Gate));
        Listener* listener = Listener::Get(chestGo);
        listener->onClick -= Click(this, &CampaignUIPanel::OnTakeHandler);
        listener->onClick += Click(this, &CampaignUIPanel::OnTakeHandler);
        std::shared_ptr<CampaignBattleRe> record;
        for (const auto& g : resp->getBattleList())
            if (g && g->getBattleNo() == row->Gate) {
                record = g;
                break;
            }
        if (!record) continue;
        auto* sprite = chestGo->GetComponent<widgets::UISprite>();
        if (sprite) sprite->set_atlasName(kAtlas);
        if (record->getIsGetPrize() == 1) {
            if (sprite) sprite->set_spriteName("bag_2");
            SetCollider(chestGo, false);
            chestGo->set_name(std::to_string(row->Gate) + "_1");
        } else {
            // With last at 4, an untaken chest of gate 3 becomes "3_2" and can be taken; that of
            // gate 4 becomes "4_0" and opens the preview.
            const bool takeable = last == -1 || record->getBattleNo() < last;
            chestGo->set_name(std::to_string(row->Gate) + (takeable ? "_2" : "_0"));
            if (sprite) sprite->set_spriteName("bag_1");
            // Switched on explicitly, because an earlier draw or SetChestsStatus may have switched
            // it off for this same object.
            SetCollider(chestGo, true);
        }
        if (sprite) sprite->MakePixelPerfect();
    }
    if (auto* label = labelNum ? labelNum->GetComponent<widgets::UILabel>() : nullptr)
        label->set_text(xml.GetText("campaign_num", {std::to_string(allowance - resp->getResetNum())}) + "\n" +
                        xml.GetText("campaign_vip_add_tips"));
}

// Updates just the chest clicked last, without a redraw of the map. The selection is cleared at
// the end, so a second call changes nothing until another chest is clicked.
void CampaignUIPanel::SetChestsStatus() {
    engine::Transform* chest = selectPrizeTran.get();
    if (!chest) return;
    if (auto* sprite = chest->gameObject()->GetComponent<widgets::UISprite>()) sprite->set_spriteName("bag_2");
    SetCollider(chest->gameObject(), false);
    selectPrizeTran = nullptr;
}

void CampaignUIPanel::OnTakeHandler(engine::GameObject* go) {
    if (!go) return;
    // Kept so that SetChestsStatus knows which chest to change later.
    selectPrizeTran = go->transform();
    // "3_2" splits into gate "3" and state "2": 2 asks the server for the prize, 1 is already
    // taken, and any other state falls through to the preview.
    const auto parts = SplitText(go->name(), '_');
    if (parts.size() < 2) return;
    const std::optional<int32_t> gate = ParseInt32(parts[0]);
    if (!gate) return;
    if (parts[1] == "2") {
        CampaignMsgSender::TakePrizeReq(*gate);
        return;
    }
    if (parts[1] == "1") return;
    XmlFile& xml = XmlFile::Instance();
    const auto* row = xml.GetCampaignGateXMLInfo(kCampaignNo, *gate);
    // The preview comes from the local tables, so nothing is sent for a chest that is out of
    // reach.
    const auto* bag = row ? xml.GetPropBagItemList(row->Case) : nullptr;
    if (!bag || bag->empty()) return;
    for (const auto& item : *bag) {
        // Just the first "justice" entry counts, and its maxNum is the amount shown. A bag without
        // one opens no window.
        if (item.ItemName != "justice") continue;
        UIMgr* ui = UIMgr::Instance();
        engine::Transform* opened = ui ? ui->OpenUI(ActivityPrizeUIPanel::kPanelName) : nullptr;
        if (auto* prizes = opened ? opened->gameObject()->GetComponent<ActivityPrizeUIPanel>() : nullptr)
            prizes->InitCampaignPrizePreData(item.maxNum);
        return;
    }
}

void CampaignUIPanel::OnResetHandler(engine::GameObject*) {
    if (UIMgr* ui = UIMgr::Instance())
        ui->ShowDialog(XmlFile::Instance().GetText("campaign_reset"), UIMgr::PromptHandler(this, &CampaignUIPanel::RestCampaign),
                       {}, true);
}

void CampaignUIPanel::RestCampaign(std::any) { CampaignMsgSender::RestCampaignReq(); }

void CampaignUIPanel::OnExchangeHandler(engine::GameObject*) {
    // The loading screen goes up before the query, so it already covers the wait for the store.
    NetDelayMgr::Instance().OpenLoadingUI();
    ShopMsgSender::QueryStore(kCampaignStore);
}

void CampaignUIPanel::OnOpenRule(engine::GameObject*) {
    XmlFile& xml = XmlFile::Instance();
    GameRulesUI::ShowRules(xml.GetFixedText("SnatchPanel_13"), xml.GetFixedText("Campaign_11"));
}

void CampaignUIPanel::OnCloseHandler(engine::GameObject*) {
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI(kPanelName);
}

void CampaignUIPanel::OnClickHandler(engine::GameObject*) {
    UIMgr* ui = UIMgr::Instance();
    engine::Transform* opened = ui ? ui->OpenUI(CampaignShowPanel::kPanelName) : nullptr;
    // Opening the window does not fill it; InitData has to follow to draw the current gate.
    if (auto* window = opened ? opened->gameObject()->GetComponent<CampaignShowPanel>() : nullptr) window->InitData();
}

}  // namespace game
