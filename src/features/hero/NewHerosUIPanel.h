#pragma once
// NewHerosUIPanel: the hero line-up screen (panel "NewHerosUIPanel"). So far what other screens
// use: the open screen, the fill (counted, for the awakening return), and showing or hiding its
// relation effects (which would otherwise draw through a dialog or a rules sheet on top of it);
// the line-up mode, and what the recruit reply asks of it (recorded).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Delegate.h"

namespace game {

class UIGridBag;
class HeroInfoRe;

class NewHerosUIPanel : public engine::Behaviour {
public:
    // The line-up mode the screen was opened in.
    enum class OperateType : int32_t { NORMAL = 0, CAMPAIGN = 1, TRAINING = 2, MINE = 3 };
    void SetOpType(OperateType type) { opType_ = type; }
    OperateType GetOpType() const { return opType_; }
    OperateType getOPType() const { return opType_; }

    // The hero list and the soul-stone list rebuilt, the recruit tip shown (recorded: the
    // calls in order, the recruited hero).
    std::vector<std::string> calls;
    std::shared_ptr<HeroInfoRe> mergedHero;
    void InitHeroData(bool keepScroll) { calls.push_back(std::string("InitHeroData(") + (keepScroll ? "true" : "false") + ")"); }
    void InitHeroStarStoneData() { calls.push_back("InitHeroStarStoneData()"); }
    void InitMergeHeroTipsPanel(std::shared_ptr<HeroInfoRe> hero) {
        mergedHero = std::move(hero);
        calls.push_back("InitMergeHeroTipsPanel()");
    }

    // What the formation and camp replies ask of the line-up, recorded in `calls` with their
    // arguments ("ResetHeroTips(12)", "InitHeroStatus(12, true, false)"): the prompt dots and the
    // line-up drawings are not built yet. The relation detail panel is shown while
    // `fetterDetailPanel` is set and active; `showFetterHeroId` is the hero it shows (0 none).
    void ResetHeroTips(const std::shared_ptr<HeroInfoRe>& heroInfoRe);
    void InitHeroStatus(int32_t heroId, bool isShowCampFlag, bool isRefreshUI);
    void RefreshCampaignFetterTip(int32_t heroId) { calls.push_back("RefreshCampaignFetterTip(" + std::to_string(heroId) + ")"); }
    void InitFetterDetailData(const std::shared_ptr<HeroInfoRe>& heroInfoRe);
    void InitFetterData() { calls.push_back("InitFetterData()"); }
    void InitCampaignFetterData() { calls.push_back("InitCampaignFetterData()"); }
    void InitTrainingFetterData() { calls.push_back("InitTrainingFetterData()"); }
    engine::Ref<engine::Transform> fetterDetailPanel;
    int32_t showFetterHeroId = 0;

    // The open line-up screen, or nullptr.
    static NewHerosUIPanel* get_Instance();
    static NewHerosUIPanel* Instance() { return get_Instance(); }

    // Fills the list (counted).
    void Init() { ++initCount_; }
    int initCount() const { return initCount_; }

    // Refreshes the role's skill points on the screen (counted).
    void UpdateRoleSkillTech() { ++skillTechUpdates_; }
    int skillTechUpdates() const { return skillTechUpdates_; }

    // Shows (true) or hides (false) the relation effects of the line-up.
    void HideOrShowFetterEffect(bool show);
    bool fetterEffectShown() const { return fetterEffectShown_; }

    // The tutorial's formation-drag call-backs: run when a drag onto the formation starts,
    // fails or succeeds (the screen's drag reports through the three Raise methods).
    using OnDragOperationEvent = engine::Delegate<void()>;
    void SetDragTriggers(OnDragOperationEvent dragStart, OnDragOperationEvent dragFailed,
                         OnDragOperationEvent dragSucceeded);
    void ClearDragTriggers();
    void RaiseDragStart();
    void RaiseDragFailed();
    void RaiseDragSucceeded();

    // The hero page's list grid ("RealPanel/Info/HeroPanel/ScrollView/Grid"), found on Awake.
    engine::Ref<UIGridBag> heroObjGrid;
    // The first cell of the list in child order; nullptr when the grid is missing or empty.
    engine::GameObject* GetFirstHeroInLeftHeroList() const;

    void Awake() override;
    void OnDestroy() override;

private:
    OperateType opType_ = OperateType::NORMAL;
    int initCount_ = 0;
    int skillTechUpdates_ = 0;
    bool fetterEffectShown_ = true;
    OnDragOperationEvent dragStart_, dragFailed_, dragSucceeded_;
};

}  // namespace game
