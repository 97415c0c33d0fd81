#pragma once
// The recruit-by-soul-stones screens, opened by the city's recruit NPC:
// - HeroRecruitUI ("HeroRecruitUI"): the heroes of the recruit reply, one row each, six type
//   filters and the close button. Rows are named "Item" + two-digit position + "_" + hero number
//   + "_" + type word; the row buttons and the filters read the row back from that name.
// - HeroRecruitItem: one row: the hero block, the soul-stone progress, the soul button (the
//   pop-up below) and the recruit button (a dialog, the silver test, then the merge request).
// - HeroRecruitSoulUI ("HeroRecruitSoulUI"): the hero's soul stone and the stages that drop it;
//   an open stage row walks the role to the stage NPC with challenge type, chapter and stage.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace widgets {
class UIGrid;
class UILabel;
class UIPanel;
class UISprite;
class UITexture;
class UIToggle;
}  // namespace widgets

namespace game {

class QueryRecruitHeroResp;
class QueryRecuitHeroRe;

class HeroRecruitUI : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "HeroRecruitUI";

    // The live panel, or nullptr.
    static HeroRecruitUI* Instance();

    void Awake() override;
    void OnDestroy() override;
    void AddClickEvent();
    void OnToggleChange();
    // Keeps the reply and shows its heroes; a later reply replaces the rows.
    void InitHero(std::shared_ptr<QueryRecruitHeroResp> resp);
    void ShowHero();
    void Choose(engine::GameObject* go);
    // Removes the recruited hero's row and opens the new-hero reveal.
    void Refresh(int32_t heroNo);
    void Close(engine::GameObject* go);

    engine::Ref<engine::Transform> myTransform;
    engine::Ref<engine::GameObject> closeBtn, mTotal, mDao, mQi, mQiang, mGong, mMou;
    engine::Ref<engine::GameObject> mItem;
    engine::Ref<widgets::UIPanel> mScrollView;
    engine::Ref<widgets::UIGrid> mGrid;
    std::shared_ptr<QueryRecruitHeroResp> mRHresp;
    std::vector<std::shared_ptr<QueryRecuitHeroRe>> mHeroList;

private:
    std::vector<engine::Ref<widgets::UIToggle>> toggles_;
};

class HeroRecruitItem : public engine::Behaviour {
public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void AddClickEvent();
    void InitInfo(std::shared_ptr<QueryRecuitHeroRe> info);
    static std::string GetType(int32_t k);
    static std::string GetCountry(int32_t k);
    void SetStar(int32_t k);
    void OnAddHandler(engine::GameObject* go);
    void OnRecruitHandler(engine::GameObject* go);
    void Ok(std::any param);
    void Cancle(std::any param);

    engine::Ref<widgets::UILabel> mName, mSoul;
    engine::Ref<widgets::UISprite> mType, mCountry;
    engine::Ref<widgets::UITexture> mIcon;
    engine::Ref<engine::GameObject> mStar, mHero, mRecruitBtn, mAddBtn;
    std::shared_ptr<QueryRecuitHeroRe> mHeroInfo;

private:
    int32_t HeroNoFromName() const;
};

class HeroRecruitSoulUI : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "HeroRecruitSoulUI";

    void Awake() override;
    void Start() override;
    void Init(int32_t heroNo, engine::GameObject* hero, const std::shared_ptr<QueryRecuitHeroRe>& heroInfo);
    void OnPassHandler(engine::GameObject* go);
    void OnBackHandler(engine::GameObject* go);
    void CloseUI();

    engine::Ref<widgets::UILabel> labelName, labelProgress, labelDrop;
    engine::Ref<engine::GameObject> fbItemObj, btnBack;
    engine::Ref<engine::Transform> fbItemParent, info;
};

}  // namespace game
