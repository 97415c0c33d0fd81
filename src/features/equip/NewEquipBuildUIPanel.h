#pragma once
// NewEquipBuildUIPanel: the forge screen (panel "NewEquipBuildUIPanel"). Its left side is the
// list of pieces to work on: an instance of the list template "RealPanel/EquipLeftUI/
// EquipListPanel" named "LeftUiGrid" under "RealPanel/EquipLeftUI", one entry per piece (named
// with its equipment id, drawn by EquipInfoChild) built 0.05 s apart, the selection marker on
// the current piece's entry. Its right side is one of two pages switched by the tabs: the
// strengthen page (the current piece's head, ten feed slots with the experience and silver
// preview, the strengthen buttons) and the refine page (the piece's card). One live instance
// (`get_Instance`); every delayed step runs on the panel and ends with it. Main thread only.
//
// Sections: lifecycle and tabs; the left list; the strengthen page; effects; state.
//
// EquipInfoChild: the component of one list entry.
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/equip/EquipProperyCal.h"
#include "platform/engine/Behaviour.h"

namespace widgets {
class UILabel;
class UISlider;
class UISprite;
}  // namespace widgets

namespace game {

class EquipInfoRe;
struct EquipInfo;

// The forge page shown.
enum class EquipChoose : int32_t { None = 0, Strengthen = 1, Refining = 2 };

class NewEquipBuildUIPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "NewEquipBuildUIPanel";
    static constexpr const char* kListName = "LeftUiGrid";
    static constexpr const char* kBackpackPanel = "NewEquipBackpackUIPanel";
    static constexpr const char* kActivatePanel = "ActivateThePropUIPanel";
    static constexpr int32_t kDebrisNo = 38402001;      // equipment debris, one experience each
    static constexpr const char* kDebrisIcon = "38402001";
    static constexpr int kSlotCount = 10;
    static constexpr float kEntryStep = 0.05f;  // seconds between two list entries

    using Piece = std::shared_ptr<EquipInfoRe>;
    using PieceList = std::vector<Piece>;

    // ---- lifecycle and tabs ---------------------------------------------------------------------
    static NewEquipBuildUIPanel* get_Instance();  // the open forge, or nullptr
    static void set_Instance(NewEquipBuildUIPanel* panel);
    void Awake() override;  // InitializationPublic, InitializationStreng, InitialzationRefining
    void Start() override;  // the list, then the tutorial hook
    void OnDestroy() override;
    void InitializationPublic();
    void InitializationStreng();
    void InitialzationRefining();
    // "CloseButton" closes the forge; "Strengthen" and "Refining" switch the page.
    void OnPublicClick(engine::GameObject* go);
    // Opens the special attribute panel for the current piece.
    void OnTheQueryButton(engine::GameObject* go);

    // ---- the left list ------------------------------------------------------------------------
    // The main hero's worn pieces, then the bag's, each part ordered by quality then type.
    PieceList GetEquipList() const;
    // The list rebuilt from `equipInfoReList`: the old one destroyed, entry i after 0.05 × i s.
    void CreateEquipList(const PieceList& equipInfoReList);
    // Schedules the entry of `equipInfoRe` at position `index` under `equipListPanel`.
    void CreateEquip(int index, Piece equipInfoRe, engine::GameObject* equipListPanel);
    void SetLeftSelectedInfo(engine::GameObject* go);
    // Redraws the entry of the piece (the current piece with nullptr), when there is one.
    void ReSetTheSelectedEquipInfo(const Piece& equipInfoRe);
    void ReSetLeftEquipList();
    Piece GetEquipInfoReByIndex(int index) const;
    Piece GetEquipInfoByID(int32_t ID) const;
    void OnClickEquip(engine::GameObject* go);
    // The first entry of the left list; nullptr when no list is shown or it is empty.
    engine::GameObject* GetFirstChildInLeftEquipGrid();

