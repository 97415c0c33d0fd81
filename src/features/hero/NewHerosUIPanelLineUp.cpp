// The line-up page of the hero screen: which slots are open, the drawing of the four camp and
// eight relation slots for the screen's mode, the edits a drop makes (placing, moving, taking
// out), the relation counts, marks and detail, and the purchase of the two bought slots.
#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "features/hero/HeroScreenLog.h"
#include "features/hero/NewHeroCommonHeadShow.h"
#include "features/hero/NewHeroDragDropItem.h"
#include "features/hero/NewHerosUIPanel.h"
#include "features/pve/CampaignFight.h"
#include "features/shop/VIP.h"
#include "features/stages/ExpActivityData.h"
#include "features/stages/UserGuide.h"
#include "model/CampaignData.h"
#include "model/HeroData.h"
#include "model/MineRobData.h"
#include "model/RoleData.h"
#include "net/records/CampaignRecords.h"
#include "net/records/HeroRecords.h"
#include "net/records/MineRecords.h"
#include "net/records/RoleRecords.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "protocol/formation/FormationUISender.h"
#include "protocol/hero/HeroMsgSender.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

namespace {

using Mode = NewHerosUIPanel::OperateType;
using DragType = NewHeroDragDropItem::CampOperateType;

// Positions and indexes differ by fixed steps used all over this code. Camp index i stands at
// position i + 2, so 2 to 5. Relation index j stands at position j + 6, so 6 to 13, and its slot
// object is named j + 5. Relation index 6 is therefore position 12 and object "11". Position 0
// means not placed.
constexpr int kCampSlots = 4;
constexpr int kRelationSlots = 8;
constexpr int kFirstBoughtSlot = 6;  // relation slot index of position 12
constexpr float kSmallSlot = 0.85f;
constexpr float kTipSeconds = 2.5f;
constexpr int32_t kSoundOpen = 200067, kSoundClose = 200068;

std::string HeroIdOf(const std::shared_ptr<HeroInfoRe>& hero) { return hero ? std::to_string(hero->getHeroId()) : "null"; }

// Empty text gives an empty list, not a list with one empty entry, so a size check tells "no data"
// apart. Empty entries inside the text are kept: "a,,b" gives three entries and "a," gives two, so
// later indexes do not shift.
std::vector<std::string> SplitComma(const std::string& text) {
    std::vector<std::string> out(1);
    for (char c : text) {
        if (c == ',') out.emplace_back();
        else out.back() += c;
    }
    if (out.size() == 1 && out[0].empty()) out.clear();
    return out;
}

// A missing row and an empty Amount both give an empty list; callers must check the size before
// indexing.
std::vector<std::string> BaseList(const char* key) {
    const BaseInfo* row = XmlFile::Instance().GetBaseInfo(key);
    return row ? SplitComma(row->Amount) : std::vector<std::string>{};
}

// Entry `index` of a Base list of `slots` entries: "0" for every slot when the list is shorter.
std::string BaseEntry(const char* key, int index, int slots) {
    // "0" reads as a level of zero, which puts no demand on the main hero. One missing entry
    // therefore drops the whole list: with 8 slots and 7 entries, even index 0 gives "0".
    const std::vector<std::string> list = BaseList(key);
    if (static_cast<int>(list.size()) < slots) return "0";
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)] : "0";
}

