// The mine pop-up (a mine reached, to occupy or to look at for a robbery) and the robbery pop-up
// (the occupiers of a mine).
#include <optional>
#include <string>

#include "audio/AudioManager.h"
#include "core/AudioType.h"
#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "core/TextParse.h"
#include "core/TimeRecount.h"
#include "features/worldmap/MinePanels.h"
#include "model/WorldMapData.h"
#include "net/records/MineRecords.h"
#include "net/records/WorldMapRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "protocol/scene/SceneMsgSender.h"
#include "startup/GlobalData.h"
#include "startup/ResourcesManager.h"
#include "tables/StageRows.h"
#include "tables/XmlFile.h"
#include "ui/CommonUtilsDisplay.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MinePanel);
ENGINE_REGISTER_COMPONENT(MineRobPanel);

namespace {

// Factor from the tables' minutes to the server clock's ms; 64-bit, so that products with it don't
// overflow: 30 minutes are 1,800,000 ms.
constexpr int64_t kMinuteMs = 60'000;

// The open windows, set in Awake. Instance() also tests IsDestroyed(), since the pointer can
// outlive its window until OnDestroy clears it.
MinePanel* gMine = nullptr;
MineRobPanel* gRob = nullptr;

int64_t Now() { return GlobalData::get_Instance().GetSystemTime(); }

void WordTip(const std::string& text) {
    if (UIMgr* ui = UIMgr::Instance()) ui->ShowWordTips(text);
}

void Close(const char* name) {
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI(name);
}

// Accepts a null transform and an object without a label, so callers can pass a Find result on
// unchecked.
void SetText(engine::Transform* t, const std::string& text) {
    if (auto* label = t ? t->gameObject()->GetComponent<widgets::UILabel>() : nullptr) label->set_text(text);
}

// The mine's Mine row: the one the map's cache attached, else the table's; null, logged, for none.
const MineInfo* RowOf(const SceneMineRe& mine, const char* who) {
    // This pointer leads into what the mine record holds, so the caller must keep the mine alive
    // while using the row.
    if (mine.mineInfo) return &*mine.mineInfo;
    const MineInfo* row = XmlFile::Instance().GetMineInfo(mine.getMineNo());
    if (!row) Logger::LogWarning(std::string(who) + ": mine " + std::to_string(mine.getMineId()) + " of kind " +
                                 std::to_string(mine.getMineNo()) + " has no Mine row");
    return row;
}

}  // namespace

// ---- the mine pop-up --------------------------------------------------------------------------

MinePanel* MinePanel::Instance() { return gMine && !gMine->IsDestroyed() ? gMine : nullptr; }

void MinePanel::Awake() {
    gMine = this;
    // The event belongs to the count-down type and hands over no mine id. The subscription holds a
    // raw `this`, so OnDestroy has to remove it.
    TimeRecount::OnTimeOver(TimeRecount::TimeType::MINE) += {this, &MinePanel::MineTimeOver};
}

void MinePanel::OnDestroy() {
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    TimeRecount::OnTimeOver(TimeRecount::TimeType::MINE) -= {this, &MinePanel::MineTimeOver};
    // A newer window may already have put itself into gMine, and clearing it then would hide that
    // one from Instance().
    if (gMine == this) gMine = nullptr;
}

engine::GameObject* MinePanel::Child(const char* path) const {
    // Paths are relative to "RealPanel/" here, whereas MineRobPanel::Child takes them from the
    // window's root.
    engine::Transform* t = transform()->Find(std::string("RealPanel/") + path);
    return t ? t->gameObject() : nullptr;
}

void MinePanel::SetMineId(int32_t mineId) {
    // The shared pointer keeps the record readable after the map drops the mine. A null one is
    // kept too: Init, run from Start, then closes the window.
    curMineRe = WorldMapData::Instance().GetMineCache(mineId);
    if (!curMineRe) Logger::LogWarning("MinePanel: mine " + std::to_string(mineId) + " is not on the map");
}

void MinePanel::Start() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIAudio(AudioType_OpenUI);
    using widgets::UIEventListener;
    auto bind = [&](const char* path, void (MinePanel::*handler)(engine::GameObject*)) {
        if (engine::GameObject* go = Child(path)) {
            UIEventListener::Get(go)->onClick = UIEventListener::VoidDelegate::Handler(this, handler);
        } else {
            Logger::LogWarning(std::string("MinePanel: no \"RealPanel/") + path + "\"");
        }
    };
    // A missing button is only logged, so the remaining ones still get their handlers. Init comes
    // last because it may close the window at once.
    bind("ButtonQue", &MinePanel::OpenRulePanel);
    bind("Rule/ButtonSure", &MinePanel::CloseRulePanel);
    bind("Window/BtnClose", &MinePanel::CloseUI);
    bind("BtnMine", &MinePanel::ClickMine);
    bind("BtnRob", &MinePanel::ClickRob);
    Init();
}