    // ---- the strengthen page ------------------------------------------------------------------
    // Fills the head for the piece; the piece becomes the current one only when there is none.
    void SetStrEquipInfo(Piece equipInfoRe);
    // The picker's (or the auto-add button's) choice, "position,equipId,equipNo" each: the
    // experience and silver it would bring; an empty list previews the bag's debris instead.
    void ShowAddItem(const std::vector<std::string>& addItemList, bool showItem);
    void ShowRemoveItem(const std::vector<std::string>& addItemList);
    void OnAudoAddClick(engine::GameObject* go);
    // Up to ten bag pieces of quality 3 or lower, other than the current one.
    std::vector<std::string> GetStrEquipList() const;
    void OnAddItem(engine::GameObject* go);
    bool CanOpenBackpack();
    void GreateAddEquipList();
    void ClearAddEquipList();
    // Draws one feed slot; empty texts empty it. The icon "38402001" marks the debris slot.
    void SetItemInfo(engine::Transform* go, const std::string& quality, const std::string& character,
                     const std::string& icon, bool showRef);
    int32_t GetNextExp() const;
    // The level and attribute lines previewing what `getExp` experience would reach.
    void GetUpLevel(int32_t getExp);
    void SetStrEquipProgressBar(int32_t curExp, int32_t nextExp);
    void SetStrEquipProgressBarTwo(int32_t curExp, int32_t nextExp);
    void SetConsumptioNum(const std::string& consumptioNum);
    void SetDebrisNum();
    static int32_t GetEquipDebrisNum();
    void BoolCanSendSreReq(bool isNotCan);
    // Colours a name by quality 1 to 6; any other quality leaves the colour.
    static void SetEquipNameColor(int32_t quality, widgets::UILabel* labelGradient);
    // "StrengButton" sends the strengthen request; "OneKeyStrengButton" asks first, then sends
    // the one-key request.
    void OnBelowClick(engine::GameObject* go);
    // The fed pieces' ids each followed by ":", or else the debris to use; nothing without either.
    void SendStrengReq();
    void SendOneKeyStrengReq(std::any param);
    // ---- the refine page ------------------------------------------------------------------------
    // The page for a piece: its card, the attribute box, both requirement boxes, the silver line.
    void SetRefEquipInfo(const Piece& equipInfoRe);
    void SetRefiningPro(const Piece& equipInfoRe);
    // One requirement box ("EquipInfo": same pieces, else the material) for step `refLv`, and
    // the refine button decided by what the box found.
    void ShowEatEquipInfo(engine::Transform* go, int32_t refLv, const EquipInfo& equipInfoXml);
    // The silver of the step after `refineLv`: red when the role has less (the button keeps its
    // state), the role's silver written in 万 from 100000.
    void ShowConsumOfSilver(int32_t refineLv, const EquipInfo& equipInfoXml);
    static int32_t GetPropNum(int32_t propNum);
    void OnSendRefining(engine::GameObject* go);

    // ---- effects ------------------------------------------------------------------------------
    // Replays a prepared effect: kit animations reset, else particles from time 0.
    static void ShowEffect(engine::Transform* effect);
    // The success effects around `go`, their second step after 0.5 s, all gone after 4 s.
    void CreateEffect(engine::GameObject* go);

    // ---- the equipment replies ----------------------------------------------------------------
    struct Strengthened {
        int32_t equipId = 0, equipFightValue = 0;
        int16_t equipLevel = 0;
        int32_t exp = 0;
        bool oneKey = false;
    };
    struct Refined {
        int32_t refineLevel = 0, equipFightValue = 0;
    };
    std::optional<Strengthened> lastStrengthened;
    std::optional<Refined> lastRefined;
    // A strengthen (one-key or not) of piece `equipId` succeeded: the effect, the piece's new
    // values, the page or its entry redrawn, the feed emptied. Also kept in lastStrengthened.
    void EquipStrengSucess(int32_t equipId, int32_t equipFightValue, int16_t equipLevel, int32_t exp, bool oneKey);
    void EquipRefSucess(int32_t refineLevel, int32_t equipFightValue);
    // The bag's equipment (the same-piece box) or items (the material box and the debris) changed.
    void RefreshEquipInfo();
    void RefreshGemItemInfo();

