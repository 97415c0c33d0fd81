#pragma once
// NewChestUIPanel: the chest screen (prefab "UI/Panel/NewChestUIPanel"), where heroes and items
// are drawn from three chests: silver (paid with silver), gold and hero (paid with gold), each
// with a single draw that a clock frees again and a ten draw. Under "RealPanel": page 1 with the
// three chests, page 2 with the draw page of the opened chest (its object named "Silver", "Gold"
// or "Hero" while open), the result page, and the preview overlay.
//
// Sections: members and binding (NewChestUIPanel.cpp) | draws and gate (NewChestUIPanel.cpp) |
// free-draw clocks (NewChestUIPanelClocks.cpp) | carousel and detail page
// (NewChestUIPanelCarousel.cpp).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "features/bag/ChestFreeTimes.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Coroutine.h"

namespace widgets {
class UIEventListener;
class UILabel;
class UITexture;
class UIToggle;
class UIGrid;
class UIScrollView;
class UITable;
}  // namespace widgets

namespace game {

class ChestItemRe;
struct ChestKindInfo;

class NewChestUIPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "NewChestUIPanel";
    // The lower bar's rest and hidden heights; the chests' home positions.
    static constexpr float kDownShown = 0.0f, kDownHidden = -270.0f;

    NewChestUIPanel();

    // The open screen, or nullptr.
    static NewChestUIPanel* Instance();

    // ---- lifecycle and binding ----
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void AddClickEvent();
    void RemoveClickEvent();
    void Init();

    // ---- draws ----
    // The single- and ten-draw buttons of page 2.
    void Chest(engine::GameObject* go);
    // Page 2's back button: the closing sequence of the open page.
    void Back(engine::GameObject* go);
    // Press feedback of a page-1 chest: 0.9 while pressed, 1 on release.
    void ShowEffect(engine::GameObject* go, bool isPressed);
    // Page 1's close button.
    void Close(engine::GameObject* go);
    // The result page's close button (only while no draw is under way).
    void CloseResult(engine::GameObject* go);
    // A draw reply that refused the draw: the gate and the toggle open again, page 1 shows and
    // page 2's picture, bar and back button come back (as closing a result does).
    void DrawRefused();
    void CheckUserGuideTrigger();

    // ---- draw results ----
    // A draw's result: the result page with the items filling in one by one, the bag updated at
    // once. Kind 0 shows nothing (logged) and ends the draw as a refused one does.
    void ShowResult(uint8_t chestKindId, std::vector<std::shared_ptr<ChestItemRe>> items);
    // The item sequence from item `start`; a hero to reveal pauses it (the reveal's close calls
    // ContinueShowResult); the finish reopens the gate and shows the highlights and tips.
    engine::Coroutine OneByOne(std::vector<std::shared_ptr<ChestItemRe>> list, int start);
    void ContinueShowResult();
    void ChestAgain(engine::GameObject* go);
    void OnToggleChange();
    // The won items into the bag model (props, equipment, magic items; heroes skipped).
    static void UpdateBagItemData(const std::vector<std::shared_ptr<ChestItemRe>>& items);
    // A ten draw's cell j: (140 x (j mod 5), -130 x (j div 5), 0).
    static engine::Vector3 CellPosition(int j);

    // ---- free-draw clocks ----
    // The chest query's state (InitFreeTimes, then the entry hook) and a draw's (ResetFreeTimes).
    void InitFreeTimes(const ChestFreeTimes& times);
    void ResetFreeTimes(const ChestFreeTimes& times);
    void DoClock();
    // The ten values as the panel holds them.
    ChestFreeTimes FreeTimes() const;
    // hh:mm:ss, each part at least two digits; hours above 99 in full. Negative input gives
    // "00:00:00".
    static std::string CalculateTime(int64_t seconds);
    // Milliseconds until a free draw: last + cool-down x 1000 - now, in 64 bits.
    static int64_t Remain(int64_t last, int32_t coolSeconds, int64_t now);

    // ---- carousel and detail page ----
    void ShowDetail(engine::GameObject* go);
    // The preview overlay "RealPanel/ChestPreview": bound at the first opening, its three lists
    // filled once (hero, gold, silver, 0.1 s apart), the close button off while they fill.
    void ShowChestPreview(engine::GameObject* go);
    engine::Coroutine ShowChestPreviewItem();
    void ClosePreview(engine::GameObject* go);
    // A preview cell n of its section: seven to a row, 122 across, 165 down.
    static engine::Vector3 PreviewCellPosition(int n);
    engine::Ref<engine::GameObject> mChestPreview, mChestItem, mClosePreviewBtn;
    void ShowResultDongHua(uint8_t chestKindId);
    void ShowResultDongHuaBack(uint8_t chestKindId);
    engine::Coroutine MoveCenterAndRight();
    engine::Coroutine MoveCenterAndLeft();
    engine::Coroutine MoveLeftAndRight();
    engine::Coroutine MoveCenterAndRightBack();
    engine::Coroutine MoveCenterAndLeftBack();
    engine::Coroutine MoveLeftAndRightBack();
    static void MoveGameObject(engine::GameObject* go, const engine::Vector3& v, float time);
    void OnUpdateDown(float f);
    void OnUpdateAlphaBgCenter(float f);
    void OnUpdateAlphaPCenter(float f);
    void OnUpdateAlphaLeft(float f);
    void OnUpdateAlphaRight(float f);
    void OnUpdateAlphaCenter(float f);
    void CheckUserGuideTriggerAfterShowInCompletely();
    void CheckUserGuideTriggerAfterShowOutCompletely();
    // The Sound row an opening of that side ends with, for a random draw r in [-1, 1].
    static const char* ChestSoundRow(char side, float r);