void MinePanel::Init() {
    if (!curMineRe) return MineTimeOver();
    const MineInfo* row = RowOf(*curMineRe, "MinePanel");
    engine::GameObject* time = Child("Info/Time");
    auto* count = time ? time->GetComponent<TimeRecount>() : nullptr;
    if (!row) {
        if (count) count->set_enabled(false);  // no end to count to
        return;
    }
    auto sprite = [&](const char* path) {
        engine::GameObject* go = Child(path);
        return go ? go->GetComponent<widgets::UISprite>() : nullptr;
    };
    widgets::UISprite* icons[] = {sprite("Info/OutIcon/Sprite"), sprite("Info/OutIcon/Sprite2")};
    engine::GameObject* outName = Child("Info/OutName");
    XmlFile& xml = XmlFile::Instance();
    std::string atlasOf, spriteName, name;
    // outType is either a prop number or a word. "12" takes icon and name from Prop row 12; "abc"
    // takes the sprite "SpecialItem_abc" and the text with the key "abc".
    if (const std::optional<int32_t> no = ParseInt32(row->outType)) {
        const PropInfo* prop = xml.GetPropInfo(*no);
        if (!prop) Logger::LogWarning("MinePanel: the yield " + row->outType + " has no Prop row");
        atlasOf = spriteName = prop ? prop->icon : std::string();
        name = prop ? prop->name : std::string();
    } else {
        // The atlas is looked up by the prefix alone, the sprite by prefix and outType; for a prop
        // the icon's name serves for both.
        atlasOf = "SpecialItem_";
        spriteName = "SpecialItem_" + row->outType;
        name = xml.GetText(row->outType);
    }
    for (widgets::UISprite* icon : icons) {
        if (!icon) continue;
        icon->set_atlas(CommonUtilsDisplay::GetItemIconAtlasByNo(atlasOf));
        icon->set_spriteName(spriteName);
        // Comes after atlas and sprite name, since the size is taken from the sprite that is set.
        icon->MakePixelPerfect();
    }
    SetText(outName ? outName->transform() : nullptr, name);
    engine::GameObject* speed = Child("Info/OutSpeed");
    // outPeriod is in seconds and shown in whole minutes, the rest cut off: 600 shows 10, 90 shows
    // 1.
    SetText(speed ? speed->transform() : nullptr,
            xml.GetText("mine_out_speed", {std::to_string(row->outTimeAdd), std::to_string(row->outPeriod / 60)}));
    // Time left is the creation time plus existTime minutes, less the server clock, in ms: created
    // at 1,000,000 with existTime 10, at 1,300,000 there are 300,000 left.
    if (count)
        count->set_timeInSecond(curMineRe->getCreateTime() + int64_t{row->existTime} * kMinuteMs - Now());
}

void MinePanel::Update() {
    sinceCheck += engine::Time::deltaTime();
    if (sinceCheck < 1.0f) return;
    sinceCheck = 0.0f;
    // Asks the cache again by id, once a second: curMineRe keeps the old record alive and so can't
    // tell that the mine is gone. This catches a mine that leaves the map before its count-down
    // ends.
    if (curMineRe && !WorldMapData::Instance().GetMineCache(curMineRe->getMineId())) {
        Logger::Log("MinePanel: mine " + std::to_string(curMineRe->getMineId()) + " has left the map");
        MineTimeOver();
    }
}

void MinePanel::ClickMine(engine::GameObject*) {
    if (!curMineRe) return;
    const MineInfo* row = RowOf(*curMineRe, "MinePanel");
    // The limit itself is refused: with maxMiners 3 a getZlNum() of 2 passes and 3 does not. A
    // mine without its row gets the same tip, as there is no limit to compare with.
    if (!row || curMineRe->getZlNum() >= row->maxMiners) return WordTip(XmlFile::Instance().GetText("mine_max"));
    // Own reference taken before closing, because curMineRe goes with the window. Nothing after
    // CloseUI reads a member.
    std::shared_ptr<SceneMineRe> mine = curMineRe;
    CloseUI(nullptr);
    if (MineDetailPanel* detail = MineDetailPanel::Open()) detail->InitStartMine(mine);
}

