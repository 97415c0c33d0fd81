#pragma once
// NewHerosUIPanel: the hero screen (panel "NewHerosUIPanel"). On its left the player's heroes in
// a virtual grid (UIGridBag) of hero heads, or on the second tab the hero stones; on its right the
// line-up of the screen's mode (standing formation, campaign, training field, mine fight).
//
// Sections: modes and opening | the list | heads: taps and presses | paging | prompt dots |
// tabs, closing, rules, fight | tutorial | what the replies ask | fields.
//
// The list: InitHeroData rebuilds `allHeroList` from the mode's store (only from two entries,
// sorted by CompareList, the main hero never listed) and hands it to the grid, whose row
// callback OnGridChange fills the visible cells. A cell's head widget and listeners are made
// once per cell; scrolling re-binds cells and adds no handler. The cells outlive the screen:
// when the panel manager closes it they are parked (inactive, outside every panel) and the next
// opening's grid binds them again in place of new clones.
//
// Presses: a press starts the repeating "CallOnPressTime" (every 0.2 s); each tick adds the
// frame time x 10 to `pressTime`, and from 0.6 the press no longer counts as a tap. `isPress`
// lives from that tick to the next tap or CancelPressInvoke, which set it back to true.
//
// Bad data: a hero without a Hero row, or a cell whose data is not one of this screen's
// records, leaves the cell as it was (logged once per number); a missing child of the prefab
// leaves its field empty (logged with its path) and the steps using it skip.
//
// The line-up page (four camp and eight relation slots, NewHeroDragDropItem on each and on the
// list heads) is drawn for the mode by NewHerosUIPanelLineUp.cpp; docs/features/hero.md has its rules.
// The hero-stone tab (candidates, merge and its result) is drawn by NewHerosUIPanelStones.cpp.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <any>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Math.h"
#include "platform/engine/Delegate.h"

namespace widgets {
class UIDragScrollView;
class UIEventListener;
class UIGrid;
class UILabel;
class UIButton;
class UISprite;
class UIProgressBar;
}  // namespace widgets

namespace game {

class CommonItemShow;
class NewHeroCommonHeadShow;
class NewHeroDragDropItem;
class UIGridBag;
class UIGridItem;
class HeroInfoRe;
class HeroDetailRe;
struct HeroInfo;

// One listed hero: the grid's data object.
struct NewheroInfo {
    int32_t heroId = 0;
    int32_t heroNo = 0;
    int16_t deployStatus = 0;  // position in the mode's line-up (0 / -1 in the mine not placed)
    int16_t heroLevel = 0;
    uint8_t quality = 0;
    uint8_t heroStar = 0;
};

class NewHerosUIPanel : public engine::Behaviour {
public:
    // ---- modes and opening ----------------------------------------------------------------
    enum class OperateType : int32_t { NORMAL = 0, CAMPAIGN = 1, TRAINING = 2, MINE = 3 };
    // Sets the mode (before Init); MINE with the world map loaded also sets isMutualPvpOpen.
    void SetOpType(OperateType type);
    OperateType GetOpType() const { return opType; }
    OperateType getOPType() const { return opType; }

    // The open hero screen, or nullptr.
    static NewHerosUIPanel* get_Instance();
    static NewHerosUIPanel* Instance() { return get_Instance(); }

    // Fills the screen: children bound the first time, the hero tab, the list, the line-up.
    void Init();
    int initCount() const { return initCount_; }  // how many times the screen was filled

    // ---- the list -------------------------------------------------------------------------
    // Parks the grid's cells and the line-up's heads for the next opening (the panel manager
    // calls it as it closes the screen; see the list notes above).
    void KeepCells();
    // Rebuilds allHeroList; false hands it to the grid as new content, true refreshes in place.
    void InitHeroData(bool isRefresh);
    // With the hero owned and isRefreshUI, redraws the line-up of the mode.
    void InitHeroStatus(int32_t heroId, bool isShowCampFlag, bool isRefreshUI);
    // The line-up of the mode, the list in place, and the stone page when built.
    void RefreshUIInfo();
    // The list order: negative puts o1 first (a strict weak order; equal heroes are unordered).
    int CompareList(const HeroDetailRe& o1, const HeroDetailRe& o2) const;
    // The hero-stone order: recruitable rows first, then ascending No.
    static int CompareNotRecuritList(const HeroInfo& a1, const HeroInfo& a2);
    // The awakening marks of one cell: the six slots of the hero's quality in `holder` (or, when
    // null, in "GridEquip" of the grid's cell of that hero).
    void InitAwakeMateral(int32_t heroNo, engine::Transform* holder);

