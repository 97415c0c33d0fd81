#pragma once
// UserGuide: the scene's tutorial state. For now the progress the other features ask about
// (whether a tutorial step still has to be shown) and loading it from the game server after
// log-in. `Instance` is the live object, else null.
#include <cstdint>
#include <memory>
#include <set>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Delegate.h"

namespace game {

class MessageBody;

class UserGuide : public engine::Behaviour {
public:
    enum class STEP : int32_t {
        Finish_FirstFightWin = 4,
        SSS_UserGuideEnd = 44,
    };

    using QueryUserGuideCallback = engine::Delegate<void()>;
    static constexpr int32_t SERVER_GETUSERGUIDE_REQ = 0xA573;
    static constexpr int32_t SERVER_GETUSERGUIDE_RESP = 0xA574;

    static UserGuide* get_Instance();
    static UserGuide* Instance() { return get_Instance(); }

    // False while the tutorial is off or its progress is not loaded; true when the step lies
    // beyond the known progress or is not done.
    bool NeedShowOut(STEP step) const;
    // Forgets the progress (not loaded again until the next progress reply).
    void ResetUserGuide();

    // Asks the game server for the role's progress (0xA573, head only; the progress becomes
    // unknown until the reply). The reply (0xA574) with result 1 sets the progress from its
    // marks ("1,0,1": step i is done when mark i is not 0) and runs `callback` once; another
    // result shows its error and runs nothing.
    void SendQueryUserGuideProgressReq(int32_t roleId, QueryUserGuideCallback callback);

    // The progress as the tutorial progress reply gives it.
    void SetProgress(int32_t lastStep, std::set<int32_t> doneSteps);
    bool isUserGuideOn = true;
    // True while function-unlock guides are pending.
    bool needCheckFunctionGuide = false;

    // The city start reopens the screens a finished battle asks for; a tutorial step that leads
    // the player itself turns this off.
    static inline bool needOpenOtherPanelWhileSceneMainInit = true;

    void Awake() override;
    void OnDestroy() override;

private:
    void OnQueryUserGuideProgressResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);

    QueryUserGuideCallback userGuideUpdated_;
    bool loaded_ = false;
    int32_t lastStep_ = 0;
    std::set<int32_t> doneSteps_;
};

}  // namespace game