void MinePanel::ClickRob(engine::GameObject*) {
    if (!curMineRe) return;
    // Copied before CloseUI for the same reason as in ClickMine: the window's members may not be
    // read once it is closed.
    const int32_t mineId = curMineRe->getMineId();
    CloseUI(nullptr);
    UIMgr* ui = UIMgr::Instance();
    engine::Transform* opened = ui ? ui->OpenUI(MineRobPanel::kPanelName) : nullptr;
    MineRobPanel* rob = opened ? opened->gameObject()->GetComponent<MineRobPanel>() : nullptr;
    if (!rob) return Logger::LogWarning("MinePanel: the robbery pop-up could not be opened");
    // Has to happen right after opening: MineRobPanel::Start sends its query with this id, and
    // Init and Update look the mine up by it.
    rob->SetCurMineId(mineId);
}

void MinePanel::MineTimeOver() {
    // The null argument keeps the close sound off. The tip is shown by the UI manager, so it does
    // not depend on the closed window.
    CloseUI(nullptr);
    WordTip(XmlFile::Instance().GetText("mine_time_over"));
}

void MinePanel::CloseUI(engine::GameObject* go) {
    if (go)
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIAudio(AudioType_CloseUI);
    Close(kPanelName);
}

void MinePanel::OpenRulePanel(engine::GameObject*) {
    if (engine::GameObject* rule = Child("Rule")) rule->SetActive(true);
}

void MinePanel::CloseRulePanel(engine::GameObject*) {
    if (engine::GameObject* rule = Child("Rule")) rule->SetActive(false);
}

// ---- the robbery pop-up -----------------------------------------------------------------------

MineRobPanel* MineRobPanel::Instance() { return gRob && !gRob->IsDestroyed() ? gRob : nullptr; }

void MineRobPanel::Awake() { gRob = this; }

void MineRobPanel::OnDestroy() {
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    if (gRob == this) gRob = nullptr;
}

