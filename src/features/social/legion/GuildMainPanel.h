#pragma once
// The legion guild hall of a member: GuildMainPanel ("GuildMainPanel": the guild's header, its
// members sorted by name with a visit button each, the log and, for the leader and elders, the
// management menu), the visit choice VisitTypePanel ("VisitTypePanel": free, for 300 money, for
// 200 gold) and the log GuildLogPanel ("GuildLogPanel"). A reply that shows the role outside the
// guild tells why ("destroy_guild" after the dismissal, else "you_are_fired") and leads back to
// "GuildPanel". Main thread only.
//
// Prefab "GuildMainPanel": buttons "CloseButton", "LogButton", "MemberMgrButton" and the idle
// "CampButton", "FBButton", "InviteButton", "ShopButton", "VisitButton", "FreeVisitButton",
// "MoneyVisitButton", "GoldVisitButton"; "Info/IconSprite", "Info/NameLabel", "Info/IdLabel",
// "Info/CountLabel", "Info/MaxCountLabel", "Info/NoticeLabel", "Info/HyCountLabel",
// "Info/GonghuiInfo"; "Members/Grid" (UIGrid) and the hidden row template "Members/MemberRow"
// with "PositionLabel", "TouxiangIcon", "NameLabel", "LVLabel", "VisitButton".
// Prefab "VisitTypePanel": "CloseButton", "FreeButton", "MoneyButton", "GoldButton".
// Prefab "GuildLogPanel": "CloseButton", "ContentLabel", "DateLabel", "LogList" (UILabel and
// UITextList).
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace widgets {
class UIEventListener;
class UIGrid;
class UILabel;
class UISprite;
class UITextList;
}  // namespace widgets

namespace game {
class GuildLogRe;
class GuildMemberRe;
class GuildRe;
class PlayerGuildData;
}  // namespace game

namespace game::legion {

class GuildMainPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "GuildMainPanel";
    // Member ranks.
    enum class GuildLV { BANGZHU = 0, ZHANGLAO = 1, CHENGYUAN = 2 };
    static GuildMainPanel* get_Instance();

    // After a guild information reply (`msgId` its id): the rows and header again, or, outside a
    // guild, the leaving dialog.
    void UpdatePlayerGuildInfo(PlayerGuildData& data, int32_t msgId);
    void UpdateGuildInfo(const GuildRe& guildRe);
    // Rebuilds the member rows; sorts `list` (the model's own list) by name first.
    void ShowPlayList(std::vector<std::shared_ptr<GuildMemberRe>>* list);
    void RefreshGuildMemberInfo(PlayerGuildData& data);
    void ChangeNotice();
    // The member order: the initial letters of the names, case folded, then lower before upper.
    static bool SortByName(const std::shared_ptr<GuildMemberRe>& a, const std::shared_ptr<GuildMemberRe>& b);
    // The leaving dialog's OK: the hall gives way to "GuildPanel".
    static void SwitchToGuildPanel(std::any param);
    // The settings' confirmation shows the new icon.
    void ShowIcon(int32_t icon);

    void Close(engine::GameObject* go);
    void OpenGuildMgr(engine::GameObject* go);
    void OpenGuildLog(engine::GameObject* go);
    void OnVisit(engine::GameObject* go);

    GuildMainPanel() = default;
    GuildMainPanel& operator=(const GuildMainPanel& other) {
        engine::Behaviour::operator=(other);
        return *this;
    }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void AddEventListener();
    void HideMgrForMembers(const GuildMemberRe* own);

    engine::Ref<widgets::UIEventListener> close_Button, log_Button, memberMgr_Button, camp_Button, FB_Button,
        invite_Button, shop_Button, visit_Button, freeVisit_Button, moneyVisit_Button, goldVisit_Button;
    engine::Ref<widgets::UILabel> guildNameLabel, guildIdLabel, countLabel, maxCountLabel, noticeLabel, hyCountLabel;
    engine::Ref<widgets::UISprite> iconSprite;
    engine::Ref<widgets::UIGrid> grid;
    engine::Ref<engine::GameObject> gameObj;
    engine::Ref<engine::Transform> gonghuiiInfo;
};

class VisitTypePanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "VisitTypePanel";
    static constexpr int64_t kMoneyPrice = 300;
    static constexpr int64_t kGoldPrice = 200;
    static VisitTypePanel* get_Instance();

    int64_t beVisitedRoleId() const { return _beVisitedRoleId; }
    void set_beVisitedRoleId(int64_t id) { _beVisitedRoleId = id; }

    void OnFree(engine::GameObject* go);
    void OnMoney(engine::GameObject* go);
    void OnGold(engine::GameObject* go);
    void Close(engine::GameObject* go);

    VisitTypePanel() = default;
    VisitTypePanel& operator=(const VisitTypePanel& other) {
        engine::Behaviour::operator=(other);
        return *this;
    }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<widgets::UIEventListener> close_Button, free_Button, money_Button, gold_Button;
    int64_t _beVisitedRoleId = 0;
};

class GuildLogPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "GuildLogPanel";
    static GuildLogPanel* get_Instance();

    // The entry's date ("yyyy-MM-dd") and, for an action of the table (261 to 274), its line.
    void ShowLog(const GuildLogRe& log);
    void CloseUI(engine::GameObject* go);

    GuildLogPanel() = default;
    GuildLogPanel& operator=(const GuildLogPanel& other) {
        engine::Behaviour::operator=(other);
        return *this;
    }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<widgets::UILabel> labelContent, dataLabel;
    engine::Ref<widgets::UITextList> logTextList;
    engine::Ref<widgets::UIEventListener> closeButton;
};

}  // namespace game::legion
