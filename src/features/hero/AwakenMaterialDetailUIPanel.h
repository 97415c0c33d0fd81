#pragma once
// AwakenMaterialDetailUIPanel: the read-only pop-up (prefab "AwakenMaterialDetailUIPanel") of
// one awakening material: what it composes into and which heroes use it at which quality, two
// lists from the material's AwakenMaterialDetail row. A material without a row, or a list
// without entries, shows that list's empty label instead. Icons of composed items do not
// answer taps.
#include <cstdint>

#include "platform/engine/Behaviour.h"

namespace widgets {
class UIEventListener;
}

namespace game {

class UIGridBag;
class UIGridItem;

class AwakenMaterialDetailUIPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "AwakenMaterialDetailUIPanel";
    static constexpr int32_t kCloseSound = 200068;

    // A cell's item: one entry of the row (a composed item, or a hero with its quality).
    struct Entry {
        enum class Kind { Compose, Hero };
        Kind kind = Kind::Compose;
        int32_t no = 0;       // ComposeNo or HeroNo
        uint8_t colour = 0;   // the hero's quality (Hero entries)
    };

    // The open panel, or nullptr.
    static AwakenMaterialDetailUIPanel* Instance();

    void Init(int32_t materialNo);
    void InitMaterialData(int32_t materialNo);
    void InitHeroData(int32_t materialNo);
    void OnMaterialChange(UIGridItem* item);
    void OnHeroChange(UIGridItem* item);
    void OnCloseHandle(engine::GameObject* go);

    void Awake() override;
    void OnDestroy() override;

    engine::Ref<widgets::UIEventListener> btnClose;
    engine::Ref<engine::GameObject> materialObj;
    engine::Ref<UIGridBag> materialObjGrid;
    engine::Ref<engine::GameObject> labelNoCompose;
    engine::Ref<engine::GameObject> heroObj;
    engine::Ref<UIGridBag> heroObjGrid;
    engine::Ref<engine::GameObject> labelNoHero;
    bool isInitComponent = false;

private:
    void InitComponent();
};

}  // namespace game
