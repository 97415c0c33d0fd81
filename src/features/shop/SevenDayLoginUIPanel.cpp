/*
 * Shows the seven day login rewards as a row of cards and switches between that page and the daily
 * check-in page beside it. InitDay builds the cards from a list reply by copying the template
 * "Day0_0", and writes each card's reward number and state into its object name. That name is the
 * only per-card record: OnReward reads it to decide between claiming, ignoring and a tip, and
 * RefreshDay finds and rewrites it once a reward is claimed. The tabs and the daily page are
 * siblings of this panel, found through its parent, and parts not found stay null and are skipped.
 */
#include "features/shop/SevenDayLoginUIPanel.h"

#include <algorithm>
#include <optional>

#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "core/TextParse.h"
#include "model/RedDotData.h"
#include "net/records/GiftPackageRecords.h"
#include "platform/engine/Collider.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "protocol/task/TaskMsgSender.h"
#include "startup/GlobalData.h"
#include "tables/XmlFile.h"
#include "ui/CommonItemShow.h"
#include "ui/CommonUtilsDisplay.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SevenDayLoginUIPanel);

namespace {

SevenDayLoginUIPanel* gInstance = nullptr;

using Listener = widgets::UIEventListener;

constexpr float kCardStep = 120.0f;
constexpr float kCardScale = 0.83f;
const engine::Vector3 kIconPosition(0, -90, 0);
constexpr const char* kClaimedBg = "qiandaoyi";
constexpr const char* kOtherBg = "qiandaowei";
constexpr const char* kClaimedStamp = "lingquyi";
constexpr const char* kClaimableStamp = "lingquke";
constexpr const char* kClaimedFrame = "Color_1";
// The label's line break in a gift bag's list of names.
constexpr const char* kLineBreak = "\\n";

// Null for a null card as well as for a missing child, so the setters below do nothing when a card
// lacks a part.
engine::GameObject* Child(engine::GameObject* card, const char* name) {
    engine::Transform* t = card ? card->transform()->Find(name) : nullptr;
    return t ? t->gameObject() : nullptr;
}

void SetSprite(engine::GameObject* card, const char* child, const char* sprite) {
    if (engine::GameObject* go = Child(card, child))
        if (auto* s = go->GetComponent<widgets::UISprite>()) s->set_spriteName(sprite);
}

void SetLabel(engine::GameObject* card, const char* child, const std::string& text) {
    if (engine::GameObject* go = Child(card, child))
        if (auto* l = go->GetComponent<widgets::UILabel>()) l->set_text(text);
}

void ShowStamp(engine::GameObject* card, const char* sprite) {
    SetSprite(card, "Already", sprite);
    if (engine::GameObject* stamp = Child(card, "Already")) stamp->SetActive(true);
}

void Tip(const std::string& text) {
    if (UIMgr* ui = UIMgr::Instance()) ui->ShowDialog(text);
}

}  // namespace

SevenDayLoginUIPanel* SevenDayLoginUIPanel::get_Instance() {
    return gInstance && !gInstance->IsDestroyed() ? gInstance : nullptr;
}

// Day 3 gives "第三天"; a day outside 1 to 7 gives an empty string, which leaves the card's day label
// blank.
std::string SevenDayLoginUIPanel::ToChinese(int32_t day) {
    static const char* const kNames[] = {"第一天", "第二天", "第三天", "第四天", "第五天", "第六天", "第七天"};
    return day >= 1 && day <= 7 ? kNames[day - 1] : "";
}

engine::Transform* SevenDayLoginUIPanel::Sibling(const char* path) const {
    engine::Transform* parent = transform()->parent();
    return parent ? parent->Find(path) : nullptr;
}

void SevenDayLoginUIPanel::Awake() {
    gInstance = this;
    engine::Transform* root = transform();
    if (engine::Transform* t = root->Find("Panel")) SevenDay = t->gameObject();
    if (engine::Transform* t = root->Find("Panel/Grid")) mDayGrid = t;
    if (engine::Transform* t = root->Find("Panel/Grid/Day0_0")) mDay0 = t->gameObject();
    if (engine::Transform* t = Sibling("CheckInEveryday")) EveryDay = t->gameObject();
    if (engine::Transform* t = Sibling("TypeBtns/5")) SevenDay5 = Listener::Get(t->gameObject());
    if (engine::Transform* t = Sibling("TypeBtns/6")) EveryDay6 = Listener::Get(t->gameObject());
    if (!mDayGrid || !mDay0) Logger::LogError("SevenDayLoginUIPanel: missing \"Panel/Grid/Day0_0\"");
}

void SevenDayLoginUIPanel::Start() {
    // Assigned, not added, so the tab keeps a single handler and whatever it held before is
    // replaced.
    if (SevenDay5) SevenDay5->onClick = Listener::VoidDelegate::Handler(this, &SevenDayLoginUIPanel::SevenDay5Click);
    if (EveryDay6) EveryDay6->onClick = Listener::VoidDelegate::Handler(this, &SevenDayLoginUIPanel::EveryDay6Click);
}

