/*
 * Drives a screen of five ranking lists and keeps one of them visible at a time. Awake binds the
 * tab contents and buttons and picks the first tab; a later click runs through OnTabHandler and
 * InitTab to InitFunctionPanel, which shows the content and sends that tab's first request.
 * Replies enter through the tabs' Set methods, which store the record and pass row and column
 * callbacks to the shared ShowList, or a rank text to ShowOwn. The role id travels in the row
 * object's name, so a click on a row needs no lookup in the list. The tabs exist only between
 * Awake and OnDestroy.
 */
#include "features/rank/RankUIPanel.h"

#include <cstdlib>
#include <string>

#include "audio/AudioManager.h"
#include "core/Logger.h"
#include "model/HeroData.h"
#include "model/RankData.h"
#include "model/RoleData.h"
#include "net/records/HeroRecords.h"
#include "net/records/RankRecords.h"
#include "net/records/RoleRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "protocol/rank/RankMsgSender.h"
#include "protocol/scene/SceneMsgSender.h"
#include "startup/ResourcesManager.h"
#include "tables/HeroRows.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(RankUIPanel);

namespace {

// Set in Awake and cleared in OnDestroy; get_Instance also filters out a screen that is already
// marked destroyed.
RankUIPanel* gInstance = nullptr;
using Listener = widgets::UIEventListener;
using Click = Listener::VoidDelegate::Handler;
constexpr int32_t kButtonSound = 200068;
// The position in this array is the tab index. Tab(), the flags in InitFunctionPanel and the
// "Toggle0" to "Toggle4" buttons use the same order, so a change here has to be made there too.
constexpr const char* kRoots[RankUIPanel::kTabs] = {"RealPanel/Info/Level", "RealPanel/Info/FightValue",
                                                    "RealPanel/Info/Boss", "RealPanel/Info/HerosNum",
                                                    "RealPanel/Info/DuiGong"};

// Passes a null parent through as null, so lookups can be chained without a check at every step.
engine::Transform* Child(engine::Transform* t, const char* path) { return t ? t->Find(path) : nullptr; }

// Does nothing when the path or its label is absent, which lets the shared row code run on tabs
// whose layouts differ.
void SetText(engine::Transform* t, const char* path, const std::string& text) {
    if (engine::Transform* c = Child(t, path))
        if (auto* label = c->gameObject()->GetComponent<widgets::UILabel>()) label->set_text(text);
}

void SetPicture(engine::Transform* t, const std::string& name) {
    if (engine::Transform* c = Child(t, "Head/Icon"))
        if (auto* tex = c->gameObject()->GetComponent<widgets::UITexture>())
            tex->set_mainTexture(ResourcesManager::get_Instance().GetHeroTexture(name, false));
}

std::string Text(const char* key) { return XmlFile::Instance().GetText(key); }

}  // namespace

// ---- the tabs ----

RankTabBase::RankTabBase(engine::Transform* tran, const char* tipPath) {
    // Without a content root every reference stays empty: ShowList then stops at its grid check,
    // ShowOwn returns at once, and the screen skips the tab when it switches visibility.
    if (!tran) return;
    self = tran->gameObject();
    // The row template sits beside the scroll view, not inside the grid, so it is never counted or
    // removed as a row.
    itemClone = tran->Find("Info/Item");
    gridTran = tran->Find("Info/ScrollView/GridParent/Grid");
    if (engine::Transform* t = tran->Find("Info/ScrollView")) scrollView = t->gameObject()->GetComponent<widgets::UIScrollView>();
    if (tipPath)
        if (engine::Transform* t = tran->Find(tipPath)) tip = t->gameObject();
    m_myRank = tran->Find("Info/MyRank");
}

