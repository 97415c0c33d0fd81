/*
 * Lists the heroes a player can recruit and shows where the souls for one of them drop.
 * HeroRecruitUI turns the server's reply into cloned rows, and HeroRecruitItem fills each row and
 * handles its buttons. The row's object name doubles as its data: "Item03_1205_qi" holds position,
 * hero number and type, which the filter, the removal of a row and the clicks read back.
 * HeroRecruitSoulUI works alike, with the stage to walk to in the name of its rows. Whoever
 * changes how a name is built must change the code that splits it as well.
 */
#include "features/bag/HeroRecruitUI.h"

#include <algorithm>
#include <optional>

#include "audio/AudioManager.h"
#include "city/RoleController.h"
#include "city/SceneData.h"
#include "core/Logger.h"
#include "core/TextParse.h"
#include "core/TimerManager.h"
#include "features/bag/GetHeroUIPanel.h"
#include "features/hero/AwakenComposeUIPanel.h"
#include "model/NewPveData.h"
#include "model/RoleData.h"
#include "net/records/ChestRecords.h"
#include "net/records/PveFightRecords.h"
#include "net/records/RoleRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/EventDelegate.h"
#include "platform/widgets/Tweens.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "platform/widgets/UIToggle.h"
#include "protocol/hero/HeroMsgSender.h"
#include "startup/GlobalData.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(HeroRecruitUI);
ENGINE_REGISTER_COMPONENT(HeroRecruitItem);
ENGINE_REGISTER_COMPONENT(HeroRecruitSoulUI);

