#pragma once
// OnlinePackageTimer: the client's count of the seconds online today. A behaviour on the
// gift-package receiver's object; it ticks once every second of real time (its period divided
// by the time scale, on the engine's delayed invocation), turns the shared online gifts
// claimable as their seconds are reached (red dot 29), and drives the per-second work of the
// activity model and of the online rows' count-downs. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Delegate.h"

namespace game {

struct OnlinePackageItemData;

class OnlinePackageTimer : public engine::Behaviour {
public:
    using NotifyPerSecond = engine::Event<void()>;

    // The live timer, or nullptr.
    static OnlinePackageTimer* get_Instance();

    int32_t get_TotalSeconds() const { return m_TotalSeconds; }
    void ResetTotalSeconds(int32_t seconds) { m_TotalSeconds = seconds; }
    // The gift model's own online list (the same object, so its refills are seen); a null
    // list is ignored.
    void UpdateCheckList(std::vector<std::shared_ptr<OnlinePackageItemData>>* list) {
        if (list) m_DataList = list;
    }

    void Awake() override;
    void OnDestroy() override;

    NotifyPerSecond NotifyPerSecondEvent;

private:
    void Loop();
    void CustomOperation();

    float m_Durartion = 1.0f;
    int32_t m_TotalSeconds = 0;
    std::vector<std::shared_ptr<OnlinePackageItemData>>* m_DataList = nullptr;
};

}  // namespace game