// Rows are matched to entries by position: child i of the grid shows entry i. Surplus rows go
// first, then existing ones are refilled and missing ones cloned. With 10 rows and 4 entries, six
// are destroyed and four refilled; with 4 rows and 10 entries, four are refilled and six cloned.
void RankTabBase::ShowList(size_t count, const std::function<Row(size_t)>& row,
                           const std::function<void(engine::Transform*, size_t)>& columns) {
    // This return comes before either callback is used, so callers may pass empty functions along
    // with a count of 0.
    if (count == 0) {
        if (tip) tip->SetActive(true);
        return;
    }
    if (tip) tip->SetActive(false);
    engine::Transform* grid = gridTran.get();
    if (!grid || !itemClone) return;
    // Counts only lists that reached the rows; an empty list or a tab without grid or template
    // does not raise it.
    ++lists;
    const int before = grid->childCount();
    if (before > 0) {
        while (grid->childCount() > static_cast<int>(count)) {
            engine::Transform* last = grid->GetChild(grid->childCount() - 1);
            // Detaching is what lowers childCount, which the loop condition reads, so the loop
            // ends whether or not Destroy takes effect at once.
            last->SetParent(nullptr, true);
            engine::Destroy(last->gameObject());
        }
        // A shorter list could leave the view scrolled past its last row, so it goes back to the
        // start. A list of equal or greater length keeps the player's scroll position.
        if (static_cast<int>(count) < before && scrollView) scrollView->ResetPosition();
        // Interim names only: the fill loop below renames these rows to their rank and role id.
        for (int k = 0; k < grid->childCount(); ++k) grid->GetChild(k)->gameObject()->set_name(std::to_string(k + 1));
    }
    for (size_t i = 0; i < count; ++i) {
        engine::GameObject* item = nullptr;
        if (grid->childCount() >= static_cast<int>(i + 1)) item = grid->GetChild(static_cast<int>(i))->gameObject();
        if (!item) {
            item = engine::Instantiate(itemClone->gameObject());
            item->transform()->SetParent(grid, false);
            item->transform()->set_localPosition(engine::Vector3(0, 0, 0));
            item->transform()->set_localScale(engine::Vector3(1, 1, 1));
            item->SetActive(true);
        }
        const Row r = row(i);
        engine::Transform* t = item->transform();
        // CheckRole reads the role id back out of this name, so the format here and the parsing
        // there must change together.
        item->set_name(r.rank + "-" + std::to_string(r.roleId));
        const HeroInfo* hero = XmlFile::Instance().GetHeroInfo(r.heroNo);
        if (hero) SetPicture(t, hero->Icon + "_t");
        if (engine::Transform* icon = Child(t, "Head/Icon")) {
            // Assigned with = rather than +=, because a reused row still carries the handler of
            // the previous list; adding would send one more request per click after every refresh.
            Listener::Get(icon->gameObject())->onClick = Click(this, [this](engine::GameObject* go) { OnHeadClickHandler(go); });
        }
        SetText(t, "Head/LabelRank", r.rank);
        if (engine::Transform* check = Child(t, "ButtonCheck"))
            Listener::Get(check->gameObject())->onClick = Click(this, [this](engine::GameObject* go) { OnBtnClickHandler(go); });
        SetText(t, "LabelName", r.name);
        SetText(t, "LabelLv", "Lv:" + std::to_string(r.level));
        // Runs after the common labels are written, so a tab can overwrite them; the mutual attack
        // tab relies on this for its rank label.
        columns(t, i);
    }
    if (auto* g = grid->gameObject()->GetComponent<widgets::UIGrid>()) {
        g->Reposition();
        g->set_repositionNow(true);
    }
    if (scrollView) scrollView->set_enabled(grid->childCount() > 3);
}

// Only the rank text comes from the caller. The name is taken from the role data, the level and
// picture from the main hero; while either source is missing, its labels keep what they showed
// before.
void RankTabBase::ShowOwn(const std::string& rank) {
    engine::Transform* own = m_myRank.get();
    if (!own) return;
    if (const auto& info = RoleData::Instance().get_RoleInfoResp()) SetText(own, "LabelName", info->getRoleName());
    const auto main = HeroData::Instance().GetMainHeroInfo();
    const auto hero = main ? main->getHeroInfo() : nullptr;
    if (hero) {
        SetText(own, "LabelLv", "Lv:" + std::to_string(hero->getHeroLevel()));
        SetPicture(own, std::to_string(hero->getHeroNo()) + "_t");
    }
    SetText(own, "Head/LabelRank", rank.empty() ? Text("RankUIPanel_UnRanking") : rank);
}

// Uses the rank number sent by the server, not the position in the list.
RankTabBase::Row RankTabBase::RankRow(const RankInfo& e) {
    return Row{e.getRoleId(), e.getHeroNo(), e.getLevel(), e.getName(), std::to_string(e.getRankNum())};
}

// Takes the id after the first dash: "3-10025" asks for role 10025. The click sound plays before
// any check, so it is heard even when no request follows.
void RankTabBase::CheckRole(engine::GameObject* row) {
    if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayUIAudio(kButtonSound);
    if (!row) return;
    const std::string& name = row->name();
    const size_t dash = name.find('-');
    const std::string id = dash == std::string::npos ? std::string() : name.substr(dash + 1);
    char* end = nullptr;
    const long roleId = std::strtol(id.c_str(), &end, 10);
    // The empty test is needed because strtol turns "" into 0 and leaves end at the terminator,
    // which would pass as role 0. The second test rejects trailing characters, as in "12a".
    if (id.empty() || *end != '\0') {
        Logger::LogWarning("RankUIPanel: the row \"" + name + "\" names no role");
        return;
    }
    SceneMsgSender::CheckOtherRole(static_cast<int32_t>(roleId), 0);
}

