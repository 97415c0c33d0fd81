/*
 * Runs the screen where equipment is melted down or recast, and the crystal shop next to it. The
 * selection is kept as text entries in mAddItemList, while mAllItemList remembers which entry was
 * drawn in which slot; ResetEquipPlace and ShowRemoveItem recompute the expected yields from it.
 * Confirming sends the ids, and ReceiveMelting later books the crystals and empties the slots.
 * SetShopInfo rebuilds the shop from scratch, and a purchase runs from OnExchangeButton to
 * ExchangeSuc. Both halves share the crystal balance mCurSpar, which is adjusted locally between
 * shop replies.
 */
#include "features/equip/EquipMeltingUIPanel.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <set>

#include "audio/AudioManager.h"
#include "core/AudioType.h"
#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "core/TextParse.h"
#include "core/TimeRecount.h"
#include "features/equip/EquipBackpackUIPanel.h"
#include "features/hero/AdvancedEquipTipDataScreens.h"
#include "model/AdvancedEquipTipData.h"
#include "model/BagItemData.h"
#include "model/CommonUtilsEquipRules.h"
#include "model/HeroData.h"
#include "net/records/HeroRecords.h"
#include "net/records/StoreRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Transform.h"
#include "platform/kits/NcEffectAniBehaviour.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIDragScrollView.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UIToggle.h"
#include "protocol/bag/BagMsgSender.h"
#include "protocol/equip/EquipMsgSender.h"
#include "protocol/shop/ShopMsgSender.h"
#include "startup/GlobalData.h"
#include "tables/XmlFile.h"
#include "ui/CommonItemGetPanel.h"
#include "ui/CommonItemShow.h"
#include "ui/CommonUtilsDisplay.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(EquipMeltingUIPanel);

