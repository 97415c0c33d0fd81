/*
 * Shows the outcome of a snatch or a battle and leads the player back out of it. One of the two
 * InitResult overloads records which entry filled the panel, sets the texts and stores the card
 * prizes; ChooseCard then accepts one pick, and ShowChooseCardResult deals the prizes and reveals
 * the confirm button. MakeSure reads the recorded entry to choose the way out, so an InitResult
 * has to run before the player confirms. Widgets are looked up by path when needed and skipped
 * when absent.
 */
#include "features/snatch/SnatchResultPanel.h"

#include <string>

#include "battle/flow/FightData.h"
#include "battle/flow/FightMain.h"
#include "core/BattleEnums.h"
#include "audio/AudioManager.h"
#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "core/REZIRurizoDivev.h"
#include "startup/ResourcesManager.h"
#include "core/TextParse.h"
#include "features/pvp/SnatchTreasureUI.h"
#include "features/snatch/SnatchResultPrizeItem.h"
#include "features/stages/UG_Main.h"
#include "features/stages/UserGuide.h"
#include "net/records/SnatchRecords.h"
#include "platform/widgets/UIGrid.h"
#include "model/NewPveData.h"
#include "model/RoleData.h"
#include "platform/engine/Collider.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Tweens.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "net/records/PveFightRecords.h"
#include "protocol/scene/SceneMsgSender.h"
#include "startup/GlobalData.h"
#include "tables/EquipRows.h"
#include "tables/ItemRows.h"
#include "tables/XmlFile.h"
#include "ui/CommonItemShow.h"
#include "ui/CommonUtilsDisplay.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SnatchResultPanel);

engine::Ref<SnatchResultPanel> SnatchResultPanel::_instance;

namespace {

using Click = widgets::UIEventListener::VoidDelegate;
// Order matters: the digit in a card's name minus one is its index here, so "Card2" is entry 1.
constexpr const char* kCards[] = {"RealPanel/Card/Card1", "RealPanel/Card/Card2", "RealPanel/Card/Card3"};

void SetLabel(engine::GameObject* go, const std::string& text) {
    if (!go) return;
    if (auto* label = go->GetComponent<widgets::UILabel>()) label->set_text(text);
}

std::string BaseAmount(const char* no) {
    const BaseInfo* row = XmlFile::Instance().GetBaseInfo(no);
    return row ? row->Amount : std::string();
}

// The card's name label: the item's name in its grade colour.
void AddNameLabel(engine::GameObject* nameProto, CommonItemShow* cell, int32_t itemNo) {
    if (!nameProto || !cell) return;
    engine::GameObject* go = engine::Instantiate(nameProto, cell->transform());
    go->transform()->set_localPosition({0, -60, 0});
    go->transform()->set_localScale(engine::Vector3::one);
    auto* label = go->GetComponent<widgets::UILabel>();
    const XmlFile& t = XmlFile::Instance();
    std::string name;
    // Grade used when no table has the item; the name is then empty and the label stays blank.
    int32_t colour = 1;
    if (CommonUtils::IsEquip(itemNo)) {
        if (const EquipInfo* row = t.GetEquipInfo(itemNo)) name = CommonUtilsDisplay::GetEquipName(row->No, -1), colour = row->Quality;
    } else if (CommonUtils::IsMagic(itemNo)) {
        if (const MagicInfo* row = t.GetMagicInfo(itemNo)) name = row->name, colour = row->color;
    } else if (const PropInfo* row = t.GetPropInfo(itemNo)) {
        name = row->name, colour = row->color;
    }
    if (label) {
        label->set_text(name);
        // The cards lie on a dark ground: the grade colours with a shadow, not the parchment's.
        CommonUtilsDisplay::ApplyFontStyleByItemColor(colour, label, false);
    }
    go->SetActive(true);
}

}  // namespace

SnatchResultPanel* SnatchResultPanel::Instance() { return _instance.get(); }

