#pragma once
// SystemNoticePanel: the system notices of the downloaded configuration (XmlFile's notice map),
// shown once per run over the log-in screen: a list of titles on the left, each a
// SystemNoticeItem with a type and a state badge, and the selected notice's content on the
// right, which starts at its top whenever another notice is chosen. Main thread.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "tables/ActivityRows.h"

namespace widgets {
class UIGrid;
class UILabel;
class UIPanel;
class UISprite;
}  // namespace widgets

namespace game {

// One title row of the notices.
class SystemNoticeItem : public engine::Behaviour {
public:
    engine::Ref<widgets::UISprite> m_BoderSprite;  // "BG"
    engine::Ref<widgets::UISprite> m_TypeSprite;   // "TYPE"
    engine::Ref<widgets::UISprite> m_StateSprite;  // "STATE"
    engine::Ref<widgets::UILabel> m_TitleLabel;    // "TITLE"
    bool m_IsSelected = false;
    static constexpr std::array<const char*, 2> m_BoderSpriteNames = {"bg_6", "yijitongyong21"};
    static constexpr std::array<const char*, 4> m_TypeSpriteNames = {"gonggaoqiepian_07", "gonggaoqiepian_12",
                                                                     "gonggaoqiepian_13", "gonggaoqiepian_15"};
    static constexpr std::array<const char*, 2> m_StateSpriteNames = {"gonggaoqiepian_10", "gonggaoqiepian_14"};
    std::optional<SystemNoticeInfo> m_Info;

    // Fills the row from the notice. A type outside 1..4 or a state outside 1..2 has no badge:
    // that badge stays empty and the notice's id is logged.
    void Init(const SystemNoticeInfo* info);
    bool get_Selected() const { return m_IsSelected; }
    void set_Selected(bool value);
};

class SystemNoticePanel : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> m_BgObject;      // "Public/AnchorCenter/Root/ConfirmButton"
    engine::Ref<widgets::UILabel> m_ScrollLabel;     // ".../RightPanel/Label"
    engine::Ref<widgets::UIGrid> m_LeftGrid;         // ".../LeftPanel/Grid"
    engine::Ref<engine::GameObject> m_LeftCloneItem; // ".../LeftPanel/Item"
    engine::Ref<widgets::UIPanel> m_RightPanel;      // ".../RightPanel"
    engine::Vector2 m_Offset{145.0f, 24.0f};         // the content's clip offset at its top
    engine::Vector3 m_Posistion{0.0f, 6.32f, 0.0f};  // the content's local position at its top
    std::vector<engine::Ref<SystemNoticeItem>> m_ItemList;

    // Closes the panel, then plays UI sound 200068; also the confirm button's click handler.
    static void ClosePanel(engine::GameObject* button);
    void OnSelected(engine::GameObject* row);
    void SetSlected(SystemNoticeItem* item);
    void ApplyRightZone(const std::string& content);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void InitLeftZone();
};

}  // namespace game
