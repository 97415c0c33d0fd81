#pragma once
// PassDetailPanel: the pop-up of one stage before it is fought: title and picture, the star
// conditions and stars earned, the level needed (normal) or challenges left (elite), the
// recommended fight value, the stamina cost, the story line, the drops; start, one sweep (or
// buying a reset when no challenge is left) and five sweeps. The stage last shown stays in
// the statics for the fight that starts from it and for the replies that refresh the panel.
//
// Every refusal is a word tip, a dialog or a game-error text; nothing is sent then. Sweeps
// switch the buttons' colliders off for 0.5 s. Main thread only.
#include <any>
#include <cstdint>
#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
}

namespace game {

struct PassInfo;
struct StoryInfo;
class BattleDetailRe;

class PassDetailPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "PassDetailPanel";
    static constexpr float kSweepLockSeconds = 0.5f;

    // The stage shown (the table store's row), its challenge type and chapter; kept after the
    // panel closes, for the fight that starts from it.
    static const PassInfo* passInfo;
    static uint8_t challengeType;
    static int32_t chapterNo;

    // The open panel, or null.
    static PassDetailPanel* Instance();

    // Fills the panel for that stage (a locked stage shows its tip at once).
    void SetPassData(uint8_t type, const PassInfo* pass, int32_t chapter);
    // After a sweep or a bought reset: the challenges left and the sweep button's caption.
    void UpdateChallengeNum(const std::shared_ptr<BattleDetailRe>& record);
    void OnCloseButton();
    void OnCloseButton(engine::GameObject* sender);
    // True when the stage can be fought; otherwise its tip is shown (level, predecessor).
    bool battleLockTips();

    // ---- handlers ----
    void OnStartGame(engine::GameObject* sender);
    void OnSweep(engine::GameObject* sender);
    void OnFiveSweep(engine::GameObject* sender);
    void okHandler(std::any cityNo);
    void checkVipHandler(std::any param);
    void ReqSetToServer(std::any param);
    // The pre-fight story's close handler: the start request (the panel itself is closed by then).
    static void OnTalkFinished(std::any param);
    void EnableSweepButton();
    static void ReqServerStartFight();

    std::shared_ptr<BattleDetailRe> battleDetail;  // null for a locked stage
    const StoryInfo* storyInfo = nullptr;
    engine::Ref<engine::GameObject> sweepButton, startButton, fiveSweepButton;
    float consumeNum = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void InitAllControlls();
    void InitInstanceStarCondition();
    void ShowPassDetail();
    void ShowDropOut();
    bool chargeCanSweep(int32_t times);
    void SetSweepCaption(const std::shared_ptr<BattleDetailRe>& record);
    void SetColliders(bool sweep, bool five, bool start, bool on);
};

}  // namespace game
