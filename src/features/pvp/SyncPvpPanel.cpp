#include "features/pvp/SyncPvpPanel.h"

#include <algorithm>
#include <map>

#include "audio/AudioManager.h"
#include "core/Logger.h"
#include "features/pvp/RankPageRows.h"
#include "model/RoleData.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UICenterOnChild.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollView.h"
#include "protocol/fight/PVPMsgSender.h"
#include "protocol/scene/SceneMsgSender.h"
#include "tables/HeroRows.h"
#include "tables/StageRows.h"
#include "tables/XmlFile.h"
#include "startup/LoadingMgr.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SyncPvpPanel);

namespace {
SyncPvpPanel* g_instance = nullptr;
using Listener = widgets::UIEventListener;
using Click = Listener::VoidDelegate::Handler;
constexpr int32_t kButtonSound = 200068;
constexpr int32_t kTopSprites = 3;
}  // namespace

// ---- rank tab ----------------------------------------------------------------------------------

SyncPvpRank::SyncPvpRank(engine::Transform* tran) : pane_(std::make_unique<rankpage::Pane>(tran)) {
    if (pane_->btnPageLast)
        Listener::Get(pane_->btnPageLast.get())->onClick = Click(this, [this](engine::GameObject* go) { ShowLastPage(go); });
    if (pane_->btnPageNext)
        Listener::Get(pane_->btnPageNext.get())->onClick = Click(this, [this](engine::GameObject* go) { ShowNextPage(go); });
    if (!tran) return;
    if (engine::Transform* t = tran->Find("NoRankLabel")) {
        noRankLabel_ = t->gameObject();
        if (auto* label = t->gameObject()->GetComponent<widgets::UILabel>())
            label->set_text(XmlFile::Instance().GetFixedText("SyncPvp_1"));
    }
    numInPage = rankpage::BaseNumber("Condition057");
}

SyncPvpRank::~SyncPvpRank() = default;

int SyncPvpRank::CompareList(const SyncPvpRankData& a, const SyncPvpRankData& b) {
    if (a.rankNum > b.rankNum) return 1;
    if (a.rankNum < b.rankNum) return -1;
    return 0;
}

int32_t SyncPvpRank::GetKuafuMoneyNum(int32_t rankNum) {
    const XmlFile& xml = XmlFile::Instance();
    const KuafuPrizeInfo* band = xml.GetKuafuPrizeInfoByRank(rankNum);
    const auto* items = band ? xml.GetPropBagItemList(band->placeDropNo) : nullptr;
    if (band && !items) Logger::LogWarning("KuafuPrize " + std::to_string(band->no) + " names no prop bag \"" + band->placeDropNo + "\"");
    return items && !items->empty() ? items->front().minNum : 0;
}

void SyncPvpRank::SetRanksData(std::vector<std::shared_ptr<SyncPvpRankData>> list) {
    list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
    if (list.empty()) {
        if (!isMyRankShow && noRankLabel_) noRankLabel_->SetActive(true);
        return;
    }
    if (noRankLabel_) noRankLabel_->SetActive(false);
    rankpage::Pane& pane = *pane_;
    const int count = static_cast<int>(list.size());
    if (pane.gridTran && pane.gridTran->childCount() > 0 && pane.KeepRows(count)) {
        engine::Transform* parent = pane.gridTran->parent();
        engine::Transform* up = parent ? parent->parent() : nullptr;
        if (auto* view = up ? up->gameObject()->GetComponent<widgets::UIScrollView>() : nullptr) view->ResetPosition();
    }
    if (pane.scrollView) pane.scrollView->ResetPosition();
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return CompareList(*a, *b) < 0; });
    rankList = std::move(list);

    const XmlFile& xml = XmlFile::Instance();
    std::map<int32_t, engine::Transform*> rowsByRole;
    for (int i = 0; i < count; ++i) {
        const SyncPvpRankData& entry = *rankList[static_cast<size_t>(i)];
        engine::Transform* row = pane.RowAt(i);
        if (!row) break;
        row->gameObject()->set_name(std::to_string(entry.rankNum));
        const HeroInfo* hero = xml.GetHeroInfo(entry.heroNo);
        rankpage::SetHead(row, hero ? hero->Icon + "_t" : std::string());
        rankpage::SetShown(row, "Sprite_Selected", false);
        const bool top = entry.rankNum >= 1 && entry.rankNum <= kTopSprites;
        if (top) rankpage::SetSprite(row, "Head/SpriteRank", std::to_string(entry.rankNum));
        else rankpage::SetText(row, "Head/LabelRank", std::to_string(entry.rankNum));
        rankpage::SetShown(row, "Head/SpriteRank", top);
        rankpage::SetShown(row, "Head/LabelRank", !top);
        rankpage::SetText(row, "Award/MoneyNum", std::to_string(GetKuafuMoneyNum(entry.rankNum)));
        if (engine::Transform* icon = row->Find("Head/Icon"))
            Listener::Get(icon->gameObject())->onClick = Click(this, [this](engine::GameObject* go) { OnHeadClickHandler(go); });
        if (engine::Transform* check = row->Find("ButtonCheck"))
            Listener::Get(check->gameObject())->onClick = Click(this, [this](engine::GameObject* go) { OnBtnClickHandler(go); });
        rankpage::SetText(row, "LabelName", entry.name);
        rankpage::SetText(row, "LabelLv", xml.GetText("level", {std::to_string(entry.level)}));
        const KuafuLevelInfo* military = xml.GetKuafuLevelInfo(entry.militaryRank);
        rankpage::SetSprite(row, "Military/levelIcon", military ? military->icon : std::string());
        rankpage::SetText(row, "Military/Label", military ? military->name : std::string());
        if (!rowsByRole.emplace(entry.roleId, row).second)
            Logger::Log(entry.name + "has repeat id, id: " + std::to_string(entry.roleId));
    }
    pane.Reposition();
    if (isMyRankShow) {
        auto* center = pane.gridTran ? pane.gridTran->gameObject()->GetComponent<widgets::UICenterOnChild>() : nullptr;
        if (center) center->set_enabled(true);
        const auto own = rowsByRole.find(RoleData::Instance().GetRoleId());
        if (own != rowsByRole.end()) {
            if (center) center->CenterOn(own->second);
            rankpage::SetShown(own->second, "Sprite_Selected", true);
        }
        if (center) center->set_enabled(false);
        isMyRankShow = false;
    }
    pane.PlaceButtons(GetCurPage() == 0, numInPage);
}