    // ---- heads: taps and presses ----------------------------------------------------------
    void OnHeroHeadClickHandle(engine::GameObject* go);
    void OnHeroHeadPressHandle(engine::GameObject* go, bool isPress);
    void CallOnPressTime();
    void CancelPressInvoke();

    // ---- paging ---------------------------------------------------------------------------
    // The hero number before (type 0) or after (type 1) currHeroNo, wrapping; 0 when none.
    int32_t GetNextOrPreHeroNo(int32_t currHeroNo, uint8_t type) const;

    // ---- prompt dots ----------------------------------------------------------------------
    // A hero's dot: IsCanAwaken, then IsCanUpSkill, then IsCanUpStar.
    static bool IsHeroPrompt(const HeroInfoRe* hero);
    static bool IsCanUpStar(const HeroInfoRe* heroInfoRe);
    static bool IsCanUpSkill(const HeroInfoRe* hero);
    static bool IsCanAwaken(const HeroInfoRe* hero);
    // The dot of that hero's head in the grid, when the hero is shown.
    void ResetHeroTips(const HeroInfoRe* heroInfoRe);

    // ---- tabs, closing, rules, fight ------------------------------------------------------
    void OnHeroButtonHandler(engine::GameObject* go);
    // buttonType 1 the vertical tabs, 2 the horizontal toggles.
    static void CheckButton(widgets::UIButton* button, const std::string& status, bool labelStatus, uint8_t buttonType);
    void OnCloseHandler(engine::GameObject* go);
    void OnRulesHandler(engine::GameObject* go);
    void OnStartFightHandle(engine::GameObject* go);

    // Shows (true) or hides (false) the relation effects of the line-up.
    void HideOrShowFetterEffect(bool show);
    bool fetterEffectShown() const { return fetterEffectShown_; }

    // ---- tutorial -------------------------------------------------------------------------
    using OnDragOperationEvent = engine::Delegate<void()>;
    void SetDragTriggers(OnDragOperationEvent dragStart, OnDragOperationEvent dragFailed,
                         OnDragOperationEvent dragSucceeded);
    void ClearDragTriggers();
    void TryFireDragStartEvent();
    void TryFireDragFailedEvent();
    void TryFireDragSucceededEvent();
    void RaiseDragStart() { TryFireDragStartEvent(); }
    void RaiseDragFailed() { TryFireDragFailedEvent(); }
    void RaiseDragSucceeded() { TryFireDragSucceededEvent(); }
    // The first cell of the list in child order; nullptr when the grid is missing or empty.
    engine::GameObject* GetFirstHeroInLeftHeroList() const;

