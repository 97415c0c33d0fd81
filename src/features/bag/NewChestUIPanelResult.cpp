// NewChestUIPanel: the draw results: the result page, the cells filling one by one with their
// name lines and highlights, the new-hero reveal pausing them, the finish, the again-draw, the
// skip toggle and the bag update.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "audio/AudioManager.h"
#include "core/AudioType.h"
#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "core/TextParse.h"
#include "features/bag/GetHeroUIPanel.h"
#include "features/bag/NewChestUIPanel.h"
#include "features/shop/VIP.h"
#include "model/AdvancedEquipTipData.h"
#include "model/BagItemData.h"
#include "model/CommonData.h"
#include "model/CommonUtilsEquipRules.h"
#include "net/Client.h"
#include "net/records/BagRecords.h"
#include "net/records/ChestRecords.h"
#include "net/records/EquipRecords.h"
#include "net/records/MagicRecords.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Tweens.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIToggle.h"
#include "platform/widgets/UIWidget.h"
#include "protocol/connection/ClientErrors.h"
#include "protocol/hero/HeroMsgSender.h"
#include "startup/ResourcesManager.h"
#include "tables/XmlFile.h"
#include "ui/CommonItemShow.h"
#include "ui/CommonUtilsDisplay.h"
#include "ui/CommonUtilsPrompts.h"
#include "uibase/UIMgr.h"

