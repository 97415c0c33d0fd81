/*
 * Scatters a dead or beaten monster's items as bags on the ground and handles their pickup. Drop
 * creates the bags, gives each a PickDropBag component and lists it in the shared dropBagList.
 * That component measures the hero's distance every frame; once close enough it unlists the bag,
 * records the item with the drop manager of the current fight type, shows the gain and flies the
 * bag to the hero. AutoPick uses the same list to send an army to the nearest bag. Armies are
 * looked up again before use, since they may leave the battle while a bag lies there.
 */
#include "features/stages/DropBagManager.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

#include "battle/flow/BattleEffectManager.h"
#include "battle/flow/BattleWarriors.h"
#include "battle/flow/FightData.h"
#include "battle/flow/FightMain.h"
#include "battle/hud/DropBagTips.h"
#include "battle/hud/FightPanel.h"
#include "battle/hud/ShowPickBagPanel.h"
#include "battle/units/Troops.h"
#include "battle/units/Warrior.h"
#include "audio/AudioManager.h"
#include "core/Logger.h"
#include "battle/flow/MessageDispatcher.h"
#include "features/pve/DefendManager.h"
#include "features/stages/PassManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Random.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Tweens.h"
#include "net/records/PveFightRecords.h"
#include "tables/EquipRows.h"
#include "tables/ItemRows.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(PickDropBag);

// Shared by all drop managers and by AutoPick: Drop appends, Unlist removes, Reset empties.
std::vector<engine::Ref<engine::Transform>> DropBagManager::dropBagList;
// True while a bag has been chosen as a walking target; it is one flag for all armies.
bool AutoPickDropBag::isPick = false;

namespace {

constexpr int kSpotMin = -3;  // Random.Range(-3, 3): -3 to 2 along each ground axis
constexpr int kSpotMax = 3;
// Keeps the missing manager error to one log entry until the next Reset.
bool loggedNoManager = false;

// The whole text must be a number in the 32-bit range: "12" gives 12, while "12a", "" or
// "99999999999" give none.
std::optional<int32_t> ItemNumber(const std::string& text) {
    int32_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

// The item's grade, or none (logged) when its row is missing.
std::optional<int32_t> Grade(const DropInfo& di) {
    const XmlFile& t = XmlFile::Instance();
    const auto no = ItemNumber(di.getItemNo());
    // The item type picks the table. A text that is no number ends in the same log as a missing
    // row; any other type gives no grade and logs nothing.
    switch (di.getItemType()) {
        case 1:
            if (const PropInfo* row = no ? t.GetPropInfo(*no) : nullptr) return row->color;
            Logger::LogError("未找到道具信息... " + di.getItemNo());
            return std::nullopt;
        case 2:
            if (const EquipInfo* row = no ? t.GetEquipInfo(*no) : nullptr) return row->Quality;
            Logger::LogError("未找到装备信息... " + di.getItemNo());
            return std::nullopt;
        case 3:
            if (const MagicInfo* row = no ? t.GetMagicInfo(*no) : nullptr) return row->color;
            Logger::LogError("未找到神兵信息... " + di.getItemNo());
            return std::nullopt;
        default: return std::nullopt;
    }
}

// Includes inactive children, so parts of the effect that are switched on later carry the colour
// too.
void Tint(engine::GameObject* go, const engine::Color& c) {
    for (engine::Renderer* r : go->GetComponentsInChildren<engine::Renderer>(true))
        if (auto m = r->material()) m->SetColor("_TintColor", c);
}

// The army when it is still in the battle's registry (armies are not kept past the battle).
Warrior* Live(Warrior* w) {
    // Compares addresses only and never reads through w, so it can be asked about an army that no
    // longer exists.
    FightMain* root = FightMain::s_instance();
    if (!w || !root) return nullptr;
    const auto& all = root->getBattleWarriors().GetWarriorList();
    return std::find(all.begin(), all.end(), w) != all.end() ? w : nullptr;
}

// A transform that is not listed is ignored, which matters because both Pick and AutoPick may
// remove the same bag.
void Unlist(engine::Transform* t) {
    auto& list = DropBagManager::dropBagList;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& r) { return r.get() == t; });
    if (it != list.end()) list.erase(it);
}

}  // namespace

// Empties the list without destroying the bag objects, and leaves pickBagInfoDic as it is.
void DropBagManager::Reset() {
    dropBagList.clear();
    AutoPickDropBag::isPick = false;
    loggedNoManager = false;
}

