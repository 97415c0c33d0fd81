// AwakenComposeUIPanel's drop sources: the list of places where a material without a recipe
// drops, the go buttons that send the player there, and the return record that brings the
// hero screens and this panel back afterwards (AdvancedEquipTipDataScreens::BackToAwakenComposeUIPanel).
#include <any>
#include <string>

#include "city/RoleController.h"
#include "city/SceneData.h"
#include "core/Logger.h"
#include "core/TextParse.h"
#include "features/hero/AwakenComposeUIPanel.h"
#include "features/hero/HeroDetailPanel.h"
#include "features/hero/NewHeroDetailUIlPanel.h"
#include "features/shop/ShopPanel.h"
#include "features/stages/PassDetailPanel.h"
#include "features/stages/PassSelectPanel.h"
#include "model/AdvancedEquipTipData.h"
#include "model/HeroData.h"
#include "model/NewPveData.h"
#include "model/RoleData.h"
#include "model/ShopPaymentData.h"
#include "net/records/AccountRecords.h"
#include "net/records/HeroRecords.h"
#include "net/records/PveFightRecords.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UISprite.h"
#include "protocol/shop/ShopMsgSender.h"
#include "protocol/social/ClubMsgSender.h"
#include "tables/XmlFile.h"
#include "ui/CommonItemShow.h"
#include "uibase/UIMgr.h"

