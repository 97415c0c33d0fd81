#pragma once
// WorldMapPanel: the world map's HUD (panel "WorldMapPanel"). So far the open HUD, under which
// the auto-walk hint of the world map is placed, and its task-complete check.
#include "platform/engine/Behaviour.h"

namespace game {

class WorldMapPanel : public engine::Behaviour {
public:
    // The world-map HUD, or nullptr outside the world map.
    static WorldMapPanel* get_Instance();
    static WorldMapPanel* Instance() { return get_Instance(); }

    // Redraws the HUD's chat button from the chat receiver's flags (least form: counted).
    void ShowChat() { ++chatShows_; }
    int chatShows() const { return chatShows_; }
    // Plays the task-complete effect the task receiver holds back (TaskMsgReceiver::
    // ifNeedPlayEffect), once.
    void ShowTaskComplete();

    void Awake() override;
    void OnDestroy() override;

private:
    int chatShows_ = 0;
};

}  // namespace game
