#pragma once
// EquipMeltingUIPanel: the melting screen (panel "EquipMeltingUIPanel"). Its left page turns up
// to five pieces into crystals and debris (melting) or takes strengthened and refined pieces back
// to level 0 for their invested experience and refine materials (recasting); its right page is
// the crystal exchange shop, store type 8, paid in crystals and refreshed early by a black order
// or by gold. One live instance (`get_Instance`), absent once the panel object is destroyed; the
// equipment, shop and bag receivers call into it only while it lives. Main thread only.
//
// Sections: lifecycle and clicks; the selection and its yields; melting and its reply; the
// shop page; state (public so that screens and tests read what the player sees).
//
// MeltAndRecastSucUIPanel (panel "MeltAndRecastSucUIPanel") keeps what a melt or recast gave.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/RecordClass.h"
#include "net/records/EquipRecords.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace widgets {
class UIGrid;
class UILabel;
class UISprite;
class UIToggle;
}  // namespace widgets

namespace game {

class StoreItemRe;
struct EquipInfo;

// How the shop page pays for an early refresh.
enum class EquipMeltingChoose : int32_t { None = 0, BlackOrder = 1, Gold = 2 };

class EquipMeltingUIPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "EquipMeltingUIPanel";
    static constexpr int32_t kStoreType = 8;
    static constexpr int32_t kBlackOrderNo = 38402212;
    static constexpr const char* kMeltingIcon = "38402002";    // crystals
    static constexpr const char* kRecastingIcon = "38402008";  // refine materials
    static constexpr int32_t kOneKeyBagLimit = 30;

    using Piece = std::shared_ptr<EquipInfoRe>;
    using PieceList = std::vector<Piece>;

    // ---- lifecycle and clicks -------------------------------------------------------------
    static EquipMeltingUIPanel* get_Instance();  // the live panel, or nullptr
    void Awake() override;                       // Initialization()
    void OnDestroy() override;                   // ends an awakening errand that led here
    void Initialization();
    // Dispatch by the clicked object's name (close, tabs, slots "0".."4", one-key, melt, the
    // refresh choice and the refresh button); any other name does nothing.
    void OnClick(engine::GameObject* go);

    // ---- the selection and its yields -------------------------------------------------------
    void SwitchToMelting();
    void SwitchToRecasting();
    void ChangeType();  // empties the selection, both totals and the slots
    // A slot: an empty one opens the picker (when anything can be picked), a filled one empties.
    void OpenBackpack(engine::GameObject* go);
    bool CanOpenBackpack();
    void OneKeyAddItem();
    void GetOneKeyAddEquipList();    // melting candidates: the first 30 bag pieces, sorted
    void GetOneKeyAddEquipListEx();  // recasting candidates: the strengthened or refined, sorted
    // Orders by the pieces' Equip rows' Character, lowest first: each position against every
    // later one, swapped when the later one is lower (equal ones stay).
    static void EquipSortByCharacter(PieceList& itemList);
    // The picker's confirmation: new entries (by equipment id) join the selection, laid out anew.
    void ShowAddItem(const std::vector<std::string>& addItemList, bool showItem);
    // The totals of addItemList shown; the slots stay as they are.
    void ShowRemoveItem(const std::vector<std::string>& addItemList, bool showItem);
    void ResetEquipPlace();  // the selection into slots "0".. in order; adds its yields
    void UpdateCostGold();   // the recast price of the selection (0 when melting)
    Piece GetEquipInfoByID(int32_t ID) const;
    static PieceList GetEquipList();  // the main hero's worn pieces, then the bag's
    static int32_t GetEquipDebris(const EquipInfoRe& equipInfoRe);  // strengthening Exp invested
    static int32_t GetEquipSpar(const EquipInfoRe& equipInfoRe);    // refine Num invested
    void SetAddItemInfo(int index, const EquipInfo* equipInfo);

    // ---- melting and its reply ------------------------------------------------------------
    void MeltingHignLevelTip();  // the melt button: ask first for quality 5 or a price, else send
    void ToSend(std::any name);  // the confirmation's OK
    void SendMeltingReq();       // 0xA459: each equipment id followed by ":", and the mode
    // A successful reply with its item text and reset-equipment text: the selection emptied,
    // the crystals of a melt added to the shown balance, the effect and sound of the mode.
    void ReceiveMelting(const std::string& itemInfo, const std::string& otherItem);
    static void ShowEffect(engine::Transform* effect);
    // Recast pieces (ids joined by ":"; a piece that is not a number is skipped) back to level
    // 0 in the bag model.
    static void SetEquipInfo(const std::string& itemList);