int32_t SyncPvpRank::GetCurPage() const {
    engine::Transform* grid = pane_->gridTran.get();
    if (!grid || grid->childCount() == 0 || numInPage <= 0) return 0;
    const std::string& name = grid->GetChild(0)->gameObject()->name();
    const int32_t place = rankpage::PlaceOf(name);
    if (place < 1) {
        Logger::LogWarning("real-time rank: the first row \"" + name + "\" names no place; page 0");
        return 0;
    }
    return (place - 1) / numInPage;
}

void SyncPvpRank::ShowLastPage(engine::GameObject*) {
    PVPMsgSender::queryRankInfoReq(GetCurPage() - 1);
}

void SyncPvpRank::ShowNextPage(engine::GameObject*) {
    PVPMsgSender::queryRankInfoReq(GetCurPage() + 1);
}

void SyncPvpRank::OnBtnClickHandler(engine::GameObject* go) {
    engine::Transform* row = go ? go->transform()->parent() : nullptr;
    if (row) QueryOtherInfo(rankpage::PlaceOf(row->gameObject()->name()));
}

void SyncPvpRank::OnHeadClickHandler(engine::GameObject* go) {
    engine::Transform* head = go ? go->transform()->parent() : nullptr;
    engine::Transform* row = head ? head->parent() : nullptr;
    if (row) QueryOtherInfo(rankpage::PlaceOf(row->gameObject()->name()));
}

void SyncPvpRank::QueryOtherInfo(int32_t place) {
    for (const auto& entry : rankList)
        if (entry && entry->rankNum == place) {
            SceneMsgSender::CheckOtherRole(entry->roleId, 0);
            return;
        }
}

// ---- screen ------------------------------------------------------------------------------------

SyncPvpPanel* SyncPvpPanel::Instance() {
    return g_instance;
}

void SyncPvpPanel::Awake() {
    g_instance = this;
    rank = std::make_unique<SyncPvpRank>(transform()->Find("RealPanel/Content/Rank"));
    if (engine::Transform* t = transform()->Find("RealPanel/Role/RoleInfo/MyRankButton"))
        Listener::Get(t->gameObject())->onClick = Click(this, [this](engine::GameObject* go) { OnLocationMyRankHandler(go); });
}

void SyncPvpPanel::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
    rank.reset();
}

void SyncPvpPanel::OnLocationMyRankHandler(engine::GameObject*) {
    if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayUIAudio(kButtonSound);
    if (rank) rank->SetMyRankShow();
    PVPMsgSender::locationUserRankReq();
}

void SyncPvpPanel::ShowVSPanel(const std::vector<std::shared_ptr<RoleInfoVo>>& roleInfoVoList) {
    versus = roleInfoVoList;
    EnterToFight();
}

void SyncPvpPanel::EnterToFight() {
    RoleData::Instance().set_CurrentBattleState(BattleState::PVP);
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI("SyncPvpPanel");
    if (LoadingMgr* loading = LoadingMgr::Instance()) loading->Load("zc_jingjichang", true);
}

}  // namespace game