engine::GameObject* SnatchResultPanel::Child(const char* path) const {
    engine::Transform* t = transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

void SnatchResultPanel::Awake() {
    _instance = this;
    if (engine::GameObject* sure = Child("RealPanel/ButtonSure"))
        widgets::UIEventListener::Get(sure)->onClick = Click::Handler(this, &SnatchResultPanel::MakeSure);
    if (engine::GameObject* close = Child("RealPanel/FiveSnatch/CloseBtn"))
        widgets::UIEventListener::Get(close)->onClick = Click::Handler(this, &SnatchResultPanel::MakeSure);
    // The three cards share one handler, which tells them apart by object name; renaming the card
    // objects would break the pick.
    for (const char* path : kCards)
        if (engine::GameObject* card = Child(path))
            widgets::UIEventListener::Get(card)->onClick = Click::Handler(this, &SnatchResultPanel::ChooseCard);
}

void SnatchResultPanel::OnDestroy() {
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    singleCardPrizeList.clear();
    // A newer panel may already have registered itself in Awake; clearing only our own entry keeps
    // that one reachable.
    if (_instance.get() == this) _instance = nullptr;
}

void SnatchResultPanel::InitResult(std::shared_ptr<LootResp> resp, int32_t stoneNo,
                                   std::shared_ptr<RivalListRe> mPlayerInfo) {
    // Set before the empty-reply return below, so that confirming still leaves by the snatch way
    // even when nothing was filled in.
    entry = Entry::Snatch;
    mLoopResp = resp;
    if (!resp || resp->getPrizeListSize() == 0 || resp->getPrizeList().empty()) return;
    const XmlFile& t = XmlFile::Instance();
    const auto& list = resp->getPrizeList();
    // The single view needs both counts to be 1: a reply with one result but several loot times
    // goes to the row list instead.
    if (resp->getPrizeListSize() == 1 && resp->getLootTimes() == 1) {
        const char* key = "snatch_win";
        // Two results are kept apart: the loot code picks the title and sets snatchWin, while the
        // fight result below picks the header. A won fight with code 2 therefore shows the losing
        // title over the victory header and still offers the cards.
        if (resp->getLootSuccess() == 2) {
            key = "snatch_lose";
            snatchWin = false;
        }
        const PropInfo* stone = t.GetPropInfo(stoneNo);
        SetLabel(Child("RealPanel/Title"),
                 t.GetText(key, {mPlayerInfo ? mPlayerInfo->getRoleName() : std::string(), stone ? stone->name : std::string()}));
        const auto& first = list[0];
        if (first && first->getFightSuccess() == 1) {
            if (engine::GameObject* victory = Child("RealPanel/Result_Victory")) victory->SetActive(true);
            StartCoroutine(ShowStarFlareEffect(3));
            for (const auto& p : first->getPrize()) {
                if (!p) continue;
                if (p->getNo() == "money")
                    SetLabel(Child("RealPanel/Money"), t.GetText("snatch_money", {std::to_string(p->getNum())}));
                else if (p->getNo() == "exp")
                    SetLabel(Child("RealPanel/Exp"), t.GetText("snatch_exp", {std::to_string(p->getNum())}));
            }
            SetLabel(Child("RealPanel/Jingli"), t.GetText("snatch_jingli", {BaseAmount("Condition174")}));
            // Kept in the member because the cards are dealt later, after the player's pick.
            singleCardPrizeList.assign(first->getCardPrize().begin(), first->getCardPrize().end());
            if (singleCardPrizeList.size() < 3)
                Logger::LogError("snatch reply with " + std::to_string(singleCardPrizeList.size()) +
                                 " card prizes: the other cards stay blank");
            // The confirm button is not shown here; it appears once a card has been picked and the
            // prizes are dealt.
            for (const char* path : {"RealPanel/Please", "RealPanel/Card", "RealPanel/CardBg"})
                if (engine::GameObject* go = Child(path)) go->SetActive(true);
        } else {
            if (engine::GameObject* failure = Child("RealPanel/Result_Failure")) failure->SetActive(true);
            // There is no card to pick after a defeat, so the confirm button comes at once, moved
            // to its place for this view.
            if (engine::GameObject* sure = Child("RealPanel/ButtonSure")) {
                sure->transform()->set_localPosition({350, 0, 900});
                sure->SetActive(true);
            }
        }
        return;
    }
    if (engine::GameObject* five = Child("RealPanel/FiveSnatch")) five->SetActive(true);
    engine::GameObject* proto = Child("RealPanel/FiveSnatch/Scroll View/Grid/PrizeItem");
    engine::GameObject* gridObject = Child("RealPanel/FiveSnatch/Scroll View/Grid");
    auto* grid = gridObject ? gridObject->GetComponent<widgets::UIGrid>() : nullptr;
    if (proto && grid) {
        for (size_t i = 0; i < list.size(); ++i) {
            engine::GameObject* row = engine::Instantiate(proto, grid->transform());
            row->transform()->set_localPosition({0, 0, 0});
            row->transform()->set_localScale(engine::Vector3::one);
            row->set_name("PrizeItem" + std::to_string(i));
            row->SetActive(true);
            // The last flag is true for one row only: with five results that is i = 4. The row
            // uses it to decide about the fragment's cell.
            if (auto* item = row->GetComponent<SnatchResultPrizeItem>())
                item->InitInfo(list[i], static_cast<int32_t>(i), resp->getLootSuccess(), i + 1 == list.size(), stoneNo);
            grid->Reposition();
        }
    }
    if (resp->getLootSuccess() == 2) snatchWin = false;
}

void SnatchResultPanel::InitResult(const PrizeList& cardPrize, const PrizeList* battlePrizeList) {
    entry = Entry::Battle;
    if (engine::GameObject* title = Child("RealPanel/Title")) title->SetActive(false);
    if (engine::GameObject* victory = Child("RealPanel/Result_Victory")) victory->SetActive(true);
    StartCoroutine(ShowStarFlareEffect(3));
    const XmlFile& t = XmlFile::Instance();
    if (battlePrizeList)
        for (const auto& p : *battlePrizeList) {
            if (!p) continue;
            if (p->getNo() == "money")
                SetLabel(Child("RealPanel/Money"), t.GetText("snatch_money", {std::to_string(p->getNum())}));
            else if (p->getNo() == "exp")
                SetLabel(Child("RealPanel/Exp"), t.GetText("snatch_exp", {std::to_string(p->getNum())}));
        }
    engine::GameObject* jingli = Child("RealPanel/Jingli");
    // The energy text depends on the fight type: types 2 and 9 read different base-info rows, type
    // 6 hides the line, and the remaining types leave it as it stands in the panel.
    switch (FightData::Instance().typeNumber()) {
        case 2: SetLabel(jingli, t.GetText("snatch_jingli", {BaseAmount("Condition141")})); break;
        case 9: SetLabel(jingli, t.GetText("snatch_jingli", {BaseAmount("Condition060")})); break;
        case 6:
            if (jingli) jingli->SetActive(false);
            break;
        default: break;
    }
    // Copied, so the prizes are still there at the pick, however long the caller keeps its own
    // list.
    singleCardPrizeList = cardPrize;
    for (const char* path : {"RealPanel/Please", "RealPanel/Card"})
        if (engine::GameObject* go = Child(path)) go->SetActive(true);
}

// Hides parts of the victory header rather than the header itself. With "Stars" switched off
// before the battle InitResult starts the star effect, that effect finds them inactive and plays
// no star sounds.
void SnatchResultPanel::ShowRewardMid() {
    for (const char* path : {"RealPanel/Money", "RealPanel/Exp", "RealPanel/Result_Victory/effect_combat_victory_v2",
                             "RealPanel/Result_Victory/Stars", "RealPanel/Result_Victory/Bg"})
        if (engine::GameObject* go = Child(path)) go->SetActive(false);
    if (engine::GameObject* reward = Child("RealPanel/Result_Reward")) reward->SetActive(true);
}

// Lights up to count stars together, then plays one sound per star: with count 3 they come about
// 0.4, 0.6 and 0.8 seconds after the start.
engine::Coroutine SnatchResultPanel::ShowStarFlareEffect(int32_t count) {
    engine::GameObject* victory = Child("RealPanel/Result_Victory");
    if (victory) victory->SetActive(true);
    engine::Transform* stars = victory ? victory->transform()->Find("Stars") : nullptr;
    if (stars && stars->gameObject()->activeSelf()) {
        for (int i = 0; i < count && i < stars->childCount(); ++i) stars->GetChild(i)->gameObject()->SetActive(true);
    } else {
        count = 0;
    }
    co_await engine::WaitForSeconds(0.4f);
    static constexpr int32_t kSounds[] = {AudioType_FightOverFirstStar, AudioType_FightOverSecondStar,
                                          AudioType_FightOverThirdStars};
    for (int32_t i = 0; i < count; ++i) {
        if (i < 3)
            if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIAudio(kSounds[i]);
        co_await engine::WaitForSeconds(0.2f);
    }
}

void SnatchResultPanel::ChooseCard(engine::GameObject* go) {
    // Later taps end here, since no method of this class resets the flag.
    if (!go || cardChosen) return;
    const std::string& name = go->name();
    // Skips the four letters of "Card": "Card3" gives 3. A shorter name, or one without a number
    // after them, gives nothing and the tap is ignored.
    const std::optional<int32_t> number = name.size() > 4 ? ParseInt32(name.substr(4)) : std::nullopt;
    if (!number || *number < 1 || *number > 3) return;
    // Set only after the name check, so an object with an unfit name cannot use up the pick.
    cardChosen = true;
    // The flip effect over the picked card, drawn above the widgets.
    if (engine::GameObject* prefab = ResourcesManager::get_Instance().GetUIEffect("effect_ui_fanpai")) {
        engine::GameObject* fx = engine::Instantiate(prefab);
        // Placed beside the card, under the same parent, so the card's local position fits and the
        // card's own turn does not rotate the effect.
        fx->transform()->SetParent(go->transform()->parent(), false);
        fx->transform()->set_localPosition(go->transform()->localPosition());
        fx->transform()->set_localScale(engine::Vector3::one);
        for (engine::Transform* child : fx->transform()->children())
            child->gameObject()->AddComponent<REZIRurizoDivev>()->renderQueue = 9000;
    } else {
        Logger::LogError("no effect \"effect_ui_fanpai\" for the card flip");
    }
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIAudio(200026);
    for (const char* path : kCards)
        if (engine::GameObject* card = Child(path)) {
            if (auto* collider = card->GetComponent<engine::Collider>()) collider->set_enabled(false);
            // The half second here has to match the wait at the start of ShowChooseCardResult,
            // which changes the faces once the turn is over.
            widgets::TweenRotation::Begin(card, 0.5f, engine::Quaternion::identity);
        }
    StartCoroutine(ShowChooseCardResult(*number - 1));
}

engine::Coroutine SnatchResultPanel::ShowChooseCardResult(int32_t no) {
    co_await engine::WaitForSeconds(0.5f);
    for (const char* path : kCards)
        if (engine::GameObject* card = Child(path))
            if (engine::Transform* bg = card->transform()->Find("Bg"))
                if (auto* sprite = bg->gameObject()->GetComponent<widgets::UISprite>()) sprite->set_spriteName("duobao (2)");
    engine::GameObject* nameProto = Child("RealPanel/Card/NameLabel");
    // Remembered because no moves on in the loop: with two prizes and pick 0 it ends at 2, and the
    // highlight would land on the wrong card.
    const int32_t picked = no;
    // Deals from the tapped card onward. Pick 2 puts prize 0 on Card3, prize 1 on Card1 and prize
    // 2 on Card2; with fewer prizes the remaining cards get no cell.
    for (size_t j = 0; j < 3 && j < singleCardPrizeList.size(); ++j) {
        const auto& prize = singleCardPrizeList[j];
        engine::GameObject* card = Child(kCards[no]);
        // A null prize also yields no number; it is passed over without a log entry, but still
        // uses up its card.
        const std::optional<int32_t> itemNo = prize ? ParseInt32(prize->getNo()) : std::nullopt;
        if (card && itemNo) {
            CommonItemShow* cell = CommonItemShow::Create(card->transform(), 7, *itemNo, 0, CommonItemShow::VoidDelegate(),
                                                          0, -1, false, nullptr);
            if (cell) {
                cell->transform()->set_localPosition({-1, 8, 0});
                cell->transform()->set_localScale({0.98f, 1, 1});
                AddNameLabel(nameProto, cell, *itemNo);
            }
        } else if (prize && !itemNo) {
            Logger::LogError("card prize \"" + prize->getNo() + "\" is no item number: its card stays empty");
        }
        no = (no + 1) % 3;
    }
    if (engine::GameObject* card = Child(kCards[picked]))
        if (engine::Transform* sel = card->transform()->Find("SelectBg")) sel->gameObject()->SetActive(true);
    // Outside the loop, so the confirm button appears even when no prize could be dealt.
    if (engine::GameObject* sure = Child("RealPanel/ButtonSure")) sure->SetActive(true);
}

// An entry of None, meaning that neither InitResult ran, falls to the battle way out.
void SnatchResultPanel::MakeSure(engine::GameObject*) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIAudio(200068);
    // One way out: the last fight's end and type stay after a battle and would meet the battle
    // exits' conditions after a snatch too.
    if (entry == Entry::Snatch) SnatchExit();
    else BattleExit();
}

