#pragma once
// CreateSelectRolePanel: the screen over the role stage (panel "CreateSelectRolePanel"): a dial
// of four role cards, one per main hero, the chosen hero's name plate and description, the
// existing role's name and level or a name input with a random-name button, a back button and a
// confirm button that logs the chosen role in or creates a role of the chosen hero.
//
// Cards "1" Morwen, "2" Kessaly, "3" Dovran, "4" Tarvik. The chosen card is not stored apart:
// it is the last character of the name plate's sprite ("name_" + card).
//
// The role stage opens the panel and hands it the roles (SetData) before its start; the reply
// handlers unblock the confirm button after a failure (SetHasNotClickOk). Cards, back and dial
// are ignored while the stage camera flies.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace widgets {
class UIEventListener;
class UIInput;
class UILabel;
class UISprite;
class UITexture;
}  // namespace widgets

namespace game {

class DialScrollView;
class UserRoleRe;

class CreateSelectRolePanel : public engine::Behaviour {
public:
    // The open panel, or nullptr.
    static CreateSelectRolePanel* Instance();

    // ---- children ----
    engine::Ref<engine::GameObject> createSelectPanel;
    engine::Ref<widgets::UITexture> nameBgTex;
    engine::Ref<widgets::UISprite> nameSp;
    engine::Ref<widgets::UISprite> desSp1;
    engine::Ref<widgets::UILabel> desLabel2, desLabel3, desLabel4;
    engine::Ref<engine::Transform> desEffect;
    engine::Ref<widgets::UIEventListener> returnBtn;
    engine::Ref<widgets::UIEventListener> okBtn;
    engine::Ref<engine::Transform> roleItem1, roleItem2, roleItem3, roleItem4;
    engine::Ref<engine::GameObject> namePanel;
    engine::Ref<widgets::UILabel> nameLabel, lvLabel;
    engine::Ref<engine::GameObject> randomNamePanel;
    engine::Ref<widgets::UIInput> randomInput;
    engine::Ref<widgets::UIEventListener> randomBtn;
    engine::Ref<DialScrollView> dialScollView;

    // ---- state ----
    std::vector<std::shared_ptr<UserRoleRe>> roleList;  // the account's roles, server order
    bool hasClickOk = false;  // a log-in or creation request is outstanding
    std::shared_ptr<UserRoleRe> selectedRoleRe;
    // Roles whose hero no card shows (no stand, no Hero row): each drawn on a free card without
    // a model.
    std::vector<std::pair<engine::Transform*, std::shared_ptr<UserRoleRe>>> cardlessRoles;
    std::vector<std::string> mSurName, mNanName, mNvName;
    bool curNameNan = false;  // the name in the input was drawn with the male list

    // At most this many draws look for a name other than the one in the input; when the lists
    // allow only that name it is kept.
    static constexpr int kMaxNameDraws = 32;

    void SetData(std::vector<std::shared_ptr<UserRoleRe>> roles) { roleList = std::move(roles); }
    int32_t GetSelectedHeroNo() const;
    int32_t GetSelectedRoleRace() const;
    engine::Transform* GetRoleItemByHeroNo(int32_t heroNo) const;
    std::shared_ptr<UserRoleRe> GetRoleReByRoleItem(const engine::Transform* card) const;
    std::string GetRandomNameValue() const;
    void SetHasNotClickOk() { hasClickOk = false; }

    // ---- handlers ----
    void Close(engine::GameObject* sender = nullptr);
    void Ok(engine::GameObject* sender = nullptr);
    void ClickToChangeRole(engine::GameObject* card);
    void RandomName(engine::GameObject* sender = nullptr);
    void ChangeRoleToMiddle();
    void EnableDialScrollView();

    // ---- steps ----
    void Init();
    void ShowInfo(engine::Transform* card, const std::shared_ptr<UserRoleRe>& role, bool chosen);
    void InitDialScrollView();
    std::string GetRandomName(bool male) const;
    void EnabelDragDial(bool enable);

    CreateSelectRolePanel();
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationQuit() override { applicationIsQuitting_ = true; }

private:
    char ChosenDigit() const;
    engine::Transform* Card(int digit) const;
    void ShowDesEffect();
    void OnEnableDialScrollView(const std::string&) { EnableDialScrollView(); }
    bool applicationIsQuitting_ = false;
};

}  // namespace game
