/*
 * Runs a gamble page from binding an activity to showing what a draw won. DisplayActivityInfo
 * writes the price and draws left each time, but rebinds buttons, prizes and model only for a new
 * activity number. A draw click closes canChest and sends the request; the answer enters through
 * RefreshWarriorGoldInfo or DrawFailed. BeginDisplayResult stores the list, and OneByOne and
 * DisplayNewHeroAnim then take turns over it, with lastChestPauseIndex marking the last cell shown
 * before a reveal. ContinueShowResult picks the list up again after that index.
 */
#include "features/shop/activities/Activity_TimeLimit_Gamble.h"

#include <cstdio>
#include <optional>

#include "audio/AudioManager.h"
#include "city/SceneMain.h"
#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "core/TextParse.h"
#include "features/bag/GetHeroUIPanel.h"
#include "features/bag/NewChestUIPanel.h"
#include "features/shop/VIP.h"
#include "features/shop/activities/ActivityItemNames.h"
#include "features/shop/activities/AnimationPlayOnce.h"
#include "features/worldmap/WorldMapMain.h"
#include "model/ActivityData.h"
#include "model/BagItemData.h"
#include "net/Client.h"
#include "net/records/ActivityRecords.h"
#include "net/records/ChestRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Tweens.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "protocol/activity/ActivityMsgSender.h"
#include "protocol/connection/ClientErrors.h"
#include "tables/XmlFile.h"
#include "ui/CommonItemShow.h"
#include "ui/CommonUtilsDisplay.h"
#include "ui/CommonUtilsPrompts.h"
#include "ui/GameRulesUI.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Activity_TimeLimit_Gamble);