// The whole text must be one int. "-1" parses, while "", " 5", "5x" and a number too big for int
// give nullopt, because from_chars skips no spaces, reports overflow and must stop exactly at the
// end.
std::optional<int> Integer(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

// One flag per bought slot, in slot order. Before the role detail has arrived the list is empty,
// which callers treat as neither bought nor on offer.
std::vector<std::string> BoughtFlags() {
    const auto& detail = RoleData::Instance().get_RoleDetail();
    return detail ? SplitComma(detail->getDeployPosOpenStr()) : std::vector<std::string>{};
}

// The bought flag of relation slot index `index` ("-1" in Condition175): "" when the flags list
// is too short (logged once).
std::string BoughtFlag(int index) {
    const std::vector<std::string> flags = BoughtFlags();
    // Index 6 reads flag 0 and index 7 reads flag 1; lower indexes give a negative k and end in
    // the empty answer.
    const int k = index - kFirstBoughtSlot;
    if (k < 0 || k >= static_cast<int>(flags.size())) {
        herolog::Once("bought positions", std::to_string(index),
                      "NewHerosUIPanel: the role's bought positions list has no entry for relation slot " +
                          std::to_string(index) + "; the slot stays closed");
        return {};
    }
    return flags[static_cast<size_t>(k)];
}

// Without a main hero the level is 0, so any slot that asks for level 1 or more counts as not
// reached.
int MainHeroLevel() {
    const auto main = HeroData::Instance().GetMainHeroInfoRe();
    return main ? main->getHeroLevel() : 0;
}

// Looks at the first child alone, so a holder must keep its head as child 0. Null covers no
// holder, an empty holder and a first child without the component; DrawFetter then supplies a
// head.
NewHeroCommonHeadShow* HeadUnder(engine::Transform* holder) {
    if (!holder || holder->childCount() == 0) return nullptr;
    return holder->GetChild(0)->gameObject()->GetComponent<NewHeroCommonHeadShow>();
}

template <class T>
T* ChildAs(engine::Transform* under, const char* name) {
    engine::Transform* t = under ? under->Find(name) : nullptr;
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

// Reuses the component if it is already there, so repeated calls don't stack drag items on one
// object. Init runs on each call and may thus change the types of an existing item, whereas
// cloneOnDrag is set just on a new one.
NewHeroDragDropItem* DragItemOn(engine::GameObject* go, DragType camp, DragType op) {
    auto* item = go->GetComponent<NewHeroDragDropItem>();
    if (!item) {
        item = go->AddComponent<NewHeroDragDropItem>();
        item->cloneOnDrag = true;
    }
    item->Init(camp, op);
    return item;
}

// One hero of the mode's line-up.
struct Placed {
    int32_t heroId = 0;
    // Looked up from the owned heroes outside NORMAL, and 0 there when the hero is not owned.
    int32_t heroNo = 0;
    int position = 0;
    // Taken from the record's hero status in CAMPAIGN and TRAINING, where status 0 means fallen;
    // the other modes have no such state and set true.
    bool alive = true;
};

// Brings the four modes' stores into one shape so that drawing and marking need no switch of their
// own. The result is a snapshot: after an edit to the store it has to be built again. It may hold
// entries at position 0, so callers filter by position.
std::vector<Placed> LineUpOf(Mode mode) {
    std::vector<Placed> out;
    const HeroData& heroes = HeroData::Instance();
    auto numberOf = [&](int32_t id) {
        const auto owned = heroes.GetHeroInfoRe(id);
        return owned ? owned->getHeroNo() : 0;
    };
    switch (mode) {
        case Mode::CAMPAIGN:
            for (const auto& [id, record] : CampaignData::Instance().campHeroDic)
                if (record) out.push_back({id, numberOf(id), record->getDeployPos(), record->getHeroStatus() != 0});
            break;
        case Mode::TRAINING:
            for (const auto& record : ExpActivityData::Instance().GetCurFormationDataList())
                if (record)
                    out.push_back({record->getHeroId(), numberOf(record->getHeroId()), record->getDeployPos(),
                                   record->getHeroStatus() != 0});
            break;
        case Mode::MINE:
            for (const auto& record : MineRobData::Instance().GetTempDeployList())
                if (record) out.push_back({record->getHeroId(), numberOf(record->getHeroId()), record->getPosition(), true});
            break;
        default:
            for (const auto& detail : heroes.GetAllFightHeroList())
                if (detail && detail->getHeroInfo()) {
                    const auto& info = detail->getHeroInfo();
                    // In NORMAL the deploy status itself is the position.
                    out.push_back({info->getHeroId(), info->getHeroNo(), info->getDeployStatus(), true});
                }
            break;
    }
    return out;
}

// A partner's position in the mode's line-up by hero number (0 when absent).
int PositionOfNo(Mode mode, int32_t heroNo) {
    // Asks the mode's store directly rather than a LineUpOf snapshot, so it reflects edits at
    // once. It does not look at the hero's status; callers that care about fallen heroes must
    // check that themselves.
    switch (mode) {
        case Mode::CAMPAIGN: {
            const auto record = CampaignData::Instance().GetCampaignReByHeroNo(heroNo);
            return record ? record->getDeployPos() : 0;
        }
        case Mode::TRAINING: {
            const auto record = ExpActivityData::Instance().GetCampaignHeroReInFormationByNo(heroNo);
            return record ? record->getDeployPos() : 0;
        }
        // A negative answer is turned into 0, so that callers testing for "not 0" don't take it
        // for a place in the line-up.
        case Mode::MINE: return std::max(0, MineRobData::Instance().GetTempDeployPosByHeroNo(heroNo));
        default: {
            const auto owned = HeroData::Instance().GetHeroByHeroNo(heroNo);
            return owned ? owned->getDeployStatus() : 0;
        }
    }
}

// Active relations of hero number `heroNo` standing at `own` in the mode's line-up.
int RelationCount(Mode mode, int32_t heroNo, int own) {
    // A relation is active when every one of its partners stands in the line-up. With two
    // partners, one at position 3 and the other absent, standing is 1 of 2 and the relation does
    // not count.
    const RelationShipInfo* row = XmlFile::Instance().GetRelationShipInfo(heroNo);
    if (!row) return 0;
    int active = 0;
    for (const auto& relation : row->RelRelationInfoList) {
        // Without this skip an empty partner list would pass the test below as 0 >= 0 and count as
        // active.
        if (relation.RelationHeroNoList.empty()) continue;
        size_t standing = 0;
        for (int32_t partner : relation.RelationHeroNoList) {
            const int p = PositionOfNo(mode, partner);
            // A partner found at the hero's own position is not counted, so a hero can't complete
            // its own relation. Outside NORMAL any position other than 0 counts as standing.
            if (mode == Mode::NORMAL ? (p >= 1 && static_cast<int16_t>(p) != static_cast<int16_t>(own)) : (p != 0 && p != own))
                ++standing;
        }
        if (standing >= relation.RelationHeroNoList.size()) ++active;
    }
    return active;
}

}  // namespace

// ---- opening ------------------------------------------------------------------------------

bool NewHerosUIPanel::CampPositionIsOpen(int index, uint8_t type) const {
    // Here index is zero-based and type 1 selects the camp slots; any other type selects the
    // relation slots. The entry decides: "-1" asks for a purchase, a number asks for that main
    // hero level. With entry "30" a level 29 main hero finds the slot closed and a level 30 one
    // finds it open.
    if (index < 0) return false;
    const bool camp = type == 1;
    const int slots = camp ? kCampSlots : kRelationSlots;
    const char* key = camp ? "Condition176" : "Condition175";
    const std::vector<std::string> list = BaseList(key);
    if (static_cast<int>(list.size()) < slots) return index < slots;  // every slot "0"
    // A list may be longer than the slot count, so the bound here is the list's own size.
    if (index >= static_cast<int>(list.size())) return false;
    const std::string& entry = list[static_cast<size_t>(index)];
    // Just the flag "1" opens a bought slot; "0" and the empty answer for a missing flag both
    // leave it closed.
    if (entry == "-1") return BoughtFlag(index) == "1";
    const auto level = Integer(entry);
    if (!level) {
        herolog::Once("base entry", std::string(key) + "/" + std::to_string(index),
                      std::string("NewHerosUIPanel: Base ") + key + " entry " + std::to_string(index) + " \"" + entry +
                          "\" is not a number; the slot stays closed");
        return false;
    }
    return MainHeroLevel() >= *level;
}

// Draws the lock state of one slot, with three outcomes: a slot to be bought (-1) swaps the tip
// for the price label, a reached level hides the tip, and an unreached one shows the level needed.
// The index matters only for bought slots, where it selects flag and price.
void NewHerosUIPanel::SetOpenCampPosition(int opLevel, const engine::Vector3& position, widgets::UILabel* tipsLabel,
                                          int index) {
    if (!tipsLabel) return;
    const XmlFile& tables = XmlFile::Instance();
    if (opLevel == -1) {
        tipsLabel->gameObject()->SetActive(false);
        // The price label is looked up beside the tip label, under the same parent, so both must
        // stay siblings in the slot template.
        auto* buy = ChildAs<widgets::UILabel>(tipsLabel->transform()->parent(), "BuyLabel");
        if (!buy) return;
        // The price appears while the flag is "0", that is, on offer and not yet bought. After the
        // purchase, or when the flag is missing, the label is hidden, which also clears a price
        // drawn earlier.
        if (BoughtFlag(index) == "0") {
            buy->gameObject()->SetActive(true);
            const std::vector<std::string> prices = BaseList("Condition252");
            // Prices are listed for the bought slots alone: relation index 6 takes price 0 and
            // index 7 price 1. A list that is too short gives an empty label.
            const int k = index - kFirstBoughtSlot;
            buy->set_text(k >= 0 && k < static_cast<int>(prices.size()) ? prices[static_cast<size_t>(k)] : std::string());
            if (engine::Transform* sprite = buy->transform()->Find("Sprite")) sprite->gameObject()->SetActive(true);
        } else {
            buy->gameObject()->SetActive(false);
        }
        return;
    }
    if (MainHeroLevel() >= opLevel) {
        tipsLabel->gameObject()->SetActive(false);
        return;
    }
    tipsLabel->gameObject()->SetActive(true);
    if (engine::Transform* sprite = tipsLabel->transform()->Find("Sprite")) sprite->gameObject()->SetActive(false);
    tipsLabel->transform()->set_localPosition(position);
    tipsLabel->set_text(tables.GetText("NewHero_Up_Camp_Level_1", {std::to_string(opLevel)}) + "\n" +
                        tables.GetText("NewHero_Up_Camp_Level_3"));
}

// The confirm callback of the dialog that OnFetterOperatorHandle opens, which passes the position
// as an int: 12 or 13.
void NewHerosUIPanel::DoBuyCamp(std::any param) {
    std::optional<int64_t> position;
    // any_cast matches the exact stored type and does not convert, so each accepted integer type
    // needs its own try.
    if (const int* i = std::any_cast<int>(&param)) position = *i;
    else if (const int64_t* l = std::any_cast<int64_t>(&param)) position = *l;
    else if (const uint8_t* b = std::any_cast<uint8_t>(&param)) position = *b;
    // The range is checked on the wide value, before narrowing; otherwise 268 would be cut to 12
    // and a different slot would be bought.
    if (!position || *position < 0 || *position > 255) {
        engine::Debug::LogWarning("NewHerosUIPanel: the position to buy is no integer of a byte; nothing sent");
        return;
    }
    HeroMsgSender::BuyCamp(static_cast<uint8_t>(*position));
}

// ---- edits --------------------------------------------------------------------------------

namespace {
// The slot object of a position: camp slots' content (child 0 of "Camp/<n>"), relation slots by
// name under the grid.
engine::Transform* SlotOf(const NewHerosUIPanel& s, int position) {
    // With four camp objects, positions 2 to 5 map to list entries 0 to 3. The content child
    // exists once DrawFetter has filled the slot; until then the answer is null.
    if (position >= 2 && position < 2 + static_cast<int>(s.fetterCampObjList.size())) {
        const auto& slot = s.fetterCampObjList[static_cast<size_t>(position - 2)];
        return slot && slot->transform()->childCount() > 0 ? slot->transform()->GetChild(0) : nullptr;
    }
    // Position 12 is looked up as "11". This works because DrawFetter names each relation slot j +
    // 5 for position j + 6; the two must change together.
    if (position >= 6 && s.fetterObjGrid) return s.fetterObjGrid->transform()->Find(std::to_string(position - 1));
    return nullptr;
}
// Camp contents and relation slots both keep their head under a child called "Head", so one lookup
// serves both kinds. Null means no slot, no holder or no head.
NewHeroCommonHeadShow* SlotHead(const NewHerosUIPanel& s, int position) {
    engine::Transform* slot = SlotOf(s, position);
    return slot ? HeadUnder(slot->Find("Head")) : nullptr;
}
}  // namespace

// Shows the hero in the target slot at once, then writes the placement to the store of the current
// mode. If the hero is not owned the head is left as it is, but the store call still runs. The
// position is the line-up position, not a slot index.
void NewHerosUIPanel::PlaceHero(int32_t heroId, NewHeroCommonHeadShow* slotHead, int position) {
    const auto own = HeroData::Instance().GetHeroInfoRe(heroId);
    int32_t oldId = 0;
    if (slotHead) {
        // Must be read before Init puts the new hero into the head, or the displaced hero's id
        // would be lost.
        oldId = slotHead->heroId;
        if (own)
            slotHead->Init(own->getHeroId(), own->getHeroNo(), own->getQuality(), own->getHeroStar(), 0, false, false, false);
    }
    switch (opType) {
        case Mode::CAMPAIGN:
            // The store is changed first because the calls after it draw from it. An empty slot
            // passes 0 as the displaced hero.
            CampaignFight::ExchangeHero(CampaignData::Instance(), heroId, oldId > 0 ? oldId : 0, static_cast<uint8_t>(position), 0, true);
            InitHeroStatus(heroId, false, true);
            InitHeroData(true);
            RefreshCampaignFetterTip(heroId);
            break;
        case Mode::TRAINING:
            ExpActivityData::Instance().UpdateFormationWithUpOperation(position, heroId, -1);
            RefreshUIInfo();
            break;
        case Mode::MINE:
            // The displaced hero is taken out first and the new one placed after. If both are the
            // same hero, as when it is dropped on its own slot, the last write is then its
            // position and not 0.
            MineRobData::Instance().UpdateTempDeployPos(oldId, 0);
            MineRobData::Instance().UpdateTempDeployPos(heroId, position);
            RefreshUIInfo();
            RefreshCampaignFetterTip(heroId);
            break;
        default:
            // NORMAL keeps no local line-up to edit: it sends a request, where 1 asks to place the
            // hero at the position. Line-up data and relation counts are not touched here.
            FormationUISender::SendChangeHeroDeployStatusRequest(heroId, 1, static_cast<uint8_t>(position));
            if (UserGuide* guide = UserGuide::Instance(); guide && guide->NeedShowOut(44)) TryFireDragSucceededEvent();
            break;
    }
}

// Despite its name the argument is a line-up position, the same as SlotHead takes. Who gets taken
// out is decided by the head shown in that slot, so an empty slot or a hero not owned ends the
// call without an edit.
void NewHerosUIPanel::SetDownCampHero(int exchangeIndex) {
    const int p = exchangeIndex;
    NewHeroCommonHeadShow* head = SlotHead(*this, p);
    if (!head || head->heroId < 1) return;
    // Copied out before the CAMPAIGN branch clears the head, since the later steps still need the
    // id.
    const int32_t heroId = head->heroId;
    if (!HeroData::Instance().GetHeroInfoRe(heroId)) return;
    switch (opType) {
        case Mode::MINE:
            MineRobData::Instance().UpdateTempDeployPos(heroId, 0);
            RefreshUIInfo();
            break;
        case Mode::TRAINING:
            ExpActivityData::Instance().UpdateFormationWithDownOperation(p, -1);
            RefreshUIInfo();
            break;
        case Mode::CAMPAIGN:
            // The head is emptied in place. The first argument is the slot's office number, which
            // DrawFetter counts from 1: position 2 gives 1 and position 5 gives 4.
            head->Init(static_cast<uint8_t>(p - 1), false, false);
            CampaignData::Instance().Remove(heroId);
            InitHeroStatus(heroId, false, true);
            // An open detail panel colours its lines by who stands in the line-up, so it is filled
            // again. This has to come after Remove, or the hero just taken out would still count
            // as standing.
            if (fetterDetailPanel && fetterDetailPanel->gameObject()->activeSelf() && showFetterHeroId > 0)
                if (auto shown = HeroData::Instance().GetHeroInfoRe(showFetterHeroId)) InitFetterDetailData(shown);
            InitHeroData(true);
            break;
        default: FormationUISender::SendChangeHeroDeployStatusRequest(heroId, 0, static_cast<uint8_t>(p)); break;
    }
}

// The two arguments count differently: oriIndex is a position, targetIndex is one less than a
// position. A move from position 3 to position 5 arrives as 3 and 4. The hero in the target slot,
// if there is one, goes to the origin; if the target is empty this is a plain move.
void NewHerosUIPanel::SetExChangeCampHero(int oriIndex, int targetIndex) {
    const int p = oriIndex, k = targetIndex;
    // Same slot: 3 and 2 both mean position 3, so there is nothing to move.
    if (k + 1 == p) return;
    NewHeroCommonHeadShow* from = SlotHead(*this, p);
    NewHeroCommonHeadShow* to = SlotHead(*this, k + 1);
    if (!from || from->heroId < 1) return;
    const auto moved = HeroData::Instance().GetHeroInfoRe(from->heroId);
    if (!moved) return;
    // Null for an empty target, which the branches below use to leave out the second half of the
    // swap.
    const auto other = to && to->heroId >= 1 ? HeroData::Instance().GetHeroInfoRe(to->heroId) : nullptr;
    switch (opType) {
        case Mode::MINE:
            if (other) MineRobData::Instance().UpdateTempDeployPos(other->getHeroId(), p);
            MineRobData::Instance().UpdateTempDeployPos(moved->getHeroId(), k + 1);
            RefreshUIInfo();
            break;
        case Mode::TRAINING:
            ExpActivityData::Instance().UpdateFormationWithSwitchOperation(p, k + 1, -1);
            RefreshUIInfo();
            break;
        case Mode::CAMPAIGN: {
            // Both records get their new positions before DrawFetter runs, because it draws from
            // campHeroDic and would otherwise show the old places.
            auto& dic = CampaignData::Instance().campHeroDic;
            if (other)
                if (auto it = dic.find(other->getHeroId()); it != dic.end() && it->second)
                    it->second->setDeployPos(static_cast<uint8_t>(p));
            if (auto it = dic.find(moved->getHeroId()); it != dic.end() && it->second)
                it->second->setDeployPos(static_cast<uint8_t>(k + 1));
            CampaignFight::ExchangeHero(CampaignData::Instance(), moved->getHeroId(), other ? other->getHeroId() : 0,
                                                  static_cast<uint8_t>(k + 1), static_cast<uint8_t>(p), false);
            DrawFetter();
            InitHeroData(true);
            break;
        }
        default:
            // The request names just the moved hero and its new position; the hero in the target
            // slot is not part of it.
            FormationUISender::SendChangeHeroDeployStatusRequest(moved->getHeroId(), 1, static_cast<uint8_t>(k + 1));
            break;
    }
}

// ---- relations ----------------------------------------------------------------------------

int NewHerosUIPanel::CalHeroRelationNum(const HeroInfoRe* hero) {
    // Counts against the NORMAL line-up whatever mode the screen is in, with the hero's deploy
    // status as its own position.
    if (!hero) return 0;
    return RelationCount(Mode::NORMAL, hero->getHeroNo(), hero->getDeployStatus());
}

// This and the next three methods record their own name and then share one drawing. The name does
// not select the mode: DrawFetter reads opType, so opType must be set before any of them is
// called.
void NewHerosUIPanel::InitFetterData() {
    calls.push_back("InitFetterData()");
    DrawFetter();
}
void NewHerosUIPanel::InitCampaignFetterData() {
    calls.push_back("InitCampaignFetterData()");
    DrawFetter();
}
void NewHerosUIPanel::InitTrainingFetterData() {
    calls.push_back("InitTrainingFetterData()");
    DrawFetter();
}
void NewHerosUIPanel::InitMineFetterData() {
    calls.push_back("InitMineFetterData()");
    DrawFetter();
}

// Draws the whole page from the current mode's store and can be called again after each edit.
// Slots and heads that exist are reused and overwritten; missing ones are built, and click and
// drag handling is attached at that moment. Edits must be in the store before the call, since the
// line-up is read once near the top.
void NewHerosUIPanel::DrawFetter() {
    const Mode mode = opType;
    const bool normal = mode == Mode::NORMAL;
    // 1. Frame.
    if (startFightBtn) startFightBtn->gameObject()->SetActive(!normal);
    if (labelFetterTile) labelFetterTile->SetActive(normal);
    // The button's text depends on the kind of mine operation; a kind without a key leaves the
    // present text alone.
    if (mode == Mode::MINE && startFightBtn) {
        if (auto* label = ChildAs<widgets::UILabel>(startFightBtn->transform(), "Label")) {
            const char* key = nullptr;
            switch (MineRobData::Instance().GetTempOpType()) {
                case MineRobData::OperateType::MINE:
                case MineRobData::OperateType::MINE_HELP: key = "mine"; break;
                case MineRobData::OperateType::ROB: key = "mine_rob"; break;
                case MineRobData::OperateType::CHANGE: key = "mine_change"; break;
            }
            if (key) label->set_text(XmlFile::Instance().GetText(key));
        }
    }
    const std::vector<Placed> lineUp = LineUpOf(mode);
    // Gives the first hero at the position, or null. With aliveOnly a fallen hero is passed over,
    // so in CAMPAIGN its camp slot is drawn as empty.
    auto at = [&](int position, bool aliveOnly) -> const Placed* {
        for (const Placed& p : lineUp)
            if (p.position == position && position != 1 && (!aliveOnly || p.alive)) return &p;
        return nullptr;
    };
    const XmlFile& tables = XmlFile::Instance();
    const int32_t trainingType = ExpActivityData::Instance().get_m_CurTrainingType();

    // 2. Camp slots.
    for (size_t i = 0; i < fetterCampObjList.size(); ++i) {
        engine::GameObject* slot = fetterCampObjList[i].get();
        if (!slot) continue;
        bool created = false;
        // True on the first drawing of a slot. Since += adds a handler each time, attaching it
        // outside this branch would make one click fire once per redraw.
        if (slot->transform()->childCount() == 0) {
            if (!fetterCampObj) {
                herolog::Once("hero screen child", "CampObj", "NewHerosUIPanel: no camp slot template; the camp slots stay empty");
                continue;
            }
            engine::GameObject* content = engine::Instantiate(fetterCampObj.get());
            content->transform()->SetParent(slot->transform(), false);
            content->transform()->set_localPosition(engine::Vector3::zero);
            content->transform()->set_localScale(engine::Vector3::one);
            content->SetActive(true);
            content->set_name("Content");
            // The listener sits on the outer slot, not on the content, and
            // OnShowFetterDetailHandle relies on that when it goes down through child 0.
            widgets::UIEventListener::Get(slot)->onClick += {this, &NewHerosUIPanel::OnShowFetterDetailHandle};
            DragItemOn(slot, DragType::DOWN, DragType::FETTER_HERO);
            created = true;
        }
        engine::Transform* content = slot->transform()->GetChild(0);
        engine::Transform* headHolder = content->Find("Head");
        if (!headHolder) {
            herolog::Once("hero screen child", "Camp/Head", "NewHerosUIPanel: a camp slot has no \"Head\"; it is skipped");
            continue;
        }
        const Placed* hero = at(static_cast<int>(i) + 2, mode == Mode::CAMPAIGN);
        // A line-up entry whose hero is not owned leaves this null, and the slot is then drawn as
        // empty.
        const auto own = hero ? HeroData::Instance().GetHeroInfoRe(hero->heroId) : nullptr;
        NewHeroCommonHeadShow* head = HeadUnder(headHolder);
        // A kept head is asked for before a new one is created further down; true stands for a
        // camp head, and the relation slots pass false.
        if (!head) head = TakeKeptHead(true, headHolder);
        const auto office = static_cast<uint8_t>(i + 1);
        if (own) {
            if (head) head->Init(own->getHeroId(), own->getHeroNo(), own->getQuality(), own->getHeroStar(), office, true, true, false);
            else head = NewHeroCommonHeadShow::Create(headHolder, 1, own->getHeroId(), own->getHeroNo(), own->getQuality(),
                                                      own->getHeroStar(), office, true, true, false);
            if (head) {
                // An occupied head object is named after the hero number, an empty one after its
                // slot number from 1.
                head->gameObject()->set_name(std::to_string(own->getHeroNo()));
                // TRAINING hides the picture (and counts relations) only for a living record.
                if (mode != Mode::NORMAL && (mode != Mode::TRAINING || hero->alive)) head->HideHeroTexture(true);
            }
        } else {
            if (head) head->Init(office, true, true);
            else head = NewHeroCommonHeadShow::CreateEmpty(headHolder, 1, office, true, true);
            if (head) head->gameObject()->set_name(std::to_string(i + 1));
        }
        if (mode == Mode::TRAINING)
            if (auto* troop = ChildAs<widgets::UISprite>(content, "TroopType")) {
                if (created) {
                    troop->set_spriteName("soldier_" + std::to_string(trainingType));
                    troop->MakePixelPerfect();
                }
                // The troop picture marks a free slot, so it goes away as soon as a hero stands
                // there.
                troop->gameObject()->SetActive(!own);
            }
        // An empty slot shows 0, and so does a fallen hero in TRAINING.
        const int n = own && (mode != Mode::TRAINING || hero->alive)
                          ? RelationCount(mode, own->getHeroNo(), static_cast<int>(i) + 2)
                          : 0;
        // The effects belong to NORMAL; the other modes leave them untouched. The list may be
        // shorter than the slot list, hence the bound.
        if (normal && i < campEffectList.size() && campEffectList[i]) campEffectList[i]->SetActive(n > 0);
        if (auto* label = ChildAs<widgets::UILabel>(content, "LabelFetter"))
            label->set_text(tables.GetText("NewHero_JiBan_Num", {std::to_string(n)}));
        const auto level = Integer(BaseEntry("Condition176", static_cast<int>(i), kCampSlots));
        // The zero-based slot index goes in here, not the position. A slot without the label is
        // fine, as a null label ends that call.
        SetOpenCampPosition(level.value_or(0), engine::Vector3::zero, ChildAs<widgets::UILabel>(content, "OpenTipsLabel"),
                            static_cast<int>(i));
    }

    // 3. Relation slots.
    if (!fetterObjGrid) return;
    engine::Transform* grid = fetterObjGrid->transform();
    for (int j = 0; j < kRelationSlots; ++j) {
        // Searched by name first, because the j-th child need not be slot j. A child that doesn't
        // carry its name yet is taken by order and gets the name below.
        engine::Transform* slot = j < grid->childCount() ? grid->Find(std::to_string(j + 5)) : nullptr;
        if (!slot && j < grid->childCount()) slot = grid->GetChild(j);
        if (!slot) {
            if (!fetterObj) {
                herolog::Once("hero screen child", "FetterObj", "NewHerosUIPanel: no relation slot template; the relation slots stay empty");
                // Leaving altogether loses nothing: a slot is missing just when j has passed the
                // last child, so the later ones would need the same template.
                return;
            }
            engine::GameObject* made = engine::Instantiate(fetterObj.get());
            slot = made->transform();
            slot->SetParent(grid, false);
            slot->set_localPosition(engine::Vector3::zero);
            const float scale = normal ? 1.0f : kSmallSlot;
            slot->set_localScale(engine::Vector3(scale, scale, scale));
            made->SetActive(true);
            if (engine::Transform* holder = slot->Find("Head")) {
                widgets::UIEventListener* listener = widgets::UIEventListener::Get(holder->gameObject());
                // The check keeps a listener that already has a handler from getting a second one,
                // which would run the click twice.
                if (listener->onClick.Empty()) listener->onClick += {this, &NewHerosUIPanel::OnFetterOperatorHandle};
                if (listener->onPress.Empty()) listener->onPress += {this, &NewHerosUIPanel::OnHeroHeadPressHandle};
                DragItemOn(holder->gameObject(), DragType::DOWN, DragType::FETTER_LITTLE_FRIENDS);
            }
            // A new child starts at the origin, on top of the others, until the grid lays its
            // children out again.
            fetterObjGrid->set_repositionNow(true);
        }
        // SlotOf and OnFetterOperatorHandle both work out the position from this name, so it is
        // set on each draw, for reused slots too. Index 6 becomes "11", which is position 12.
        slot->gameObject()->set_name(std::to_string(j + 5));
        engine::Transform* holder = slot->Find("Head");
        if (!holder) {
            herolog::Once("hero screen child", "GridFetter/Head", "NewHerosUIPanel: a relation slot has no \"Head\"; it is skipped");
            continue;
        }
        NewHeroCommonHeadShow* head = HeadUnder(holder);
        if (!head) head = TakeKeptHead(false, holder);
        // The head is emptied first and filled afterwards if someone stands there; without this a
        // hero that has left would stay visible.
        if (head) head->Init(0, false, false);
        else head = NewHeroCommonHeadShow::CreateEmpty(holder, 5, 0, false, false);
        if (!head) continue;
        head->gameObject()->set_name(std::to_string(normal ? j + 5 : j + 1));
        // The status is not looked at here, so fallen heroes are still drawn in relation slots. If
        // two entries share a position, the later one is the one shown, whereas camp slots take
        // the first.
        for (const Placed& p : lineUp) {
            if (p.position != j + 6) continue;
            const auto own = HeroData::Instance().GetHeroInfoRe(p.heroId);
            if (!own) continue;
            head->Init(own->getHeroId(), own->getHeroNo(), own->getQuality(), own->getHeroStar(), 0, false, false, false);
        }
        const std::string entry = BaseEntry("Condition175", j, kRelationSlots);
        SetOpenCampPosition(entry == "-1" ? -1 : Integer(entry).value_or(0), engine::Vector3::zero,
                            ChildAs<widgets::UILabel>(slot, "OpenTipsLabel"), j);
    }
}

// Takes the camp slot that was clicked and goes down slot, content, "Head" to find the hero. The
// sound plays even if the slot is empty and no panel opens.
void NewHerosUIPanel::OnShowFetterDetailHandle(engine::GameObject* go) {
    if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayUIAudio(kSoundOpen);
    if (!go || go->transform()->childCount() == 0) return;
    NewHeroCommonHeadShow* head = HeadUnder(go->transform()->GetChild(0)->Find("Head"));
    if (!head || head->heroId <= 0) return;
    if (auto hero = HeroData::Instance().GetHeroInfoRe(head->heroId)) InitFetterDetailData(hero);
}

void NewHerosUIPanel::OnCloseFetterHeroPanelHandle(engine::GameObject*) {
    if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayUIAudio(kSoundClose);
    if (fetterDetailPanel) fetterDetailPanel->gameObject()->SetActive(false);
    // SetDownCampHero refills the panel when this is above 0, so it must not keep the last hero
    // after closing.
    showFetterHeroId = 0;
}

// Fills the detail panel for one hero and opens it if needed. Lines in the grid are reused by
// index and new ones are made when the hero has more relations than there are lines. A null hero
// is recorded and leaves the panel as it was.
void NewHerosUIPanel::InitFetterDetailData(const std::shared_ptr<HeroInfoRe>& hero) {
    calls.push_back("InitFetterDetailData(" + HeroIdOf(hero) + ")");
    if (!hero) return;
    showFetterHeroId = hero->getHeroId();
    if (fetterDetailPanel) fetterDetailPanel->gameObject()->SetActive(true);
    const XmlFile& tables = XmlFile::Instance();
    const HeroInfo* row = tables.GetHeroInfo(hero->getHeroNo());
    if (fetterDetailHeroNameLabel && row) fetterDetailHeroNameLabel->set_text(row->Name);
    if (!fetterDetailObjGrid) return;
    engine::Transform* grid = fetterDetailObjGrid->transform();
    // All lines are hidden before the needed ones are shown again. After a hero with five
    // relations, one with three would otherwise leave two old lines on screen.
    for (int k = 0; k < grid->childCount(); ++k) {
        grid->GetChild(k)->gameObject()->set_name("9999000" + std::to_string(k + 1));
        grid->GetChild(k)->gameObject()->SetActive(false);
    }
    const RelationShipInfo* relations = row ? tables.GetRelationShipInfo(row->No) : nullptr;
    if (!relations) return;
    float y = 0;
    for (size_t i = 0; i < relations->RelRelationInfoList.size(); ++i) {
        const auto& relation = relations->RelRelationInfoList[i];
        size_t standing = 0;
        for (int32_t partner : relation.RelationHeroNoList) {
            if (standing >= relation.RelationHeroNoList.size()) break;
            // Uses the screen's own mode, so the same relation can be active in NORMAL and
            // inactive in CAMPAIGN.
            if (PositionOfNo(opType, partner) > 0) ++standing;
        }
        // A relation without partners is never counted active on the camp slots; the line agrees.
        const bool active = !relation.RelationHeroNoList.empty() && standing >= relation.RelationHeroNoList.size();
        engine::Transform* line = static_cast<int>(i) < grid->childCount() ? grid->GetChild(static_cast<int>(i)) : nullptr;
        if (!line) {
            if (!fetterDetailObj) return;
            line = engine::Instantiate(fetterDetailObj.get())->transform();
            line->SetParent(grid, false);
            line->set_localScale(engine::Vector3::one);
        }
        line->gameObject()->SetActive(true);
        line->gameObject()->set_name(std::to_string(i + 1));
        line->set_localPosition(engine::Vector3(0, y, 0));
        auto* name = line->gameObject()->GetComponent<widgets::UILabel>();
        // The line object carries the relation's name and its first child the description; either
        // may be missing and is then skipped.
        auto* desc = line->childCount() > 0 ? line->GetChild(0)->gameObject()->GetComponent<widgets::UILabel>() : nullptr;
        // The bracketed codes are the label's colour markup and "[-]" ends the colour, so each
        // opening code needs its closing one.
        if (name) name->set_text(std::string(active ? "[009088]" : "[474747]") + relation.Name + "：[-]");
        if (desc) desc->set_text(std::string(active ? "[452916]" : "[474747]") + relation.Desc + "[-]");
        // Lines are stacked downwards by the height of the description, read after its text is set
        // because the text can change it. Heights of 40 and 20 put the first three lines at 0, -50
        // and -80.
        y -= static_cast<float>(desc ? desc->height() : 0) + 10.0f;
    }
}

// Marks the heroes in the line-up that are linked to the given one, in both directions: those
// whose relations name it, and those its own relations name. An id of 0 means the hero under
// selectHeroObj, which OnFetterOperatorHandle sets.
void NewHerosUIPanel::RefreshFetterChangeTips(int32_t heroId) {
    if (heroId == 0) {
        if (!selectHeroObj || selectHeroObj->transform()->childCount() == 0) return;
        NewHeroCommonHeadShow* head = HeadUnder(selectHeroObj->transform());
        if (!head) return;
        heroId = head->heroId;
    }
    if (heroId < 1) return;
    const Mode mode = opType;
    std::shared_ptr<HeroInfoRe> h;
    switch (mode) {
        case Mode::CAMPAIGN:
            if (auto owned = HeroData::Instance().GetHeroInfoRe(heroId)) {
                // A copy, because the campaign position is written into it next. Setting it on the
                // shared object would overwrite the hero's NORMAL position.
                h = std::make_shared<HeroInfoRe>(*owned);
                const auto& dic = CampaignData::Instance().campHeroDic;
                auto it = dic.find(heroId);
                // A hero without a campaign record gets 0, so it counts as not placed and is not
                // marked itself.
                h->setDeployStatus(it != dic.end() && it->second ? it->second->getDeployPos() : int16_t{0});
            }
            break;
        case Mode::TRAINING: h = ExpActivityData::Instance().GetHeroInfoReByHeroId(heroId); break;
        case Mode::MINE: h = MineRobData::Instance().GetTempHeroInfoRe(heroId); break;
        default: h = HeroData::Instance().GetHeroInfoRe(heroId); break;
    }
    if (!h) return;
    const int own = h->getDeployStatus();
    const XmlFile& tables = XmlFile::Instance();
    // Shows the mark on the head at a position and remembers it in spriteFetterObjList. A hero
    // linked in both directions is marked twice and so appears twice in that list; whoever walks
    // it must cope with repeats.
    auto mark = [&](int position) {
        if (!fetterPanel || !fetterPanel->activeSelf()) return;
        NewHeroCommonHeadShow* head = position >= 2 ? SlotHead(*this, position) : nullptr;
        if (!head) return;
        if (engine::Transform* sprite = head->transform()->Find("SpriteFetter")) {
            sprite->gameObject()->SetActive(true);
            spriteFetterObjList.emplace_back(sprite->gameObject());
        }
    };
    int links = 0;
    for (const Placed& x : LineUpOf(mode)) {
        // Leaves out heroes not placed, the hero itself by its position, and in CAMPAIGN the
        // fallen ones.
        if (x.position == 0 || x.position == own || (mode == Mode::CAMPAIGN && !x.alive)) continue;
        const RelationShipInfo* row = tables.GetRelationShipInfo(x.heroNo);
        if (!row) continue;
        for (const auto& relation : row->RelRelationInfoList)
            for (int32_t partner : relation.RelationHeroNoList)
                if (partner == h->getHeroNo()) {
                    ++links;
                    mark(x.position);
                }
    }
    if (const RelationShipInfo* row = tables.GetRelationShipInfo(h->getHeroNo()))
        for (const auto& relation : row->RelRelationInfoList)
            for (int32_t partner : relation.RelationHeroNoList) {
                if (partner == h->getHeroNo()) continue;
                const int p = PositionOfNo(mode, partner);
                if (mode == Mode::CAMPAIGN) {
                    // PositionOfNo ignores the status, so the record is fetched again to pass over
                    // fallen partners.
                    const auto record = CampaignData::Instance().GetCampaignReByHeroNo(partner);
                    if (!record || record->getHeroStatus() == 0) continue;
                }
                if (p >= 1) {
                    ++links;
                    mark(p);
                }
            }
    // The hero itself is marked last, if at least one link was found and it has a place. Links
    // count even when no mark could be shown.
    if (links > 0 && own >= 1) mark(own);
}

// Shows the marks and starts the timer that takes them down after 2.5 seconds.
void NewHerosUIPanel::RefreshCampaignFetterTip(int32_t heroId) {
    calls.push_back("RefreshCampaignFetterTip(" + std::to_string(heroId) + ")");
    RefreshFetterChangeTips(heroId);
    StartCoroutine(CancelFetterTipInvoke());
}

engine::Coroutine NewHerosUIPanel::CancelFetterTipInvoke() {
    co_await engine::WaitForSeconds(kTipSeconds);
    // The screen is looked up again after the wait instead of using this, since it may have been
    // closed in the meantime.
    if (NewHerosUIPanel* screen = get_Instance()) screen->CancelPressInvoke();
}

// A click on the holder of a relation slot. It leads to the purchase dialog if the slot is empty,
// its entry is "-1" and its flag is "0"; with no allowance the dialog says so instead. The other
// clicks end in reset, which makes the press state ready for the next one.
void NewHerosUIPanel::OnFetterOperatorHandle(engine::GameObject* go) {
    auto reset = [this] {
        isPress = true;
        pressTime = 0;
        wasShowFetter = false;
    };
    // A click that arrives with isPress already false is used up here: it buys nothing and just
    // restores the state.
    if (!isPress || !go) return reset();
    // Set before the checks, so it also holds for slots with a hero; RefreshFetterChangeTips(0)
    // reads it.
    selectHeroObj = go;
    NewHeroCommonHeadShow* head = go->transform()->parent() ? HeadUnder(go->transform()->parent()->Find("Head")) : nullptr;
    if (head && head->heroId > 0) return reset();
    const auto m = go->transform()->parent() ? Integer(go->transform()->parent()->gameObject()->name()) : std::nullopt;
    // Slot objects are named 5 to 12, and the name is the one source for the slot's number here.
    if (!m || *m < 5 || *m > 12) return reset();
    // The list has to reach just as far as this slot: for object 11 that is index 6 and at least 7
    // entries. A shorter list gives "0", so there is no purchase.
    if (BaseEntry("Condition175", *m - 5, *m - 4) != "-1") return reset();
    const std::vector<std::string> flags = BoughtFlags();
    // Object 11 uses flag and price 0, object 12 flag and price 1; lower objects give a negative k
    // and are turned away.
    const int k = *m - 11;
    if (k < 0 || k >= static_cast<int>(flags.size()) || flags[static_cast<size_t>(k)] != "0") return reset();
    // Each of the two slots has its own VIP function, and a value above 0 allows the purchase.
    const int32_t allowance =
        VIP::get_Instance().GetFuncNum(*m == 11 ? VIP::VipFuncType::VipFuncType_JP1 : VIP::VipFuncType::VipFuncType_JP2);
    UIMgr* ui = UIMgr::Instance();
    if (!ui) return;
    const XmlFile& tables = XmlFile::Instance();
    if (allowance > 0) {
        const std::vector<std::string> prices = BaseList("Condition252");
        const std::string price = k < static_cast<int>(prices.size()) ? prices[static_cast<size_t>(k)] : std::string();
        // The object number plus one is the position, so "11" hands 12 to DoBuyCamp.
        ui->ShowDialog(tables.GetText("NewHero_Hero_Buy_Camp", {price}), {this, &NewHerosUIPanel::DoBuyCamp},
                       std::any(*m + 1), true);
    } else {
        ui->ShowDialog(tables.GetText("NewHero_VIP_Not_Enough"));
    }
}

// Records the call and passes the raw pointer on to the other overload, which keeps no share in
// the hero through it; a null hero is passed on as null.
void NewHerosUIPanel::ResetHeroTips(const std::shared_ptr<HeroInfoRe>& heroInfoRe) {
    calls.push_back("ResetHeroTips(" + HeroIdOf(heroInfoRe) + ")");
    ResetHeroTips(heroInfoRe.get());
}

}  // namespace game
