#pragma once
// OtherRoleCheckPanel: another player's main hero and line-up (panel "OtherRoleCheckPanel"),
// opened and filled by the inspect reply in the order SetOtherHeroInfoList, setTargetRoleId,
// setHeroCardData, setOtherHeroFightValue, setOtherName. It shows the hero's model (turned by
// dragging), equipment by slot, four properties, fight value, name with level, the heroes of
// the camp slots and an add-friend button (greyed below the friends' opening level for either
// player, hidden when the player inspects himself). Closing forgets the viewed hero, so that
// names and icons follow the player's own hero again.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"

namespace widgets {
class UIEventListener;
class UILabel;
class UITexture;
}  // namespace widgets

namespace game {

class HeroDetailRe;
class HeroInfoRe;
class OtherHeroInfo;

class OtherRoleCheckPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "OtherRoleCheckPanel";
    static constexpr uint8_t kFriendFunctionNo = 19;

    engine::Ref<widgets::UIEventListener> btnClose;
    engine::Ref<widgets::UILabel> heroName;
    engine::Ref<engine::GameObject> cardObj;  // the model camera's "Card"
    engine::Ref<engine::GameObject> m_btnFriend;
    engine::Ref<widgets::UILabel> m_openTip;
    std::vector<engine::Ref<engine::GameObject>> equipList;  // slot j at index j - 1
    engine::Ref<widgets::UITexture> modelTexture;
    engine::Ref<widgets::UILabel> heroFightValue;
    engine::Ref<widgets::UILabel> heroAd, heroPhysicAttack, heroSkillAttack, heroHP;
    std::vector<engine::Ref<engine::GameObject>> campObjList;  // camp slot i at index i - 1
    std::shared_ptr<HeroDetailRe> heroDetailRe;
    std::shared_ptr<HeroInfoRe> heroInfoRe;
    int32_t targetRoleId = 0;
    std::vector<std::shared_ptr<OtherHeroInfo>> otherHeroInfoList;
    engine::Ref<engine::Transform> model;

    // The open panel, or nullptr.
    static OtherRoleCheckPanel* Instance();
    static OtherRoleCheckPanel* get_Instance() { return Instance(); }

    void SetOtherHeroInfoList(std::vector<std::shared_ptr<OtherHeroInfo>> heroes);
    void setTargetRoleId(int32_t roleId) { targetRoleId = roleId; }
    void setHeroCardData(std::shared_ptr<HeroDetailRe> hero);
    void setOtherHeroFightValue(int32_t value);
    void setOtherName(const std::string& name);

    void OnDragHandler(engine::GameObject* sender, engine::Vector2 delta);
    void OnEquipmentHandler(engine::GameObject* widget);
    void OnClickFriendBtn(engine::GameObject* go);
    // Closes the panel through the panel manager and clears the viewed hero; go may be null
    // (the close button's sender plays the close sound).
    void CloseUI(engine::GameObject* go);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void FindChildren();
    void ShowEquipment();
    void ShowModel();
    void ShowProperties();
    void SetOtherHero();
};

}  // namespace game