engine::GameObject* MineRobPanel::Child(const char* path) const {
    engine::Transform* t = transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

void MineRobPanel::FindChildObjs() {
    // Start and Init both call this, and either may come first; the flag makes the second call do
    // nothing.
    if (found) return;
    found = true;
    // The template stays hidden and is only cloned; Init switches each clone on once it is filled.
    if (engine::GameObject* item = Child("RealPanel/Item")) item->SetActive(false);
    if (engine::GameObject* close = Child("RealPanel/Window/BtnClose")) {
        using widgets::UIEventListener;
        UIEventListener::Get(close)->onClick = UIEventListener::VoidDelegate::Handler(this, &MineRobPanel::CloseUI);
    } else {
        Logger::LogWarning("MineRobPanel: no \"RealPanel/Window/BtnClose\"");
    }
}

void MineRobPanel::Start() {
    // The rows are not built here: they appear when the reply is passed to Init, so until then the
    // window has no occupiers.
    SceneMsgSender::QueryMineDetail(curMineId);
    FindChildObjs();
}

void MineRobPanel::Update() {
    sinceCheck += engine::Time::deltaTime();
    if (sinceCheck < 1.0f) return;
    sinceCheck = 0.0f;
    if (!WorldMapData::Instance().GetMineCache(curMineId)) {
        Logger::Log("MineRobPanel: mine " + std::to_string(curMineId) + " has left the map");
        CloseUI(nullptr);
        WordTip(XmlFile::Instance().GetText("mine_time_over"));
    }
}

void MineRobPanel::Init(const std::vector<std::shared_ptr<MineRoleRe>>& list) {
    FindChildObjs();
    engine::GameObject* gridObj = Child("RealPanel/ScrollView/Grid");
    engine::GameObject* item = Child("RealPanel/Item");
    // Returns before anything is changed, so the old rows and roleReList still match each other.
    if (!gridObj || !item) return Logger::LogWarning("MineRobPanel: no grid or row template");
    engine::Transform* grid = gridObj->transform();
    while (grid->childCount() > 0) {
        engine::Transform* row = grid->GetChild(0);
        // Detached first because Destroy takes effect later: a row still attached would keep
        // childCount above 0, the loop would not end, and the grid would lay out old rows with the
        // new ones.
        row->SetParent(nullptr);
        engine::Destroy(row->gameObject());
    }
    // `list` must not be roleReList itself, which is emptied here before the list is read. Null
    // entries are dropped, so the loops below and ClickRob can use each entry unchecked.
    roleReList.clear();
    for (const auto& r : list)
        if (r) roleReList.push_back(r);
    // Stays 0 when the mine or its row is missing; protection then ends at the occupier's own
    // start, and the rows can be robbed.
    int64_t guardTime = 0;
    if (WorldMapData::Mine mine = WorldMapData::Instance().GetMineCache(curMineId)) {
        if (const MineInfo* row = RowOf(*mine, "MineRobPanel")) guardTime = row->guardTime;
    } else {
        Logger::LogWarning("MineRobPanel: mine " + std::to_string(curMineId) + " is not on the map; no protection");
    }
    // One clock reading for the whole list, so that all rows are judged at the same moment.
    const int64_t now = Now();
    XmlFile& xml = XmlFile::Instance();
    for (const auto& occupier : roleReList) {
        engine::GameObject* row = engine::Instantiate(item, grid);
        engine::Transform* t = row->transform();
        t->set_localPosition(engine::Vector3(0, 0, 0));
        t->set_localScale(engine::Vector3(1, 1, 1));
        if (engine::Transform* icon = t->Find("Icon")) {
            const HeroInfo* hero = xml.GetHeroInfo(occupier->getHeroNo());
            if (!hero) Logger::LogWarning("MineRobPanel: no hero row " + std::to_string(occupier->getHeroNo()));
            if (auto* tex = icon->gameObject()->GetComponent<widgets::UITexture>(); tex && hero)
                tex->set_mainTexture(ResourcesManager::get_Instance().GetHeroTexture(hero->Icon + "_y", false));
        }
        SetText(t->Find("Name"), occupier->getRoleName());
        SetText(t->Find("Lv"), xml.GetText("level", {std::to_string(occupier->getHeroLevel())}));
        SetText(t->Find("FightValue"), std::to_string(occupier->getFightValue()));
        engine::Transform* btn = t->Find("BtnRob");
        // The end itself is no longer protected: a start at 1,000,000 with guardTime 5 is
        // protected at 1,299,999 and open at 1,300,000. The row keeps this result until Init
        // builds the rows again.
        const bool protectedNow = now < occupier->getCreateTime() + guardTime * kMinuteMs;
        if (btn && protectedNow) {
            if (auto* button = btn->gameObject()->GetComponent<widgets::UIButton>()) {
                // The button may draw its states on another object, its tweenTarget; the grey
                // sprite has to go there, or to the button's own object when none is set.
                engine::GameObject* target = button->tweenTarget ? button->tweenTarget.get() : btn->gameObject();
                if (auto* sprite = target->GetComponent<widgets::UISprite>()) sprite->set_spriteName(button->disabledSprite);
            }
            // Clicks reach a widget through its collider, so without it the greyed button gets
            // none; no click handler is bound to it either.
            if (auto* box = btn->gameObject()->GetComponent<engine::BoxCollider>()) box->set_enabled(false);
            if (engine::Transform* label = btn->Find("Label")) label->gameObject()->SetActive(false);
            if (engine::Transform* gray = btn->Find("GrayLabel")) gray->gameObject()->SetActive(true);
        } else if (btn) {
            using widgets::UIEventListener;
            UIEventListener::Get(btn->gameObject())->onClick = UIEventListener::VoidDelegate::Handler(this, &MineRobPanel::ClickRob);
        }
        // The row's name carries the role id, which ClickRob reads back to find the occupier;
        // renaming rows breaks the robbery.
        row->set_name(std::to_string(occupier->getRoleId()));
        row->SetActive(true);
    }
    // The grid is laid out once all rows are active, and only then is the scroll view reset, since
    // it measures the content as placed.
    if (auto* g = gridObj->GetComponent<widgets::UIGrid>()) g->Reposition();
    if (engine::Transform* parent = grid->parent())
        if (auto* scroll = parent->gameObject()->GetComponent<widgets::UIScrollView>()) scroll->ResetPosition();
    engine::GameObject* tip = Child("RealPanel/Tip");
    // Written for a filled list too, so that a tip from an earlier empty reply disappears.
    SetText(tip ? tip->transform() : nullptr, roleReList.empty() ? xml.GetText("mine_canrob_null_2") : std::string());
}

void MineRobPanel::ClickRob(engine::GameObject* go) {
    // The handler sits on "BtnRob", a direct child of the row, so the parent's name is the role id
    // set in Init.
    engine::Transform* row = go ? go->transform()->parent() : nullptr;
    const std::optional<int32_t> roleId = row ? ParseInt32(row->gameObject()->name()) : std::nullopt;
    std::shared_ptr<MineRoleRe> occupier;
    for (const auto& r : roleReList)
        if (roleId && r->getRoleId() == *roleId) {
            occupier = r;
            break;
        }
    // Not a reason to stop: the robbery view still opens, with a null occupier, which InitRobMine
    // accepts.
    if (!occupier) Logger::LogWarning("MineRobPanel: the chosen row's occupier is not among the occupiers");
    // The id and the occupier's shared pointer are held locally, because curMineId and roleReList
    // belong to the window closed next.
    const int32_t mineId = curMineId;
    CloseUI(nullptr);
    if (MineDetailPanel* detail = MineDetailPanel::Open()) detail->InitRobMine(mineId, occupier);
}

void MineRobPanel::CloseUI(engine::GameObject* go) {
    if (go)
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIAudio(AudioType_SecondClassUIButtonClick);
    Close(kPanelName);
}

}  // namespace game
