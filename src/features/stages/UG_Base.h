#pragma once
// UG_Base: the tutorial engine. Screens raise numbered triggers; the trigger table
// ("UserGuideTrigger") lists for each trigger the candidate states with their check items, and
// the first candidate whose items all pass is entered. Entering a state runs its start
// operations from the state table ("UserGuideConfig"); the state ends when what it waits for
// happens (a click on the pointed object, a tip tap, a clip's end, ...) and then runs its end
// operations, which usually mark progress and enter the next state.
//
// The engine object sits above the scene's UI camera (child "Camera"); its guide camera object
// draws the layer "UserGuide" above the scene's UI. Operation codes the engine does not handle
// go to CallCustomMethodWithParameter as "code,parameters".
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/stages/UGWidgets.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/Math.h"
#include "tables/ActivityRows.h"
#include "tables/TableMap.h"

namespace engine {
class Camera;
}
namespace widgets {
class UICamera;
class UISprite;
}  // namespace widgets

namespace game {

class UG_Base : public engine::Behaviour {
public:
    using STATEEND = UGStateEnd;
    using UserGuideUIIsReadyEvent = engine::Delegate<void()>;
    using OperationDict = TableMap<int32_t, UGStateOperationData>;
    using CheckPointsDict = TableMap<int32_t, UGCheckPointsData>;

    // Nested state entries deeper than this are refused (a state that enters itself).
    static constexpr int kMaxStateDepth = 32;

    std::vector<engine::Ref<UGHighlightItem>> m_HighLightObjects;
    engine::Ref<engine::GameObject> HighlightArrow;
    engine::Ref<engine::GameObject> HighlightArrowWithText;
    engine::Ref<widgets::UISprite> m_MaskSprite;
    int32_t curState = 0;
    const UGStateOperationData* curStateOperationData = nullptr;
    const OperationDict* m_OperationDataDict = nullptr;
    const CheckPointsDict* m_CheckPointsDict = nullptr;
    engine::Ref<engine::GameObject> m_CameraObject;  // the guide camera's object
    engine::Ref<engine::Behaviour> m_Camera;         // the guide camera (its enabled flag)
    engine::Ref<widgets::UICamera> m_UICamera;       // switched by SetUserGuideClickable
    engine::Ref<engine::Camera> m_Scene_Camera;
    engine::Ref<widgets::UICamera> m_Scene_UICamera;

    // ---- virtual slots ----
    virtual void InitData();
    virtual void ResetAll();
    virtual void StateStart(int32_t stateId);
    virtual void StateEnd(int32_t stateId);
    virtual bool CallCustomCheckItems(const UGCheckItemData& item);
    virtual void CallCustomMethodWithParameter(int32_t stateId, const std::string& strParameter, engine::GameObject* go);
    virtual engine::GameObject* CommonOp_GetGameObjectWithParameter(const std::string& strParameter);
    virtual engine::GameObject* GetCustomGameObjectById(int32_t customId);

    bool CheckTriggerState(const UGCheckPointsData* checkData);
    // Operation 1 ("story_point_type", the state ends with the story) and 7 ("story_point").
    void CommonOp_ShowStory(int32_t stateId, const std::string& text);
    void CommonOp_ShowFloatStory(const std::string& text);
    void NotifyOnClick(engine::GameObject* sender, int32_t type);
    void JustActiveMarsk();
    void JustHideMarsk();
    void HighlightClickGameObject(engine::GameObject* go, bool needRefresh, int32_t depth);
    void UnHighlightAll();
    bool IsInHighlightMode() const { return !m_HighLightObjects.empty(); }
    void SetUserGuideClickable(bool clickable);
    engine::GameObject* AddUGArrowNotify(engine::GameObject* host, const engine::Vector3& pos,
                                         const engine::Vector3& eula, const engine::Vector3& scale, float delaySec);
    const UGStateOperationData* GetUGStateOperationDataByNo(int32_t no) const;
    const UGCheckPointsData* GetUGCheckPointsDataByNo(int32_t no) const;
    engine::Camera* SceneCamera();
    widgets::UICamera* SceneUICamera();
    engine::GameObject* SpecialNotifyGameObject() const { return m_ClickNotEndNotifyObject.get(); }
    void set_SpecialNotifyGameObject(engine::GameObject* go);
    static engine::Vector3 ConvertString2Vector3(const std::string& strVector3);

    // The end report bound to this engine's StateEnd.
    STATEEND StateEndEvent();

    void Awake() override;

protected:
    void HandleStateOperations(int32_t stateId, const std::vector<UGOperationData>* opList,
                               engine::GameObject*& tempGameObject);

private:
    void RunOperation(int32_t stateId, const UGOperationData& op, engine::GameObject*& temp);
    void CheckHighlightObjects();
    void SetSceneEventMaskForGuide();
    void RestoreSceneEventMask();
    void RevertSystemInfoPanelWhileDisableCameraObject();
    void AddNotifyArrow(const std::string& text, engine::GameObject* temp);
    void AddNotifyArrowWithText(const std::string& text, engine::GameObject* temp);
    void AddNotifyArrowToCustom(const std::string& text, engine::GameObject* temp);
    void PlayClipWithEnd(int32_t stateId, const std::string& text);

    std::shared_ptr<const OperationDict> ownOperations_ = std::make_shared<OperationDict>();
    std::shared_ptr<const CheckPointsDict> ownCheckPoints_ = std::make_shared<CheckPointsDict>();
    engine::Ref<engine::GameObject> m_ClickNotEndNotifyObject;
    int stateDepth_ = 0;
};

}  // namespace game