// The check button is a direct child of the row, so the row is one level up.
void RankTabBase::OnBtnClickHandler(engine::GameObject* go) {
    engine::Transform* parent = go ? go->transform()->parent() : nullptr;
    CheckRole(parent ? parent->gameObject() : nullptr);
}

// The icon lies under "Head", so the row is two levels up.
void RankTabBase::OnHeadClickHandler(engine::GameObject* go) {
    engine::Transform* parent = go ? go->transform()->parent() : nullptr;
    engine::Transform* grand = parent ? parent->parent() : nullptr;
    CheckRole(grand ? grand->gameObject() : nullptr);
}



void LevelRank::SetLevelRankData(const RecordList<RankInfo>& list) {
    // Returns before rankList is replaced, so the stored list still matches the rows that stay on
    // screen.
    if (list.empty()) return ShowList(0, {}, {});
    // Stored before ShowList because the callbacks read the member, not the parameter.
    rankList = list;
    ShowList(list.size(), [this](size_t i) { return RankRow(*rankList[i]); }, [](engine::Transform*, size_t) {});
}

void LevelRank::SetMyLevelRankData(std::shared_ptr<RankResp> resp) {
    if (!resp) return;
    own = resp;
    // Places count from 1 here, so 0 or less becomes the empty string, which ShowOwn turns into
    // the unranked text.
    ShowOwn(resp->getMyRank() < 1 ? std::string() : std::to_string(resp->getMyRank()));
}

// Child "k" takes digit k from the left, and the sprite's name is the digit itself. With children
// "1" to "6", the value 12345 fills the first five and hides the sixth. The walk stops at the
// first missing number, so the children must be numbered from 1 without gaps.
void FightValueRank::ShowDigits(engine::Transform* num, int64_t value) {
    if (!num) return;
    const std::string digits = std::to_string(value);
    for (size_t k = 1;; ++k) {
        engine::Transform* child = num->Find(std::to_string(k));
        if (!child) return;
        const bool shown = digits.size() >= k;
        child->gameObject()->SetActive(shown);
        if (shown)
            if (auto* sprite = child->gameObject()->GetComponent<widgets::UISprite>())
                sprite->set_spriteName(std::string(1, digits[k - 1]));
    }
}

void FightValueRank::SetFightRankData(const RecordList<RankInfo>& list) {
    if (list.empty()) return ShowList(0, {}, {});
    rankList = list;
    // The common row comes from RankRow; the extra column draws the entry's parameter as digit
    // sprites instead of label text.
    ShowList(list.size(), [this](size_t i) { return RankRow(*rankList[i]); },
             [this](engine::Transform* t, size_t i) { ShowDigits(Child(t, "FightValue/Num"), rankList[i]->getParam()); });
}

void FightValueRank::SetMyFightValueRankInfo(std::shared_ptr<RankResp> resp) {
    if (!resp) return;
    own = resp;
    ShowOwn(resp->getMyRank() < 1 ? std::string() : std::to_string(resp->getMyRank()));
    ShowDigits(Child(m_myRank.get(), "FightValue/Num"), resp->getMyParam());
}

void BossHurtRank::SetBossHurtData(const RecordList<RankInfo>& list) {
    if (list.empty()) return ShowList(0, {}, {});
    rankList = list;
    ShowList(list.size(), [this](size_t i) { return RankRow(*rankList[i]); }, [this](engine::Transform* t, size_t i) {
        SetText(t, "PerHurt", Text("RankUIPanel_PerHurt") + std::to_string(rankList[i]->getPerMax()));
        SetText(t, "SumHurt", Text("RankUIPanel_SumHurt") + std::to_string(rankList[i]->getParam()));
    });
}

// The rank test looks at the damage, not at the place: damage 0 with place 5 shows as unranked,
// damage 500 with place 5 shows "5".
void BossHurtRank::SetMyBossHurtRankInfo(std::shared_ptr<RankResp> resp) {
    if (!resp) return;
    own = resp;
    // No damage is unranked, whatever place the server gives.
    ShowOwn(resp->getMyParam() < 1 ? std::string() : std::to_string(resp->getMyRank()));
    SetText(m_myRank.get(), "PerHurt", Text("RankUIPanel_PerHurt") + std::to_string(resp->getMyPerMax()));
    SetText(m_myRank.get(), "SumHurt", Text("RankUIPanel_SumHurt") + std::to_string(resp->getMyParam()));
}

