#pragma once
// MainUIPanel: the main city screen (panel "MainUIPanel"). So far: its purchase entries that
// other features call without a HUD instance (stamina, silver), and its buttons that open other
// screens, callable from code with a null pressed object.
#include <any>
#include <cstdint>
#include <map>

#include "platform/engine/Behaviour.h"

namespace game {

class MainUIPanel : public engine::Behaviour {
public:
    // The stamina purchase (quickOpen 0: today's next one; 2: the one of the count made, for
    // a stamina item in the bag), as the energy purchase but with a used-up allowance inviting
    // to a higher VIP level.
    static void AddSpHandler(int32_t quickOpen);
    // The stamina offer's OK, the request (param: the buy type as int32_t) and cancel.
    static void DoBuyThew(std::any param);
    static void OkHandler(std::any param);
    static void DoCancel(std::any param);
    // The silver purchase: opens "AddSilverUIPanel".
    static void OnAddSilverHandler(engine::GameObject* go);
    // The stamina button.
    static void OnAddSpHandler(engine::GameObject* go);

    // The main screen, or nullptr outside the city.
    static MainUIPanel* get_Instance();

    void OnHerosHandler(engine::GameObject* pressed);    // the hero list "NewHerosUIPanel"
    void OnForgingHandler(engine::GameObject* pressed);  // the forge "NewEquipBuildUIPanel"
    void OnMagicHandler(engine::GameObject* pressed);    // "MagicPanel"; a locked function shows its tip

    // The activity entries of the HUD: 1 seven days, 2 time-limited activities, 3 first charge.
    // Hidden until shown.
    void SetActivityIconVisible(int32_t entry, bool visible) { activityIcons_[entry] = visible; }
    bool IsActivityIconVisible(int32_t entry) const {
        auto it = activityIcons_.find(entry);
        return it != activityIcons_.end() && it->second;
    }

    // The fight-value row "TopLeft/Head/FightValue/Num": digit cells "1", "2" ... with sprites
    // "0" to "9". ShowFightValue writes the deployed heroes' total there (leading digits only when
    // there are fewer cells) and names the row with it; GetLastFightValue reads that name back,
    // 0 before the first show.
    engine::Ref<engine::Transform> m_traFightValue;
    void ShowFightValue();
    int32_t GetLastFightValue() const;

    // The VIP display: shows the player's current VIP level (ShopPaymentData).
    void SetVipInfo();
    uint8_t get_ShownVipLevel() const { return shownVipLevel_; }

    // Redraws the role's stamina and energy (counted until the HUD's widgets exist).
    void UpdateSpAndEnergy() { ++spAndEnergyUpdates_; }
    int spAndEnergyUpdates() const { return spAndEnergyUpdates_; }

    void Awake() override;
    void OnDestroy() override;

private:
    std::map<int32_t, bool> activityIcons_;
    uint8_t shownVipLevel_ = 0;

    int spAndEnergyUpdates_ = 0;
};

}  // namespace game