void SevenDayLoginUIPanel::OnDestroy() {
    // Only the registered panel clears the pointer; if a newer one has already woken, the old
    // one's destruction must not drop it.
    if (gInstance == this) gInstance = nullptr;
}

// Exactly one of the two pages is shown, and each tab's "BtnDown" child follows its page.
void SevenDayLoginUIPanel::ShowPage(bool sevenDay) {
    if (SevenDay) SevenDay->SetActive(sevenDay);
    if (EveryDay) EveryDay->SetActive(!sevenDay);
    if (SevenDay5)
        if (engine::GameObject* down = Child(SevenDay5->gameObject(), "BtnDown")) down->SetActive(sevenDay);
    if (EveryDay6)
        if (engine::GameObject* down = Child(EveryDay6->gameObject(), "BtnDown")) down->SetActive(!sevenDay);
}

void SevenDayLoginUIPanel::SevenDay5Click(engine::GameObject*) { ShowPage(true); }

void SevenDayLoginUIPanel::EveryDay6Click(engine::GameObject*) { ShowPage(false); }

void SevenDayLoginUIPanel::Close() {
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI(kPrefabName);
}

void SevenDayLoginUIPanel::InitDay(std::shared_ptr<QueryCheckIn7DayListResp> resp) {
    if (!resp) return;
    // Kept before any early return, since OnReward needs the list's current day for its tip.
    resp7 = resp;
    // A day count of 0 means there is nothing to offer here, so the tab disappears and the daily
    // page takes over. The dots are still refreshed, as on the other ways out once a list is in.
    if (resp->getMaxDay() == 0) {
        if (SevenDay5) SevenDay5->gameObject()->SetActive(false);
        EveryDay6Click(nullptr);
        if (SevenDay) SevenDay->SetActive(false);
        RefreshTabDots();
        return;
    }
    mDayList.assign(resp->getCheckInListItemList().begin(), resp->getCheckInListItemList().end());
    if (!mDayGrid || !mDay0) {
        RefreshTabDots();
        return;
    }
    // Cards of an earlier list go; the template stays.
    for (engine::Transform* child : mDayGrid->children()) {
        if (child->gameObject() == mDay0.get()) continue;
        child->SetParent(nullptr, false);
        engine::Destroy(child->gameObject());
    }
    // A list holding fewer entries than its day count gets cards for the entries it holds.
    const size_t days = static_cast<size_t>(std::max(0, resp->getMaxDay()));
    if (mDayList.size() < days)
        Logger::LogWarning("SevenDayLoginUIPanel: the list holds " + std::to_string(mDayList.size()) + " of its " +
                           std::to_string(days) + " days; cards for those it holds");
    const XmlFile& xml = XmlFile::Instance();
    for (size_t p = 0; p < days && p < mDayList.size(); ++p) {
        const auto& entry = mDayList[p];
        if (!entry) continue;
        engine::GameObject* card = engine::Instantiate(mDay0.get());
        // The third entry with reward number 7 starts as "Day3_7" and gets "_Already" or "_Can"
        // below. OnReward and RefreshDay split this at the underscores and take the second part as
        // the reward number, so the order of the parts must stay.
        std::string name = "Day" + std::to_string(p + 1) + "_" + std::to_string(entry->getNo());
        card->transform()->SetParent(mDayGrid.get(), false);
        // Cards are placed by list position: the first at x 0, the third at 240. A null entry
        // leaves its place empty.
        card->transform()->set_localPosition(engine::Vector3(kCardStep * static_cast<float>(p), 0, 0));
        card->transform()->set_localScale(engine::Vector3(kCardScale, kCardScale, kCardScale));
        card->SetActive(true);

        int32_t iconNo = -1;
        std::string rewardName;
        const std::string& itemNo = entry->getItemNo();
        // An item number containing "bag" names a gift bag: the card shows the icon of the bag's
        // first item and the names of all its items, each followed by a line break. Otherwise the
        // text must be a plain item number.
        if (itemNo.find("bag") != std::string::npos) {
            if (const auto* items = xml.GetPropBagItemList(itemNo)) {
                if (!items->empty()) iconNo = items->front().GetPropNo();
                for (const PropBagInfo::Item& item : *items) rewardName += CommonUtilsDisplay::GetItemNameByNo(item.GetPropNo()) + kLineBreak;
            } else {
                Logger::LogError("SevenDayLoginUIPanel: no gift bag \"" + itemNo + "\"");
            }
        } else if (const std::optional<int32_t> no = ParseInt32(itemNo)) {
            iconNo = *no;
            rewardName = CommonUtilsDisplay::GetItemNameByNo(*no);
        } else {
            Logger::LogError("SevenDayLoginUIPanel: day " + std::to_string(p + 1) + " names no item (\"" + itemNo + "\")");
        }
        // Still -1 when the bag is unknown or empty or the text is no number; the card then
        // appears without an icon.
        if (iconNo > 0) {
            if (CommonItemShow* icon =
                    CommonItemShow::Create(card->transform(), 1, iconNo, 0, -1, true, -1, false, false, nullptr)) {
                icon->gameObject()->set_name("CommonItemShow");
                icon->transform()->set_localPosition(kIconPosition);
                // The icon lies on the card, and its own collider would catch clicks meant for the
                // card.
                if (auto* collider = icon->GetComponent<engine::Collider>()) collider->set_enabled(false);
            }
        }
        SetLabel(card, "Name", rewardName);
        SetLabel(card, "Day", ToChinese(static_cast<int32_t>(p + 1)));
        if (engine::GameObject* stamp = Child(card, "Already")) stamp->SetActive(false);
        // Claimed comes first, as a claimed day has also been reached. On day 4, unclaimed days 1
        // to 4 are claimable, while day 5 gets neither stamp nor suffix, which OnReward answers
        // with a tip.
        if (entry->getCheckIn() == 1) {
            ShowStamp(card, kClaimedStamp);
            name += "_Already";
            SetSprite(card, "Bg", kClaimedBg);
        } else if (resp->getToday() >= entry->getDay()) {
            ShowStamp(card, kClaimableStamp);
            name += "_Can";
            SetSprite(card, "Bg", kOtherBg);
        } else {
            SetSprite(card, "Bg", kOtherBg);
        }
        card->set_name(name);
    }
    RefreshTabDots();
}

