#pragma once
// HerosSkill: the hero screen's skill tab ("Info/HeroFunction/SkillPanel"): one entry per skill
// of the hero (HerosSkillShow, from the prefab "HerosSkillShow") with icon, name, level and
// the silver of the next level, a study button for a skill not learned and an upgrade button
// for a learned one, both sending the skill-upgrade request. An entry is named by its position
// k (from 1) and state: "k-0" learned, "k-1" not learned; refills find it under either name.
// The skill's slot (its hero skill entry's `Type`) picks its SkillUp row, for the entry's cost
// and conditions and for the request alike.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/widgets/UIEventListener.h"

namespace widgets {
class UILabel;
class UITexture;
class UISprite;
class UIGrid;
}  // namespace widgets

namespace game {

class HeroDetailRe;
class HeroInfoRe;
class HeroSkillRe;

class HerosSkillShow : public engine::Behaviour {
public:
    static constexpr const char* kPrefabName = "HerosSkillShow";
    using Handler = widgets::UIEventListener::VoidDelegate::Handler;

    static HerosSkillShow* Create(engine::Transform* parent, int32_t depth, int32_t skillNo, int32_t level, bool learned,
                                  std::shared_ptr<HeroInfoRe> hero, const Handler& upgrade, const Handler& tips,
                                  const Handler& select);
    static engine::Transform* CreatePrefab(engine::Transform* parent);
    void InitComponent();
    void Init(int32_t skillNo, int32_t level, bool learned, const std::shared_ptr<HeroInfoRe>& hero);
    void setOnClickHandler(const Handler& upgrade, const Handler& tips, const Handler& select);
    int32_t get_SkillNo() const { return skillNo; }
    void set_SkillNo(int32_t value) { skillNo = value; }

    engine::Ref<widgets::UILabel> labelNeedMoney, labelSkillLv, labelSkillName, labelOpenLvTip;
    engine::Ref<widgets::UITexture> textureIcon;
    engine::Ref<widgets::UISprite> spriteDisable;
    engine::Ref<engine::GameObject> btnUpgrade, btnStudy, btnShowTips, btnSelect;
    int32_t skillNo = 0;
    bool canAct = false;
};

class HerosSkill {
public:
    explicit HerosSkill(engine::Transform* root);

    void setHerosSkillData(const std::shared_ptr<HeroDetailRe>& record);
    // Recolours every entry's cost against the role's silver.
    void RefreshSilverInfo();
    const engine::Vector3& get_TipsLabelPosition() const { return tipsLabelPosition; }
    void set_TipsLabelPosition(const engine::Vector3& p) { tipsLabelPosition = p; }

    void OnUpgradeHandler(engine::GameObject* button);
    void ShowTipsHandler(engine::GameObject* icon);
    void OnSelectHandler(engine::GameObject* entry);

    engine::Ref<engine::GameObject> obj;
    engine::Ref<widgets::UIGrid> skillGrid;
    engine::Ref<engine::Transform> currSelect;
    std::shared_ptr<HeroInfoRe> heroInfoRe;
    std::vector<std::shared_ptr<HeroSkillRe>> skillList;
    engine::Vector3 tipsLabelPosition;

private:
    int32_t LearnedLevel(int32_t skillNo) const;  // 0 when not learned
};

}  // namespace game
