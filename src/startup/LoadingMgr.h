#pragma once
// LoadingMgr: the loading manager on the object "LoadingMgr", which survives scene changes. It
// holds the open loading panel and moves its bar while the tables or a scene load.
//
// So far: the instance and the progress report of the table load. A report while no panel is
// held (none opened, or the held one destroyed) forgets the panel and does nothing, so a load
// running behind it always reaches its end.
#include "platform/engine/Behaviour.h"

namespace game {

class LoadingPanel;

class LoadingMgr : public engine::Behaviour {
public:
    // The manager; on first use (or after its object was destroyed) creates the object
    // "LoadingMgr" with DontDestroyOnLoad and this component.
    static LoadingMgr* Instance();

    engine::Ref<LoadingPanel> loadingPanel;  // the open loading panel, or none

    // Moves the held panel's bar to progress (0 to 1; LoadingPanel::UpdateOnlySlider).
    void UpdateLoadingInfosProgress(float progress);

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
