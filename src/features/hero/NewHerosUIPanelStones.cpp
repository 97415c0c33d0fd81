// The hero-stone tab of the hero screen: every recruitable hero the player lacks with the
// stones held against those needed, the merge of enough stones into the hero, and the merge
// result panel. docs/features/hero.md has the rules.
#include <algorithm>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "core/TextParse.h"
#include "features/hero/HeroScreenLog.h"
#include "features/hero/NewHeroCommonHeadShow.h"
#include "features/hero/NewHeroDetailUIlPanel.h"
#include "features/hero/NewHerosUIPanel.h"
#include "model/BagItemData.h"
#include "model/HeroData.h"
#include "net/records/BagRecords.h"
#include "net/records/HeroRecords.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIDragScrollView.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollView.h"
#include "protocol/hero/HeroMsgSender.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

namespace {

constexpr int32_t kSoundChangePage = 200005;
constexpr int32_t kSoundHeroGain = 200029;
// Base for the names of unused cells. Cell i becomes 9990000 plus i, such as 9990003, which has no
// '-', so HeroNoOf finds no hero number in a spare cell.
constexpr int32_t kSpareName = 9990000;

void Sound(int32_t id) {
    if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayUIAudio(id);
}
void ShowGo(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
engine::GameObject* ChildOf(engine::GameObject* go, const char* path) {
    if (!go) return nullptr;
    engine::Transform* t = go->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

// The hero number after '-' in an item's name; nothing (logged) when there is none.
std::optional<int32_t> HeroNoOf(engine::GameObject* item) {
    if (!item) return std::nullopt;
    const std::string& name = item->name();
    // The first '-' splits the name and the text after it must parse as an integer: "1-1042" gives
    // 1042. InitHeroStarStoneData writes these names on the cells and both click handlers read
    // them back, so a new format has to be introduced in all of them together.
    const size_t dash = name.find('-');
    const std::optional<int32_t> no = dash == std::string::npos ? std::nullopt : ParseInt32(name.substr(dash + 1));
    if (!no) herolog::Once("stone item name", name, "hero stones: the item \"" + name + "\" names no hero number after '-'; ignored");
    return no;
}

// Looks at the first child alone, so a holder is expected to carry one head. Null tells the caller
// to create a head; otherwise it initialises the existing one again and heads do not pile up.
NewHeroCommonHeadShow* HeadIn(engine::Transform* parent) {
    if (!parent || parent->childCount() == 0) return nullptr;
    return parent->GetChild(0)->gameObject()->GetComponent<NewHeroCommonHeadShow>();
}

}  // namespace

// Adds up all bag entries with this stone number, so 30 in one entry and 25 in another count as
// 55. The sum is 64-bit, and a null list or null entry adds nothing.
int64_t NewHerosUIPanel::HeldStones(int32_t chipNo) {
    int64_t held = 0;
    if (const auto* souls = BagItemData::Instance().GetHeroSoulList())
        for (const auto& soul : *souls)
            if (soul && soul->getItemNo() == chipNo) held += soul->getItemNum();
    return held;
}

// Keeps the rows whose Initial is not 1 and whose hero is absent from HeroData. The result holds
// pointers to table rows, not copies, so the caller must not free them.
std::vector<const HeroInfo*> NewHerosUIPanel::StoneCandidates() {
    std::vector<const HeroInfo*> list;
    const HeroData& heroes = HeroData::Instance();
    for (const HeroInfo& row : XmlFile::Instance().GetHeroInfoList())
        if (row.Initial != 1 && !heroes.GetHeroByHeroNo(row.No)) list.push_back(&row);
    if (list.size() > 1)
        std::stable_sort(list.begin(), list.end(),
                         [](const HeroInfo* a, const HeroInfo* b) { return CompareNotRecuritList(*a, *b) < 0; });
    return list;
}

// Updates the tab's marker without touching the grid. The test is the one InitHeroStarStoneData
// uses for its merge button, held >= ChipCount, and the two must stay alike or the marker would
// disagree with the cells. One match settles the answer, hence the break.
void NewHerosUIPanel::CheckHeroStoneUIPrompt() {
    bool mergeable = false;
    for (const HeroInfo* row : StoneCandidates())
        if (HeldStones(row->ChipNo) >= row->ChipCount) {
            mergeable = true;
            break;
        }
    if (heroStarButton) ShowGo(ChildOf(heroStarButton->gameObject(), "Prompt"), mergeable);
}

// Refills the grid by reusing its children in order and cloning the template for the rest. With 8
// children and 5 candidates, children 0 to 4 are shown again and 5 to 7 stay hidden; with 8 and
// 10, two clones are added.
void NewHerosUIPanel::InitHeroStarStoneData() {
    calls.push_back("InitHeroStarStoneData()");
    if (!heroStarObjGrid) return;
    engine::Transform* grid = heroStarObjGrid->transform();
    // Hiding and renaming everything first keeps a leftover cell from showing, or carrying the
    // number of, a hero who has since been recruited.
    for (int i = 0; i < grid->childCount(); ++i) {
        engine::GameObject* item = grid->GetChild(i)->gameObject();
        item->SetActive(false);
        item->set_name(std::to_string(kSpareName + i));
    }
    widgets::UIScrollView* scroll = grid->parent() ? grid->parent()->gameObject()->GetComponent<widgets::UIScrollView>() : nullptr;
    bool mergeable = false;
    const std::vector<const HeroInfo*> candidates = StoneCandidates();
    for (size_t k = 0; k < candidates.size(); ++k) {
        const HeroInfo& row = *candidates[k];
        engine::GameObject* item = nullptr;
        if (static_cast<int>(k) < grid->childCount()) {
            item = grid->GetChild(static_cast<int>(k))->gameObject();
            item->SetActive(true);
        } else {
            if (!heroStarObj) {
                herolog::Once("hero screen child", "HeroStarObj", "NewHerosUIPanel: no stone item template; the stone tab stays empty");
                break;
            }
            item = engine::Instantiate(heroStarObj.get());
            item->transform()->SetParent(grid, false);
            item->SetActive(true);
            item->transform()->set_localPosition(engine::Vector3::zero);
            item->transform()->set_localScale(engine::Vector3::one);
            auto* drag = item->GetComponent<widgets::UIDragScrollView>();
            if (!drag) drag = item->AddComponent<widgets::UIDragScrollView>();
            drag->scrollView = scroll;
            // The handler goes on when the cell is cloned, and a reused clone keeps it. Clearing
            // first leaves one handler, so a click opens the detail panel once.
            if (engine::GameObject* head = ChildOf(item, "HeroHead")) {
                widgets::UIEventListener* listener = widgets::UIEventListener::Get(head);
                listener->onClick.Clear();
                listener->onClick += {this, &NewHerosUIPanel::OnClickStarStoneHeadHandle};
            }
        }
        engine::GameObject* headHolder = ChildOf(item, "HeroHead");
        // Clamping comes before the narrowing cast, since a table value of 300 would otherwise
        // wrap to 44 instead of stopping at 255.
        const auto quality = static_cast<uint8_t>(std::clamp(row.Color, 0, 255));
        const auto star = static_cast<uint8_t>(std::clamp(row.Star, 0, 255));
        NewHeroCommonHeadShow* head = headHolder ? HeadIn(headHolder->transform()) : nullptr;
        if (head) {
            head->Init(0, row.No, quality, star, 0, false, false, false);
        } else if (headHolder) {
            head = NewHeroCommonHeadShow::Create(headHolder->transform(), 1, 0, row.No, quality, star, 0, false, false, false);
            headHolder->transform()->set_localScale(engine::Vector3::one);
        }
        if (head) head->gameObject()->set_name(std::to_string(row.No));
        if (engine::GameObject* name = ChildOf(item, "LabelName"))
            if (auto* label = name->GetComponent<widgets::UILabel>()) label->set_text(row.Name);
        const int64_t held = HeldStones(row.ChipNo);
        engine::GameObject* merge = ChildOf(item, "ButtonMerge");
        engine::GameObject* progress = ChildOf(item, "StarStone");
        if (held >= row.ChipCount) {
            ShowGo(merge, true);
            ShowGo(progress, false);
            if (merge) {
                widgets::UIEventListener* listener = widgets::UIEventListener::Get(merge);
                // Reused cells pass here again at a refill. Adding the handler only to an empty
                // list keeps one click from sending several merge requests.
                if (listener->onClick.Empty()) listener->onClick += {this, &NewHerosUIPanel::OnMergeHeroHandle};
            }
            if (head) head->SetTips(true);
            item->set_name("1-" + std::to_string(row.No));
            mergeable = true;
        } else {
            ShowGo(progress, true);
            ShowGo(merge, false);
            // With 12 stones of 30 the label reads (12 / 30), coloured by the bracketed codes.
            if (engine::GameObject* text = ChildOf(item, "StarStone/LabelProgress"))
                if (auto* label = text->GetComponent<widgets::UILabel>())
                    label->set_text("[462413]([-][A84826]" + std::to_string(held) + "[-] [462413]/ " +
                                    std::to_string(row.ChipCount) + ")[-]");
            if (head) head->SetTips(false);
            item->set_name("0-" + std::to_string(row.No));
        }
    }
    heroStarObjGrid->set_repositionNow(true);
    if (heroStarButton) ShowGo(ChildOf(heroStarButton->gameObject(), "Prompt"), mergeable);
}

void NewHerosUIPanel::OnHeroStarButtonHandler(engine::GameObject*) {
    if (heroStarPanel && !heroStarPanel->activeSelf()) Sound(kSoundChangePage);
    if (heroStarButton) CheckButton(heroStarButton->gameObject()->GetComponent<widgets::UIButton>(), "tabBar_down", true, 1);
    if (heroButton) CheckButton(heroButton->gameObject()->GetComponent<widgets::UIButton>(), "tabBar_up", false, 1);
    if (bgDragScrollView && heroStarObjGrid && heroStarObjGrid->transform()->parent())
        bgDragScrollView->scrollView = heroStarObjGrid->transform()->parent()->gameObject()->GetComponent<widgets::UIScrollView>();
    ShowGo(heroPanel.get(), false);
    ShowGo(heroStarPanel.get(), true);
    // The grid is filled on the first opening. While the flag stays set, a later click shows the
    // existing cells, so a change in stones or heroes needs its own call to InitHeroStarStoneData.
    if (!initHeroStarPanelFlag) {
        initHeroStarPanelFlag = true;
        InitHeroStarStoneData();
    }
}

// go is the HeroHead object and its parent is the named cell: from "0-1042" the detail panel is
// initialised with hero 1042. A name without a number opens nothing.
void NewHerosUIPanel::OnClickStarStoneHeadHandle(engine::GameObject* go) {
    HideOrShowFetterEffect(false);
    engine::Transform* parent = go ? go->transform()->parent() : nullptr;
    const std::optional<int32_t> heroNo = parent ? HeroNoOf(parent->gameObject()) : std::nullopt;
    if (!heroNo) return;
    UIMgr* mgr = UIMgr::Instance();
    engine::Transform* t = mgr ? mgr->OpenUI(NewHeroDetailUIlPanel::kPanelName, false, "", false, 0) : nullptr;
    if (auto* detail = t ? t->gameObject()->GetComponent<NewHeroDetailUIlPanel>() : nullptr) detail->Init(*heroNo, "");
}

// Sends the request and leaves the cell as it is; neither the stone count nor the grid changes
// here.
void NewHerosUIPanel::OnMergeHeroHandle(engine::GameObject* go) {
    engine::Transform* parent = go ? go->transform()->parent() : nullptr;
    const std::optional<int32_t> heroNo = parent ? HeroNoOf(parent->gameObject()) : std::nullopt;
    if (heroNo) HeroMsgSender::MergeHero(*heroNo);
}

// Shows the result for a merged hero. The argument is stored even when null, which drops the
// previous hero, but a null one then leaves the panel, effect and sound alone.
void NewHerosUIPanel::InitMergeHeroTipsPanel(std::shared_ptr<HeroInfoRe> hero) {
    calls.push_back("InitMergeHeroTipsPanel()");
    mergedHero = hero;
    if (!hero) return;
    HideOrShowFetterEffect(false);
    if (mergeHeadParent) {
        NewHeroCommonHeadShow* head = HeadIn(mergeHeadParent->transform());
        if (head)
            head->Init(hero->getHeroId(), hero->getHeroNo(), hero->getQuality(), hero->getHeroStar(), 0, true, true, false);
        else
            head = NewHeroCommonHeadShow::Create(mergeHeadParent->transform(), 5, hero->getHeroId(), hero->getHeroNo(),
                                                 hero->getQuality(), hero->getHeroStar(), 0, true, true, false);
        if (head) head->gameObject()->set_name("merge");
    }
    const XmlFile& tables = XmlFile::Instance();
    if (mergeHeroDescLabel) {
        const HeroInfo* row = tables.GetHeroInfo(hero->getHeroNo());
        // A hero with no table row gets an empty text, so the description of the hero merged
        // before does not remain.
        mergeHeroDescLabel->set_text(row ? tables.GetText("NewHero_Merge_Hero", {row->Name}) : std::string());
    }
    if (mergeHeroTipsPanel) mergeHeroTipsPanel->gameObject()->SetActive(true);
    Sound(kSoundHeroGain);
}

void NewHerosUIPanel::OnCloseMergeHeroTipsPanelHandle(engine::GameObject*) {
    HideOrShowFetterEffect(true);
    if (mergeHeroTipsPanel) mergeHeroTipsPanel->gameObject()->SetActive(false);
}

}  // namespace game
