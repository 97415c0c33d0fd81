// The mine handlers of SceneMsgReceiver: the own and the map's mines with their pushes, the
// windows' lists, rewards, the inspection of an occupier, dropping, help in two steps, the
// deployment change and robbery purchases.
#include <algorithm>
#include <string>
#include <vector>

#include "core/Logger.h"
#include "features/hero/NewHerosUIPanel.h"
#include "features/worldmap/MineCheckPanel.h"
#include "features/worldmap/MinePanels.h"
#include "features/worldmap/WorldMapMain.h"
#include "model/MineRobData.h"
#include "model/RoleData.h"
#include "model/WorldMapData.h"
#include "net/Client.h"
#include "net/records/MineRecords.h"
#include "net/records/SceneRecords.h"
#include "protocol/connection/ClientErrors.h"
#include "protocol/scene/SceneMsgReceiver.h"
#include "tables/XmlFile.h"
#include "ui/PackagePanels.h"
#include "uibase/UIMgr.h"

namespace game {

namespace {

// Casts the body to T and returns it for result 1 alone. A missing or wrong body is logged,
// another result goes to ClientErrors, and both give null; the handlers return at once on null, so
// neither the models nor the windows change.
template <class T>
std::shared_ptr<T> Ok(const std::shared_ptr<MessageBody>& body, int32_t id) {
    auto record = std::dynamic_pointer_cast<T>(body);
    if (!record) {
        Logger::LogError("SceneMsgReceiver: message " + std::to_string(id) + " came without its body");
        return nullptr;
    }
    if (record->getResult() != 1) {
        ClientErrors::ResultError(record->getResult());
        return nullptr;
    }
    return record;
}

// The first `count` entries of a list, bounded by the list itself.
template <class T>
std::vector<T> First(const std::vector<T>& list, int32_t count) {
    // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
    // size. Count 5 on a list of 3 gives 3 entries, count -1 gives none.
    const size_t n = std::min(list.size(), static_cast<size_t>(std::max(count, 0)));
    return std::vector<T>(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(n));
}

// Serves both QueryMineResp and BuyMineNumResp, which share these three getters, so a query, a
// refresh and a purchase set the same counters.
template <class Resp>
void RobCounts(const Resp& r) {
    MineRobData& data = MineRobData::Instance();
    data.SetRobNum(r.getMineNum());  // the robberies made
    data.SetMaxRobNum(r.getMineLimit());
    data.SetBuyRobNum(r.getBuyMine());
}

void OpenDetail(const std::shared_ptr<MineInfoRe>& mine) {
    if (MineDetailPanel* detail = MineDetailPanel::Open()) detail->InitIsMinging(mine);
}

}  // namespace

// Replaces the own-mine lists whole. The caches are filled just while the map exists; an open
// overview gets its data straight from the reply, whether or not the map is there.
void SceneMsgReceiver::OnRespQuerySelfMine(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = Ok<QueryMineResp>(body, id);
    if (!resp) return;
    RobCounts(*resp);
    MineRobData& data = MineRobData::Instance();
    if (WorldMapMain::Instance()) {
        data.SaveSelfMineCacheList(resp->getList());
        data.SaveRewardMineList(resp->getEndlist());
        data.SaveRecordCacheList(resp->getDefendList());
    }
    if (MineCheckPanel* overview = MineCheckPanel::Instance())
        overview->SaveMyMineData(resp->getList(), resp->getEndlist(), resp->getDefendList());
    // A mine id left from a fight opens that mine's detail window once. The lookup comes after the
    // caches were saved above, so on the map it sees the new list; the id is then zeroed, or every
    // later query would open the window again.
    if (data.lastFightMineId != 0) {
        std::shared_ptr<MineInfoRe> mine = data.GetSelfMineCache(data.lastFightMineId);
        if (!mine)
            Logger::LogWarning("SceneMsgReceiver: the mine " + std::to_string(data.lastFightMineId) +
                               " last fought for is no longer held; its detail shows no mine");
        OpenDetail(mine);
        data.lastFightMineId = 0;
    }
}

// Applies a set of changes instead of a whole list. Removed ids come first, so a mine sent in the
// same message is applied after the removals. As above, the caches follow the map, and the windows
// are served if open.
void SceneMsgReceiver::OnRespRefreshSelfMine(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = Ok<QueryMineResp>(body, id);
    if (!resp) return;
    RobCounts(*resp);
    if (MineDetailPanel* detail = MineDetailPanel::Instance()) detail->UpdateCanRobNum();
    MineRobData& data = MineRobData::Instance();
    const bool onMap = WorldMapMain::Instance() != nullptr;
    for (int32_t gone : SplitIds(resp->getIdStr())) {
        if (onMap) data.DelSelfMineCache(gone);
        if (MineCheckPanel* overview = MineCheckPanel::Instance()) overview->DelMyMine(gone);
        // Instance is asked anew for each id, as CloseIfSelfRobbed may have closed the window in
        // the pass before.
        if (MineDetailPanel* detail = MineDetailPanel::Instance()) detail->CloseIfSelfRobbed(gone);
    }
    for (const auto& mine : First(resp->getList(), resp->getCount())) {
        if (onMap) data.UpdateSelfMineCache(mine);
        if (MineCheckPanel* overview = MineCheckPanel::Instance()) overview->UpdateMyMine(mine);
        if (MineDetailPanel* detail = MineDetailPanel::Instance()) detail->UpdateMyMine(mine);
    }
    // Each list has its own count: getCount for the mines, getSize for the reward mines,
    // getDefendCount for the log. Swapped, they would cut the wrong list.
    for (const auto& mine : First(resp->getEndlist(), resp->getSize())) {
        if (onMap) data.UpdateRewardMineCache(mine);
        if (MineCheckPanel* overview = MineCheckPanel::Instance()) overview->AddReward(mine);
    }
    for (const auto& log : First(resp->getDefendList(), resp->getDefendCount())) {
        if (onMap) data.AddRecordCache(log);
        if (MineCheckPanel* overview = MineCheckPanel::Instance()) overview->AddRecordCache(log);
    }
}

void SceneMsgReceiver::OnRespQuerySceneMine(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = Ok<QuerySceneMineResp>(body, id);
    if (!resp) return;
    WorldMapData::Instance().SaveMineCacheList(resp->getList());
    // The map draws after the cache was replaced; without a map the cache alone is filled.
    if (WorldMapMain* map = WorldMapMain::Instance()) map->InitMine();
}

void SceneMsgReceiver::OnRespRefreshSceneMine(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = Ok<QuerySceneMineResp>(body, id);
    if (!resp) return;
    for (const auto& mine : First(resp->getList(), resp->getCount())) {
        if (!mine) continue;
        // UpdateMineCache tells whether the mine was already cached, which decides between
        // changing it on the map and showing it as new.
        const bool known = WorldMapData::Instance().UpdateMineCache(mine);
        if (WorldMapMain* map = WorldMapMain::Instance()) {
            if (known) map->UpdateMine(mine);
            else map->ShowMine(mine);
        }
    }
}

void SceneMsgReceiver::OnRespQueryMineDetail(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = Ok<QueryMineDetailResp>(body, id);
    if (!resp) return;
    // Nothing goes into the model: with the robbery window closed the list is dropped.
    if (MineRobPanel* rob = MineRobPanel::Instance()) rob->Init(resp->getList());
}

void SceneMsgReceiver::OnRespQueryMineCollect(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = Ok<CollectMineResp>(body, id);
    if (!resp) return;
    if (MineCheckPanel* overview = MineCheckPanel::Instance()) overview->SaveCanMineData(resp->getList());
}

void SceneMsgReceiver::OnRespQueryMineLoot(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = Ok<LootMineResp>(body, id);
    if (!resp) return;
    if (MineCheckPanel* overview = MineCheckPanel::Instance()) overview->SaveCanRobData(resp->getList());
}

void SceneMsgReceiver::OnRespGetMinePrize(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = Ok<MineGetPrizeResp>(body, id);
    if (!resp) return;
    // Mine id and point id together name the reward; the cache and the overview are both given the
    // pair.
    if (WorldMapMain::Instance()) MineRobData::Instance().DelRewardMineCache(resp->getMineId(), resp->getMinePointId());
    if (MineCheckPanel* overview = MineCheckPanel::Instance())
        overview->GetPrizeMyMineSuccess(resp->getMineId(), resp->getMinePointId());
    std::vector<PackageGainPanel::Item> items;
    const auto prizes = First(resp->getList(), resp->getCount());
    // A shortfall is just logged, and the prizes that did arrive are still shown: count 4 with 3
    // entries logs 3 of 4.
    if (prizes.size() < static_cast<size_t>(std::max(resp->getCount(), 0)))
        Logger::LogWarning("SceneMsgReceiver: the mine reward lists " + std::to_string(prizes.size()) + " of its " +
                           std::to_string(resp->getCount()) + " prizes");
    for (const auto& prize : prizes) {
        if (!prize) continue;
        PackageGainPanel::Item item;
        item.ItemName = prize->getNo();
        // Equal bounds, as the reward is an exact number and not a range.
        item.minNum = item.maxNum = prize->getNum();
        items.push_back(item);
    }
    UIMgr* ui = UIMgr::Instance();
    engine::Transform* opened = ui ? ui->OpenUI("PackageGainPanel") : nullptr;
    PackageGainPanel* panel = opened ? opened->gameObject()->GetComponent<PackageGainPanel>() : nullptr;
    if (!panel) {
        Logger::LogWarning("SceneMsgReceiver: no reward window for the mine reward");
        return;
    }
    XmlFile& xml = XmlFile::Instance();
    panel->Init(0, items, xml.GetText("mine_reward_title"), xml.GetFixedText("Common_Ok"), true, {});
}

void SceneMsgReceiver::OnRespQueryMineHero(int32_t id, const void* sender, std::shared_ptr<MessageBody> body) {
    // The reply is passed on unchanged: the handler for looking at another role also serves the
    // occupier of a mine.
    OnRespCheckOtherRole(id, sender, std::move(body));
}

void SceneMsgReceiver::OnRespDropMine(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    if (!Ok<DropMineResp>(body, id)) return;
    // The own-mine caches are not changed here; this reply just closes the detail window.
    if (MineDetailPanel* detail = MineDetailPanel::Instance()) detail->CloseUI(nullptr);
}

void SceneMsgReceiver::OnRespInviteMineHelp(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = Ok<InviteMineHelpResp>(body, id);
    if (!resp) return;
    // Going by the text chosen, help id 0 is a call to the guild and another id a call to one
    // friend.
    if (UIMgr* ui = UIMgr::Instance())
        ui->ShowDialog(XmlFile::Instance().GetText(resp->getHelpId() != 0 ? "mine_friend_send" : "mine_guild_send"));
}

// Answers both steps of helping, told apart by the reply's action as AgreeMineHelp numbers them: 0
// is the check and opens the hero line-up, 1 is the deployment and shows the mine.
void SceneMsgReceiver::OnRespAgreeMineHelp(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = Ok<MineHelpResp>(body, id);
    if (!resp) return;
    std::shared_ptr<MineInfoRe> mine = resp->getMineInfo();
    MineRobData& data = MineRobData::Instance();
    UIMgr* ui = UIMgr::Instance();
    if (resp->getAction() != 0) {
        if (WorldMapMain::Instance()) data.UpdateSelfMineCache(mine);
        if (ui) ui->CloseUI("NewHerosUIPanel");
        OpenDetail(mine);
        return;
    }
    data.SaveSelfMineCacheList(resp->getList());
    data.SetTempOpType(MineRobData::OperateType::MINE_HELP);
    if (!mine) {
        Logger::LogError("SceneMsgReceiver: the mine help check names no mine to help");
        return;
    }
    // The purpose and an emptied deploy list are set before the line-up opens, so its Init finds
    // them. A mine without zlDetail gives role id 0.
    data.ResetDeployList(mine->getMineId(), mine->getZlDetail() ? mine->getZlDetail()->getRoleId() : 0);
    engine::Transform* opened = ui ? ui->OpenUI("NewHerosUIPanel") : nullptr;
    NewHerosUIPanel* heroes = opened ? opened->gameObject()->GetComponent<NewHerosUIPanel>() : nullptr;
    if (!heroes) {
        Logger::LogWarning("SceneMsgReceiver: no hero line-up to deploy the mine help");
        return;
    }
    heroes->SetOpType(NewHerosUIPanel::OperateType::MINE);
    heroes->Init();
}

void SceneMsgReceiver::OnRespChangeDeploy(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = Ok<MineDeployResp>(body, id);
    if (!resp) return;
    std::shared_ptr<MineInfoRe> mine = resp->getMineInfo();
    // The cache is updated when either the overview or the map is open, and the overview gets the
    // mine as well. With neither, just the windows below change.
    if (MineCheckPanel* overview = MineCheckPanel::Instance()) {
        overview->UpdateMyMine(mine);
        MineRobData::Instance().UpdateSelfMineCache(mine);
    } else if (WorldMapMain::Instance()) {
        MineRobData::Instance().UpdateSelfMineCache(mine);
    }
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI("NewHerosUIPanel");
    OpenDetail(mine);
}

void SceneMsgReceiver::OnRespBuyMineNum(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = Ok<BuyMineNumResp>(body, id);
    if (!resp) return;
    RobCounts(*resp);
    if (MineDetailPanel* detail = MineDetailPanel::Instance()) detail->UpdateCanRobNum();
    // The reply says which resource changed and by how much; the client does not work out the
    // price itself.
    RoleData::Instance().UpdateSourceNum(resp->getSourceType(), resp->getSourceChange());
}

}  // namespace game