namespace {

engine::Ref<EquipMeltingUIPanel> gInstance;

const engine::Color kActiveTab{255 / 255.0f, 249 / 255.0f, 206 / 255.0f, 1.0f};
const engine::Color kInactiveTab{244 / 255.0f, 213 / 255.0f, 159 / 255.0f, 1.0f};
// Slots are the children "0" to "4" of AddEquip; OnClick tests for the same five names, so the two
// must change together.
constexpr int kSlotCount = 5;

// Yields, prices and the crystal balance are summed in int64 and brought back here, so an
// overflowing sum sticks at the int32 limit instead of wrapping: 2147483647 + 5 stays 2147483647.
int32_t Saturate(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

// A text read as a whole decimal int32; nullopt for anything else.
std::optional<int32_t> ParseInt(std::string_view text) {
    int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [at, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it can't use, so the end check is what rejects
    // "12a"; leading spaces, a plus sign and numbers beyond int32 are refused as well.
    if (ec != std::errc() || at != end || text.empty()) return std::nullopt;
    return value;
}

// The fields of a selection entry "position,equipId,equipNo": the id as text and the number.
std::string EntryId(const std::string& entry) {
    const auto parts = SplitStrings(entry, ',');
    return parts.size() > 1 ? parts[1] : std::string();
}
int32_t EntryNo(const std::string& entry) {
    const auto parts = SplitStrings(entry, ',');
    return parts.size() > 2 ? ParseInt(parts[2]).value_or(0) : 0;
}
std::string MakeEntry(size_t position, int32_t equipId, int32_t equipNo) {
    return std::to_string(position) + "," + std::to_string(equipId) + "," + std::to_string(equipNo);
}

// A missing Equip or strengthening row yields nothing; each is logged once per process.
const EquipInfo* EquipRow(int32_t equipNo) {
    const EquipInfo* row = XmlFile::Instance().GetEquipInfo(equipNo);
    static std::set<int32_t> logged;
    if (!row && logged.insert(equipNo).second)
        Logger::LogWarning("EquipMeltingUIPanel: equipment " + std::to_string(equipNo) + " has no Equip row; it yields nothing from it");
    return row;
}
const EquipStrengthenInfo* StrengthenRow(int32_t quality) {
    const EquipStrengthenInfo* row = XmlFile::Instance().GetEquipStrengthenInfo(quality);
    static std::set<int32_t> logged;
    if (!row && logged.insert(quality).second)
        Logger::LogWarning("EquipMeltingUIPanel: quality " + std::to_string(quality) + " has no EquipStrengthen row; its strengthening yields nothing");
    return row;
}

// A null piece or one without an Equip row counts as 0, so it sorts ahead of pieces with a
// positive Character.
int32_t CharacterOf(const EquipMeltingUIPanel::Piece& piece) {
    const EquipInfo* row = piece ? EquipRow(piece->getEquipNo()) : nullptr;
    return row ? row->Character : 0;
}

void PlaySound(int32_t type) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIAudio(type);
}

std::string Text(const char* key) { return XmlFile::Instance().GetText(key); }

void SetText(widgets::UILabel* label, const std::string& text) {
    if (label) label->set_text(text);
}

// Null records are dropped here, which is why callers dereference the pieces without a check.
EquipMeltingUIPanel::PieceList BagPieces() {
    EquipMeltingUIPanel::PieceList pieces;
    for (const auto& detail : BagItemData::Instance().GetEquipDetailList())
        if (detail && detail->getEquipInfo()) pieces.push_back(detail->getEquipInfo());
    return pieces;
}

// Strengthening or refinement alone is enough; a piece with level 0 and refine level 0 is refused
// even if it carries exp.
bool Recastable(const EquipInfoRe& piece) { return piece.getLevel() > 0 || piece.getRefineLv() > 0; }

}  // namespace

// ---- lifecycle and clicks -------------------------------------------------------------------

EquipMeltingUIPanel* EquipMeltingUIPanel::get_Instance() { return gInstance.get(); }

void EquipMeltingUIPanel::Awake() { Initialization(); }

void EquipMeltingUIPanel::OnDestroy() {
    // A newer panel may have registered itself before this one is destroyed; the comparison keeps
    // its registration.
    if (gInstance.get() == this) gInstance = nullptr;
    if (AdvancedEquipTipData::get_IsGetRouseItem()) AdvancedEquipTipDataScreens::BackToAwakenComposeUIPanel();
}

// Looks up the widgets, then wires the clicks, then fills in the texts. The order matters:
// ClearSlot and the label writes go through the fields set above them, and do nothing while those
// are still null.
void EquipMeltingUIPanel::Initialization() {
    gInstance = this;
    myTransform = transform();
    mAddItemList.clear();
    mAllItemList.clear();
    engine::Transform* root = transform();
    auto find = [](engine::Transform* from, const std::string& path) -> engine::Transform* {
        return from ? from->Find(path) : nullptr;
    };
    auto object = [&](engine::Transform* from, const std::string& path) -> engine::GameObject* {
        engine::Transform* t = find(from, path);
        return t ? t->gameObject() : nullptr;
    };
    auto label = [&](engine::Transform* from, const std::string& path) -> widgets::UILabel* {
        engine::GameObject* go = object(from, path);
        return go ? go->GetComponent<widgets::UILabel>() : nullptr;
    };
    mCloseButton = object(root, "RealPanel/CloseButton");
    mMeltingLeft = find(root, "RealPanel/MeltingLeft");
    engine::Transform* left = mMeltingLeft.get();
    mMeltingUICB = object(left, "Choose/Melting");
    mMeltingUICBLabel = label(left, "Choose/Melting/Label");
    mRecastingUICB = object(left, "Choose/Recasting");
    mRecastingUICBLabel = label(left, "Choose/Recasting/Label");
    mAddEquip = find(left, "AddEquip");
    mCanGetLabel = label(left, "CanGetLabel");
    mCanGetNumLabel = label(left, "CanGetNumLabel");
    mCanGetDebrisNumLabel = label(left, "CanGetDebrisNumLabel");
    if (engine::GameObject* go = object(left, "CanGetDebrisSprite")) mChangeIcon = go->GetComponent<widgets::UISprite>();
    mAKeyInToButton = object(left, "AKeyAddButton");
    mMeltingButton = object(left, "MeltingButton");
    mMeltingButtonLabel = label(left, "MeltingButton/Label");
    mAfterMeltingGetLabel = label(left, "AfterMeltingGetLabel");
    mMeleingRight = find(root, "RealPanel/MeltingRight");
    engine::Transform* right = mMeleingRight.get();
    mCrystalLabel = label(right, "CrystalLabel");
    if (engine::GameObject* go = object(right, "Choose/Toggle1")) mBlackOrderUICB = go->GetComponent<widgets::UIToggle>();
    mBlackOrderLabel = label(right, "BlackOrderLabel");
    if (engine::GameObject* go = object(right, "Choose/Toggle2")) mGoldUICB = go->GetComponent<widgets::UIToggle>();
    mGoldLabel = label(right, "GoldLabel");
    mRefreshButton = object(right, "RefreshButton");
    mTimeLabel = label(right, "TimeLabel");
    mEquipPanel = object(right, "Panel");
    mGrid = object(right, "UiGrid");
    mEquipShopInfo = object(right, "EquipInfo");
    rulePanel = object(root, "RealPanel/Rule");
    ruleIntroductionButton = object(root, "RealPanel/ButtonQue");
    closeRulePanelButton = object(root, "RealPanel/Rule/ButtonSure");
    recastCostGold = object(root, "RealPanel/MeltingLeft/CostGold");
    mShowGoldLabel = label(root, "RealPanel/MeltingLeft/CostGold/Gold");

    // Assignment replaces earlier handlers, so running this twice doesn't double a click. The
    // widgets share one handler, and OnClick tells them apart by object name, so renaming one in
    // the prefab breaks its click.
    auto listen = [this](engine::GameObject* go) {
        if (go) widgets::UIEventListener::Get(go)->onClick = {this, &EquipMeltingUIPanel::OnClick};
    };
    listen(mCloseButton.get());
    listen(mMeltingUICB.get());
    listen(mRecastingUICB.get());
    if (mAddEquip)
        for (engine::Transform* slot : mAddEquip->children()) listen(slot->gameObject());
    listen(mAKeyInToButton.get());
    listen(mMeltingButton.get());
    if (mBlackOrderUICB) listen(mBlackOrderUICB->gameObject());
    if (mGoldUICB) listen(mGoldUICB->gameObject());
    listen(mRefreshButton.get());
    if (ruleIntroductionButton)
        widgets::UIEventListener::Get(ruleIntroductionButton.get())->onClick = {this, [this](engine::GameObject*) {
            if (rulePanel) rulePanel->SetActive(true);
        }};
    if (closeRulePanelButton)
        widgets::UIEventListener::Get(closeRulePanelButton.get())->onClick = {this, [this](engine::GameObject*) {
            if (rulePanel) rulePanel->SetActive(false);
        }};
    for (int slot = 0; slot < kSlotCount; ++slot) ClearSlot(slot);

    SetText(mMeltingUICBLabel.get(), Text("MeltingUI_1"));
    if (mRecastingUICBLabel) {
        mRecastingUICBLabel->set_color(kInactiveTab);
        mRecastingUICBLabel->set_text(Text("MeltingUI_2"));
    }
    SetText(mCanGetNumLabel.get(), "0");
    SetText(mCanGetDebrisNumLabel.get(), "0");
    SetText(mMeltingButtonLabel.get(), Text("MeltingUI_1"));
    SetText(mAfterMeltingGetLabel.get(), Text("MeltingUI_3"));

    // The shop page: the refresh choice by the black orders held, then the store asked for.
    const int32_t n = GetBlackOrderNum(kBlackOrderNo);
    SetText(mBlackOrderLabel.get(), XmlFile::Instance().GetText("MeltingBlackOrder", {std::to_string(n)}));
    SetText(mGoldLabel.get(), Text("MeltingGold"));
    // With no black order in the bag, the refresh defaults to gold. The field is set along with
    // the toggles because RefreshShop reads the field, not the toggles.
    if (n < 1) {
        mEquipMeltingChoose = EquipMeltingChoose::Gold;
        if (mGoldUICB) mGoldUICB->startsActive = true;
        if (mBlackOrderUICB) mBlackOrderUICB->startsActive = false;
    } else {
        mEquipMeltingChoose = EquipMeltingChoose::BlackOrder;
        if (mBlackOrderUICB) mBlackOrderUICB->startsActive = true;
        if (mGoldUICB) mGoldUICB->startsActive = false;
    }
    ShopMsgSender::QueryStore(static_cast<uint8_t>(kStoreType));

    if (recastCostGold) recastCostGold->SetActive(false);
    SetText(mShowGoldLabel.get(), "0");
    mMeltingEffect = find(root, "RealPanel/effect_UI_jiesuan_2");
    mRecastingEffect = find(root, "RealPanel/effect_UI_jiesuan_recasting");
}

void EquipMeltingUIPanel::OnClick(engine::GameObject* go) {
    if (!go) return;
    const std::string& name = go->name();
    if (name == "CloseButton") {
        if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI(kPanelName);
    } else if (name == "Melting") {
        SwitchToMelting();
    } else if (name == "Recasting") {
        SwitchToRecasting();
    } else if (name.size() == 1 && name[0] >= '0' && name[0] <= '4') {
        OpenBackpack(go);
    } else if (name == "AKeyAddButton") {
        OneKeyAddItem();
    } else if (name == "MeltingButton") {
        MeltingHignLevelTip();
    } else if (name == "Toggle1") {
        mEquipMeltingChoose = EquipMeltingChoose::BlackOrder;
    } else if (name == "Toggle2") {
        mEquipMeltingChoose = EquipMeltingChoose::Gold;
    } else if (name == "RefreshButton") {
        RefreshShop();
    }
}

// ---- the selection and its yields -----------------------------------------------------------

void EquipMeltingUIPanel::SwitchToMelting() {
    if (recastCostGold) recastCostGold->SetActive(false);
    // Tested before the type is overwritten, so a click on the tab already open stays silent. The
    // selection is still cleared by ChangeType in that case.
    if (equipMeltingType == EquipMeltingType::Recasting) PlaySound(AudioType_ChangePage);
    equipMeltingType = EquipMeltingType::Melting;
    SetText(mMeltingButtonLabel.get(), Text("MeltingUI_1"));
    SetText(mAfterMeltingGetLabel.get(), Text("MeltingUI_3"));
    if (mMeltingUICBLabel) {
        mMeltingUICBLabel->set_color(kActiveTab);
        mMeltingUICBLabel->set_text(Text("MeltingUI_1"));
    }
    if (mRecastingUICBLabel) mRecastingUICBLabel->set_color(kInactiveTab);
    ChangeType();
    if (mChangeIcon) mChangeIcon->set_spriteName(kMeltingIcon);
}

void EquipMeltingUIPanel::SwitchToRecasting() {
    if (recastCostGold) recastCostGold->SetActive(true);
    if (equipMeltingType == EquipMeltingType::Melting) PlaySound(AudioType_ChangePage);
    // Resets the label alone: mCurRecastCostGold keeps its last value until UpdateCostGold runs.
    // MeltingHignLevelTip returns on the empty selection before it would read it.
    SetText(mShowGoldLabel.get(), "0");
    if (mMeltingUICBLabel) mMeltingUICBLabel->set_color(kInactiveTab);
    if (mRecastingUICBLabel) {
        mRecastingUICBLabel->set_color(kActiveTab);
        mRecastingUICBLabel->set_text(Text("MeltingUI_2"));
    }
    equipMeltingType = EquipMeltingType::Recasting;
    SetText(mMeltingButtonLabel.get(), Text("MeltingUI_2"));
    SetText(mAfterMeltingGetLabel.get(), Text("MeltingUI_4"));
    ChangeType();
    if (mChangeIcon) mChangeIcon->set_spriteName(kRecastingIcon);
}

void EquipMeltingUIPanel::ChangeType() {
    mAddItemList.clear();
    mAllItemList.clear();
    mCanGetSpar = 0;
    mCanGetDebris = 0;
    SetText(mCanGetNumLabel.get(), "0");
    SetText(mCanGetDebrisNumLabel.get(), "0");
    for (int slot = 0; slot < kSlotCount; ++slot) ClearSlot(slot);
}

widgets::UISprite* EquipMeltingUIPanel::SlotSprite(int slot, const char* part) const {
    if (!mAddEquip) return nullptr;
    engine::Transform* t = mAddEquip->Find(std::to_string(slot) + "/" + part);
    return t ? t->gameObject()->GetComponent<widgets::UISprite>() : nullptr;
}

// An empty Icon name is also the mark of a free slot, which OpenBackpack reads, so clearing the
// sprite is what makes the slot open the picker again.
void EquipMeltingUIPanel::ClearSlot(int slot) {
    for (const char* part : {"Icon", "RefSprite", "Color"})
        if (widgets::UISprite* s = SlotSprite(slot, part)) s->set_spriteName("");
}

// The labels are crossed against the field names: CanGetNumLabel shows the debris and
// CanGetDebrisNumLabel the spar. The latter goes with CanGetDebrisSprite, whose icon changes with
// the mode, as does the meaning of mCanGetSpar.
void EquipMeltingUIPanel::ShowTotals() {
    SetText(mCanGetNumLabel.get(), std::to_string(mCanGetDebris));
    SetText(mCanGetDebrisNumLabel.get(), std::to_string(mCanGetSpar));
}

void EquipMeltingUIPanel::ShowType31() {
    if (UIMgr* ui = UIMgr::Instance()) ui->ShowDialog(Text("EquipType_31"), {}, {}, true);
}

// Adds one entry to the running totals, so callers zero them before a pass, or the yields would
// count twice. The base yield comes from the Equip row by number, the rest from the live piece by
// id; when the piece is gone, the row's part still counts. Melting example: Resolve and Resolmoney
// nonzero, Resolveno 10, exp 30 and strengthening 50 give debris 10 + 30 + 50 = 90 and spar 10.
void EquipMeltingUIPanel::AddYields(const std::string& entry) {
    const EquipInfo* row = EquipRow(EntryNo(entry));
    const Piece piece = GetEquipInfoByID(ParseInt(EntryId(entry)).value_or(0));
    int64_t spar = mCanGetSpar, debris = mCanGetDebris;
    if (row && row->Resolve != 0) debris += row->Resolveno;
    if (equipMeltingType == EquipMeltingType::Melting) {
        if (row && row->Resolmoney != 0) spar += row->Resolveno;
        if (piece) debris += int64_t{piece->getExp()} + GetEquipDebris(*piece);
    } else if (piece) {
        debris += int64_t{piece->getExp()} + GetEquipDebris(*piece);
        if (piece->getRefineLv() >= 1) spar += GetEquipSpar(*piece);
    }
    mCanGetSpar = Saturate(spar);
    mCanGetDebris = Saturate(debris);
}

// Recasting needs at least one strengthened or refined bag piece. The list of those is rebuilt on
// the way, so the call has a side effect.
bool EquipMeltingUIPanel::CanOpenBackpack() {
    // The bag list is always present here (empty before the role detail).
    if (equipMeltingType == EquipMeltingType::Melting) return true;
    mAllEquippedDetailList.clear();
    for (const Piece& piece : BagPieces())
        if (Recastable(*piece)) mAllEquippedDetailList.push_back(piece);
    return !mAllEquippedDetailList.empty();
}

// A click on a filled slot removes its piece; a click on a free one opens the picker with the
// present selection. The icon name decides which, not the lists.
void EquipMeltingUIPanel::OpenBackpack(engine::GameObject* go) {
    if (!go) return;
    if (!CanOpenBackpack()) {
        ShowType31();
        return;
    }
    const int slot = ParseInt(go->name()).value_or(-1);
    widgets::UISprite* icon = SlotSprite(slot, "Icon");
    if (!icon || icon->spriteName().empty()) {
        if (UIMgr* ui = UIMgr::Instance()) {
            ui->OpenUI(EquipBackpackUIPanel::kPanelName);
            engine::Transform* t = ui->GetOpenUI(EquipBackpackUIPanel::kPanelName);
            if (auto* picker = t ? t->gameObject()->GetComponent<EquipBackpackUIPanel>() : nullptr) {
                picker->mAddMaxCount = mAddMaxCount;
                picker->CreateEquipList(equipMeltingType, mAddItemList, nullptr);
            }
        }
        UpdateCostGold();
        return;
    }
    ClearSlot(slot);
    // Removal doesn't shift the other slots, so the slot number indexes mAllItemList, and the id
    // found there is looked up in mAddItemList. With A, B, C in slots 0 to 2, removing slot 0
    // leaves mAddItemList as B, C; a click on slot 2 still finds C through mAllItemList, while
    // mAddItemList[2] no longer exists.
    if (slot >= 0 && static_cast<size_t>(slot) < mAllItemList.size()) {
        const std::string id = EntryId(mAllItemList[static_cast<size_t>(slot)]);
        auto at = std::find_if(mAddItemList.begin(), mAddItemList.end(), [&](const std::string& e) { return EntryId(e) == id; });
        if (at != mAddItemList.end()) mAddItemList.erase(at);
    }
    ShowRemoveItem(mAddItemList, false);
    UpdateCostGold();
}

void EquipMeltingUIPanel::GetOneKeyAddEquipList() {
    mOneKeyAddEquipInfoList.clear();
    PieceList pieces = BagPieces();
    // The cut comes before the sort, so a piece past the limit isn't considered, however low its
    // Character. It also bounds the quadratic sort.
    if (pieces.size() > static_cast<size_t>(kOneKeyBagLimit)) pieces.resize(kOneKeyBagLimit);
    mOneKeyAddEquipInfoList = std::move(pieces);
    if (!mOneKeyAddEquipInfoList.empty()) EquipSortByCharacter(mOneKeyAddEquipInfoList);
}

void EquipMeltingUIPanel::GetOneKeyAddEquipListEx() {
    mOneKeyAddEquipInfoList.clear();
    for (const Piece& piece : BagPieces())
        if (Recastable(*piece)) mOneKeyAddEquipInfoList.push_back(piece);
    if (!mOneKeyAddEquipInfoList.empty()) EquipSortByCharacter(mOneKeyAddEquipInfoList);
}

// Ascending exchange sort that can reorder equals: for Characters 2a, 2b, 1 the swap of first and
// last gives 1, 2b, 2a. Another algorithm could therefore change which pieces one-key add picks
// when there are more than fit.
void EquipMeltingUIPanel::EquipSortByCharacter(PieceList& itemList) {
    for (size_t i = 0; i + 1 < itemList.size(); ++i)
        for (size_t j = i + 1; j < itemList.size(); ++j)
            if (CharacterOf(itemList[j]) < CharacterOf(itemList[i])) std::swap(itemList[i], itemList[j]);
}

// Replaces the whole selection with the first pieces in Character order, up to mAddMaxCount. Both
// totals start at zero because ResetEquipPlace adds to them while it draws, and ShowTotals must
// come after it.
void EquipMeltingUIPanel::OneKeyAddItem() {
    mAddItemList.clear();
    mAllItemList.clear();
    mCanGetSpar = 0;
    mCanGetDebris = 0;
    auto noOf = [](const Piece& piece) {
        const EquipInfo* row = EquipRow(piece->getEquipNo());
        return row ? row->No : piece->getEquipNo();
    };
    if (equipMeltingType == EquipMeltingType::Melting) {
        GetOneKeyAddEquipList();
        const size_t n = std::min(mOneKeyAddEquipInfoList.size(), static_cast<size_t>(mAddMaxCount));
        for (size_t k = 0; k < n; ++k) {
            const Piece& piece = mOneKeyAddEquipInfoList[k];
            const std::string entry = MakeEntry(k, piece->getEquipId(), noOf(piece));
            mAddItemList.push_back(entry);
            mAllItemList.push_back(entry);
        }
        ResetEquipPlace();
        ShowTotals();
        return;
    }
    mAllEquippedDetailList.clear();
    GetOneKeyAddEquipListEx();
    int32_t c = 0;
    for (size_t j = 0; j < mOneKeyAddEquipInfoList.size(); ++j) {
        const Piece& piece = mOneKeyAddEquipInfoList[j];
        if (!Recastable(*piece)) continue;
        // c also counts the recastable pieces beyond the maximum, of which just the first
        // mAddMaxCount are taken. With 7 pieces and a maximum of 5, c ends at 7 and the list holds
        // 5.
        if (c < mAddMaxCount) {
            mAllEquippedDetailList.push_back(piece);
            const std::string entry = MakeEntry(j, piece->getEquipId(), noOf(piece));
            mAddItemList.push_back(entry);
            mAllItemList.push_back(entry);
        }
        ++c;
    }
    ResetEquipPlace();
    if (c == 0) ShowType31();
    else ShowTotals();
    UpdateCostGold();
}

// Merges the given entries into the selection instead of replacing it. An id already held is
// skipped, so one piece doesn't fill two slots, and entries beyond mAddMaxCount are logged and
// dropped.
void EquipMeltingUIPanel::ShowAddItem(const std::vector<std::string>& addItemList, bool) {
    mCanGetSpar = 0;
    mCanGetDebris = 0;
    for (const std::string& entry : addItemList) {
        const std::string id = EntryId(entry);
        const bool held = std::any_of(mAddItemList.begin(), mAddItemList.end(), [&](const std::string& e) { return EntryId(e) == id; });
        if (held) continue;
        if (static_cast<int32_t>(mAddItemList.size()) >= mAddMaxCount) {
            Logger::LogWarning("EquipMeltingUIPanel: the slots are full; \"" + entry + "\" is not added");
            continue;
        }
        mAddItemList.push_back(entry);
    }
    ResetEquipPlace();
    if (equipMeltingType == EquipMeltingType::Recasting) {
        if (recastCostGold) recastCostGold->SetActive(true);
        UpdateCostGold();
    }
    ShowTotals();
}

// Recounts from the entries left; subtracting a removed piece's share would go wrong once a total
// had been clamped by Saturate. The slot sprites are not touched.
void EquipMeltingUIPanel::ShowRemoveItem(const std::vector<std::string>& addItemList, bool) {
    mCanGetSpar = 0;
    mCanGetDebris = 0;
    for (const std::string& entry : addItemList) AddYields(entry);
    ShowTotals();
}

// Packs the selection into the slots from 0 upwards, closing gaps left by removals, and adds the
// yields of the drawn entries to totals the caller has zeroed.
void EquipMeltingUIPanel::ResetEquipPlace() {
    for (size_t k = 0; k < mAddItemList.size() && k < static_cast<size_t>(kSlotCount); ++k) {
        const std::string& entry = mAddItemList[k];
        const int slot = static_cast<int>(k);
        if (const EquipInfo* row = EquipRow(EntryNo(entry))) {
            if (widgets::UISprite* s = SlotSprite(slot, "Icon")) s->set_spriteName(CommonUtilsDisplay::GetEquipIconSpriteName(row->No));
            if (widgets::UISprite* s = SlotSprite(slot, "Color")) s->set_spriteName("gridBg_" + std::to_string(row->Quality));
        }
        // The refine badge needs the live piece, since the table row doesn't hold its refine
        // level. It starts at level 4: level 5 gives "jinglian-5", level 3 an empty name.
        if (const Piece piece = GetEquipInfoByID(ParseInt(EntryId(entry)).value_or(0)))
            if (widgets::UISprite* s = SlotSprite(slot, "RefSprite"))
                s->set_spriteName(piece->getRefineLv() >= 4 ? "jinglian-" + std::to_string(piece->getRefineLv()) : "");
        AddYields(entry);
    }
    for (size_t slot = mAddItemList.size(); slot < static_cast<size_t>(mAddMaxCount); ++slot) ClearSlot(static_cast<int>(slot));
    mAllItemList = mAddItemList;
}

// Starts from zero so that melting mode or an empty selection shows no price. Two pieces with
// GoldCost 2000 and 3500 give 5500; an entry without a row adds nothing.
void EquipMeltingUIPanel::UpdateCostGold() {
    SetText(mShowGoldLabel.get(), "0");
    mCurRecastCostGold = 0;
    if (equipMeltingType != EquipMeltingType::Recasting || mAddItemList.empty()) return;
    int64_t sum = 0;
    for (const std::string& entry : mAddItemList)
        if (const EquipInfo* row = EquipRow(EntryNo(entry))) sum += row->GoldCost;
    mCurRecastCostGold = Saturate(sum);
    SetText(mShowGoldLabel.get(), std::to_string(mCurRecastCostGold));
}

// Searches the main hero's worn pieces before the bag and rebuilds the combined list on each call,
// so a loop over entries repeats that work per entry. Null when the id isn't found.
EquipMeltingUIPanel::Piece EquipMeltingUIPanel::GetEquipInfoByID(int32_t ID) const {
    for (const Piece& piece : GetEquipList())
        if (piece->getEquipId() == ID) return piece;
    return nullptr;
}

EquipMeltingUIPanel::PieceList EquipMeltingUIPanel::GetEquipList() {
    PieceList list;
    HeroData& heroes = HeroData::Instance();
    if (const auto main = heroes.GetMainHeroInfo())
        if (const auto hero = heroes.GetDetailHeroInfo(main->getHeroId()))
            for (const auto& worn : hero->getEquipList())
                if (worn && worn->getEquipInfo() && worn->getEquipInfo()->getEquipNo() != 0) list.push_back(worn->getEquipInfo());
    for (const Piece& piece : BagPieces()) list.push_back(piece);
    return list;
}

// Sums the Exp of the strengthening steps already taken: level 3 with steps 10, 20, 40, 80 gives
// 70. The steps are found through the quality in the piece's row; a missing row yields 0, and a
// level above the table's length stops at its last step.
int32_t EquipMeltingUIPanel::GetEquipDebris(const EquipInfoRe& piece) {
    const EquipInfo* row = EquipRow(piece.getEquipNo());
    const EquipStrengthenInfo* strengthen = row ? StrengthenRow(row->Quality) : nullptr;
    if (!strengthen) return 0;
    int64_t sum = 0;
    const auto& steps = strengthen->EquipStrengthenChildList;
    for (int i = 0; i < piece.getLevel() && static_cast<size_t>(i) < steps.size(); ++i) sum += steps[static_cast<size_t>(i)].Exp;
    return Saturate(sum);
}

int32_t EquipMeltingUIPanel::GetEquipSpar(const EquipInfoRe& piece) {
    const EquipInfo* row = EquipRow(piece.getEquipNo());
    if (!row) return 0;
    int64_t sum = 0;
    const auto& steps = row->EquipRefineList;
    for (int32_t i = 0; i < piece.getRefineLv() && static_cast<size_t>(i) < steps.size(); ++i) sum += steps[static_cast<size_t>(i)].Num;
    return Saturate(sum);
}

// Draws one slot straight from a table row and adds its base yield on top of the present totals.
// It neither zeroes them nor updates the labels; both are left to the caller.
void EquipMeltingUIPanel::SetAddItemInfo(int index, const EquipInfo* equipInfo) {
    if (!equipInfo) {
        Logger::LogError("空的");
        return;
    }
    if (widgets::UISprite* s = SlotSprite(index, "Color")) s->set_spriteName("gridBg_" + std::to_string(equipInfo->Quality));
    if (widgets::UISprite* s = SlotSprite(index, "Icon")) s->set_spriteName(CommonUtilsDisplay::GetEquipIconSpriteName(equipInfo->No));
    if (equipInfo->Resolmoney != 0) mCanGetSpar = Saturate(int64_t{mCanGetSpar} + equipInfo->Resolveno);
    if (equipInfo->Resolve != 0) mCanGetDebris = Saturate(int64_t{mCanGetDebris} + equipInfo->Resolveno);
}

// ---- melting and its reply ------------------------------------------------------------------

void EquipMeltingUIPanel::ShowConfirm(const std::string& text) {
    if (UIMgr* ui = UIMgr::Instance())
        ui->ShowDialog(text, {this, &EquipMeltingUIPanel::ToSend}, {}, true, {}, Text("Task_Complete_Button"),
                       Text("LoginUIPanel_10"), false, false, 0);
}

// Entry point of the main button: an empty selection does nothing, a choice that is costly or of
// high quality asks first, and the rest goes straight to SendMeltingReq.
void EquipMeltingUIPanel::MeltingHignLevelTip() {
    if (mAddItemList.empty()) return;
    if (equipMeltingType == EquipMeltingType::Melting) {
        for (const std::string& entry : mAddItemList) {
            const EquipInfo* row = EquipRow(EntryNo(entry));
            if (row && row->Quality > 4) {
                ShowConfirm(Text("MeltingTipContent"));
                return;
            }
        }
    } else if (mCurRecastCostGold >= 1) {
        // The price replaces the letter X in the text: with 5500, "X gold" becomes "5500 gold".
        // The search goes on behind the inserted digits. A recast that costs nothing skips this
        // dialog.
        std::string text = Text("RecastCostTipContent");
        const std::string price = std::to_string(mCurRecastCostGold);
        for (size_t at = text.find('X'); at != std::string::npos; at = text.find('X', at + price.size())) text.replace(at, 1, price);
        ShowConfirm(text);
        return;
    }
    SendMeltingReq();
}

void EquipMeltingUIPanel::ToSend(std::any) { SendMeltingReq(); }

// Puts a colon after each id, giving "8101:8102:". The selection isn't cleared here:
// ReceiveMelting does that on the reply and needs mCanGetSpar until then.
void EquipMeltingUIPanel::SendMeltingReq() {
    std::string ids;
    for (const std::string& entry : mAddItemList) ids += EntryId(entry) + ":";
    EquipMsgSender::MeltingEquip(ids, static_cast<int32_t>(equipMeltingType));
}

// The selection, totals and slots are reset even when itemInfo is empty; the crystals, the effects
// and the reset of recast pieces happen just when it is filled.
void EquipMeltingUIPanel::ReceiveMelting(const std::string& itemInfo, const std::string& otherItem) {
    mAddItemList.clear();
    mAllItemList.clear();
    // Only a melt yields crystals; a recast's total counts refine materials.
    if (!itemInfo.empty() && equipMeltingType == EquipMeltingType::Melting) {
        // The expected yield is booked locally from mCanGetSpar, so this must stay above the reset
        // to 0: a balance of 120 and a yield of 30 show 150.
        mCurSpar = Saturate(int64_t{mCurSpar} + mCanGetSpar);
        SetText(mCrystalLabel.get(), std::to_string(mCurSpar));
    }
    mCanGetSpar = 0;
    mCanGetDebris = 0;
    SetText(mCanGetNumLabel.get(), "0");
    SetText(mCanGetDebrisNumLabel.get(), "0");
    SetText(mShowGoldLabel.get(), "0");
    for (int slot = 0; slot < kSlotCount; ++slot) ClearSlot(slot);
    if (itemInfo.empty()) return;
    if (equipMeltingType == EquipMeltingType::Recasting) {
        ShowEffect(mRecastingEffect.get());
        PlaySound(AudioType_ChongZhu);
        SetEquipInfo(otherItem);
    } else {
        ShowEffect(mMeltingEffect.get());
        PlaySound(AudioType_RongLian);
    }
}

void EquipMeltingUIPanel::ShowEffect(engine::Transform* effect) {
    if (!effect) return;
    // Activation alone wouldn't replay an effect that is still active from the previous melt,
    // which is why the children are rewound below.
    effect->gameObject()->SetActive(true);
    for (engine::Transform* child : effect->children()) {
        auto animations = child->gameObject()->GetComponentsInChildren<kits::NcEffectAniBehaviour>(true);
        if (!animations.empty()) {
            for (kits::NcEffectAniBehaviour* a : animations) a->ResetAnimation();
        } else if (auto* particles = child->gameObject()->GetComponent<engine::ParticleSystem>()) {
            particles->Stop();
            particles->Clear();
            particles->set_time(0);
            particles->Play();
        }
    }
}

// Mirrors a recast in the local bag: the listed pieces fall back to level 0, refine level 0 and no
// exp. itemList holds ids split by colons; parts that aren't numbers are skipped.
void EquipMeltingUIPanel::SetEquipInfo(const std::string& itemList) {
    if (itemList.empty()) return;
    BagItemData& bag = BagItemData::Instance();
    for (const std::string& part : SplitStrings(itemList, ':')) {
        const std::optional<int32_t> id = ParseInt(part);
        if (!id) continue;
        // A copy of the list, so the loop doesn't walk the bag's own container while
        // ChangeBagEquip is working on the bag.
        const BagItemData::EquipRecordList pieces = bag.GetEquipDetailList();
        for (const auto& detail : pieces) {
            if (!detail || detail->getEquipId() != *id || !detail->getEquipInfo()) continue;
            EquipInfoRe& info = *detail->getEquipInfo();
            info.setLevel(0);
            info.setFightValue(CommonUtilsEquipRules::CalcEquipFightValue(info.getEquipNo()));
            info.setRefineLv(0);
            info.setExp(0);
            bag.ChangeBagEquip(detail);
        }
    }
}

// ---- the shop page --------------------------------------------------------------------------

int32_t EquipMeltingUIPanel::GetBlackOrderNum(int32_t propNum) {
    // Takes the count of the first matching stack and doesn't add up several. The result is 0 both
    // without a match and without an item list.
    if (const auto* items = BagItemData::Instance().GetBagItemList())
        for (const auto& item : *items)
            if (item && item->getItemNo() == propNum) return item->getItemNum();
    return 0;
}

// propNum is the item number, the result the id of the held stack, and UseProp is given both. The
// search order matches GetBlackOrderNum, so the two describe the same stack. 0 when none is held.
int32_t EquipMeltingUIPanel::GetBlackOrderId(int32_t propNum) {
    if (const auto* items = BagItemData::Instance().GetBagItemList())
        for (const auto& item : *items)
            if (item && item->getItemNo() == propNum) return item->getItemId();
    return 0;
}

void EquipMeltingUIPanel::RefreshShop() {
    if (mEquipMeltingChoose == EquipMeltingChoose::BlackOrder)
        BagMsgSender::UseProp(GetBlackOrderId(kBlackOrderNo), kBlackOrderNo, 1);
    else if (mEquipMeltingChoose == EquipMeltingChoose::Gold)
        ShopMsgSender::RefreshStore(kStoreType);
}

// Rebuilds the shop for a new stock: a fresh panel and grid are cloned from the templates, filled,
// and laid out after the last row is in. When a template is missing, the balance, the dictionary
// and the timer are still brought up to date.
void EquipMeltingUIPanel::SetShopInfo(int64_t sparNum, int64_t time, const RecordList<StoreItemRe>& list) {
    engine::Transform* right = mMeleingRight.get();
    if (engine::Transform* old = right ? right->Find("shipGridPanl") : nullptr) {
        // Renamed so that the new list is the only one found by name before the old one goes.
        old->gameObject()->set_name("shipGridPanl(old)");
        engine::Destroy(old->gameObject());
    }
    engine::GameObject* panel = mEquipPanel && right ? engine::Instantiate(mEquipPanel.get(), right) : nullptr;
    if (panel) {
        panel->set_name("shipGridPanl");
        panel->SetActive(true);
    }
    SetText(mCrystalLabel.get(), std::to_string(sparNum));
    // The label shows the full 64-bit number while the working balance is clamped to int32, so
    // later local changes start from the clamped value.
    mCurSpar = Saturate(sparNum);
    engine::GameObject* gridObject = mGrid && panel ? engine::Instantiate(mGrid.get(), panel->transform()) : nullptr;
    widgets::UIGrid* grid = nullptr;
    if (gridObject) {
        gridObject->SetActive(true);
        grid = gridObject->GetComponent<widgets::UIGrid>();
        if (!grid) grid = gridObject->AddComponent<widgets::UIGrid>();
        gridObject->transform()->set_localPosition(engine::Vector3(245, 160, 0));
        gridObject->set_name("ShopUIGrid");
    }
    mStoreItemDictionary.clear();
    widgets::UIScrollView* scroll = panel ? panel->GetComponent<widgets::UIScrollView>() : nullptr;
    for (const auto& row : list) {
        if (!row) continue;
        if (gridObject && mEquipShopInfo) {
            engine::GameObject* go = engine::Instantiate(mEquipShopInfo.get(), gridObject->transform());
            go->SetActive(true);
            if (auto* drag = go->GetComponent<widgets::UIDragScrollView>()) drag->scrollView = scroll;
            SetShopInfo(go, *row);
        }
        // Keeps one row per id in order of arrival; a repeated id overwrites the earlier row, so
        // the last one is what a purchase refers to.
        auto at = std::find_if(mStoreItemDictionary.begin(), mStoreItemDictionary.end(),
                               [&](const auto& e) { return e.first == row->getId(); });
        if (at == mStoreItemDictionary.end()) mStoreItemDictionary.emplace_back(row->getId(), row);
        else at->second = row;
    }
    if (grid) SetGrid(grid, 0, 0, 135);
    if (mTimeLabel) {
        engine::GameObject* go = mTimeLabel->gameObject();
        TimeRecount* count = go->GetComponent<TimeRecount>();
        if (!count) count = go->AddComponent<TimeRecount>();
        count->type = TimeRecount::TimeType::NONE;
        // time is an end point on the GlobalData clock, turned into seconds left: 5000 against a
        // system time of 4400 gives 600.
        count->set_timeInSecond(time - GlobalData::get_Instance().GetSystemTime());
    }
}

void EquipMeltingUIPanel::SetShopInfo(engine::GameObject* go, const StoreItemRe& item) {
    if (!go) return;
    // The name carries the store id to OnExchangeButton, which parses it back from the button's
    // parent, and it is the key the grid sorts by. Ids therefore sort as text, with "10" ahead of
    // "9".
    go->set_name(std::to_string(item.getId()));
    engine::Transform* row = go->transform();
    if (engine::Transform* parent = row->Find("ItemParent"))
        CommonItemShow::Create(parent, 12, item.getItemNo(), item.getItemNum(), 0, true, -1, false, false, nullptr);
    if (engine::Transform* t = row->Find("ExchangeButton")) {
        auto* button = t->gameObject()->GetComponent<widgets::UIButton>();
        auto* listener = widgets::UIEventListener::Get(t->gameObject());
        // The row is closed when the bought number equals the number on offer: 5 of 5 disables the
        // button and drops its handlers, 4 of 5 leaves it open for exchange.
        if (item.getBuyNum() == item.getItemNum()) {
            if (button) button->set_isEnabled(false);
            listener->onClick = {};
        } else {
            if (button) button->set_isEnabled(true);
            listener->onClick += {this, &EquipMeltingUIPanel::OnExchangeButton};
        }
    }
    if (engine::Transform* t = row->Find("EquipName"))
        if (auto* label = t->gameObject()->GetComponent<widgets::UILabel>())
            label->set_text(CutName(CommonUtilsDisplay::GetItemNameByNo(item.getItemNo()), 5));
    if (engine::Transform* t = row->Find("SparLabel"))
        if (auto* label = t->gameObject()->GetComponent<widgets::UILabel>()) label->set_text(std::to_string(item.getCostNum()));
}

// Shortens UTF-8 text without splitting a character. count is in UTF-16 units: three-byte
// characters count as 1 and four-byte ones as 2. With count 5, "ABCDEFG" becomes "ABCDE".
std::string EquipMeltingUIPanel::CutName(const std::string& name, int count) {
    size_t at = 0;
    int units = 0;
    while (at < name.size()) {
        const auto lead = static_cast<unsigned char>(name[at]);
        const size_t bytes = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        const int width = bytes == 4 ? 2 : 1;
        // Checked before the character is taken: with 4 units used and 5 allowed, a character of
        // width 2 is left out and the result stays at 4.
        if (units + width > count) break;
        units += width;
        at = std::min(name.size(), at + bytes);
    }
    return name.substr(0, at);
}

// Applies the settings before Reposition, which places the children by them. The shop passes 0 for
// maxPerLine and cellWidth, giving one column with rows 135 apart.
void EquipMeltingUIPanel::SetGrid(widgets::UIGrid* uiGrid, int maxPerLine, int cellWidth, int cellHeight) {
    if (!uiGrid) return;
    uiGrid->arrangement = widgets::UIGrid::Arrangement::Vertical;
    uiGrid->sorting = widgets::UIGrid::Sorting::Alphabetic;
    uiGrid->maxPerLine = maxPerLine;
    uiGrid->cellWidth = static_cast<float>(cellWidth);
    uiGrid->cellHeight = static_cast<float>(cellHeight);
    uiGrid->Reposition();
}

// Starts a purchase: the button is remembered so that ExchangeSuc can lock it, the id is read from
// the row's name, and the request is sent. The balance isn't touched until ExchangeSuc.
void EquipMeltingUIPanel::OnExchangeButton(engine::GameObject* go) {
    if (!go) return;
    mCurExchange.emplace_back(go);
    // Cleared first, so an id that isn't in the dictionary can't leave the row of an earlier
    // purchase to be charged.
    mStoreItemRe = nullptr;
    engine::Transform* parent = go->transform()->parent();
    const std::optional<int32_t> id = parent ? ParseInt(parent->gameObject()->name()) : std::nullopt;
    if (!id) return;
    ShopMsgSender::BuyItem(static_cast<uint8_t>(kStoreType), *id);
    for (const auto& [key, row] : mStoreItemDictionary)
        if (key == *id) mStoreItemRe = row;
}

void EquipMeltingUIPanel::ExchangeSuc() {
    // Locks the buttons collected since the last success, skipping references that have become
    // null.
    for (const auto& go : mCurExchange) {
        if (!go) continue;
        if (auto* button = go->GetComponent<widgets::UIButton>()) button->set_isEnabled(false);
        widgets::UIEventListener::Get(go.get())->onClick = {};
    }
    mCurExchange.clear();
    // Without a known row there is neither a price nor an item to show, so the buttons are locked
    // but the balance stays.
    if (!mStoreItemRe) return;
    mCurSpar = Saturate(int64_t{mCurSpar} - mStoreItemRe->getCostNum());
    SetText(mCrystalLabel.get(), std::to_string(mCurSpar));
    CommonItemGetPanel::Create(mStoreItemRe->getItemNo(), mStoreItemRe->getItemNum());
}

// Updates the count in the label alone; the chosen refresh method stays as it was, even when the
// count reaches 0.
void EquipMeltingUIPanel::ReSetBlackNum() {
    SetText(mBlackOrderLabel.get(),
            XmlFile::Instance().GetText("MeltingBlackOrder", {std::to_string(GetBlackOrderNum(kBlackOrderNo))}));
}

}  // namespace game