namespace {

using engine::Vector3;
using Listener = widgets::UIEventListener;

constexpr int32_t kDrawSound = 200015;
constexpr uint8_t kHeroItem = 4;
// Seconds for both the fly-in tweens and the wait between cells, so one cell lands as the next
// starts; ten cells take about 2 seconds.
constexpr float kStep = 0.2f;

template <class T>
T* ComponentAt(engine::Transform* root, const char* path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

// The pointer shares the record with ActivityData, so a change made through it, such as
// setRemainNum, is seen by later readers. Null when the activity has no record.
std::shared_ptr<QueryTimeActionSingleResp> Details(int32_t actNo) {
    const auto& info = ActivityData::get_Instance().m_Dict_TimeLimitActivityInfo;
    auto it = info.find(actNo);
    return it == info.end() ? nullptr : it->second;
}

std::string TwoDigits(int32_t n) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

// The model camera of the scene the window is over: the city's, else the world map's.
engine::GameObject* ModelCamera() {
    if (SceneMain* city = SceneMain::Instance()) return city->newModelCamera.get();
    if (WorldMapMain* map = WorldMapMain::Instance()) return map->GetModelCameraObj();
    return nullptr;
}

}  // namespace

void Activity_TimeLimit_Gamble::Init() {
    BaseActivity::Init();
    xHerosCard(transform());
}

// Finds the result widgets and hides the result panel, which stays hidden until BeginDisplayResult
// turns it on. A part that is not found leaves its Ref empty, and the display code tests for that.
void Activity_TimeLimit_Gamble::xHerosCard(engine::Transform* tran) {
    mResultItemGrid = ComponentAt<widgets::UIGrid>(tran, "Top/Result/ResultItemGrid");
    if (engine::Transform* one = tran->Find("Top/Result/ResultItem")) mResultOneItem = one;
    if (engine::Transform* result = tran->Find("Top/Result")) {
        parentResult = result->gameObject();
        result->gameObject()->SetActive(false);
    }
    if (engine::Transform* close = tran->Find("Top/Result/CloseBtn"))
        Listener::Get(close->gameObject())->onClick =
            Listener::VoidDelegate::Handler(this, &Activity_TimeLimit_Gamble::CloseChestPanel);
}

void Activity_TimeLimit_Gamble::OnDisable() {
    // Leaving the page stops the fly-in coroutine; the guard must not stay closed with it.
    canChest = true;
}

void Activity_TimeLimit_Gamble::DisplayActivityInfo(int32_t actNo) {
    std::shared_ptr<QueryTimeActionSingleResp> details = Details(actNo);
    if (!details) return;
    RefreshClickCount(details->getRemainNum());
    const std::string price = std::to_string(details->getLotCost());
    if (label_ClickPrice) label_ClickPrice->set_text(price);
    if (auto* cost = ComponentAt<widgets::UILabel>(transform(), "Top/Result/CostLabel"))
        cost->set_text(price);
    // Bound again for another activity: bound once, a second gamble would draw for the first one's number.
    if (isWarriorInit && m_BoundActNo == actNo) return;
    BindActivity(actNo);
}

// Points the page's buttons, prizes, hero and rules at one activity. It may run again for another
// number, so it replaces what an earlier call set up instead of adding to it.
void Activity_TimeLimit_Gamble::BindActivity(int32_t actNo) {
    std::shared_ptr<QueryTimeActionSingleResp> details = Details(actNo);
    if (!details) return;
    engine::Transform* root = transform();
    // After the first binding the button no longer bears the name "BtnRight", so the path would
    // miss it. The kept Ref is used from then on, and the path serves the first call only.
    if (auto* label = m_DrawButton ? m_DrawButton->GetComponentInChildren<widgets::UILabel>(true)
                                   : ComponentAt<widgets::UILabel>(root, "Top/BtnRight/Label")) {
        label_ClickPrice = label;
        label->set_text(std::to_string(details->getLotCost()));
    }
    // Must be looked up before the renaming below: once the button is called, say, "1203",
    // "Top/BtnRight" finds nothing.
    if (!m_DrawButton)
        if (engine::Transform* t = root->Find("Top/BtnRight")) m_DrawButton = t->gameObject();
    if (!m_AgainButton)
        if (engine::Transform* t = root->Find("Top/Result/ButtonAgain")) m_AgainButton = t->gameObject();
    for (engine::GameObject* button : {m_DrawButton.get(), m_AgainButton.get()}) {
        if (!button) continue;
        Listener::Get(button)->onClick = Listener::VoidDelegate::Handler(this, &Activity_TimeLimit_Gamble::OnCoinCostClick);
        // The draw click reads the activity back from the button's name.
        button->set_name(std::to_string(actNo));
    }
    // The prizes of another activity replace those shown.
    if (engine::Transform* grid = root->Find("Bottom/Warriors/Grid")) {
        // Works on a copy, because detaching a child changes the grid's own child list. Detaching
        // before Destroy keeps the old cells out of the Reposition that follows the new prizes.
        const std::vector<engine::Transform*> old = grid->children();
        for (engine::Transform* child : old) {
            child->SetParent(nullptr, false);
            engine::Destroy(child->gameObject());
        }
    }
    InitRecommonedWarrior(SplitStrings(details->getLotRewardStr(), ','));
    isWarriorInit = true;
    m_BoundActNo = actNo;
    if (engine::Transform* rule = root->Find("Top/BtnRule")) {
        const std::string title = details->getActName();
        const std::string content = details->getActIntroduce();
        // The texts are captured by value, so the handler does not depend on the record living on.
        // Binding another activity replaces the handler along with its texts.
        Listener::Get(rule->gameObject())->onClick = Listener::VoidDelegate::Handler(
            this, [title, content](engine::GameObject*) { GameRulesUI::ShowRules(title, content); });
    }
}

// Takes entries already split at commas. With "350012,120001:5" the first entry goes to
// InitHeroModel as 350012 and the second becomes a cell for item 120001 with count 5. An entry
// without a colon has count 0.
void Activity_TimeLimit_Gamble::InitRecommonedWarrior(const std::vector<std::string>& items) {
    auto* grid = ComponentAt<widgets::UIGrid>(transform(), "Bottom/Warriors/Grid");
    for (size_t i = 0; i < items.size(); ++i) {
        const std::vector<std::string> parts = SplitStrings(items[i], ':');
        const std::optional<int32_t> no = parts.empty() ? std::nullopt : ParseInt32(parts[0]);
        if (!no) return;
        if (i == 0) {
            InitHeroModel(*no);
            continue;
        }
        int32_t count = 0;
        if (parts.size() > 1) {
            const std::optional<int32_t> parsed = ParseInt32(parts[1]);
            if (!parsed) return;
            count = *parsed;
        }
        // Number 0 passes without a lookup; other numbers must belong to a known kind or have a
        // prop record. An unknown number is skipped and the loop goes on to the next entry.
        const bool known = *no == 0 || CommonUtils::IsEquip(*no) || CommonUtils::IsMagic(*no) ||
                           CommonUtils::IsEquipChip(*no) || CommonUtils::IsMagicChip(*no) ||
                           CommonUtils::IsAwakeningChip(*no) || CommonUtils::IsHero(*no) ||
                           XmlFile::Instance().GetPropInfo(*no) != nullptr;
        if (!known || !grid) continue;
        CommonItemShow* cell =
            CommonItemShow::Create(grid->transform(), 15, *no, count, 0, true, -1, false, false, nullptr);
        if (!cell) continue;
        cell->transform()->SetParent(grid->transform(), false);
        cell->transform()->set_localPosition(Vector3::zero);
        cell->transform()->set_localScale(Vector3::one);
        cell->ShowItemName(*no);
        RingItemName(cell->transform(), "name");
        cell->gameObject()->SetActive(true);
    }
    if (grid) grid->Reposition();
}

// Shows the hero on the scene's model camera. lastMainActNo holds a hero number here, not an
// activity number: it is set once the model is in place and zeroed by DestroyMainHeroModel, so
// asking again for the hero already shown does nothing.
void Activity_TimeLimit_Gamble::InitHeroModel(int32_t heroNo) {
    if (heroNo == lastMainActNo) return;
    engine::GameObject* camera = ModelCamera();
    if (!camera) {
        Logger::LogWarning("Activity_TimeLimit_Gamble: no model camera; hero " + std::to_string(heroNo) +
                           " not shown");
        return;
    }
    camera->SetActive(true);
    engine::Transform* card = camera->transform()->Find("Card-X");
    engine::Transform* plane = camera->transform()->Find("Plane");
    if (plane) modelCamPanel = plane;
    if (!card) {
        Logger::LogWarning("Activity_TimeLimit_Gamble: the model camera has no \"Card-X\"; hero not shown");
        return;
    }
    cardObj = card->gameObject();
    // Has to come before lastMainActNo is set below, since the destroy call resets it to 0 and
    // turns the plane back on.
    if (card->childCount() > 0) DestroyMainHeroModel();
    const XmlFile& xml = XmlFile::Instance();
    // The fixed text stands in when the hero table has no entry. The name matters beyond the
    // label: BeginDisplayResult compares the won items' names with it.
    mainHeroName = xml.GetFixedText("MainUIPanel_13");
    if (const HeroInfo* hero = xml.GetHeroInfo(heroNo)) {
        if (auto* name = ComponentAt<widgets::UILabel>(transform(), "Top/HeroName"))
            name->set_text(hero->Name);
        mainHeroName = hero->Name;
    }
    mainHeroNo = heroNo;
    engine::Transform* textureAt = transform()->Find("Top/Info/Texture");
    if (textureAt) {
        Listener* listener = Listener::Get(textureAt->gameObject());
        listener->onClick = Listener::VoidDelegate::Handler(this, &Activity_TimeLimit_Gamble::OnHeroClick);
        listener->onDrag = Listener::VectorDelegate::Handler(this, &Activity_TimeLimit_Gamble::OnDragHandle);
    }
    bool present = false;
    for (engine::Transform* child : card->children())
        present = present || child->gameObject()->name() == std::to_string(heroNo);
    if (!present)
        CommonUtilsDisplay::CreateHeroModel(heroNo, card, true, CommonUtilsDisplay::UIPanelType::HERODETAIL, nullptr,
                                     false);
    lastMainActNo = heroNo;
    // The plane and the model alternate: the plane is hidden once a model stands, and
    // DestroyMainHeroModel shows it again.
    if (modelCamPanel) modelCamPanel->gameObject()->SetActive(false);
    if (textureAt) CommonUtilsDisplay::SetTexture(textureAt->gameObject()->GetComponent<widgets::UITexture>());
}

// Detaching the children first brings the card's child count to 0 at once, which is what
// OnHeroClick and OnDragHandle test before they touch a model.
void Activity_TimeLimit_Gamble::DestroyMainHeroModel() {
    if (cardObj) {
        const std::vector<engine::Transform*> children = cardObj->transform()->children();
        for (engine::Transform* child : children) {
            child->SetParent(nullptr, false);
            engine::Destroy(child->gameObject());
        }
    }
    if (modelCamPanel) modelCamPanel->gameObject()->SetActive(true);
    // A model made again later is a new one.
    lastMainActNo = 0;
}

// The model is the card's first child. The animation component is added on the first tap and
// reused on later ones.
void Activity_TimeLimit_Gamble::OnHeroClick(engine::GameObject*) {
    if (!cardObj || cardObj->transform()->childCount() == 0) return;
    engine::GameObject* model = cardObj->transform()->GetChild(0)->gameObject();
    auto* once = model->GetComponent<AnimationPlayOnce>();
    if (!once) once = model->AddComponent<AnimationPlayOnce>();
    once->PlayOnce(mainHeroNo);
}

// Turns the model about its vertical axis by drag distance times frame time times 10: a drag of 30
// in a frame of 0.02 s changes the angle by 6 degrees, downwards for a positive x.
void Activity_TimeLimit_Gamble::OnDragHandle(engine::GameObject*, engine::Vector2 angle) {
    if (!cardObj || cardObj->transform()->childCount() == 0) return;
    engine::Transform* model = cardObj->transform()->GetChild(0);
    model->set_eulerAngles(model->eulerAngles() +
                           Vector3::down * (angle.x * engine::Time::deltaTime() * 10.0f));
}

void Activity_TimeLimit_Gamble::RefreshClickCount(int32_t num) {
    if (auto* label = ComponentAt<widgets::UILabel>(transform(), "Bottom/Label"))
        label->set_text(XmlFile::Instance().GetFixedText("Activity_28", {std::to_string(num)}));
}

// The activity number is read from the button's name before the guard closes, so a name that is
// not a number cannot leave the guard shut. From there on, each early return has to reopen it.
void Activity_TimeLimit_Gamble::OnCoinCostClick(engine::GameObject* go) {
    if (!go) return;
    const std::optional<int32_t> actNo = ParseInt32(go->name());
    if (!actNo) return;
    if (!canChest) return;
    canChest = false;
    // A bag exactly at its limit is already full: with a limit of 100, 100 props are refused and
    // 99 go on.
    if (BagItemData::Instance().GetPropsNumInBag() >=
        VIP::get_Instance().GetFuncNum(VIP::VipFuncType::VipFuncType_BagNum)) {
        ClientErrors::ResultError(120194);
        canChest = true;
        return;
    }
    if (std::shared_ptr<QueryTimeActionSingleResp> details = Details(*actNo)) {
        if (!CommonUtilsPrompts::CheckGoldWhetherEnough(details->getLotCost())) {
            canChest = true;
            return;
        }
    }
    // The guard stays closed past this point. It reopens when the answer has been shown or paused,
    // when the draw is refused, or when the page is disabled.
    ActivityMsgSender::Award_Package_Request(*actNo, 0);
}

// The activity number is ignored because the page has a single guard, whatever activity it is
// bound to.
void Activity_TimeLimit_Gamble::DrawFailed(int32_t) {
    canChest = true;
}

void Activity_TimeLimit_Gamble::RefreshWarriorGoldInfo(std::shared_ptr<GetTimeActionAwardResp> resp) {
    if (!resp || resp->getItemList().empty()) {
        // Nothing to show: the next draw may be asked.
        canChest = true;
        if (resp) RefreshClickCount(resp->getRemainNum());
        return;
    }
    // Null entries are dropped here because the display code dereferences each pointer unchecked.
    // If none is left, BeginDisplayResult sees an empty list and reopens the guard.
    std::vector<std::shared_ptr<ChestItemRe>> list;
    for (const auto& item : resp->getItemList())
        if (item) list.push_back(item);
    BeginDisplayResult(std::move(list));
    // Also written to the shared record, so that DisplayActivityInfo shows the new number when the
    // page is opened again.
    if (std::shared_ptr<QueryTimeActionSingleResp> details = Details(resp->getActNo()))
        details->setRemainNum(resp->getRemainNum());
    RefreshClickCount(resp->getRemainNum());
}

// Takes the list by value, so the reordering below leaves the caller's list as it was. The order
// settled here is also the order in which the cells fly in.
void Activity_TimeLimit_Gamble::BeginDisplayResult(std::vector<std::shared_ptr<ChestItemRe>> chestItemList) {
    if (chestItemList.empty()) {
        canChest = true;
        return;
    }
    // The featured prize goes first; each later match displaces the earlier one.
    for (size_t i = 0; i < chestItemList.size(); ++i) {
        // An item matches by the hero's number or by a name that starts with the hero's name. The
        // empty-name test is needed because an empty prefix would match every item. With A, H1, B,
        // H2, where H1 and H2 match, the swaps give H1, A, B, H2 and then H2, A, B, H1.
        const int32_t no = chestItemList[i]->getItemNo();
        const bool named =
            i > 0 && !mainHeroName.empty() && CommonUtilsDisplay::GetItemNameByNo(no).rfind(mainHeroName, 0) == 0;
        if (no == mainHeroNo || named) std::swap(chestItemList[i], chestItemList[0]);
    }
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIAudio(kDrawSound);
    // Must precede the new StartCoroutine, as it stops whatever sequence_ holds and removes the
    // previous draw's cells.
    ClearAllObjects();
    lastChestItemList = chestItemList;
    const ChestItemRe& first = *lastChestItemList.front();
    // A hero in front is revealed before any cell exists. The pause index -1 makes
    // ContinueShowResult resume at 0, so the hero's own cell still flies in afterwards; OneByOne
    // does not test the type of its starting item, so the reveal is not repeated.
    if (first.getItemType() == kHeroItem)
        DisplayNewHeroAnim(first.getItemNo(), first.getItemNum(), -1);
    else
        sequence_ = StartCoroutine(OneByOne(lastChestItemList, 0));
    if (parentResult) parentResult->SetActive(true);
    NewChestUIPanel::UpdateBagItemData(lastChestItemList);
}

// Shows cells from `start` on and stops early when the next item is a hero. The list is a by-value
// parameter so that the coroutine keeps its own copy across the waits, even if lastChestItemList
// is replaced meanwhile.
engine::Coroutine Activity_TimeLimit_Gamble::OneByOne(std::vector<std::shared_ptr<ChestItemRe>> list,
                                                      int32_t start) {
    const int32_t count = static_cast<int32_t>(list.size());
    for (int32_t i = start; i < count; ++i) {
        const ChestItemRe& item = *list[static_cast<size_t>(i)];
        // The layout depends on the size of the whole list, not on what remains, so a resumed
        // display keeps its places. A single prize sits at the centre of its own parent; otherwise
        // index 7 lands in the second row at (280, -120).
        engine::Transform* parent =
            count == 1 ? mResultOneItem.get() : (mResultItemGrid ? mResultItemGrid->transform() : nullptr);
        const Vector3 target = count == 1 ? Vector3::zero : CellTarget(i);
        if (parent) {
            if (CommonItemShow* cell =
                    CommonItemShow::Create(parent, i + 30, item.getItemNo(), item.getItemNum(), -1, false, -1,
                                           false, false, nullptr)) {
                engine::GameObject* go = cell->gameObject();
                go->set_name(TwoDigits(i) + "Activity");
                // Each cell starts offset and at scale zero, then the two tweens bring it to its
                // place and full size together.
                go->transform()->set_localPosition(Vector3(210, 210, 0));
                go->transform()->set_localScale(Vector3::zero);
                cell->ShowItemName(item.getItemNo());
                RingItemName(cell->transform(), "name");
                widgets::TweenPosition::Begin(go, kStep, target);
                widgets::TweenScale::Begin(go, kStep, Vector3::one);
                // Kept so that EndShowResult can give the cell its click and ClearAllObjects can
                // destroy it before the next draw.
                resultItems.emplace_back(cell);
            }
        }
        // Waits even when no cell could be made, so the pace and the look-ahead below stay the
        // same.
        co_await engine::WaitForSeconds(kStep);
        // Looks one item ahead. In a list of item, item, hero, the loop stops after index 1 and
        // hands 1 over as the pause index; the display then resumes at 2 with the hero's cell.
        if (i + 1 < count && list[static_cast<size_t>(i + 1)]->getItemType() == kHeroItem) {
            const ChestItemRe& next = *list[static_cast<size_t>(i + 1)];
            EndShowResult();
            DisplayNewHeroAnim(next.getItemNo(), next.getItemNum(), i);
            co_return;
        }
    }
    EndShowResult();
}

// Runs both at a pause and at the end. The cells get their click here, not on creation, so they
// cannot be opened while the run that adds them is still going.
void Activity_TimeLimit_Gamble::EndShowResult() {
    for (const auto& cell : resultItems)
        if (cell) cell->SetDefaultOnClickEvent();
    canChest = true;
}

// Turns the item number into a hero number by replacing its first two digits with 35: 380012 gives
// hero 350012 with the star flag set, while 350012 stays as it is without the flag. A number of
// two digits or fewer yields no hero.
void Activity_TimeLimit_Gamble::DisplayNewHeroAnim(int32_t no, int32_t nums, int32_t lastExcuteIndex) {
    const std::string digits = std::to_string(no);
    const bool star = digits.rfind("38", 0) == 0;
    const std::optional<int32_t> heroNo =
        digits.size() > 2 ? ParseInt32("35" + digits.substr(2)) : std::nullopt;
    if (!heroNo || !XmlFile::Instance().GetHeroInfo(*heroNo)) {
        Logger::LogError((heroNo ? std::to_string(*heroNo) : digits) + " hero is not exsit");
        // The display stops here; the next draw may be asked.
        canChest = true;
        return;
    }
    lastChestPauseIndex = lastExcuteIndex;
    UIMgr* ui = UIMgr::Instance();
    if (ui) ui->OpenUI(GetHeroUIPanel::kPanelName);
    GetHeroUIPanel* reveal = GetHeroUIPanel::Instance();
    // Without a reveal panel there would be no close event to resume from, so the display goes on
    // at once.
    if (!reveal) {
        ContinueShowResult();
        return;
    }
    reveal->InitHero(*heroNo, star, static_cast<uint8_t>(nums), 0, false);
    // The callback holds a Ref and tests it before use, because the panel may be closed after this
    // page is gone.
    reveal->SetCloseEvent([self = engine::Ref<Activity_TimeLimit_Gamble>(this)] {
        if (self) self->ContinueShowResult();
    });
}

void Activity_TimeLimit_Gamble::ContinueShowResult() {
    if (!gameObject()->activeInHierarchy()) {
        // The page was left while the reveal showed: nothing more is shown.
        canChest = true;
        return;
    }
    // Passes the whole list with a later start, so the indices, and with them the cell names and
    // positions, carry on from the pause.
    if (lastChestPauseIndex + 1 < static_cast<int32_t>(lastChestItemList.size())) {
        sequence_ = StartCoroutine(OneByOne(lastChestItemList, lastChestPauseIndex + 1));
    } else {
        canChest = true;
    }
}

// The coroutine is stopped first; left running, it would add cells to the list being cleared.
// Cells are detached and hidden before Destroy, so none shows up beside the new result.
void Activity_TimeLimit_Gamble::ClearAllObjects() {
    StopCoroutine(sequence_);
    for (const auto& cell : resultItems) {
        if (!cell) continue;
        engine::GameObject* go = cell->gameObject();
        go->transform()->SetParent(nullptr, false);
        go->SetActive(false);
        engine::Destroy(go);
    }
    resultItems.clear();
}

// Only hides the panel: the cells stay until the next draw clears them, and a running fly-in goes
// on and reopens the guard at its end.
void Activity_TimeLimit_Gamble::CloseChestPanel(engine::GameObject*) {
    if (parentResult) parentResult->SetActive(false);
}

}  // namespace game