namespace game {
namespace {

using Function = SceneNpcInfo::Function;

// RefreshFbData compares ChallengeType with this: an elite row shows its elite caption and, once
// open, the tries left out of the table's total; other stage rows show just the chapter index,
// plus the locked note while closed.
constexpr uint8_t kEliteStage = 2;
// Stored in ShopPaymentData as the tab to open for source kinds 3, 4, 5 and 9, so a change here
// moves the landing tab of four different screens.
constexpr int32_t kShopTab = 2;
constexpr uint8_t kStore2 = 2;
// Shop types that OnGotoFBHandler hands to DelayOpenShopUI: this one for source kind 8,
// kExploitShop for kind 10.
constexpr int32_t kAttackMutualShop = 10;
constexpr int32_t kExploitShop = 6;

void Log(const std::string& what) {
    Logger::LogWarning("AwakenComposeUIPanel: " + what);
}

std::string Text(std::string_view key) {
    return XmlFile::Instance().GetText(key);
}

void Tip(const std::string& text) {
    if (UIMgr* mgr = UIMgr::Instance()) mgr->ShowDialog(text);
}

// A null transform gives a null component, so the result of a Find that missed can be passed
// straight in; callers test the returned pointer once for both cases.
template <class T>
T* As(engine::Transform* t) {
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

void Show(engine::Transform* t, bool on) {
    if (t) t->gameObject()->SetActive(on);
}

void SetText(engine::Transform* t, const std::string& text) {
    if (auto* label = As<widgets::UILabel>(t)) label->set_text(text);
}

// Takes channels from 0 to 255 and scales them to 0 to 1 with full alpha: 110, 62, 32 becomes
// about 0.43, 0.24, 0.13.
engine::Color Rgb(int r, int g, int b) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
}

// The go button enabled or greyed (its collider off), its caption coloured to match.
void SetGoButton(engine::Transform* button, bool enabled) {
    if (!button) return;
    engine::GameObject* go = button->gameObject();
    auto* ui = go->GetComponent<widgets::UIButton>();
    // The button component is switched off while the collider changes and ends up on in both
    // cases. Whether the row answers taps is thus decided by the collider alone, not by the
    // button's enabled state.
    if (ui) ui->set_enabled(false);
    if (auto* collider = go->GetComponent<engine::BoxCollider>()) collider->set_enabled(enabled);
    if (ui) ui->set_enabled(true);
    if (auto* caption = As<widgets::UILabel>(button->Find("Sprite/Label")))
        caption->set_color(enabled ? Rgb(110, 62, 32) : Rgb(72, 72, 72));
}

// The role level reaches the function's opening level; else the word tip with that level.
bool LevelOpen(uint8_t function) {
    // The opening level itself already passes: with an opening level of 30, a role at 30 gets
    // true, while one at 29 gets false and a tip naming 30. Callers just return on false, since
    // the player has been told.
    const int32_t level = XmlFile::Instance().GetFunctionOpenLv(function);
    if (HeroData::Instance().GetMainHeroLevel() >= level) return true;
    Tip(XmlFile::Instance().GetText("FunctionOpen_Prompt", {std::to_string(level)}));
    return false;
}

// The number of the current city's NPC of that function; nullopt (logged) without one.
std::optional<int32_t> NpcOf(Function function) {
    // The lookup depends on the city the role stands in now, so the same function can have an NPC
    // in one city and none in another.
    const int32_t city = SceneData::Instance().GetCurSceneNo();
    if (const SceneNpcInfo* npc = XmlFile::Instance().GetSceneNpcInfo(city, function)) return npc->no;
    Log("city " + std::to_string(city) + " has no NPC of function " +
        std::to_string(static_cast<int32_t>(function)));
    return std::nullopt;
}

// Walks the role to that function's NPC; false (logged) when the city or the role lacks it.
bool WalkTo(Function function, std::any param) {
    // Both checks come before any movement, so false means the role has not been sent anywhere and
    // the caller can leave its panels open.
    const auto npc = NpcOf(function);
    if (!npc) return false;
    RoleController* role = RoleController::Instance();
    if (!role) {
        Log("no role in the city to walk to NPC " + std::to_string(*npc));
        return false;
    }
    role->AutoPathToNpc(*npc, std::move(param));
    return true;
}

}  // namespace

// A stage counts as open when the player's battle details for that chapter hold a record with its
// gate number; null records are skipped. RefreshFbData uses this to grey the button, and
// OnGotoFBHandler asks again at the tap.
bool AwakenComposeUIPanel::StageOpen(uint8_t challengeType, int32_t chapter, int32_t gate) {
    for (const auto& record : NewPveData::Instance().GetBattleDetail(challengeType, chapter))
        if (record && record->getBattleNo() == gate) return true;
    return false;
}

void AwakenComposeUIPanel::RefreshFbData(int32_t propNo) {
    // The guard tests the panel's own materialNo, not the propNo argument: with no material
    // selected, the list stays untouched.
    if (materialNo < 1) return;
    const XmlFile& tables = XmlFile::Instance();
    const PropInfo* prop = tables.GetPropInfo(propNo);
    auto noWay = [this](const std::string& text) {
        if (!labelNoWay) return;
        labelNoWay->set_text(text);
        labelNoWay->gameObject()->SetActive(true);
    };
    // A row without sources (the table gives it no "Way" entry) has no source list either.
    if (!prop || prop->fbItemList.empty()) {
        noWay(Text("NewHero_Origin_Error_01"));
    } else {
        for (size_t k = 0; k < prop->fbItemList.size(); ++k) {
            const FbItemInfo& way = prop->fbItemList[k];
            // An entry numbered 0 is not a place but a message: its DropDesc goes into the no-way
            // label and the entries after it are not read.
            if (way.No == 0) {
                noWay(way.DropDesc);
                break;
            }
            if (labelNoWay) labelNoWay->gameObject()->SetActive(false);
            // Kinds 1 to 10 are the ones OnGotoFBHandler has a case for. A new kind needs this
            // range, that switch and a "HeroSoulPanel_" text with its number.
            if (way.OutputType < 1 || way.OutputType > 10) continue;
            const NewChapterInfo* chapter = nullptr;
            const PassInfo* pass = nullptr;
            // Kind 1 is a stage and needs both its chapter row and its stage row, which are
            // dereferenced further down; the other kinds leave the two pointers null and must not
            // reach that code.
            if (way.OutputType == 1) {
                chapter = tables.GetChapterInfo(way.ChallengeType, way.Chapter);
                pass = tables.GetPassInfo(way.ChallengeType, way.Chapter, way.Gate);
                if (!chapter || !pass) {
                    Log("stage source " + std::to_string(way.Chapter) + "_" + std::to_string(way.Gate) +
                        " of " + std::to_string(propNo) + " has no chapter or stage row");
                    continue;
                }
            }
            if (!fbItemParent) break;
            engine::Transform* row = nullptr;
            // Children from an earlier refresh are reused by index and switched on again; a clone
            // of fbItemObj is made when no child sits at that index.
            if (static_cast<int>(k) < fbItemParent->childCount()) {
                row = fbItemParent->GetChild(static_cast<int>(k));
                row->gameObject()->SetActive(true);
            } else {
                if (!fbItemObj) break;
                row = engine::Instantiate(fbItemObj.get(), fbItemParent.get())->transform();
                row->gameObject()->SetActive(true);
                row->set_localPosition({0, 0, 0});
                row->set_localScale({1, 1, 1});
            }
            // The object name carries the source to the click handler, as kind, challenge type,
            // chapter and gate: a stage of type 2, chapter 5, gate 3 is named "1_2_5_3".
            // OnGotoFBHandler splits it at the underscores, so the order and the count of four
            // must match there.
            row->gameObject()->set_name(std::to_string(way.OutputType) + "_" +
                                        std::to_string(way.ChallengeType) + "_" +
                                        std::to_string(way.Chapter) + "_" + std::to_string(way.Gate));
            engine::Transform* go = row->Find("Info/ButtonGo");
            if (go) {
                auto* listener = widgets::UIEventListener::Get(go->gameObject());
                // Rows survive refreshes, so the handler is added just when the listener has none;
                // adding it again would run OnGotoFBHandler twice for one tap.
                if (listener && listener->onClick.Empty())
                    listener->onClick += {this, &AwakenComposeUIPanel::OnGotoFBHandler};
            }
            if (auto* mark = As<widgets::UISprite>(row->Find("Info/TipSp/Sprite")))
                mark->set_spriteName(way.SpName);
            SetText(row->Find("Info/TipSp/Modi/Label"),
                    Text("HeroSoulPanel_" + std::to_string(way.OutputType)));
            engine::Transform* chapterLabel = row->Find("Info/LabelChapter");
            engine::Transform* nameLabel = row->Find("Info/LabelChapterName");
            engine::Transform* content = row->Find("Info/LabelContent");
            // Non-stage sources have one description line in place of the chapter and name labels,
            // and their button stays enabled; level or guild conditions are checked at the tap.
            if (way.OutputType != 1) {
                Show(chapterLabel, false);
                Show(nameLabel, false);
                SetText(content, "[452916]" + way.DropDesc + "[-]");
                Show(content, true);
                SetGoButton(go, true);
                continue;
            }
            // The table's full count is the starting value and the player's record for this gate
            // overrides it. With 3 tries in the table and a record saying 1, an open elite row
            // shows 1 / 3.
            int32_t left = pass->ChallengeTimes;
            for (const auto& record : NewPveData::Instance().GetBattleDetail(way.ChallengeType, way.Chapter))
                if (record && record->getBattleNo() == way.Gate) {
                    left = record->getCanFightNum();
                    break;
                }
            const bool open = StageOpen(way.ChallengeType, way.Chapter, way.Gate);
            const std::string ix = "[452916]" + chapter->Index;
            // In label text a bracketed hex value starts a colour and [-] returns to the one
            // before, so the parentheses and the word between them get different colours.
            const std::string locked = "[692c00]([-][ca3601]" + Text("HeroSoulPanel_UnOpen") + "[-][692c00])";
            std::string text;
            if (way.ChallengeType == kEliteStage)
                text = ix + Text("HeroSoulPanel_Elite") +
                       (open ? "[-][692c00]([-][ca3601]" + std::to_string(left) + "[-][692c00] / " +
                                   std::to_string(pass->ChallengeTimes) + ")"
                             : locked);
            else
                text = open ? ix : ix + locked;
            SetText(nameLabel, "[452916]" + pass->Name);
            SetText(chapterLabel, text);
            Show(nameLabel, true);
            Show(chapterLabel, true);
            Show(content, false);
            SetGoButton(go, open);
        }
    }
    // The grid places the rows first, then the scroll view goes back to its start, so the reset
    // works on the new layout.
    if (fbItemParent)
        if (auto* grid = fbItemParent->gameObject()->GetComponent<widgets::UIGrid>()) grid->Reposition();
    if (scrollView) scrollView->ResetPosition();
}

void AwakenComposeUIPanel::OnGotoFBHandler(engine::GameObject* go) {
    // The button sits at Info/ButtonGo below the row, so the row is two parents up. A missing
    // parent gives an empty name, which the check below rejects.
    engine::Transform* row = go && go->transform()->parent() ? go->transform()->parent()->parent() : nullptr;
    const std::string name = row ? row->gameObject()->name() : std::string();
    const auto parts = SplitText(name, '_');
    std::optional<int32_t> numbers[4];
    if (parts.size() == 4)
        for (size_t i = 0; i < 4; ++i) numbers[i] = ParseInt32(parts[i]);
    // The challenge type is limited to 0 to 255 because it is cast to uint8_t next; without the
    // check 256 would wrap to 0 and point to another stage.
    if (parts.size() != 4 || !numbers[0] || !numbers[1] || !numbers[2] || !numbers[3] || *numbers[1] < 0 ||
        *numbers[1] > 255) {
        Log("a source row named \"" + name + "\" is no source");
        return;
    }
    const int32_t outputType = *numbers[0];
    const auto challengeType = static_cast<uint8_t>(*numbers[1]);
    const int32_t chapter = *numbers[2];
    const int32_t gate = *numbers[3];
    const NewHeroDetailUIlPanel* detail = NewHeroDetailUIlPanel::get_Instance();
    // Read before the switch, because CloseAssociatedUI closes the detail panel in several cases
    // before WriteReturnRecord needs the number. Without that panel the hero record held here
    // supplies it, else 0.
    const int32_t heroNo = detail ? detail->heroNo() : (heroInfoRe ? heroInfoRe->getHeroNo() : 0);
    ShopPaymentData& shops = ShopPaymentData::Instance();
    UIMgr* mgr = UIMgr::Instance();
    switch (outputType) {
        case 1: {
            if (!StageOpen(challengeType, chapter, gate)) {
                Tip(Text("soul_pass"));
                return;
            }
            // Tested ahead of the walk because that starts a frame later in DelayOpenFbUI: failing
            // here leaves the stage panels open and the row's name unchanged.
            if (!NpcOf(Function::Pve) || !RoleController::Instance()) {
                Log("no way to the stage NPC");
                return;
            }
            if (PassDetailPanel* detail = PassDetailPanel::Instance()) detail->OnCloseButton(nullptr);
            if (PassSelectPanel* select = PassSelectPanel::Instance()) select->OnBack(nullptr);
            // Drops the leading kind, so "1_2_5_3" becomes "2_5_3". DelayOpenFbUI reads this name
            // after its wait and passes it on as the walk's parameter, so the rename must come
            // before the coroutine starts.
            row->gameObject()->set_name(std::to_string(challengeType) + "_" + std::to_string(chapter) + "_" +
                                        std::to_string(gate));
            StartCoroutine(DelayOpenFbUI(engine::Ref<engine::GameObject>(row->gameObject())));
            break;
        }
        case 2:
            if (!WalkTo(Function::Store, {})) return;
            CloseAssociatedUI();
            break;
        case 3:
        case 4:
            if (!LevelOpen(outputType == 3 ? 2 : 3)) return;
            if (outputType == 3)
                shops.set_OpenAsyncPvpShopTabIndex(kShopTab);
            else
                shops.set_OpenSyncPvpShopTabIndex(kShopTab);
            if (!WalkTo(outputType == 3 ? Function::Sports : Function::KFSports, {})) return;
            CloseAssociatedUI();
            break;
        case 5: {
            if (!LevelOpen(18)) return;
            const auto& user = RoleData::Instance().get_UserData();
            // Guild id 0 means the player is in no guild; a missing user record is treated the
            // same way and ends with the tip.
            if (!user || user->getGuildId() == 0) {
                Tip(Text("HeroSoulPanel_NoGuild"));
                return;
            }
            shops.set_OpenGuildUIPanelTabIndex(kShopTab);
            ClubMsgSender::GetClubInfo();
            CloseAssociatedUI();
            break;
        }
        case 6:
            if (!LevelOpen(9)) return;
            ShopMsgSender::QueryStore(kStore2);
            CloseAssociatedUI();
            break;
        case 7:
            if (!LevelOpen(10)) return;
            if (mgr) mgr->OpenUI("EquipMeltingUIPanel", true);
            CloseAssociatedUI();
            break;
        case 8:
        case 10:
            if (!LevelOpen(outputType == 8 ? 21 : 5)) return;
            // An open shop panel is closed in this frame and opened again in the next by
            // DelayOpenShopUI, with the new shop type.
            if (ShopPanel* shop = ShopPanel::Instance()) shop->OnCloseHandler(nullptr);
            StartCoroutine(DelayOpenShopUI(outputType == 8 ? kAttackMutualShop : kExploitShop));
            break;
        case 9:
            shops.set_OpenShopUIPanelTabIndex(kShopTab);
            if (mgr) mgr->OpenUI("ShopUIPanel", true);
            CloseAssociatedUI();
            break;
        default:
            Log("source kind " + std::to_string(outputType) + " has no way");
            return;
    }
    // Reached just by the cases that break. A refused source returns earlier, so the previous
    // return record stays as it was.
    WriteReturnRecord(heroNo);
}

void AwakenComposeUIPanel::WriteReturnRecord(int32_t heroNo) {
    AdvancedEquipTipData::set_OtherHeroNo(heroNo);
    AdvancedEquipTipData::set_IsGetRouseItem(true);
    AdvancedEquipTipData::set_FromType(2);
    AdvancedEquipTipData::set_EquipType(static_cast<uint8_t>(materialType));
    std::string sequence;
    // Joins the numbers with commas and drops the last one: 12, 15, 18 gives "12,15,18". The
    // emptiness test matters because pop_back on an empty string is undefined.
    for (int32_t no : GetRightPanelMaterials()) sequence += std::to_string(no) + ",";
    if (!sequence.empty()) sequence.pop_back();
    AdvancedEquipTipData::set_MaterialSequence(sequence);
}

// The Ref is taken by value so that it lives in the coroutine's frame across the wait; a reference
// parameter could dangle by then.
engine::Coroutine AwakenComposeUIPanel::DelayOpenFbUI(engine::Ref<engine::GameObject> go) {
    co_await engine::NextFrame{};
    // The row may be gone after the wait, in which case the name passed is empty. The explicit
    // std::string fixes the type stored in the std::any, which a reader has to name exactly to get
    // it out.
    WalkTo(Function::Pve, std::string(go ? go->name() : std::string()));
    CloseAssociatedUI();
}

engine::Coroutine AwakenComposeUIPanel::DelayOpenShopUI(int32_t type) {
    co_await engine::NextFrame{};
    if (UIMgr* mgr = UIMgr::Instance()) mgr->OpenUI("ShopPanel", true);
    // Set after OpenUI, and set even when there is no UIMgr to open the panel.
    ShopPanel::SetShopType(type);
    CloseAssociatedUI();
}

// Closes HeroDetailPanel through its own handler, then the listed panels that are open, by name,
// and this panel last. A further screen that may lie over the city belongs in the list.
void AwakenComposeUIPanel::CloseAssociatedUI() {
    if (HeroDetailPanel* old = HeroDetailPanel::Instance()) old->OnCloseHandler(nullptr);
    if (UIMgr* mgr = UIMgr::Instance())
        for (const char* name : {"HeroSoulPanel", "NewHerosUIPanel", "NewHeroDetailUIlPanel",
                                 "ActivityPrizeUIPanel", "CampaignUIPanel", "CampaignShowPanel"})
            if (mgr->GetOpenUI(name)) {
                Logger::Log(std::string("AwakenComposeUIPanel: closes ") + name);
                mgr->CloseUI(name);
            }
    Logger::Log("AwakenComposeUIPanel: closes itself");
    OnCloseHandle(nullptr);
}

}  // namespace game