// Gives null when any link is missing, from the UI manager to the tips object; Drop accepts that.
engine::Transform* DropBagManager::ShowTips(const DropInfo& di, engine::Transform* dropBag) {
    UIMgr* ui = UIMgr::Instance();
    engine::Transform* panel = ui ? ui->GetOpenUI("FightPanel") : nullptr;
    FightPanel* hud = panel ? panel->gameObject()->GetComponent<FightPanel>() : nullptr;
    DropBagTips* tips = hud ? hud->get_DropBagTips() : nullptr;
    return tips ? tips->ShowTips(di, dropBag) : nullptr;
}

void DropBagManager::Drop(Warrior* monster, engine::Vector3 position) {
    if (!monster || monster->isScryed) return;
    const std::shared_ptr<DropBagInfo>& bag = monster->getWarriorData().dropBagInfo;
    if (!bag) return;
    const auto& items = bag->getDrop();
    // The count comes from the server: never read past the items it sent.
    const size_t count = std::min<size_t>(static_cast<size_t>(std::max(0, bag->getDropNum())), items.size());
    FightMain* root = FightMain::s_instance();
    // Read once, so all bags of this drop wait for the army selected now, even if the player
    // selects another one later.
    Warrior* selected = root ? root->getBattleWarriors().get_SelectedWarrior() : nullptr;
    for (size_t i = 0; i < count; ++i) {
        const std::shared_ptr<DropInfo>& di = items[i];
        // Experience never appears as a bag.
        if (!di || di->getItemNo() == "exp") continue;
        engine::Vector3 spot = position + engine::Vector3(static_cast<float>(engine::Random::Range(kSpotMin, kSpotMax)), 0,
                                                          static_cast<float>(engine::Random::Range(kSpotMin, kSpotMax)));
        spot = Unit::SamplePosition(spot, false);
        const bool money = di->getItemNo() == "money";
        engine::GameObject* go = BattleEffectManager::Instance().CreateEffect(
            BattleEffectManager::EffectType::Dropbag, money ? "silver" : "treasure_white", 0, nullptr, spot,
            engine::Vector3::forward, nullptr);
        if (!go) continue;
        go->transform()->set_localScale(engine::Vector3::one);
        if (!money)
            if (auto grade = Grade(*di)) Tint(go, DropBagTips::GetPropColor(*grade));
        // An item without its tag (no HUD open, or no row for its name) still falls and can be
        // picked: stopping here would lose it and every later item of the bag.
        engine::Transform* tag = ShowTips(*di, go->transform());
        auto* pick = go->AddComponent<game::PickDropBag>();
        // Start and Update run after this, so the component has its data before its first distance
        // check.
        pick->SetData(selected, monster, di, tag);
        dropBagList.emplace_back(go->transform());
    }
}

// Builds a second record under the bag's number that holds only what was picked. Picking two of
// three items from bag 7 first creates record 7 with count 1, then raises it to 2 with both items
// listed.
void DropBagManager::PickDropBag(const Warrior* monster, const std::shared_ptr<DropInfo>& di) {
    if (!monster || !di) return;
    const std::shared_ptr<DropBagInfo>& bag = monster->getWarriorData().dropBagInfo;
    if (!bag) return;
    const int32_t key = bag->getNo();
    if (auto record = pickBagInfoDic.GetByKey(key)) {
        record->setDropNum(record->getDropNum() + 1);
        // Extended as a local list and handed back through setDrop, so count and list grow
        // together.
        auto drops = record->getDrop();
        drops.push_back(di);
        record->setDrop(drops);
        return;
    }
    auto record = std::make_shared<DropBagInfo>();
    record->setNo(key);
    record->setDropNum(1);
    RecordList<DropInfo> drops;
    drops.push_back(di);
    record->setDrop(drops);
    pickBagInfoDic.Add(key, record);
}

// ---- PickDropBag ----

void PickDropBag::SetData(Warrior* player_, Warrior* monster_, std::shared_ptr<DropInfo> di, engine::Transform* label) {
    player = player_;
    monster = monster_;
    dropInfo = std::move(di);
    labelTran = label;
}

void PickDropBag::Start() { trans = transform(); }

void PickDropBag::Update() {
    // The bag object lives on for a while after the pick, so hasPickup keeps it from being picked
    // again on the next frame.
    if (hasPickup || !trans) return;
    // Checked every frame; once the army or its troops are gone, the bag just stays where it is.
    Warrior* army = Live(player);
    const Troops* hero = army ? army->getTroops() : nullptr;
    if (!hero) return;
    const engine::Vector3 heroPos = hero->GetPos();
    const float d = engine::Vector3::Distance(heroPos, trans->position());
    if (labelTran) {
        // Recomputed each frame, so the tag follows the bag on screen, kRise above it. It shows up
        // to and including maxShowDis.
        labelTran->set_localPosition(DropBagTips::WorldToScreenPoint(trans->position() + engine::Vector3(0, kRise, 0)));
        labelTran->gameObject()->SetActive(d <= maxShowDis);
    }
    // The pickup needs a distance strictly below maxDistance; at exactly that distance the bag
    // stays.
    if (d >= maxDistance) return;
    Pick(heroPos);
}

