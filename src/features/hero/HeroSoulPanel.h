#pragma once
// HeroSoulPanel: the item source screen ("HeroSoulPanel"). It names the item and lists where it
// comes from: stage rows (normal or elite, with the chapter, the challenges left and the lock)
// and description rows of the other kinds (shops, arena shops, the guild shop, melting ...).
// Every row has a go button that sends the player there, closes the hero screens that led here
// and, when the player came from the hero detail screen, leaves the return record behind
// (AdvancedEquipTipData), which brings these screens back at the same item afterwards.
//
// Row names are OutputType_ChallengeType_Chapter_Gate; a refresh (after a sweep) finds the rows
// by their names and updates them in place, description rows too.
#include <cstdint>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace widgets {
class UILabel;
class UIScrollView;
}  // namespace widgets

namespace game {

struct FbItemInfo;

class HeroSoulPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "HeroSoulPanel";
    enum class GetType : int32_t { EQUIP = 0, SOUL = 1, MATERIAL = 2 };

    // The remembered panel; when none is remembered or it was destroyed, the first one found in
    // the scene (remembered), or nullptr.
    static HeroSoulPanel* instance();

    void SetParam(int32_t itemNo, int32_t heroId, GetType type) {
        itemNo_ = itemNo;
        heroId_ = heroId;
        type_ = type;
    }
    void Init();
    // Fills the list for the item, or refreshes it: rows found by name are updated in place.
    void RefreshFbData();

    void Awake() override;
    void InitComponent();
    void OnGotoFBHandler(engine::GameObject* go);
    // Closes the screens that led here, in order, writing the return record when the hero detail
    // screen is among them.
    void CloseAssociatedUI();
    void CloseUI();
    void OnBackHandler(engine::GameObject* go);

    int32_t itemNo() const { return itemNo_; }
    int32_t heroId() const { return heroId_; }
    GetType type() const { return type_; }
    int initCount() const { return initCount_; }
    int refreshFbDataCount() const { return refreshFbDataCount_; }

    engine::Ref<widgets::UILabel> labelName, labelNoWay;
    engine::Ref<engine::GameObject> fbItemObj, btnBack;
    engine::Ref<widgets::UIScrollView> scrollView;
    engine::Ref<engine::Transform> m_grid;

private:
    engine::Coroutine DelayOpenFbUI(engine::Ref<engine::GameObject> go);
    engine::Coroutine DelayOpenShopUI(int32_t type);
    engine::Transform* RowNamed(const std::string& name);
    void StageRow(const FbItemInfo& way);
    void DescriptionRow(const FbItemInfo& way);
    void FillRow(engine::Transform* row, const FbItemInfo& way);

    int32_t itemNo_ = 0;
    int32_t heroId_ = 0;
    GetType type_ = GetType::EQUIP;
    int initCount_ = 0;
    int refreshFbDataCount_ = 0;
};

}  // namespace game
