#pragma once
// MainHeroDetailShow: the main hero's attribute pop-up (panel "MainHeroDetailShow"): one row per
// attribute of the main hero's full property, in the attribute set's declared order, each row a
// copy of "RealPanel/DetailPanel/PropertyObj" named after its attribute and showing the caption
// "NewHero_" + name and the value. Attributes without a caption get no row but keep their index,
// so Force, Intelligence and Troops always take the heading style. HpBack and CureUp are
// fractions, shown as percent.
#include <string>

#include "platform/engine/Behaviour.h"

namespace widgets {
class UIGrid;
class UIEventListener;
}  // namespace widgets

namespace game {

struct CommonProperty;

class MainHeroDetailShow : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "MainHeroDetailShow";

    static MainHeroDetailShow* Instance();
    void InitDetailData();
    void FindChildObjs();
    void OnCloseDetailPanelHandle(engine::GameObject* go);

    // The value text of attribute `name` as the pop-up writes it.
    static std::string ValueText(const std::string& name, const CommonProperty& p, int index);

    engine::Ref<engine::Transform> detailPanel;
    engine::Ref<engine::GameObject> propertyObj;
    engine::Ref<widgets::UIGrid> propertyObjGrid;
    engine::Ref<widgets::UIEventListener> detailPanelCloseBtn;

    void Start() override;
    void OnDestroy() override;

private:
    bool found_ = false;
};

}  // namespace game