void PickDropBag::Pick(engine::Vector3 heroPos) {
    // Marked and unlisted before anything else, so neither Update nor AutoPick can choose this bag
    // again.
    hasPickup = true;
    Unlist(trans.get());
    const int type = FightData::Instance().typeNumber();
    // Fight types 10 and 12 keep their picks with DefendManager, all others with PassManager.
    // Without a manager the item is still shown and the bag still flies off; only the record is
    // skipped.
    DropBagManager* manager = type == 10 || type == 12 ? DefendManager::Instance().dropBagManager.get()
                                                       : PassManager::Instance().dropBagManager.get();
    if (manager) {
        manager->PickDropBag(Live(monster), dropInfo);
    } else if (!loggedNoManager) {
        loggedNoManager = true;
        Logger::LogError("PickDropBag: fight type " + std::to_string(type) + " keeps no drop manager, picks are not recorded");
    }
    AudioManager* audio = AudioManager::Instance();
    if (dropInfo && dropInfo->getItemNo() == "money") {
        MessageDispatcher::Instance().FirePickSilver(trans->position(), dropInfo->getItemNum());
        if (audio) audio->PlayUIAudio(AudioType_Fight_PickupSilver);
    } else if (dropInfo) {
        if (UIMgr* ui = UIMgr::Instance()) {
            // An open notice panel is reused, so items picked in quick succession go to the same
            // one.
            engine::Transform* panel = ui->GetOpenUI(ShowPickBagPanel::kPanelName);
            if (!panel) panel = ui->OpenUI(ShowPickBagPanel::kPanelName);
            if (auto* notices = panel ? panel->gameObject()->GetComponent<ShowPickBagPanel>() : nullptr)
                notices->AddDropInfo(dropInfo);
        }
        if (audio) audio->PlayUIAudio(AudioType_Fight_PickupItem);
    }
    if (labelTran) {
        UIMgr* ui = UIMgr::Instance();
        engine::Transform* panel = ui ? ui->GetOpenUI("FightPanel") : nullptr;
        FightPanel* hud = panel ? panel->gameObject()->GetComponent<FightPanel>() : nullptr;
        // The tag goes back through the tips object while the HUD is open; otherwise it is
        // destroyed here so that it does not outlast its bag.
        if (DropBagTips* tips = hud ? hud->get_DropBagTips() : nullptr) tips->CloseTips(labelTran.get());
        else engine::Destroy(labelTran->gameObject());
        labelTran = nullptr;
    }
    // Flies to where the hero stood at the pick and does not follow him. The effect is removed
    // with the same delay, so the bag disappears as it arrives.
    widgets::TweenPosition::Begin(gameObject(), delay, heroPos + engine::Vector3(0, kRise, 0));
    BattleEffectManager::Instance().removeEffect(BattleEffectManager::EffectType::Dropbag, gameObject(), delay);
}

// ---- AutoPickDropBag ----

void AutoPickDropBag::AutoPick(Troops* troops) {
    // Works across repeated calls: one call picks a target and sets isPick, later ones only wait
    // for arrival. Arrival clears isPick, and the following call can choose the next bag.
    auto& list = DropBagManager::dropBagList;
    if (list.empty() || !troops) return;
    engine::Transform* target = nullptr;
    if (!isPick) {
        float best = 0;
        for (const auto& bag : list) {
            if (!bag) {
                Logger::LogError("pick bag is null");
                continue;
            }
            const float d = engine::Vector3::Distance(troops->GetPos(), bag->position());
            // The first valid bag is taken without comparing, so best needs no large start value;
            // on equal distances the earlier bag wins.
            if (!target || d < best) {
                target = bag.get();
                best = d;
            }
        }
        if (!target) return;
        isPick = true;
        troops->updateTargetPos(target->position(), true, true);
    }
    if (troops->ArriveTarget()) {
        // The target is known only in the call that chose it, so this covers an army that is
        // already there. On later calls target is null and the bag's own Pick takes it off the
        // list.
        if (target) Unlist(target);
        isPick = false;
    }
}

}  // namespace game