namespace game {

namespace {

using engine::Vector3;

// Pads to two digits: 7 gives "07", 12 gives "12".
std::string Digits2(int j) { return std::string(j < 10 ? "0" : "").append(std::to_string(j)); }

bool HeroNumber(int32_t no) { return CommonUtils::IsHero(no); }

// A UI effect under `parent` at `at`, scaled and named; nullptr (skipped) when it does not load.
engine::GameObject* Effect(const char* name, engine::Transform* parent, const Vector3& at, float scale,
                           const char* objectName) {
    engine::GameObject* prefab = ResourcesManager::get_Instance().GetUIEffect(name);
    if (!prefab || !parent) return nullptr;
    engine::GameObject* go = engine::Instantiate(prefab);
    if (!go) return nullptr;
    go->transform()->SetParent(parent, false);
    go->transform()->set_localPosition(at);
    go->transform()->set_localScale(Vector3(scale, scale, scale));
    go->set_name(objectName);
    return go;
}

// Children without a CommonItemShow are passed over, so other objects in the holder do no harm.
void ForEachCell(engine::Transform* holder, const std::function<void(CommonItemShow&)>& f) {
    if (!holder) return;
    for (engine::Transform* child : holder->children())
        if (auto* cell = child->gameObject()->GetComponent<CommonItemShow>()) f(*cell);
}

}  // namespace

// Five cells to a row, 140 apart across and 130 down: j = 7 is row 1, column 2, at (280, -130).
Vector3 NewChestUIPanel::CellPosition(int j) { return Vector3(140.0f * (j % 5), -130.0f * (j / 5), 0); }

void NewChestUIPanel::ShowResult(uint8_t kind, std::vector<std::shared_ptr<ChestItemRe>> items) {
    ++showResultCalls;
    // A sequence still filling the old cells stops: its cells go now.
    StopCoroutine(sequence_);
    if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayUIAudio(AudioType_Chest);
    engine::Transform* grid = mResultItemGrid ? mResultItemGrid->transform() : nullptr;
    // Both holders are emptied, because the previous draw may have been a single one or a ten, and
    // each kind uses its own.
    for (engine::Transform* holder : {grid, mResultItem.get()}) {
        if (!holder) continue;
        // A copy of the list, since detaching a child changes the holder's children during the
        // loop.
        const std::vector<engine::Transform*> old = holder->children();
        for (engine::Transform* child : old) {
            // Detached and hidden before Destroy, so the holder counts as empty for the Reposition
            // below whatever the moment the object is really gone.
            child->SetParent(nullptr, false);
            child->gameObject()->SetActive(false);
            engine::Destroy(child->gameObject());
        }
    }
    if (mResultItemGrid) mResultItemGrid->Reposition();
    lastChestKindId = kind;
    lastChestItemList = std::move(items);
    // Kind 0 is no draw. The old cells are already cleared, but no sequence starts and the bag
    // isn't touched.
    if (kind == 0) {
        Logger::LogError("chestKindId=" + std::to_string(kind));
        // Nothing to show: the draw ends as a refused one does, so the page can be left.
        DrawRefused();
        return;
    }
    // Kinds 1 and 2 are silver, 3 and 4 gold, 7 and 8 hero; the odd one of each pair is the single
    // draw.
    const bool silver = kind <= 2;
    if (mSilver) mSilver->SetActive(silver);
    if (mGold) mGold->SetActive(!silver);
    if (mResultCost) mResultCost->set_text(PriceText(kind, silver));
    // The skip toggle is hidden for gold draws. For the others it takes the stored choice, which
    // OnToggleChange writes.
    if (mCheckBox) {
        const bool gold = kind == 3 || kind == 4;
        mCheckBox->gameObject()->SetActive(!gold);
        if (!gold) mCheckBox->set_value(CommonData::Instance().get_m_DontPlayGetHeroAni());
    }
    const XmlFile& xml = XmlFile::Instance();
    auto base = [&xml](const char* id) {
        const BaseInfo* row = xml.GetBaseInfo(id);
        return row ? row->Amount : std::string();
    };
    // Silver has no line here. Otherwise the parity picks the text: 3 and 7 take chest_18, 4 and 8
    // take chest_19.
    if (mResultLabel) {
        if (silver) mResultLabel->set_text("");
        else if (kind % 2 == 1) mResultLabel->set_text(xml.GetText("chest_18", {base("Condition428")}));
        else mResultLabel->set_text(xml.GetText("chest_19", {base("Condition429")}));
    }
    if (engine::Transform* caption = mBtnAgain ? mBtnAgain->transform()->Find("Label") : nullptr)
        if (auto* label = caption->gameObject()->GetComponent<widgets::UILabel>())
            label->set_text(xml.GetFixedText(kind <= 4 ? "ChestUI_11" : "ChestUI_29"));
    if (mResult) mResult->SetActive(true);
    // Cleared before the new sequence starts, because Highlight adds to it and FinishShowResult
    // lights whatever it holds.
    effectList.clear();
    // The handle is kept so that the next ShowResult can stop a sequence that is still running.
    sequence_ = StartCoroutine(OneByOne(lastChestItemList, 0));
    // The bag is updated at once, not at the end of the sequence, so stopping or pausing the cells
    // doesn't affect what it holds.
    UpdateBagItemData(lastChestItemList);
    // A single draw puts out its chest's dot; DoClock lights it again when the next free turn is
    // due. Ten-draws leave the dots alone.
    if (kind == 1 && mPromptLeft) mPromptLeft->SetActive(false);
    if (kind == 3 && mPromptRight) mPromptRight->SetActive(false);
    if (kind == 7 && mPromptCenter) mPromptCenter->SetActive(false);
}

// The cell starts at scale 0, and outside its place for a ten-draw, since OneByOne tweens it into
// view. The result is null when there is no holder or the item can't be created, and callers must
// allow for that.
engine::GameObject* NewChestUIPanel::MakeCell(const ChestItemRe& item, int j, bool single) {
    engine::Transform* holder = single ? mResultItem.get() : (mResultItemGrid ? mResultItemGrid->transform() : nullptr);
    if (!holder) return nullptr;
    CommonItemShow* cell = CommonItemShow::Create(holder, j + 9, item.getItemNo(), item.getItemNum(), -1, false, -1,
                                                  false, false, nullptr);
    if (!cell) return nullptr;
    engine::GameObject* go = cell->gameObject();
    go->set_name("ChestItem" + Digits2(j));
    go->transform()->set_localPosition(single ? Vector3(0, 0, 0) : Vector3(210, 210, 0));
    go->transform()->set_localScale(Vector3(0, 0, 0));
    return go;
}

// Adds the name under a cell, with the colour from the table of the item's kind. The checks run
// from equipment to props, and the first that matches decides.
void NewChestUIPanel::NameLine(engine::GameObject* cell, const ChestItemRe& item) {
    if (!cell || !mResultItemLabel) return;
    engine::GameObject* line = engine::Instantiate(mResultItemLabel.get());
    line->transform()->SetParent(cell->transform(), false);
    line->transform()->set_localPosition(Vector3(0, -60, 0));
    line->transform()->set_localScale(Vector3(1, 1, 1));
    const XmlFile& xml = XmlFile::Instance();
    const int32_t no = item.getItemNo();
    std::string name;
    int32_t colour = 0;
    bool found = false, hero = false;
    if (CommonUtils::IsEquip(no)) {
        if (const EquipInfo* row = xml.GetEquipInfo(no)) {
            name = CommonUtilsDisplay::GetEquipName(no, -1);
            colour = row->Quality;
            found = true;
        }
        // Raises the flag in AdvancedEquipTipData when the comparison with the heroes' equipment
        // says so. It is written just when not yet set, so several such items in one draw set it
        // once.
        if (CommonUtilsEquipRules::CompareEquipVsHeroEquiped(no) && !AdvancedEquipTipData::get_GetEquipFormChest())
            AdvancedEquipTipData::set_GetEquipFormChest(true);
    } else if (CommonUtils::IsMagic(no)) {
        if (const MagicInfo* row = xml.GetMagicInfo(no)) name = row->name, colour = row->color, found = true;
    } else if (item.getItemType() == 4 && HeroNumber(no)) {
        // A hero needs both type 4 and a hero number; type 4 with another number goes on to the
        // prop table, the same split as in UpdateBagItemData.
        hero = true;
        if (const HeroInfo* row = xml.GetHeroInfo(no)) name = row->Name, colour = row->Color, found = true;
    } else if (const PropInfo* row = xml.GetPropInfo(no)) {
        name = row->name, colour = row->color, found = true;
    }
    // loggedItems_ remembers the numbers already reported, so an item drawn again and again is
    // logged once. The line still appears, with an empty name.
    if (!found) {
        bool logged = false;
        for (int32_t n : loggedItems_) logged = logged || n == no;
        if (!logged) {
            loggedItems_.push_back(no);
            Logger::LogError("NewChestUIPanel: item " + std::to_string(no) + " has no row of its kind: no name");
        }
    }
    if (auto* label = line->GetComponent<widgets::UILabel>()) {
        label->set_text(name);
        // The parchment palette on the result's light plate; the grades it leaves white get a
        // dark outline there.
        CommonUtilsDisplay::ApplyItemNameStyleOnPlate(colour, label);
        // Comes after the plate style so that the hero's shadow has the last word over any effect
        // set there.
        if (hero) {
            label->effectStyle = widgets::UILabel::Effect::Shadow;
            label->effectDistance = engine::Vector2(2, 2);
        }
    }
    line->SetActive(true);
}

// Finds the item in the preview list of the chest just drawn and marks it when it belongs to one
// of the first three sections. Kinds 1 and 2 read depot row 1, 3 and 4 row 3, the rest row 2.
void NewChestUIPanel::Highlight(engine::GameObject* cell, int32_t itemNo) {
    const int32_t row = lastChestKindId <= 2 ? 1 : lastChestKindId <= 4 ? 3 : 2;
    const auto* list = XmlFile::Instance().GetRDItemList(row);
    if (!list || !cell) return;
    for (const auto& entry : *list) {
        if (entry.No != itemNo) continue;
        if (entry.Num <= 3) {
            if (engine::GameObject* fx = Effect("effect_UI_shilianchou", cell->transform(), Vector3(3, -83, 0), 1.17f, "2")) {
                // For kind 4 the effect shows at once. For the others it waits hidden in
                // effectList until FinishShowResult turns it on.
                fx->SetActive(chestKindId == 4);
                effectList.push_back(fx);
            }
        }
        // The first entry with this number decides, even when its section is above 3.
        return;
    }
}

// The list is taken by value because the coroutine outlives the call, and ShowResult may replace
// lastChestItemList while this one waits. start lets ContinueShowResult resume after a hero.
engine::Coroutine NewChestUIPanel::OneByOne(std::vector<std::shared_ptr<ChestItemRe>> list, int start) {
    const bool single = list.size() == 1;
    for (int j = start; j < static_cast<int>(list.size()); ++j) {
        const ChestItemRe& item = *list[static_cast<size_t>(j)];
        const engine::Ref<engine::GameObject> made = MakeCell(item, j, single);
        engine::GameObject* cell = made.get();
        float time = 0.2f;
        if (cell) {
            const Vector3 target = single ? Vector3(0, 0, 0) : CellPosition(j);
            widgets::TweenPosition::Begin(cell, 0.2f, target);
            if (single) {
                // A lone item gets a longer entrance, 0.3 s, with an effect and a fade from alpha
                // 0; time is raised as well, so the scale tween and the wait below last as long as
                // the fade.
                time = 0.3f;
                Effect("effect_UI_danchou", cell->transform(), Vector3(0, 0, 0), 1.0f, "1");
                if (auto* widget = cell->GetComponent<widgets::UIWidget>()) widget->set_alpha(0.0f);
                widgets::TweenAlpha::Begin(cell, 0.3f, 1.0f);
            }
            widgets::TweenScale::Begin(cell, time, Vector3(1, 1, 1));
        }
        co_await engine::WaitForSeconds(time);
        // Read again because the cell can be destroyed during the wait; NameLine and Highlight
        // both accept null.
        cell = made.get();  // null when the cell went meanwhile
        NameLine(cell, item);
        Highlight(cell, item.getItemNo());
        // Read for each item, so changing the toggle in mid-sequence counts for the items still to
        // come.
        const bool skip = mCheckBox && mCheckBox->value();
        if (!skip && item.getItemType() == 4) {
            const std::string digits = std::to_string(item.getItemNo());
            const bool star = digits.rfind("38", 0) == 0;
            // The first two digits are replaced by 35 to get the Hero row's number: 3812 becomes
            // 3512, with star set for the 38. A number of two digits or fewer gives no hero.
            const std::optional<int32_t> heroNo = digits.size() > 2 ? ParseHero("35" + digits.substr(2)) : std::nullopt;
            if (heroNo && XmlFile::Instance().GetHeroInfo(*heroNo)) {
                co_await engine::WaitForSeconds(0.2f);
                // Stored before the reveal opens, since ContinueShowResult works out from it where
                // to go on.
                lastChestPauseIndex = j;
                if (UIMgr* ui = UIMgr::Instance()) ui->OpenUI(GetHeroUIPanel::kPanelName);
                if (GetHeroUIPanel* reveal = GetHeroUIPanel::Instance())
                    reveal->InitHero(*heroNo, star, item.getItemNum(), j, single);
                else
                    ContinueShowResult();
                // The sequence ends here rather than waiting; ContinueShowResult starts a new one
                // at the next item.
                co_return;
            }
            // No Hero row: logged, the item stays a plain cell and the sequence goes on.
            Logger::LogError((heroNo ? std::to_string(*heroNo) : digits) + " hero is not exsit");
        }
    }
    // Reached when the last items needed no reveal. A hero in last place gets here through
    // ContinueShowResult instead.
    FinishShowResult();
}

// The whole text must be a positive number that fits 32 bits: "3512" passes, "35x" stops early and
// is refused. stoll throws for text without a number or out of range, and the catch turns that
// into an empty result.
std::optional<int32_t> NewChestUIPanel::ParseHero(const std::string& text) {
    try {
        size_t used = 0;
        const long long n = std::stoll(text, &used);
        if (used == text.size() && n > 0 && n <= INT32_MAX) return static_cast<int32_t>(n);
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

void NewChestUIPanel::FinishShowResult() {
    engine::Transform* grid = mResultItemGrid ? mResultItemGrid->transform() : nullptr;
    // Items answer to clicks from here on, so a detail window can't open over a running sequence.
    for (engine::Transform* holder : {mResultItem.get(), grid})
        ForEachCell(holder, [](CommonItemShow& cell) { cell.SetDefaultOnClickEvent(); });
    for (const auto& fx : effectList)
        if (fx) fx->SetActive(true);
    EndDraw();
    CheckUserGuideTrigger();
}

void NewChestUIPanel::ContinueShowResult() {
    // With ten items and a pause at 3, the sequence resumes at 4; with a pause at 9, 10 is not
    // below 10 and the draw finishes.
    if (lastChestPauseIndex + 1 < static_cast<int>(lastChestItemList.size()))
        sequence_ = StartCoroutine(OneByOne(lastChestItemList, lastChestPauseIndex + 1));
    else
        FinishShowResult();
}

void NewChestUIPanel::ChestAgain(engine::GameObject*) {
    if (!canChest) return;
    // Closed before the checks, so a second tap is ignored while this one is handled. Each refusal
    // below ends with EndDraw.
    canChest = false;
    if (mCheckBox) mCheckBox->set_enabled(false);
    // A bag at its limit refuses the draw before anything is sent; the limit comes from the VIP
    // table.
    if (BagItemData::Instance().GetPropsNumInBag() >= VIP::get_Instance().GetFuncNum(VIP::VipFuncType::VipFuncType_BagNum)) {
        ClientErrors::ResultError(120194);
        EndDraw();
        return;
    }
    if (UIMgr* ui = UIMgr::Instance(); ui && ui->GetOpenUI("CommonPropDetailPanel")) ui->CloseUI("CommonPropDetailPanel");
    // For silver the money is checked here, against the price shown on the button. The free text
    // skips the check, and a text that is neither free nor a number refuses the draw.
    if (chestKindId == 1 || chestKindId == 2) {
        const std::string text = mResultCost ? mResultCost->text() : std::string();
        if (text != XmlFile::Instance().GetText("chest_4")) {
            const std::optional<int32_t> price = ParseInt32(text);
            if (!price || !CommonUtilsPrompts::CheckMoneyWhetherEnough(*price)) {
                if (!price) Logger::LogError("NewChestUIPanel: the again-price \"" + text + "\" is no number; no draw");
                EndDraw();
                return;
            }
        }
    }
    // Asks for the same kind as the last draw. canChest stays false on this path, so further taps
    // are ignored for now.
    HeroMsgSender::GetChestItem(lastChestKindId);
}

void NewChestUIPanel::OnToggleChange() {
    if (mCheckBox) CommonData::Instance().set_m_DontPlayGetHeroAni(mCheckBox->value());
}

// Turns the drawn items into bag records by type: props, equipment and magic each have their own.
// A type 4 item with a hero number matches no branch and adds nothing to the bag.
void NewChestUIPanel::UpdateBagItemData(const std::vector<std::shared_ptr<ChestItemRe>>& items) {
    const XmlFile& xml = XmlFile::Instance();
    BagItemData& bag = BagItemData::Instance();
    bool chip = false;
    BagItemData::MagicRecordList magic;
    for (const auto& item : items) {
        if (!item) continue;
        const uint8_t type = item->getItemType();
        const int32_t no = item->getItemNo();
        if (type == 1 || type == 3 || (type == 4 && !HeroNumber(no))) {
            const PropInfo* row = xml.GetPropInfo(no);
            auto re = std::make_shared<BagItemRe>();
            re->setItemId(item->getId());
            re->setItemNo(no);
            re->setItemNum(item->getItemNum());
            // An item without a table row is still added, with type and colour 0.
            re->setItemType(row ? static_cast<uint8_t>(row->type) : uint8_t{0});
            re->setColour(row ? static_cast<uint8_t>(row->color) : uint8_t{0});
            re->setLevel(0);
            bag.AddBagItem(re);
            // Noted here and acted on after the loop, so the check for composable chips runs once,
            // with all items in the bag.
            if (row && static_cast<int32_t>(row->type) == 8) chip = true;
        } else if (type == 2) {
            const EquipInfo* row = xml.GetEquipInfo(no);
            auto info = std::make_shared<EquipInfoRe>();
            info->setEquipId(item->getId());
            info->setEquipNo(no);
            info->setEquipType(row ? static_cast<uint8_t>(row->Type) : uint8_t{0});
            info->setFightValue(CommonUtilsEquipRules::CalcEquipFightValue(no));
            // The drawn count goes into the stone number here and into the equipment number of the
            // detail record below.
            info->setStoneNum(item->getItemNum());
            auto detail = std::make_shared<EquipDetailRe>();
            detail->setEquipId(item->getId());
            detail->setEquipNum(item->getItemNum());
            detail->setEquipInfo(info);
            bag.ChangeBagEquip(detail);
        } else if (type == 7) {
            // Magic starts at level 1 and is collected, to be added in a single call at the end.
            auto re = std::make_shared<RoleWeaponInfoRe>();
            re->setWeaponId(item->getId());
            re->setWeaponNo(no);
            re->setLevel(1);
            magic.push_back(re);
        }
    }
    if (chip) bag.CheckCanComposedChip();
    bag.AddNewMagic(magic);
}

}  // namespace game