    // ---- members found by Awake ----
    engine::Ref<engine::GameObject> mPage1, mPage2, mDown, mResult, mGoldIcon, mSilverIcon, mGold, mSilver;
    engine::Ref<engine::GameObject> mPromptLeft, mPromptRight, mPromptCenter, mResultItemLabel;
    engine::Ref<engine::GameObject> mBtnPreview, mEmptyLeft, mEmptyRight, mEmptyCenter, mCloseBtn;
    engine::Ref<engine::GameObject> mEmptyLeft2, mEmptyRight2, mBackBtn, mResultCloseBtn, mBtnAgain;
    engine::Ref<widgets::UILabel> mLeftCost, mRightCost, mLeftCost2, mRightCost2;
    engine::Ref<widgets::UILabel> mLeftTime, mRightTime, mLeftTimeLabel;
    engine::Ref<widgets::UILabel> mTishiLeft1, mTishiLeft2, mTishiRight1, mTishiRight2, mTiShiTimes;
    engine::Ref<widgets::UILabel> mResultLabel, mResultCost;
    engine::Ref<widgets::UITexture> mBgCenter, mPCenter;
    engine::Ref<widgets::UIToggle> mCheckBox;
    engine::Ref<engine::Transform> mResultItem, myTransform;
    engine::Ref<widgets::UIGrid> mResultItemGrid;

    // ---- state ----
    uint8_t chestKindId = 0;
    bool canChest = true;
    bool showDetail = false;
    bool showPreview = false;
    bool m_IsFirstCheck = true;
    uint8_t lastChestKindId = 0;
    std::vector<std::shared_ptr<ChestItemRe>> lastChestItemList;
    int lastChestPauseIndex = 0;
    std::vector<engine::Ref<engine::GameObject>> effectList;
    int showResultCalls = 0;

    // The free-draw state (the ten values) and the date of the last used-up silver tick.
    int32_t maxFreeTimes = 0, usedFreeTimes = 0;
    int64_t lastChestMoneyTime = 0, lastChestGoldTime = 0, lastChestHeroTime = 0;
    int32_t rMoneyCoolTime = 0, rGoldCoolTime = 0, rHeroCoolTime = 0;
    int32_t rOneRecruitCoinOpTimes = 0, rOneRecruitHeroOpTimes = 0;
    DateTime lastNow;
    int initFreeTimesCalls = 0, resetFreeTimesCalls = 0;

private:
    void StoreFreeTimes(const ChestFreeTimes& times);
    void StartClock();
    // Page 2's single-draw price, and the result page's again-price, to the free text when
    // that chest's page or the result of that kind is open.
    void SwitchPriceToFree(const char* pageName, uint8_t kind);
    // The ChestKind row of kind k (index k - 1), or nullptr (logged once per kind).
    const ChestKindInfo* KindRow(uint8_t kind);
    // The decimal price of kind k in silver (money) or gold; "" without a row.
    std::string PriceText(uint8_t kind, bool money);
    void EndDraw();  // an early end of a draw: the gate and the toggle open again
    bool GuideTest() const;
    void ValueTween(engine::GameObject* go, float from, float to, float time, const char* handler);
    void OnMessageValue(const std::string& text, void (NewChestUIPanel::*apply)(float));
    // The value tweens' calls by name, each handing its value on to the handler above.
    void MsgDown(const std::string& text);
    void MsgBgCenter(const std::string& text);
    void MsgPCenter(const std::string& text);
    void MsgLeft(const std::string& text);
    void MsgRight(const std::string& text);
    void MsgCenter(const std::string& text);
    engine::GameObject* ChestOf(char side) const;
    engine::Coroutine Opening(char side);
    engine::Coroutine Closing(char side);

    engine::GameObject* MakeCell(const ChestItemRe& item, int j, bool single);
    void NameLine(engine::GameObject* cell, const ChestItemRe& item);
    void Highlight(engine::GameObject* cell, int32_t itemNo);
    void FinishShowResult();
    static std::optional<int32_t> ParseHero(const std::string& text);

    struct PreviewList {
        engine::Ref<widgets::UIScrollView> scrollView;
        engine::Ref<widgets::UITable> table;
        std::vector<engine::Ref<engine::Transform>> grids;  // one per section, in order
    };
    void FillPreviewList(PreviewList& list, int32_t depotRow);
    PreviewList silverList_, goldList_, heroList_;
    bool previewFilled_ = false;  // the three lists were filled (once per panel)

    engine::RunningCoroutine sequence_;  // the item sequence filling the result page
    std::vector<uint8_t> loggedKinds_;
    std::vector<int32_t> loggedItems_;
};

}  // namespace game
