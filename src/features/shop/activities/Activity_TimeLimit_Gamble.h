#pragma once
// Activity_TimeLimit_Gamble: the page of a hero-gamble activity (type 3) in the time-limited
// window: the featured hero as a model to tap and turn, the recommended prizes, the price and
// the draws left, the draw (0xB129 with reward 0) and its result: cells flying in one by one,
// five a row, paused by the new-hero reveal whenever a hero is drawn. The draw guard `canChest`
// lets one draw run at a time; it is released when the display ends or pauses, when a check
// fails, when the server refuses the draw, when the result is empty or cannot be shown, and when
// the page is left. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/shop/activities/BaseActivity.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace widgets {
class UIGrid;
class UILabel;
}  // namespace widgets

namespace game {

class ChestItemRe;
class CommonItemShow;
class GetTimeActionAwardResp;

class Activity_TimeLimit_Gamble : public BaseActivity {
public:
    void Init() override;
    void OnDisable() override;

    void DisplayActivityInfo(int32_t actNo);
    void RefreshWarriorGoldInfo(std::shared_ptr<GetTimeActionAwardResp> resp);
    // The server refused a draw of `actNo`: the next draw may be asked.
    void DrawFailed(int32_t actNo);
    void DestroyMainHeroModel();

    void OnCoinCostClick(engine::GameObject* go);
    void CloseChestPanel(engine::GameObject* go);
    void OnHeroClick(engine::GameObject* go);
    void OnDragHandle(engine::GameObject* go, engine::Vector2 angle);
    void ContinueShowResult();

    // The recommended prizes "hero,no:count,..." : the first entry is the featured hero.
    void InitRecommonedWarrior(const std::vector<std::string>& items);
    void InitHeroModel(int32_t heroNo);
    void RefreshClickCount(int32_t num);
    void BeginDisplayResult(std::vector<std::shared_ptr<ChestItemRe>> chestItemList);
    void DisplayNewHeroAnim(int32_t no, int32_t nums, int32_t lastExcuteIndex);
    void ClearAllObjects();

    bool canChest = true;
    bool isWarriorInit = false;
    int32_t lastMainActNo = 0;
    std::string mainHeroName;
    int32_t mainHeroNo = 0;
    int32_t lastChestPauseIndex = 0;
    int32_t boundActNo() const { return m_BoundActNo; }
    const std::vector<std::shared_ptr<ChestItemRe>>& lastChestItems() const { return lastChestItemList; }
    engine::GameObject* card() const { return cardObj.get(); }

    static engine::Vector3 CellTarget(int32_t i) {
        return engine::Vector3(static_cast<float>((i % 5) * 140), static_cast<float>((i / 5) * -120), 0);
    }

private:
    void xHerosCard(engine::Transform* tran);
    void BindActivity(int32_t actNo);
    engine::Coroutine OneByOne(std::vector<std::shared_ptr<ChestItemRe>> list, int32_t start);
    void EndShowResult();

    // The draw buttons, found once: their names change to the activity they draw for.
    engine::Ref<engine::GameObject> m_DrawButton;
    engine::Ref<engine::GameObject> m_AgainButton;
    engine::Ref<engine::GameObject> cardObj;
    engine::Ref<engine::Transform> modelCamPanel;
    engine::Ref<widgets::UILabel> label_ClickPrice;
    engine::Ref<widgets::UIGrid> mResultItemGrid;
    engine::Ref<engine::Transform> mResultOneItem;
    engine::Ref<engine::GameObject> parentResult;
    std::vector<engine::Ref<CommonItemShow>> resultItems;
    std::vector<std::shared_ptr<ChestItemRe>> lastChestItemList;
    int32_t m_BoundActNo = 0;
    engine::RunningCoroutine sequence_;
};

}  // namespace game