namespace {

using Click = widgets::UIEventListener::VoidDelegate;

constexpr int32_t kToggleSound = 200005;
// Used for both the shrinking tween and the timer that closes the panel, so the panel goes just as
// the tween ends.
constexpr float kCloseSeconds = 0.2f;
constexpr const char* kCloseTimer = "CloseUI";

engine::Ref<HeroRecruitUI> gInstance;

// Gives null for a missing root, path or component alike, so callers need a single test.
template <class T>
T* At(engine::Transform* root, const char* path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

engine::GameObject* ObjectAt(engine::Transform* root, const char* path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

// The "_"-separated part of a row name at index, read as a number.
std::optional<int32_t> NamePart(const std::string& name, size_t index) {
    // In "Item03_1205_qi" part 1 is 1205. A name with too few parts gives nullopt, which compares
    // unequal to every hero number in Refresh.
    const auto parts = SplitText(name, '_');
    return index < parts.size() ? ParseInt32(parts[index]) : std::nullopt;
}

// A missing part gives an empty word, which matches none of the filter words in Choose.
std::string NameWord(const std::string& name, size_t index) {
    const auto parts = SplitText(name, '_');
    return index < parts.size() ? std::string(parts[index]) : std::string();
}

void CloseByName(const char* name) {
    if (UIMgr* mgr = UIMgr::Instance()) mgr->CloseUI(name);
}

}  // namespace

// ---- HeroRecruitUI ------------------------------------------------------------------------------

HeroRecruitUI* HeroRecruitUI::Instance() { return gInstance.get(); }

void HeroRecruitUI::Awake() {
    gInstance = this;
    myTransform = transform();
    engine::Transform* root = transform();
    closeBtn = ObjectAt(root, "RealPanel/CloseBtn");
    mScrollView = At<widgets::UIPanel>(root, "RealPanel/HeroRecruit/Scroll View");
    // The template lies beside ItemGrid, not inside it, so ShowHero can destroy all children of
    // the grid without losing the object it clones.
    mItem = ObjectAt(root, "RealPanel/HeroRecruit/Scroll View/Item");
    mGrid = At<widgets::UIGrid>(root, "RealPanel/HeroRecruit/Scroll View/ItemGrid");
    // The leading digits of these six names are what Choose reads to tell the filters apart;
    // renaming a button in the prefab changes its filter.
    mTotal = ObjectAt(root, "RealPanel/TypeBtns/1_total");
    mDao = ObjectAt(root, "RealPanel/TypeBtns/2_dao");
    mQi = ObjectAt(root, "RealPanel/TypeBtns/3_qi");
    mQiang = ObjectAt(root, "RealPanel/TypeBtns/4_qiang");
    mGong = ObjectAt(root, "RealPanel/TypeBtns/5_gong");
    mMou = ObjectAt(root, "RealPanel/TypeBtns/6_mou");
    AddClickEvent();
}

void HeroRecruitUI::AddClickEvent() {
    if (closeBtn) widgets::UIEventListener::Get(closeBtn.get())->onClick = Click::Handler(this, &HeroRecruitUI::Close);
    for (engine::GameObject* filter : {mTotal.get(), mDao.get(), mQi.get(), mQiang.get(), mGong.get(), mMou.get()})
        if (filter) widgets::UIEventListener::Get(filter)->onClick = Click::Handler(this, &HeroRecruitUI::Choose);
    // Only this panel's toggles sound, and only while it lives (OnDestroy takes the handler off):
    // a handler left on every toggle of the scene would sound once more per opening, for ever.
    for (widgets::UIToggle* toggle : gameObject()->GetComponentsInChildren<widgets::UIToggle>(true)) {
        widgets::EventDelegate::Add(toggle->onChange,
                                    widgets::EventDelegate::Callback(this, &HeroRecruitUI::OnToggleChange));
        // Remembered so that OnDestroy takes the handler off exactly the toggles that received it.
        toggles_.emplace_back(toggle);
    }
}

void HeroRecruitUI::OnDestroy() {
    // Removal works by equality: this callback names the same object and method as the one added
    // in AddClickEvent, so the two must be changed together.
    const widgets::EventDelegate::Callback mine(this, &HeroRecruitUI::OnToggleChange);
    for (const auto& toggle : toggles_)
        if (toggle) widgets::EventDelegate::Remove(toggle->onChange, mine);
    toggles_.clear();
}

void HeroRecruitUI::OnToggleChange() {
    if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayUIAudio(kToggleSound);
}

// Replaces the whole list. A null reply leaves it empty, and ShowHero then only clears the old
// rows.
void HeroRecruitUI::InitHero(std::shared_ptr<QueryRecruitHeroResp> resp) {
    mRHresp = std::move(resp);
    mHeroList.clear();
    if (mRHresp)
        for (const auto& entry : mRHresp->getRecruitHeroList()) mHeroList.push_back(entry);
    ShowHero();
}

void HeroRecruitUI::ShowHero() {
    if (!mGrid) return;
    engine::Transform* grid = mGrid->transform();
    // A second reply (the NPC tapped again while the panel is open) replaces the rows of the
    // first instead of listing every hero twice.
    for (engine::Transform* old : grid->children()) {
        // Hidden as well as destroyed, because destruction may take effect only at the end of the
        // frame and the old row should not be seen among the new ones until then.
        old->gameObject()->SetActive(false);
        engine::Destroy(old->gameObject());
    }
    // The reply carries a count besides the list. A count above the list size is cut down, since
    // indexing past the end would be undefined; a smaller count shows only the first entries.
    int32_t count = mRHresp ? mRHresp->getHeroListCount() : 0;
    if (count > static_cast<int32_t>(mHeroList.size())) {
        Logger::LogWarning("HeroRecruitUI: the reply counts " + std::to_string(count) + " heroes but holds " +
                           std::to_string(mHeroList.size()) + "; only those are shown");
        count = static_cast<int32_t>(mHeroList.size());
    }
    for (int32_t i = 0; i < count && mItem; ++i) {
        const auto& entry = mHeroList[static_cast<size_t>(i)];
        engine::GameObject* row = engine::Instantiate(mItem.get(), grid);
        row->transform()->set_localPosition({0, 0, 0});
        row->transform()->set_localScale({1, 1, 1});
        // The leading zero keeps rows 1 to 99 in list order when their names are sorted as text:
        // "Item02" comes before "Item10", while "Item2" would come after it.
        const std::string index =
            std::string(i + 1 < 10 ? "0" : "").append(std::to_string(i + 1));  // two digits at least
        row->set_name("Item" + index + "_" + std::to_string(entry ? entry->getNo() : 0));
        // Activated before InitInfo: a clone of an inactive template gets its Awake only now, and
        // InitInfo skips every label that Awake has not found yet.
        row->SetActive(true);
        // Comes after set_name, because InitInfo appends the type to the name, and setting the
        // name later would drop it again.
        if (auto* item = row->GetComponent<HeroRecruitItem>()) item->InitInfo(entry);
    }
    mGrid->Reposition();
}

// Shows the rows whose type word fits the tapped button. "3_qi" gives digit 3 and so kWords[1],
// "qi": the row "Item03_1205_qi" stays and "Item04_1310_gong" is hidden. Rows are only switched on
// or off, so another filter can bring them back.
void HeroRecruitUI::Choose(engine::GameObject* go) {
    if (!go || !mGrid) return;
    static const char* const kWords[] = {"dao", "qi", "qiang", "gong", "mou"};
    const std::string& name = go->name();
    int digit = 0;
    // The lowest digit from 1 to 6 found anywhere in the name wins, so a button name should
    // contain just one of them. A name with none leaves the list as it is.
    for (int d = 1; d <= 6 && digit == 0; ++d)
        if (name.find(static_cast<char>('0' + d)) != std::string::npos) digit = d;
    if (digit == 0) return;
    for (engine::Transform* row : mGrid->transform()->children()) {
        // Digit 1 shows everything and has no word. Testing it first also keeps kWords from being
        // read at index -1.
        const bool on = digit == 1 || NameWord(row->gameObject()->name(), 2) == kWords[digit - 2];
        row->gameObject()->SetActive(on);
    }
    mGrid->Reposition();
    if (mScrollView) {
        // Scrolling shifts the panel and its clip offset against each other, so both are put back
        // together; resetting only one would leave the visible window off the rows.
        mScrollView->transform()->set_localPosition({-1, -1, 0});
        mScrollView->set_clipOffset({0, -20});
    }
}

// Takes the recruited hero off the list and opens its card reveal. The reveal does not depend on a
// row being found, so it also opens for a hero who is not listed.
void HeroRecruitUI::Refresh(int32_t heroNo) {
    if (mGrid)
        for (engine::Transform* row : mGrid->transform()->children())
            if (NamePart(row->gameObject()->name(), 1) == heroNo) {
                row->gameObject()->SetActive(false);
                engine::Destroy(row->gameObject());
                mGrid->Reposition();
                // Stops at the first match, so the children are not walked any further after one
                // of them has been destroyed.
                break;
            }
    const HeroInfo* hero = XmlFile::Instance().GetHeroInfo(heroNo);
    UIMgr* mgr = UIMgr::Instance();
    engine::Transform* shown = mgr ? mgr->OpenUI("GetHeroUIPanel", false) : nullptr;
    // A hero without a table row is still revealed, with colour 0.
    if (auto* reveal = shown ? shown->gameObject()->GetComponent<GetHeroUIPanel>() : nullptr)
        reveal->Init(heroNo, false, hero ? hero->Color : 0, 0);
}

void HeroRecruitUI::Close(engine::GameObject*) { CloseByName(kPanelName); }

// ---- HeroRecruitItem ----------------------------------------------------------------------------

void HeroRecruitItem::Awake() {
    engine::Transform* root = transform();
    mName = At<widgets::UILabel>(root, "Name");
    mSoul = At<widgets::UILabel>(root, "Soul");
    mHero = ObjectAt(root, "Hero");
    mType = At<widgets::UISprite>(root, "Hero/Type");
    mCountry = At<widgets::UISprite>(root, "Hero/Country");
    mIcon = At<widgets::UITexture>(root, "Hero/Icon");
    mStar = ObjectAt(root, "Hero/Star");
    mRecruitBtn = ObjectAt(root, "RecruitBtn");
    mAddBtn = ObjectAt(root, "AddBtn");
}

// Runs after Awake, which has to find the two buttons before handlers can be bound to them.
void HeroRecruitItem::Start() { AddClickEvent(); }

void HeroRecruitItem::AddClickEvent() {
    if (mAddBtn) widgets::UIEventListener::Get(mAddBtn.get())->onClick = Click::Handler(this, &HeroRecruitItem::OnAddHandler);
    if (mRecruitBtn)
        widgets::UIEventListener::Get(mRecruitBtn.get())->onClick = Click::Handler(this, &HeroRecruitItem::OnRecruitHandler);
}

void HeroRecruitItem::OnDestroy() {
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    mName = nullptr;
    mSoul = nullptr;
    mType = nullptr;
    mCountry = nullptr;
    mIcon = nullptr;
    mStar = nullptr;
    mHero = nullptr;
    mRecruitBtn = nullptr;
    mAddBtn = nullptr;
}

// The numbers do not follow the order of the filter buttons: type 3 is "dao", while the dao button
// carries digit 2. That is why Choose compares words and not numbers. An unknown type gives an
// empty word, and such a row shows only under the total filter.
std::string HeroRecruitItem::GetType(int32_t k) {
    switch (k) {
        case 1: return "qi";
        case 2: return "qiang";
        case 3: return "dao";
        case 4: return "gong";
        case 5: return "mou";
        default: return "";
    }
}

std::string HeroRecruitItem::GetCountry(int32_t k) {
    switch (k) {
        case 1: return "wei";
        case 2: return "shu";
        case 3: return "wu";
        case 4: return "qun";
        default: return "";
    }
}

// Expects the name to be "Item" plus position, "_" and hero number when called, so that the type
// lands in part 2. With null info, or a hero missing from the tables, it returns before the type
// is added, and that row then shows only under the total filter.
void HeroRecruitItem::InitInfo(std::shared_ptr<QueryRecuitHeroRe> info) {
    mHeroInfo = std::move(info);
    if (!mHeroInfo) return;
    const HeroInfo* hero = XmlFile::Instance().GetHeroInfo(mHeroInfo->getNo());
    if (!hero) {
        Logger::LogError("HeroRecruitUI: hero " + std::to_string(mHeroInfo->getNo()) + " has no Hero row");
        return;
    }
    if (mName) mName->set_text(hero->Name);
    const std::string type = GetType(hero->Type);
    if (mType) mType->set_spriteName(type);
    // This third part of the name is what Choose filters by.
    gameObject()->set_name(gameObject()->name() + "_" + type);
    if (mCountry) mCountry->set_spriteName(GetCountry(hero->Race));
    if (mIcon) mIcon->set_mainTexture("UI/Texture/Hero/" + hero->Icon + "_s");
    // The bracketed codes are label colour markup. With 12 held and 30 needed the label reads
    // 12/30, the slash sharing the colour of the first number.
    if (mSoul)
        mSoul->set_text("[C96438]" + std::to_string(mHeroInfo->getRemainNum()) + "/[-][FEEDD3]" +
                        std::to_string(mHeroInfo->getCostNum()));
    // Having exactly the needed number is enough: 30 of 30 enables the button, 29 does not. Silver
    // plays no part here; Ok checks it when the player confirms.
    if (auto* button = mRecruitBtn ? mRecruitBtn->GetComponent<widgets::UIButton>() : nullptr)
        button->set_isEnabled(mHeroInfo->getRemainNum() >= mHeroInfo->getCostNum());
}

// Clones the star object k times beside itself, with row k - 1 of kX giving the x offsets that
// centre the group: two stars stand at -10 and 10, three at -20, 0 and 20. The range test also
// keeps the table index within bounds, so any other k adds nothing.
void HeroRecruitItem::SetStar(int32_t k) {
    if (!mStar || k < 1 || k > 3) return;
    static const float kX[3][3] = {{0, 0, 0}, {-10, 10, 0}, {-20, 0, 20}};
    for (int32_t i = 0; i < k; ++i) {
        engine::GameObject* star = engine::Instantiate(mStar.get(), mStar->transform()->parent());
        star->transform()->set_localScale({1, 1, 1});
        star->transform()->set_localPosition({kX[k - 1][i], -15, 0});
        star->SetActive(true);
        star->set_name("Star" + std::to_string(i + 1));
    }
}

// Falls back to 0 with a warning. OnAddHandler opens the soul panel even then, while
// OnRecruitHandler reads the name itself and refuses a row without a number.
int32_t HeroRecruitItem::HeroNoFromName() const {
    const auto no = NamePart(gameObject()->name(), 1);
    if (!no) Logger::LogWarning("HeroRecruitUI: the row \"" + gameObject()->name() + "\" names no hero");
    return no.value_or(0);
}

void HeroRecruitItem::OnAddHandler(engine::GameObject*) {
    UIMgr* mgr = UIMgr::Instance();
    engine::Transform* shown = mgr ? mgr->OpenUI(HeroRecruitSoulUI::kPanelName, true) : nullptr;
    const int32_t heroNo = HeroNoFromName();
    // The row's own hero picture is passed as a template. Init clones it, so the row keeps its
    // picture.
    if (auto* soul = shown ? shown->gameObject()->GetComponent<HeroRecruitSoulUI>() : nullptr)
        soul->Init(heroNo, mHero.get(), mHeroInfo);
}

void HeroRecruitItem::OnRecruitHandler(engine::GameObject*) {
    const auto heroNo = NamePart(gameObject()->name(), 1);
    if (!heroNo || !mHeroInfo) {
        Logger::LogWarning("HeroRecruitUI: the row \"" + gameObject()->name() + "\" names no hero");
        return;
    }
    // The hero's name is taken from the row's label, not from the tables, so the dialog repeats
    // what the row shows.
    const std::string text = XmlFile::Instance().GetText(
        "HeroRecruit_01", {std::to_string(mHeroInfo->getCostSilver()), mName ? mName->text() : std::string()});
    // The hero number travels through the dialog inside a std::any and must go in as int32_t,
    // because the cast in Ok matches that exact type only.
    if (UIMgr* mgr = UIMgr::Instance())
        mgr->ShowDialog(text, {this, &HeroRecruitItem::Ok}, std::any(*heroNo), true, {this, &HeroRecruitItem::Cancle});
}

// Checks the silver at the moment of confirming, using the current role data. Missing role data
// counts as 0 silver, so any price above 0 is refused; silver equal to the price is enough.
void HeroRecruitItem::Ok(std::any param) {
    const auto& role = RoleData::Instance().get_RoleInfoResp();
    const int32_t silver = role ? role->getMoney() : 0;
    const int32_t price = mHeroInfo ? mHeroInfo->getCostSilver() : 0;
    if (silver < price) {
        // The confirmation is closed before the message is opened; in the other order this close
        // could take the new message down.
        CloseByName("SystemInfoPanel");
        if (UIMgr* mgr = UIMgr::Instance()) mgr->ShowDialog(XmlFile::Instance().GetText("HeroRecruit_02"));
        return;
    }
    // The pointer form of any_cast gives null for a foreign type instead of throwing, and then no
    // request is sent.
    const int32_t* heroNo = std::any_cast<int32_t>(&param);
    if (!heroNo) return;
    // Only sends the request. The row stays until Refresh is called for this hero.
    HeroMsgSender::MergeHero(*heroNo);
}

void HeroRecruitItem::Cancle(std::any) { CloseByName("SystemInfoPanel"); }

// ---- HeroRecruitSoulUI --------------------------------------------------------------------------

void HeroRecruitSoulUI::Awake() {
    engine::Transform* root = transform();
    labelName = At<widgets::UILabel>(root, "RealPanel/LabelName");
    labelProgress = At<widgets::UILabel>(root, "RealPanel/LabelProgress");
    labelDrop = At<widgets::UILabel>(root, "RealPanel/LabelDrop");
    fbItemObj = ObjectAt(root, "RealPanel/Item");
    fbItemParent = root->Find("RealPanel/ScrollView/Grid");
    btnBack = ObjectAt(root, "RealPanel/BtnBack");
    info = root->Find("RealPanel/Info");
}

void HeroRecruitSoulUI::Start() {
    // Added with += so that handlers already on the button remain; Start runs once per panel, so
    // this one is added only once.
    if (btnBack) widgets::UIEventListener::Get(btnBack.get())->onClick += Click::Handler(this, &HeroRecruitSoulUI::OnBackHandler);
}

// Fills the panel in steps that can each end it early. A hero without a stone item gets the
// picture alone; a stone without a prop row still gets the progress but no name and no list of
// stages.
void HeroRecruitSoulUI::Init(int32_t heroNo, engine::GameObject* hero, const std::shared_ptr<QueryRecuitHeroRe>& heroInfo) {
    if (hero && info) {
        engine::GameObject* copy = engine::Instantiate(hero, info.get());
        copy->transform()->set_localPosition({-115, 170, 0});
        copy->transform()->set_localScale({1, 1, 1});
        copy->set_name("Hero");
    }
    const XmlFile& tables = XmlFile::Instance();
    const int32_t stone = tables.GetHeroUpStarItem(heroNo);
    if (stone < 1) return;
    const PropInfo* prop = tables.GetPropInfo(stone);
    if (prop && labelName) labelName->set_text(prop->name);
    if (heroInfo && labelProgress)
        labelProgress->set_text("[F17447]" + std::to_string(heroInfo->getRemainNum()) + "/[-][86675C]" +
                                std::to_string(heroInfo->getCostNum()));
    if (!prop) return;
    for (const FbItemInfo& way : prop->fbItemList) {
        // An entry numbered 0 stands for a drop described in words. Its text goes to labelDrop and
        // the list ends there: earlier entries keep their rows and later ones are not read. The
        // break still lets the grid be laid out below.
        if (way.No == 0) {
            if (labelDrop) {
                labelDrop->set_text(way.DropDesc);
                labelDrop->gameObject()->SetActive(true);
            }
            break;
        }
        const NewChapterInfo* chapter = tables.GetChapterInfo(way.ChallengeType, way.Chapter);
        const PassInfo* pass = tables.GetPassInfo(way.ChallengeType, way.Chapter, way.Gate);
        // An entry whose chapter or stage is not in the tables is passed over, and the entries
        // after it still get their rows.
        if (!chapter || !pass || !fbItemObj || !fbItemParent) continue;
        engine::GameObject* row = engine::Instantiate(fbItemObj.get(), fbItemParent.get());
        row->SetActive(true);
        row->transform()->set_localPosition({0, 0, 0});
        row->transform()->set_localScale({1, 1, 1});
        // The name carries the challenge type too, so an elite row leads to the elite stage (not
        // to the normal stage of the same numbers), and the lock below is read by that type.
        const std::string stage = std::to_string(way.ChallengeType) + "-" + std::to_string(way.Chapter) + "-" +
                                  std::to_string(way.Gate);
        row->set_name(stage);
        widgets::UIEventListener::Get(row)->onClick = Click::Handler(this, &HeroRecruitSoulUI::OnPassHandler);
        // Without a battle record for this gate the full number of attempts counts as left. With 3
        // attempts the label shows (3/3) when there is no record, and (1/3) when the record says
        // one is left.
        int32_t left = pass->ChallengeTimes;
        for (const auto& record : NewPveData::Instance().GetBattleDetail(way.ChallengeType, chapter->No))
            if (record && record->getBattleNo() == way.Gate) {
                left = record->getCanFightNum();
                break;
            }
        auto* progress = At<widgets::UILabel>(row->transform(), "Info/LabelProgress");
        if (AwakenComposeUIPanel::StageOpen(way.ChallengeType, way.Chapter, way.Gate)) {
            if (progress)
                progress->set_text("[37302A]([-][366C07]" + std::to_string(left) + "[-][37302A]/" +
                                   std::to_string(pass->ChallengeTimes) + ")");
        } else {
            if (progress) progress->set_text("[37302A]" + tables.GetFixedText("HeroRecruitSoulUI_1"));
            // The prefix marks a locked stage for OnPassHandler: "Wei-1-3-5" brings up a message
            // where "1-3-5" starts the walk. The click handler is the same for both.
            row->set_name("Wei-" + stage);
        }
        if (auto* label = At<widgets::UILabel>(row->transform(), "Info/LabelChapterName")) label->set_text(pass->Name);
        if (auto* label = At<widgets::UILabel>(row->transform(), "Info/LabelChapter")) label->set_text(chapter->Index);
    }
    if (fbItemParent)
        if (auto* grid = fbItemParent->gameObject()->GetComponent<widgets::UIGrid>()) grid->Reposition();
}

// Turns the tapped row's name back into a stage and sends the role to the stage NPC. Each early
// return leaves both panels open; they close only once the walk has been ordered.
void HeroRecruitSoulUI::OnPassHandler(engine::GameObject* go) {
    if (!go) return;
    const auto parts = SplitText(go->name(), '-');
    // Must come before the count of parts: a locked name splits into four and would otherwise be
    // reported as naming no stage.
    if (!parts.empty() && parts[0] == "Wei") {
        if (UIMgr* mgr = UIMgr::Instance()) mgr->ShowDialog(XmlFile::Instance().GetText("soul_pass"));
        return;
    }
    // The numbers stay empty unless there are exactly three parts, so the single test below
    // catches both a wrong count and a part that is not a number.
    std::optional<int32_t> numbers[3];
    if (parts.size() == 3)
        for (size_t i = 0; i < 3; ++i) numbers[i] = ParseInt32(parts[i]);
    if (!numbers[0] || !numbers[1] || !numbers[2]) {
        Logger::LogWarning("HeroRecruitSoulUI: the row \"" + go->name() + "\" names no stage");
        return;
    }
    const int32_t city = SceneData::Instance().GetCurSceneNo();
    // The NPC is looked up in the city the player is in now, whatever chapter the stage belongs
    // to.
    const SceneNpcInfo* npc = XmlFile::Instance().GetSceneNpcInfo(city, SceneNpcInfo::Function::Pve);
    RoleController* role = RoleController::Instance();
    if (!npc || !role) {
        Logger::LogWarning("HeroRecruitSoulUI: no stage NPC to walk to in city " + std::to_string(city));
        return;
    }
    // The separator changes here from "-" to "_": the row "1-3-5" becomes "1_3_5". It is passed as
    // a std::string inside the std::any, so it has to be taken out as that type.
    const std::string stage =
        std::to_string(*numbers[0]) + "_" + std::to_string(*numbers[1]) + "_" + std::to_string(*numbers[2]);
    Logger::Log("HeroRecruitSoulUI: walks to the stage NPC for " + stage);
    role->AutoPathToNpc(npc->no, std::any(stage));
    CloseByName(kPanelName);
    CloseByName(HeroRecruitUI::kPanelName);
}

// Starts the shrinking and leaves the actual closing to a timer of the same length; closing at
// once would remove the panel before the tween could be seen.
void HeroRecruitSoulUI::OnBackHandler(engine::GameObject*) {
    if (engine::Transform* real = transform()->Find("RealPanel"))
        widgets::TweenScale::Begin(real->gameObject(), kCloseSeconds, {0.1f, 0.1f, 0.1f});
    if (engine::Ref<TimerManager> timers = TimerManager::Instance())
        timers->AddTimer(kCloseTimer, kCloseSeconds, {this, &HeroRecruitSoulUI::CloseUI});
}

void HeroRecruitSoulUI::CloseUI() {
    // The timer is removed by its name before the panel closes, so that it does not outlive the
    // object whose method it calls.
    if (engine::Ref<TimerManager> timers = TimerManager::Instance()) timers->Destroy(kCloseTimer, false);
    CloseByName(kPanelName);
}

}  // namespace game
