#include "features/pvp/AsyncPvpUIPanel.h"

#include <algorithm>
#include <charconv>

#include "core/Logger.h"
#include "model/RoleData.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "net/records/ArenaRecords.h"
#include "net/records/StoreRecords.h"
#include "protocol/arena/AsyncMsgSender.h"
#include "protocol/pve/PVEMsgSender.h"
#include "startup/GlobalData.h"
#include "tables/ItemRows.h"
#include "tables/XmlFile.h"

namespace game {

ENGINE_REGISTER_COMPONENT(AsyncPvpUIPanel);

namespace {

engine::Ref<AsyncPvpUIPanel> gInstance;

constexpr uint8_t kArenaFightType = 2;
constexpr int32_t kFirstSlot = 1;
constexpr int32_t kLastFightSlot = 5;

std::string BaseAmount(std::string_view no) {
    const BaseInfo* row = XmlFile::Instance().GetBaseInfo(no);
    return row ? row->Amount : std::string();
}

}  // namespace

ArenaEntryView MakeArenaEntryView(const ArenaRe& entry) {
    ArenaEntryView view;
    view.arenaId = entry.getArenaId();
    view.roleId = entry.getRoleId();
    view.roleName = entry.getRoleName();
    view.place = entry.getPlace();
    for (const auto& hero : entry.getHeros()) {
        if (!hero) continue;
        if (hero->getDeployPos() == kFirstSlot) {
            view.heroNo = hero->getHeroNo();
            view.heroLevel = hero->getHeroLevel();
        }
        if (hero->getDeployPos() >= kFirstSlot && hero->getDeployPos() <= kLastFightSlot)
            view.fightValue += hero->getFightValue();
    }
    return view;
}

// ---- match tab ---------------------------------------------------------------------------------

void AsyncPvpMatch::SetAsyncMatchData(const RecordList<ArenaRe>& list) {
    cards.clear();
    for (const auto& entry : list)
        if (entry) cards.push_back(MakeArenaEntryView(*entry));
}

void AsyncPvpMatch::SetLabelData() {
    const auto& resp = screen_.GetQueryResp();
    showsCoolDown = resp && resp->getResetTime() > GlobalData::Instance().GetSystemTime();
    coolDownEnd = showsCoolDown ? resp->getResetTime() : 0;
    energyCost = showsCoolDown ? std::string() : BaseAmount("Condition141");
}

void AsyncPvpMatch::OnRefreshHandler() {
    AsyncMsgSender::OnMatchReq();
}

void AsyncPvpMatch::OnFightHandler(int32_t arenaId) {
    PVEMsgSender::StartPassReq(kArenaFightType, 0, std::to_string(arenaId), {});
}

// ---- rank tab ----------------------------------------------------------------------------------

void AsyncPvpRank::SetRanksData(const RecordList<ArenaRe>& list) {
    rows.clear();
    const int32_t self = RoleData::Instance().GetRoleId();
    for (const auto& entry : list) {
        if (!entry) continue;
        rows.push_back(MakeArenaEntryView(*entry));
        rows.back().own = entry->getRoleId() == self;
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const ArenaEntryView& a, const ArenaEntryView& b) { return a.place < b.place; });
}

void AsyncPvpRank::ShowLastPage() {
    if (page <= 1) return;
    --page;
    AsyncMsgSender::OnQueryRankReq(page);
}

void AsyncPvpRank::ShowNextPage() {
    ++page;
    AsyncMsgSender::OnQueryRankReq(page);
}

// ---- screen ------------------------------------------------------------------------------------

AsyncPvpUIPanel* AsyncPvpUIPanel::get_Instance() {
    if (!gInstance) gInstance = engine::FindObjectOfType<AsyncPvpUIPanel>();
    return gInstance.get();
}

void AsyncPvpUIPanel::Awake() {
    gInstance = this;
    AsyncMsgSender::OnQueryReq();
}

void AsyncPvpUIPanel::OnDestroy() {
    if (gInstance.get() == this) gInstance = nullptr;
}

void AsyncPvpUIPanel::InitCard(std::shared_ptr<QueryArenaResp> resp) {
    queryResp_ = std::move(resp);
    shownPlace = queryResp_ ? queryResp_->getPlace() : 0;
}

void AsyncPvpUIPanel::InitFunctionPanel() {
    rank.page = 1;
    AsyncMsgSender::OnQueryRankReq(1);
}

void AsyncPvpUIPanel::ShowMyRank() {
    const std::string amount = BaseAmount("Condition177");
    int32_t pageSize = 0;
    std::from_chars(amount.data(), amount.data() + amount.size(), pageSize);
    if (pageSize <= 0) {
        Logger::LogError("Base Condition177 (arena page size) is missing or not positive");
        return;
    }
    const int32_t place = std::max(RoleData::Instance().get_rank(), 1);
    rank.page = (place - 1) / pageSize + 1;
    AsyncMsgSender::OnQueryRankReq(rank.page);
}

void AsyncPvpShop::SetQueryResp(std::shared_ptr<BuyResp> reply) {
    if (reply) shelf.ApplySource(reply->getSourceType(), reply->getSourceChange());
}

void AsyncPvpShop::BuySuccess(uint8_t type, int32_t storeItemId, int32_t buyNum) {
    bought.push_back({type, storeItemId, buyNum});
    shelf.AddBought(type, storeItemId, buyNum);
}

void AsyncPvpUIPanel::RefreshShopData(std::shared_ptr<QueryStoreResp> reply) {
    shopResp_ = reply;
    shop.SetShopData(std::move(reply));
}

}  // namespace game