    // ---- the hero-stone tab (NewHerosUIPanelStones.cpp) ----------------------------------
    // What the replies asked, in order ("InitHeroData(false)", "InitHeroStarStoneData()", ...),
    // and the hero the last merge result showed.
    std::vector<std::string> calls;
    std::shared_ptr<HeroInfoRe> mergedHero;
    // Candidates: Hero rows not Initial 1 and not owned, sorted by CompareNotRecuritList.
    static std::vector<const HeroInfo*> StoneCandidates();
    // Stones held of an item number: every hero-soul entry of it summed.
    static int64_t HeldStones(int32_t chipNo);
    void CheckHeroStoneUIPrompt();
    // One item per candidate ("1-No" mergeable, "0-No" not; spares hidden as 9990000 + index).
    void InitHeroStarStoneData();
    void OnHeroStarButtonHandler(engine::GameObject* go);
    void OnClickStarStoneHeadHandle(engine::GameObject* go);
    void OnMergeHeroHandle(engine::GameObject* go);
    void InitMergeHeroTipsPanel(std::shared_ptr<HeroInfoRe> hero);
    void OnCloseMergeHeroTipsPanelHandle(engine::GameObject* go);
    // ---- the line-up (NewHerosUIPanelLineUp.cpp) -----------------------------------------
    // Camp slot i (0 to 3) holds position i + 2, relation slot j (0 to 7) position j + 6. The
    // calls the formation and camp replies make are also recorded in `calls` with their
    // arguments ("ResetHeroTips(12)", "InitHeroStatus(12, true, false)", "InitFetterData()").
    //
    // Whether a slot is open: type 1 a camp slot (Base "Condition176"), else a relation slot
    // ("Condition175", where "-1" means bought: the role's bought-positions flag). A Base list
    // shorter than its slots opens them all; an entry that is not a number, or a flags list too
    // short, counts as closed (logged once with the row's name).
    bool CampPositionIsOpen(int index, uint8_t type) const;
    // A slot's opening tip (the level in two lines) or, for opLevel -1, its buy label.
    void SetOpenCampPosition(int opLevel, const engine::Vector3& position, widgets::UILabel* tipsLabel, int index);
    // The purchase dialog's OK: the position as an integer that fits a byte, else nothing sent.
    void DoBuyCamp(std::any param);
    // Takes the hero at that position out of the mode's line-up.
    void SetDownCampHero(int exchangeIndex);
    // Moves the hero at position oriIndex onto the slot named targetIndex, swapping.
    void SetExChangeCampHero(int oriIndex, int targetIndex);
    // Places a list hero at `position` (the slot's head shows it at once).
    void PlaceHero(int32_t heroId, NewHeroCommonHeadShow* slotHead, int position);
    // Active relations of an owned hero in the standing line-up (the main hero counts).
    static int CalHeroRelationNum(const HeroInfoRe* heroInfoRe);
    // The line-up page of each mode (recorded when called from outside).
    void InitFetterData();
    void InitCampaignFetterData();
    void InitTrainingFetterData();
    void InitMineFetterData();
    // The relation detail panel of one hero.
    void InitFetterDetailData(const std::shared_ptr<HeroInfoRe>& heroInfoRe);
    void OnShowFetterDetailHandle(engine::GameObject* go);
    void OnCloseFetterHeroPanelHandle(engine::GameObject* go);
    // Lights the relation marks of a hero (0: the pressed head's).
    void RefreshFetterChangeTips(int32_t heroId);
    // The marks, hidden again 2.5 s later (each call waits on its own).
    void RefreshCampaignFetterTip(int32_t heroId);
    // A click on a relation slot's "Head": the purchase of a bought slot.
    void OnFetterOperatorHandle(engine::GameObject* go);
    void ResetHeroTips(const std::shared_ptr<HeroInfoRe>& heroInfoRe);

    // ---- skill points (NewHeroDetailUIlPanelSkills.cpp) -----------------------------------
    // The one process-wide timer that counts the points back while they are at zero.
    static constexpr const char* kSkillPointTimer = "AutoUpgradeSkillPoint";
    // Regeneration: whole intervals since the last recovery, capped at the VIP allowance 29;
    // returns the points (0 without a role detail).
    static int CallSkillPoint();
    // One tick of the timer: ends it when the points are above 0, else regenerates and, when a
    // point came back, refreshes the detail screen's dot and the list.
    static void UpdateRoleSkillTech();
    // The Base row "Condition154" in ms; nothing (logged once) when missing, not a number or
    // below 1 s: then no point comes back and no countdown runs.
    static std::optional<int64_t> SkillPointInterval();
    // Adds the timer unless it runs; the second form only at 0 points or below.
    static void StartSkillPointTimer();
    static void StartSkillPointTimerAtZero();

    // One awakening slot's cell as last drawn by this screen (see drawnSlots_).
    struct DrawnSlot {
        engine::Ref<CommonItemShow> cell;
        CommonItemShow* shown = nullptr;  // the same cell, compared before its reference is read
        int64_t key = 0;
    };