void HerosNumRank::SetHerosNumData(const RecordList<RankInfo>& list) {
    if (list.empty()) return ShowList(0, {}, {});
    rankList = list;
    ShowList(list.size(), [this](size_t i) { return RankRow(*rankList[i]); }, [this](engine::Transform* t, size_t i) {
        SetText(t, "LabelNm", Text("RankUIPanel_HerosNum") + std::to_string(rankList[i]->getParam()));
    });
}

void HerosNumRank::SetMyHerosNumRankInfo(std::shared_ptr<RankResp> resp) {
    if (!resp) return;
    own = resp;
    ShowOwn(resp->getMyRank() < 1 ? std::string() : std::to_string(resp->getMyRank()));
    SetText(m_myRank.get(), "LabelNm", Text("RankUIPanel_HerosNum") + std::to_string(resp->getMyParam()));
}

// The first entry, with role 8812, gets the row name "0-8812". ShowList first writes "0" to its
// rank label, and the column callback then replaces that with "1".
void DuiGongRank::SetDuiGongRankData(const RecordList<MutualQueryRankInfo>& list) {
    if (list.empty()) return ShowList(0, {}, {});
    rankList = list;
    ShowList(
        list.size(),
        [this](size_t i) {
            const MutualQueryRankInfo& e = *rankList[i];
            // The row's name carries the zero-based place; its label the place from 1.
            Row r{e.getRoleId(), e.getHeroNo(), e.getLevel(), e.getName(), std::to_string(i)};
            return r;
        },
        [this](engine::Transform* t, size_t i) {
            SetText(t, "Head/LabelRank", std::to_string(i + 1));
            SetText(t, "LabelNm", std::to_string(rankList[i]->getScroeValue()));
        });
}

// Place 0 shows as "1" and place -1 as unranked, unlike the other tabs, where 0 already means
// unranked.
void DuiGongRank::SetMyDuiGongRankData(std::shared_ptr<MutualQueryRankResp> resp) {
    if (!resp) return;
    own = resp;
    // The server counts from 0; below 0 is unranked.
    ShowOwn(resp->getMyRank() < 0 ? std::string() : std::to_string(resp->getMyRank() + 1));
    SetText(m_myRank.get(), "LabelNm", std::to_string(resp->getMyValue()));
}

// ---- the screen ----

RankUIPanel* RankUIPanel::get_Instance() { return gInstance && !gInstance->IsDestroyed() ? gInstance : nullptr; }

// Maps a tab index to its object; the result is null for an index out of range, before Awake and
// after OnDestroy, so callers test it.
RankTabBase* RankUIPanel::Tab(int index) const {
    switch (index) {
        case 0: return levelRank.get();
        case 1: return fightValueRank.get();
        case 2: return bossHurtRank.get();
        case 3: return herosNumRank.get();
        case 4: return duigongRank.get();
        default: return nullptr;
    }
}

// Builds the tabs before any selection is made, since selecting one reaches its content through
// Tab(). Exactly one list request leaves from here, either through InitTab or directly at the end.
void RankUIPanel::Awake() {
    gInstance = this;
    engine::Transform* root = transform();
    levelRank = std::make_unique<LevelRank>(root->Find(kRoots[0]));
    fightValueRank = std::make_unique<FightValueRank>(root->Find(kRoots[1]));
    bossHurtRank = std::make_unique<BossHurtRank>(root->Find(kRoots[2]));
    herosNumRank = std::make_unique<HerosNumRank>(root->Find(kRoots[3]));
    duigongRank = std::make_unique<DuiGongRank>(root->Find(kRoots[4]));
    tabEventList.clear();
    for (int i = 0; i < kTabs; ++i) {
        engine::Transform* t = root->Find("RealPanel/Info/Toggles/Toggle" + std::to_string(i));
        engine::GameObject* go = t ? t->gameObject() : nullptr;
        if (go) Listener::Get(go)->onClick += Click(this, &RankUIPanel::OnTabHandler);
        // A missing button is stored as an empty reference so that later buttons keep their index.
        tabEventList.emplace_back(go);
    }
    if (engine::Transform* t = root->Find("RealPanel/ButtonClose")) {
        m_btnClose = t->gameObject();
        Listener::Get(t->gameObject())->onClick += Click(this, &RankUIPanel::OnCloseHandler);
    }
    RankData& data = RankData::Instance();
    // Any value other than 0 opens tab 2; the value is not used as a tab number. The level tab's
    // flag stays set on this path, so its list is requested when the player first goes there.
    if (data.get_OpenTagIndex() != 0) {
        std::vector<bool> flag(kTabs, false);
        flag[2] = true;
        InitTab(flag);
        data.set_OpenTagIndex(0);
        return;
    }
    // The level list is requested directly below, so its flag is cleared here; otherwise coming
    // back to this tab would request it a second time.
    m_initLv = false;
    std::vector<bool> flag(kTabs, false);
    flag[0] = true;
    // Only the first button's look: the level tab shows as chosen.
    if (engine::GameObject* first = tabEventList[0].get()) {
        if (engine::Transform* b = first->transform()->Find("Background")) b->gameObject()->SetActive(false);
        if (engine::Transform* c = first->transform()->Find("CheckMark")) c->gameObject()->SetActive(true);
        if (auto* box = first->GetComponent<widgets::BoxCollider>()) box->set_enabled(false);
    }
    for (int i = 0; i < kTabs; ++i)
        if (RankTabBase* tab = Tab(i); tab && tab->self) tab->self->SetActive(i == 0);
    RankMsgSender::OnRankReq(1, 1);
}