    // ---- state --------------------------------------------------------------------------------
    EquipChoose mEquipType = EquipChoose::Strengthen;
    std::map<int, Piece> mEquipInfoReDic;  // list position -> piece
    Piece mCurEquipInfoRe;
    int32_t mStrOrRefNeedSilver = 0;
    std::vector<std::string> mAddItemList;  // the fed items that count
    std::vector<std::string> mAllItemList;  // the fed items by slot
    EquipProperyCal mEquipProperyCal;
    int32_t mHasEquipUpExp = 0;
    bool m_IsUseDebris = false;
    bool m_ProIsMove = true;
    bool m_IsCanClick = true;
    int32_t mAddMaxCount = kSlotCount;  // the most pieces the picker may hand back

    engine::Ref<engine::Transform> mEquipLeftUI;        // parent of the list
    engine::Ref<engine::GameObject> mEquipListPanel;    // template of the list (a scroll view)
    engine::Ref<engine::GameObject> mEquipInfo;         // template of one entry
    engine::Ref<engine::GameObject> mSelectedSprite;    // template of the marker
    engine::Ref<engine::GameObject> mEquipListPanelEx;  // the list now shown, or none
    engine::Ref<engine::GameObject> mSelected;          // the marker now shown, or none
    engine::Ref<engine::Transform> mEquipStrengUI, mEquipRefiningUI;
    engine::Ref<engine::Transform> mStrengEffect, mRefEffect;
    engine::Ref<engine::Transform> mStrEquipInfo, mRefEquipInfo, mStrGrid, mStrAddItem;
    std::vector<engine::Ref<engine::GameObject>> mEffects;  // the success effects now shown

private:
    void BuildEntry(int index, Piece piece, engine::Ref<engine::GameObject> list);
    void ShowFightValue(engine::Transform* digits, int32_t fightValue) const;
    void SetRefineButton(bool enabled);
    widgets::UILabel* RefineButtonLabel() const;
    std::string FirstFoundation(const EquipInfo& row, int32_t level) const;
    int32_t SilverPerExp() const;
    engine::Transform* Slot(int k) const;

    engine::Ref<engine::Transform> mPublicUI;
    engine::Ref<engine::GameObject> mCloseButton, mStrengButton, mRefnineButton;
    engine::Ref<engine::GameObject> mStrTheQueryButton, mTheQueryButton, mStrAudoAddButton, mStrStrengButton,
        mStrOneKeyStrengButton, mRefinedButton;
    engine::Ref<widgets::UILabel> mStrTheQueryLabel, mRefTheQueryLabel, mStrEquipName, mStrengLV, mAttributeLabel,
        mProgressBarLabel, mConsumptioNumLabel, mDebrisNumLabel;
    engine::Ref<widgets::UISprite> mStrEquipColor, mStrEquipIcon, mStrEquipQuality;
    engine::Ref<engine::Transform> mStrFightValue;
    engine::Ref<widgets::UISlider> mProgressBar, mProgressBarTwo;
};

// One entry of the forge's list: the piece's frame, icon, name, level line, worn mark, refine
// badge and fight value digits.
class EquipInfoChild : public engine::Behaviour {
public:
    void Awake() override;
    void SetEquipInfo(const std::shared_ptr<EquipInfoRe>& equipInfoRe);

    engine::Ref<engine::Transform> myTransform;
    engine::Ref<widgets::UISprite> mEquipQuality, mEquipColor, mEquipIcon;
    engine::Ref<widgets::UILabel> mEquipName, mEquipProperty;
    engine::Ref<engine::GameObject> mReEquip;
    engine::Ref<engine::Transform> mFightValue;
};

}  // namespace game