    // ---- engine calls ---------------------------------------------------------------------
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // ---- fields (bound once by InitCompenent; empty when the prefab lacks the child) -------
    engine::Ref<engine::Transform> realPanel;
    engine::Ref<widgets::UIEventListener> heroButton, heroStarButton, campButton, fetterButton;
    engine::Ref<widgets::UIEventListener> closeButton, rulesButton;
    engine::Ref<widgets::UIDragScrollView> bgDragScrollView;
    engine::Ref<engine::GameObject> heroPanel, heroStarPanel, campPanel, fetterPanel;
    engine::Ref<engine::GameObject> heroObj;
    engine::Ref<UIGridBag> heroObjGrid;
    std::vector<std::shared_ptr<NewheroInfo>> allHeroList;
    engine::Ref<engine::GameObject> heroStarObj;
    engine::Ref<widgets::UIGrid> heroStarObjGrid;
    engine::Ref<widgets::UIEventListener> startFightBtn;
    engine::Ref<engine::GameObject> fetterCampObj;
    std::vector<engine::Ref<engine::GameObject>> fetterCampObjList;
    engine::Ref<engine::GameObject> fetterObj;
    engine::Ref<widgets::UIGrid> fetterObjGrid;
    std::vector<engine::Ref<engine::GameObject>> campEffectList;
    engine::Ref<engine::GameObject> labelFetterTile;
    engine::Ref<engine::Transform> mergeHeroTipsPanel;
    engine::Ref<engine::GameObject> mergeHeadParent;
    engine::Ref<widgets::UILabel> mergeHeroDescLabel;
    engine::Ref<widgets::UIEventListener> mergePanelCloseBtn;
    engine::Ref<engine::Transform> fetterDetailPanel;
    engine::Ref<widgets::UILabel> fetterDetailHeroNameLabel;
    engine::Ref<engine::GameObject> fetterDetailObj;
    engine::Ref<engine::GameObject> fetterDetailObjGrid;
    engine::Ref<widgets::UIEventListener> fetterDetailPanelCloseBtn;
    int32_t showFetterHeroId = 0;
    OperateType opType = OperateType::NORMAL;
    bool isMutualPvpOpen = false;  // set by SetOpType(MINE) on the world map, cleared by closing
    bool isPress = true;           // a press on a head still counts as a tap
    float pressTime = 0;           // the long-press accumulator
    bool wasShowFetter = false;    // the relation tips of this press were shown
    std::vector<engine::Ref<engine::GameObject>> spriteFetterObjList;
    engine::Ref<engine::GameObject> selectHeroObj;
    bool initHeroStarPanelFlag = false;
    bool isInitComponent = false;
    bool isDragItem = false;
    OnDragOperationEvent OnDragStart, OnDragFailed, OnDragSucceeded;

private:
    void InitCompenent();
    void InitEventLister();
    void UnInitEventLister();
    void InitAllHeroList();
    void OnGridChange(UIGridItem* item);
    // Gives the grid a parked cell (nullptr when none fits).
    engine::GameObject* TakeKeptCell();
    // Puts a parked line-up head under holder (camp heads and relation heads are parked apart,
    // their depths raised by different amounts); nullptr when none is parked.
    NewHeroCommonHeadShow* TakeKeptHead(bool camp, engine::Transform* holder);
    void DrawLineUp();
    void DrawFetter();
    engine::Coroutine CancelFetterTipInvoke();
    // The summary of a listed hero in the mode (null when the mode's store lacks it).
    std::shared_ptr<HeroInfoRe> SummaryOf(const NewheroInfo& info) const;

    // The awakening slots' cells as last drawn, by their "Equip" holder: a rebound cell showing
    // the same slot again is not refilled. Entries are never removed, so the slot bindings keep
    // a pointer to theirs, marked with the screen's serial (a number of this screen alone: a
    // clone takes a new one, copying never moves it).
    std::unordered_map<const engine::Transform*, DrawnSlot> drawnSlots_;
    struct Serial {
        uint64_t value;
        Serial();
        Serial(const Serial&) : Serial() {}
        Serial& operator=(const Serial&) { return *this; }
    };
    Serial serial_;
    // The parts of a list cell that its fill reaches, by cell: found once and kept while the
    // cell's scripts are the same objects and nothing anywhere was attached, destroyed or moved
    // since (the engine's structure version; a fill that changed it finds them again next time).
    struct CellParts {
        uint64_t version = 0;
        engine::GameObject* scripts[9] = {};
        widgets::UILabel* name = nullptr;
        widgets::UILabel* level = nullptr;
        widgets::UISprite* mark = nullptr;
        widgets::UISprite* arm = nullptr;
        widgets::UIProgressBar* bar = nullptr;
        NewHeroCommonHeadShow* head = nullptr;
        NewHeroDragDropItem* drag = nullptr;
        bool listened = false;
    };
    std::unordered_map<const UIGridItem*, CellParts> cellParts_;
    const CellParts& PartsOf(const UIGridItem& item);
    int initCount_ = 0;
    bool fetterEffectShown_ = true;
};

}  // namespace game