void RankUIPanel::OnDestroy() {
    // If another screen has registered itself in the meantime, its pointer must survive the end of
    // this one.
    if (gInstance == this) gInstance = nullptr;
    if (m_btnClose) Listener::Get(m_btnClose.get())->onClick -= Click(this, &RankUIPanel::OnCloseHandler);
    tabEventList.clear();
    levelRank.reset();
    fightValueRank.reset();
    bossHurtRank.reset();
    herosNumRank.reset();
    duigongRank.reset();
}

// The index is read from the button's name after the six letters of "Toggle": "Toggle3" selects
// tab 3. A name without digits, with trailing characters or with an index outside 0 to 4 is
// ignored.
void RankUIPanel::OnTabHandler(engine::GameObject* go) {
    if (!go || go->name().size() <= 6) return;
    char* end = nullptr;
    const std::string digits = go->name().substr(6);
    const long index = std::strtol(digits.c_str(), &end, 10);
    if (*end != '\0' || index < 0 || index >= kTabs) return;
    std::vector<bool> flag(kTabs, false);
    flag[static_cast<size_t>(index)] = true;
    InitTab(flag);
}

void RankUIPanel::OnCloseHandler(engine::GameObject*) {
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI(kPanelName);
}

void RankUIPanel::InitTab(const std::vector<bool>& flag) {
    // Stays -1 when no flag is set, which hides every tab; with several set, the last one wins.
    int selected = -1;
    for (size_t i = 0; i < flag.size(); ++i) {
        if (flag[i]) selected = static_cast<int>(i);
        engine::GameObject* button = i < tabEventList.size() ? tabEventList[i].get() : nullptr;
        if (!button) continue;
        if (engine::Transform* b = button->transform()->Find("Background")) b->gameObject()->SetActive(!flag[i]);
        if (engine::Transform* c = button->transform()->Find("CheckMark")) c->gameObject()->SetActive(flag[i]);
        // The chosen button loses its collider, so it cannot be clicked again until another tab is
        // selected.
        if (auto* box = button->GetComponent<widgets::BoxCollider>()) box->set_enabled(!flag[i]);
    }
    InitFunctionPanel(selected);
}

void RankUIPanel::InitFunctionPanel(int index) {
    // Hiding everything first means the previously shown tab need not be remembered.
    for (int i = 0; i < kTabs; ++i)
        if (RankTabBase* tab = Tab(i); tab && tab->self) tab->self->SetActive(false);
    // Pointers in tab order, so the chosen tab's flag can be both tested and cleared through its
    // index.
    bool* flags[kTabs] = {&m_initLv, &m_initFV, &m_initBH, &m_initHN, &m_initDG};
    if (index < 0 || index >= kTabs) return;
    if (*flags[index]) {
        *flags[index] = false;
        // Ranking types start at 1, so tab 2 asks for type 3. The flag is already cleared when the
        // request goes out, so a quick return to the tab does not send another.
        if (index == 4) RankMsgSender::OnDuiGongRankReq();
        else RankMsgSender::OnRankReq(static_cast<uint8_t>(index + 1), 1);
    }
    if (RankTabBase* tab = Tab(index); tab && tab->self) tab->self->SetActive(true);
}

}  // namespace game
