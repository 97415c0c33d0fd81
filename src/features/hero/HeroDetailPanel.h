#pragma once
// HeroDetailPanel: the tabbed hero screen of the main hero (panel "HeroDetailPanel"). Around
// the fixed card (HerosCard: name, slots, the turning model) and the experience area
// (HerosDetail) it offers three tabs: the bag (0, HerosProp), the chips (1, HerosChip) and the
// skills (2, HerosSkill). The card, experience and skill areas are plain objects the screen
// makes over parts of its prefab and owns; the bag and chip tabs are components of their prefab
// parts (the tutorial's lookups and the receivers reach them through `herosProp`/`herosChip`).
//
// Opening: the areas are built, the bag tab shown, the skill list filled at once and the bag
// grid 0.005 s later; the chip grid fills 0.005 s after the chip tab is first shown. Without a
// main hero the screen closes again (logged). `Instance` is empty while the screen is closed.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "features/hero/HerosChip.h"
#include "features/hero/HerosProp.h"

namespace widgets {
class UIEventListener;
class UILabel;
}  // namespace widgets

namespace game {

class UIGridBag;
class UIGridItem;
class HeroDetailRe;
class HerosCard;
class HerosDetail;
class HerosSkill;


class HeroDetailPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "HeroDetailPanel";
    static constexpr float kGridFillDelay = 0.005f;

    HeroDetailPanel();
    ~HeroDetailPanel() override;
    // A copy made from the prefab starts afresh: the areas are built by its own Awake.
    HeroDetailPanel& operator=(const HeroDetailPanel& other) {
        engine::Behaviour::operator=(other);
        return *this;
    }

    engine::Ref<HerosProp> herosProp;
    engine::Ref<HerosChip> herosChip;
    std::unique_ptr<HerosCard> herosCard;
    std::unique_ptr<HerosDetail> herosDetail;
    std::unique_ptr<HerosSkill> herosSkill;

    // The open screen, or nullptr.
    static HeroDetailPanel* Instance();

    // The shown hero: the main hero's record.
    std::shared_ptr<HeroDetailRe> heroDetailRe;
    std::shared_ptr<HeroDetailRe> shownHero;  // the same record (read by the receivers' tests)
    int32_t getHeroId() const;
    void SetShowData(std::shared_ptr<HeroDetailRe> hero) {
        heroDetailRe = hero;
        shownHero = std::move(hero);
    }

    // Redraws the card, the experience area and the tabs. `delay` changes nothing (the
    // receivers pass one); the calls are counted and the last flag kept.
    void UpdateHeroDetails(bool delay = false);
    int32_t heroDetailsUpdates = 0;
    bool lastUpdateDelayed = false;

    // What the receivers asked of the screen, in order ("Name(arguments)").
    std::vector<std::string> calls;
    // The tab buttons from the states ("Up" when off, "Down" and no collider when on); the last
    // tab whose state is on comes to the front.
    void InitTab(bool first, bool second, bool third);
    void InitTab(const std::vector<bool>& states);
    // Redraws the skill tab and the card's labels.
    void UpdateHeroSkilInfo();
    // The floating skill-upgraded tip beside the upgraded skill.
    void ShowSkillUpTips();

    // Closes the screen with the equipment and magic item pop-ups it opened; go may be null.
    void OnCloseHandler(engine::GameObject* go);

    // The tab on show (-1 before the first InitTab).
    int32_t frontTab = -1;
    // Tutorial hooks: the bag tab's grid is ready; the check runs once per screen.
    void PropIsReady();
    void TryUserGuideTrigger();
    void CheckUserGuideTrigger();
    int32_t guideChecks = 0;

    // Internal steps, public for the tests that drive them.
    void OnTabHandler(engine::GameObject* button);
    void InitRedDotsStatus();
    void UpdateRedDotsStatus(int32_t type, int32_t state);
    void OnUIDepthChangedEvent();
    void OnUpdateRoleInfo();
    void OnDialogClosed();
    void SetFunctionPanelVisible(int32_t tab);

    engine::Ref<engine::GameObject> m_skillPanelBg;
    std::vector<engine::Ref<widgets::UIEventListener>> tabEventList;
    engine::Ref<engine::Transform> cardTran, detailTran, propTran, chipTran, skillTran;
    engine::Ref<engine::GameObject> noticeHeroSkill, noticeSuiPian;
    engine::Ref<widgets::UILabel> tipsLabel;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void InitComponent();
    void Init();
    void InitEventListener();
    void DelayInitData();
    void DelayInitPropData();
    void DelayInitChipData();
    void AutoDisappear();
    void AutoClose();

    engine::Ref<widgets::UIEventListener> btnClose;
    bool m_setPropFlag = true;
    bool m_setChipFlag = true;
    bool m_IsFirstCheck = true;
    bool m_IsPropReady = false;
    bool subscribed_ = false;
};

}  // namespace game
