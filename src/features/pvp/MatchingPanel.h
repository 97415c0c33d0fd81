#pragma once
// MatchingPanel: the wait while the server looks for an opponent (prefab "MatchingPanel"), for
// the real-time arena and the real-time mutual attack in teams. It shows the estimated wait
// ("RealPanel/Reckon/time", 120 s at first, doubled each time the wait reaches it) and the time
// waited ("RealPanel/Actual/time"), both as "mm:ss" without hours, and its close button
// ("RealPanel/CloseButton") asks to cancel the matching of its kind. It stays open until a
// caller closes it (the cancel reply, a failure, the battle data, the game over).
// The wait counts engine time in Update, at most one second per frame. Main thread only.
#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace widgets {
class UILabel;
class UIEventListener;
}  // namespace widgets

namespace game {

enum class MatchingType : uint8_t { SyncPvp = 0, AttackMutualPvp = 1 };

class MatchingPanel : public engine::Behaviour {
public:
    static constexpr int32_t kFirstReckon = 120;  // seconds

    // Sets the kind of matching the panel waits for; called right after opening.
    void initMatch(MatchingType type);
    // The close button: 0xC003 for the arena, the mutual-attack cancel for a team.
    void OnCloseHandler(engine::GameObject* go);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    MatchingType m_matchingType = MatchingType::SyncPvp;
    bool matching = false;    // initMatch has run
    int32_t reckonTime = kFirstReckon;
    int32_t actualTime = 0;
    float useTime = 0;        // engine time of the last count

private:
    void ShowTimes() const;

    engine::Ref<widgets::UILabel> m_reckonTimeLabel;
    engine::Ref<widgets::UILabel> m_actualTimeLabel;
    engine::Ref<widgets::UIEventListener> m_closeButton;
};

}  // namespace game