    // ---- the shop page ----------------------------------------------------------------------
    static int32_t GetBlackOrderNum(int32_t propNum);  // count of the first bag entry, 0 if none
    static int32_t GetBlackOrderId(int32_t propNum);   // id of the first bag entry, 0 if none
    // The store reply: the list rebuilt, the balance shown, one countdown to `time` (server ms).
    void SetShopInfo(int64_t sparNum, int64_t time, const RecordList<StoreItemRe>& list);
    void SetShopInfo(engine::GameObject* go, const StoreItemRe& storeItemRe);
    static void SetGrid(widgets::UIGrid* uiGrid, int maxPerLine, int cellWidth, int cellHeight);
    void OnExchangeButton(engine::GameObject* go);
    void ExchangeSuc();    // a buy of this store succeeded
    void ReSetBlackNum();  // the bag changed: the black-order count shown again
    void RefreshShop();    // the refresh button: one black order used, or a gold refresh
    // The name cut to its first `count` UTF-16 units, never inside a character.
    static std::string CutName(const std::string& name, int count);

    // ---- state --------------------------------------------------------------------------------
    int32_t mAddMaxCount = 5;
    std::vector<std::string> mAddItemList;  // the selection, sent as it is
    std::vector<std::string> mAllItemList;  // slot k shows entry k (see ResetEquipPlace)
    EquipMeltingType equipMeltingType = EquipMeltingType::Melting;
    int32_t mCanGetSpar = 0;
    int32_t mCanGetDebris = 0;
    int32_t mCurSpar = 0;
    std::shared_ptr<StoreItemRe> mStoreItemRe;
    std::vector<engine::Ref<engine::GameObject>> mCurExchange;
    std::vector<std::pair<int32_t, std::shared_ptr<StoreItemRe>>> mStoreItemDictionary;
    PieceList mAllEquippedDetailList;
    PieceList mOneKeyAddEquipInfoList;
    int32_t mCurRecastCostGold = 0;
    EquipMeltingChoose mEquipMeltingChoose = EquipMeltingChoose::None;

    // The slot's three sprites ("Icon", "Color", "RefSprite"); nullptr when absent.
    widgets::UISprite* SlotSprite(int slot, const char* part) const;

private:
    void AddYields(const std::string& entry);
    void ShowTotals();
    void ClearSlot(int slot);
    void ShowType31();
    void ShowConfirm(const std::string& text);
    widgets::UILabel* ShopLabel(const char* path) const;

    engine::Ref<engine::Transform> myTransform;
    engine::Ref<engine::GameObject> mCloseButton, mMeltingUICB, mRecastingUICB, mAKeyInToButton, mMeltingButton;
    engine::Ref<widgets::UILabel> mMeltingUICBLabel, mRecastingUICBLabel, mCanGetLabel, mCanGetNumLabel,
        mCanGetDebrisNumLabel, mMeltingButtonLabel, mAfterMeltingGetLabel;
    engine::Ref<engine::Transform> mMeltingLeft, mAddEquip, mMeleingRight;
    engine::Ref<widgets::UISprite> mChangeIcon;
    engine::Ref<widgets::UILabel> mCrystalLabel, mBlackOrderLabel, mGoldLabel, mTimeLabel, mShowGoldLabel;
    engine::Ref<widgets::UIToggle> mBlackOrderUICB, mGoldUICB;
    engine::Ref<engine::GameObject> mRefreshButton, recastCostGold, ruleIntroductionButton, closeRulePanelButton,
        rulePanel, mEquipPanel, mGrid, mEquipShopInfo;
    engine::Ref<engine::Transform> mMeltingEffect, mRecastingEffect;
};

class MeltAndRecastSucUIPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "MeltAndRecastSucUIPanel";

    // The yields of a melt or of a recast (`kind`), as the reply gave them.
    void GreateItemList(const std::string& resolveItems, EquipMeltingType kind);
    std::string shownItems;
    EquipMeltingType shownKind = EquipMeltingType::Melting;
};

}  // namespace game