void SevenDayLoginUIPanel::RefreshTabDots() {
    const RedDotData& dots = RedDotData::Instance();
    if (EveryDay6)
        if (engine::GameObject* dot = Child(EveryDay6->gameObject(), "Prompt"))
            dot->SetActive(dots.GetRedDotDataByType(RedDotType::GIFTPACKAGE_SIGNIN) == 1);
    if (SevenDay5)
        if (engine::GameObject* dot = Child(SevenDay5->gameObject(), "Prompt"))
            dot->SetActive(dots.GetRedDotDataByType(RedDotType::GIFTPACKAGE_LOGIN) == 1);
}

void SevenDayLoginUIPanel::OnReward(engine::GameObject* go) {
    // The clicked object is a child of the card, so the card with the telling name is its parent.
    engine::Transform* cardT = go ? go->transform()->parent() : nullptr;
    if (!cardT) return;
    const std::string& name = cardT->gameObject()->name();
    const std::vector<std::string> parts = SplitStrings(name, '_');
    // "Day3_7_Can" splits into "Day3", "7" and "Can", which gives reward number 7.
    const std::optional<int32_t> no = parts.size() >= 2 ? ParseInt32(parts[1]) : std::nullopt;
    if (name.find("Can") != std::string::npos) {
        if (!no) {
            Logger::LogWarning("SevenDayLoginUIPanel: card \"" + name + "\" names no reward number");
            return;
        }
        // The card is left as it is here; RefreshDay changes it when called with the same number.
        TaskMsgSender::RewardSevenDayLogin(*no);
        return;
    }
    if (name.find("Already") != std::string::npos) return;
    // The tip names the login day, which only a list handed in tells.
    if (!resp7) {
        Logger::LogWarning("SevenDayLoginUIPanel: card \"" + name + "\" clicked before any list was shown");
        return;
    }
    Tip(XmlFile::Instance().GetText("LoginActive_01",
                                    {std::to_string(resp7->getToday()), parts.size() >= 2 ? parts[1] : std::string()}));
}

// Marks one card claimed in place, without a new list. The closing tip appears even when no card
// carries the number or the grid is missing.
void SevenDayLoginUIPanel::RefreshDay(int32_t no) {
    if (mDayGrid) {
        for (engine::Transform* child : mDayGrid->children()) {
            engine::GameObject* card = child->gameObject();
            const std::vector<std::string> parts = SplitStrings(card->name(), '_');
            if (parts.size() < 2 || parts[1] != std::to_string(no)) continue;
            std::string name = card->name();
            // "Day3_7_Can" becomes "Day3_7_Already", so a further click on the card is ignored by
            // OnReward and sends no second request. The number part stays, and the card can still
            // be found by it.
            if (const size_t at = name.find("Can"); at != std::string::npos) name.replace(at, 3, "Already");
            card->set_name(name);
            ShowStamp(card, kClaimedStamp);
            SetSprite(card, "Bg", kClaimedBg);
            SetSprite(card, "Kuang", kClaimedFrame);
            break;
        }
    }
    Tip(XmlFile::Instance().GetText("LoginActive_02"));
}

}  // namespace game