void SnatchResultPanel::SnatchExit() {
    SnatchTreasureUI* screen = SnatchTreasureUI::Instance();
    // The snatching screen closed underneath: still close the result, or it could never be left.
    if (!screen) {
        if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI(kPanelName);
        return;
    }
    // Only while snatchWin holds is the screen sent back and refreshed; after a loss both calls
    // are left out.
    if (snatchWin) {
        screen->Back(nullptr);
        screen->Refresh();
    }
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI(kPanelName);
    // Collects the icons of the magic chips won. Only the first card prize of each result counts,
    // since that is the one the tapped card or the list row shows.
    std::vector<std::string> icons;
    if (mLoopResp)
        for (const auto& entryRe : mLoopResp->getPrizeList()) {
            if (!entryRe || entryRe->getFightSuccess() != 1 || entryRe->getCardPrize().empty() || !entryRe->getCardPrize()[0])
                continue;
            const std::optional<int32_t> no = ParseInt32(entryRe->getCardPrize()[0]->getNo());
            if (!no || !CommonUtils::IsMagicChip(*no)) continue;
            if (const PropInfo* row = XmlFile::Instance().GetPropInfo(*no)) icons.push_back(row->icon);
        }
    if (!icons.empty()) screen->RefreshMagicChip(std::move(icons));
    UG_Main* tutorial = UG_Main::Instance();
    UserGuide* guide = UserGuide::get_Instance();
    if (tutorial && guide && (guide->NeedShowOut(44) || guide->needCheckFunctionGuide))
        tutorial->CheckAfterCloseSnatchResultPanel();
}

void SnatchResultPanel::BattleExit() {
    const int32_t type = FightData::Instance().typeNumber();
    // A stage end counts with fight-end data present and type 1, 2 or 6; other types can leave
    // only through the PVP test below.
    const bool pveEnd = NewPveData::Instance().GetFightEndData() && (type == 2 || type == 6 || type == 1);
    FightMain* root = FightMain::s_instance();
    const bool pvpEnd = root && RoleData::Instance().get_CurrentBattleState() == BattleState::PVP;
    // With neither condition met the method ends here: the panel stays open and no join request
    // goes out.
    if (!pveEnd && !pvpEnd) return;
    if (UIMgr* ui = UIMgr::Instance()) {
        ui->CloseUI(kPanelName);
        ui->CloseUI("FightPanel");
    }
    SceneMsgSender::JoinScene(false, 0);
}

}  // namespace game
