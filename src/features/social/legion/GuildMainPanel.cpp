/*
 * Shows a guild member the hall with its header and sorted member rows, the choice of how to visit
 * another member, and the log. Each panel stores itself in a file-level reference in Awake, where
 * it also looks up its widgets; Start wires the buttons and, in the hall, fills the window from
 * GuildData. Later changes come in through the hall's update methods, which rebuild the rows or,
 * for a role outside the guild, lead to GuildPanel. A row's visit button runs the local checks,
 * opens VisitTypePanel and then hands it the role id. Requests go out through GuildSender.
 */
#include "features/social/legion/GuildMainPanel.h"

#include <algorithm>
#include <iterator>

#include "core/DateTime.h"
#include "core/Logger.h"
#include "features/social/legion/GuildMgrPanel.h"
#include "features/social/legion/GuildPanel.h"
#include "features/social/legion/LegionKit.h"
#include "model/GuildData.h"
#include "net/ServerMessage.h"
#include "net/records/SocialRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITextList.h"
#include "protocol/social/GuildSender.h"
#include "startup/GlobalData.h"
#include "tables/XmlFile.h"
#include "ui/StringUtils.h"
#include "uibase/UIMgr.h"

namespace game::legion {

ENGINE_REGISTER_COMPONENT(GuildMainPanel);
ENGINE_REGISTER_COMPONENT(VisitTypePanel);
ENGINE_REGISTER_COMPONENT(GuildLogPanel);

namespace {

using Click = widgets::UIEventListener::VoidDelegate::Handler;

// Set by each panel's Awake and read by its get_Instance. OnDestroy resets a reference only while
// it still points to the panel being destroyed, so a newer window that has already registered is
// not forgotten.
engine::Ref<GuildMainPanel> gMainPanel;
engine::Ref<VisitTypePanel> gVisitPanel;
engine::Ref<GuildLogPanel> gLogPanel;

// Name keys in the order a culture's collation gives Latin text, the same on every device:
// ASCII letters compared with case folded first; when that ties, the first place where the
// cases differ puts the lower-case letter first ("alice" < "bob" < "Bob" < "Me" < "zs").
bool KeyBefore(const std::string& a, const std::string& b) {
    // Going through unsigned char makes bytes of 0x80 and above, as in UTF-8 text, sort after
    // ASCII whether plain char is signed or not.
    auto fold = [](char c) { return static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); };
    auto less = [&](char x, char y) { return fold(x) < fold(y); };
    // Two one-sided tests stand in for a three-way comparison: if neither key is less once folded,
    // they differ in case at most. "bob" against "Bob" falls through both and is settled by the
    // loop, where the lower-case 'b' comes first.
    if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), less)) return true;
    if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), less)) return false;
    // Equal once folded: the same length, differing in case only.
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return a[i] >= 'a' && a[i] <= 'z';
    // Identical keys are not before each other. std::sort depends on this: a comparator that
    // answers true both ways is undefined behaviour.
    return false;
}

// Text key of the rank in a member row; the case values are those of GuildLV. An unlisted rank
// gives null, and ShowPlayList then leaves the template's position text in place.
const char* RankKey(int32_t memberLv) {
    switch (memberLv) {
        case 0: return "huizhang";
        case 1: return "zhanglao";
        case 2: return "member";
        default: return nullptr;
    }
}

// Pads single digits only: 7 gives "07", 12 gives "12". A negative value would get its zero in
// front of the sign, so this suits months and days, not general numbers.
std::string TwoDigits(int v) { return std::string(v < 10 ? "0" : "").append(std::to_string(v)); }

}  // namespace

// ---- GuildMainPanel ----
GuildMainPanel* GuildMainPanel::get_Instance() { return LiveInstance(gMainPanel); }

// Only lookups happen here. A field whose child is not found can stay null, which is why later
// uses test the pointer first. The visit buttons of the rows are not among these fields;
// ShowPlayList finds them on each clone.
void GuildMainPanel::Awake() {
    gMainPanel = this;
    const engine::Transform* t = transform();
    close_Button = ButtonAt(t, "CloseButton");
    log_Button = ButtonAt(t, "LogButton");
    memberMgr_Button = ButtonAt(t, "MemberMgrButton");
    camp_Button = ButtonAt(t, "CampButton");
    FB_Button = ButtonAt(t, "FBButton");
    invite_Button = ButtonAt(t, "InviteButton");
    shop_Button = ButtonAt(t, "ShopButton");
    visit_Button = ButtonAt(t, "VisitButton");
    freeVisit_Button = ButtonAt(t, "FreeVisitButton");
    moneyVisit_Button = ButtonAt(t, "MoneyVisitButton");
    goldVisit_Button = ButtonAt(t, "GoldVisitButton");
    guildNameLabel = LabelAt(t, "Info/NameLabel");
    guildIdLabel = LabelAt(t, "Info/IdLabel");
    countLabel = LabelAt(t, "Info/CountLabel");
    maxCountLabel = LabelAt(t, "Info/MaxCountLabel");
    noticeLabel = LabelAt(t, "Info/NoticeLabel");
    hyCountLabel = LabelAt(t, "Info/HyCountLabel");
    iconSprite = SpriteAt(t, "Info/IconSprite");
    if (engine::GameObject* go = Child(t, "Members/Grid")) grid = go->GetComponent<widgets::UIGrid>();
    gameObj = Child(t, "Members/MemberRow");
    if (engine::GameObject* go = Child(t, "Info/GonghuiInfo")) gonghuiiInfo = go->transform();
}

// The model may hold no guild record yet. The header then keeps the prefab's texts, while the rows
// are still built from whatever member list there is.
void GuildMainPanel::Start() {
    AddEventListener();
    PlayerGuildData& data = GuildData::get_Instance().get_playerGuildData();
    if (data.get_guildRe()) UpdateGuildInfo(*data.get_guildRe());
    ShowPlayList(data.get_guildMemeberList());
}

void GuildMainPanel::AddEventListener() {
    if (close_Button) close_Button->onClick += Click(this, &GuildMainPanel::Close);
    if (memberMgr_Button) memberMgr_Button->onClick += Click(this, &GuildMainPanel::OpenGuildMgr);
    if (log_Button) log_Button->onClick += Click(this, &GuildMainPanel::OpenGuildLog);
}

// Each removal names the same object and method as its addition in AddEventListener, so a button
// wired there needs a matching line here. While the application quits the removals are skipped,
// but the cached instance is still cleared.
void GuildMainPanel::OnDestroy() {
    if (!GlobalData::get_Instance().get_ApplicationIsQuit()) {
        if (close_Button) close_Button->onClick -= Click(this, &GuildMainPanel::Close);
        if (memberMgr_Button) memberMgr_Button->onClick -= Click(this, &GuildMainPanel::OpenGuildMgr);
        if (log_Button) log_Button->onClick -= Click(this, &GuildMainPanel::OpenGuildLog);
    }
    if (gMainPanel.get() == this) gMainPanel = nullptr;
}

// Called with the player's own record from the header update and from the own row in ShowPlayList,
// so either one is enough to hide the button. A null record, or rank 0 or 1, leaves the button as
// it is.
void GuildMainPanel::HideMgrForMembers(const GuildMemberRe* own) {
    if (own && own->getMemberLv() == static_cast<int32_t>(GuildLV::CHENGYUAN) && memberMgr_Button)
        memberMgr_Button->gameObject()->SetActive(false);
}

// Fills the header from the record passed in, except for two things taken from GuildData: the
// player's own rank and, through ChangeNotice, the notice.
void GuildMainPanel::UpdateGuildInfo(const GuildRe& guildRe) {
    PlayerGuildData& data = GuildData::get_Instance().get_playerGuildData();
    HideMgrForMembers(data.getGuildMemberRe(OwnRoleId()).get());
    if (iconSprite) iconSprite->set_spriteName(std::to_string(guildRe.getGuildIcon()));
    if (guildNameLabel) guildNameLabel->set_text(guildRe.getGuildName());
    if (noticeLabel) noticeLabel->set_text(guildRe.getGuildNotice());
    if (countLabel) countLabel->set_text(std::to_string(guildRe.getMemberNum()));
    if (guildIdLabel) guildIdLabel->set_text("[921312]军团ID:[d3c7b4]" + std::to_string(guildRe.getGuildId()));
    if (hyCountLabel) hyCountLabel->set_text(std::to_string(guildRe.getHyPoint()));
    // Runs last, so when the model holds a guild record its notice replaces the one written above.
    // Without such a record the argument's notice stays.
    ChangeNotice();
}

void GuildMainPanel::ChangeNotice() {
    const auto& guild = GuildData::get_Instance().get_playerGuildData().get_guildRe();
    if (noticeLabel && guild) noticeLabel->set_text(guild->getGuildNotice());
}

// The sprite's name is the icon number in decimal: icon 12 needs a sprite called "12".
void GuildMainPanel::ShowIcon(int32_t icon) {
    if (iconSprite) iconSprite->set_spriteName(std::to_string(icon));
}

// Works out both keys at each comparison. ShowPlayList applies the same rule to keys computed
// beforehand, so a change to the order has to be made in both places.
bool GuildMainPanel::SortByName(const std::shared_ptr<GuildMemberRe>& a, const std::shared_ptr<GuildMemberRe>& b) {
    // Absent entries sort last (they get no row).
    if (!a || !b) return a && !b;
    return KeyBefore(StringUtils::GetChineseSpell(a->getRoleName()), StringUtils::GetChineseSpell(b->getRoleName()));
}

// A missing grid ends this before the list is sorted. A missing row template still clears the old
// rows and sorts, but adds nothing; a null list just empties the grid.
void GuildMainPanel::ShowPlayList(std::vector<std::shared_ptr<GuildMemberRe>>* list) {
    engine::Transform* parent = grid ? grid->transform() : nullptr;
    if (!parent) return;
    for (engine::Transform* c : parent->children()) engine::Destroy(c->gameObject());
    if (list) {
        // One key per member, worked out once: the names' initial letters.
        std::vector<std::pair<std::string, std::shared_ptr<GuildMemberRe>>> keyed;
        for (auto& m : *list) keyed.emplace_back(m ? StringUtils::GetChineseSpell(m->getRoleName()) : std::string(), m);
        std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
            // Presence is decided before the key: a present member goes before a null one, and of
            // two nulls neither comes first. The keys alone would put nulls in front, since their
            // empty string sorts before other text.
            if (!a.second || !b.second) return a.second && !b.second;
            return KeyBefore(a.first, b.first);
        });
        // keyed holds the list's entries one for one, nulls included, so the index stays in range.
        // Writing back changes the order inside GuildData, which other readers of that list see
        // too. Members with identical keys may change places between calls, as std::sort is not
        // stable.
        for (size_t i = 0; i < keyed.size(); ++i) (*list)[i] = keyed[i].second;
    }
    const int64_t own = OwnRoleId();
    if (list && gameObj)
        for (const auto& m : *list) {
            if (!m) continue;
            engine::GameObject* row = engine::Instantiate(gameObj.get(), parent);
            row->transform()->set_localPosition({0, 0, 0});
            row->transform()->set_localScale({1, 1, 1});
            // The role id as the row's name ties the row to its member, because a click handler is
            // given only the button, not the record.
            row->set_name(std::to_string(m->getRoleId()));
            row->SetActive(true);
            const engine::Transform* t = row->transform();
            if (const char* key = RankKey(m->getMemberLv())) SetLabel(t, "PositionLabel", "[921312]" + Text(key));
            SetSprite(t, "TouxiangIcon", m->getRoleSex() != 0 ? "nv" : "nan");
            SetLabel(t, "NameLabel", m->getRoleName());
            SetLabel(t, "LVLabel", std::to_string(m->getRoleLevel()));
            // The own row offers no visit and, as it carries the player's rank, also decides
            // whether the management button is hidden.
            if (m->getRoleId() == own) {
                SetShown(t, "VisitButton", false);
                HideMgrForMembers(m.get());
            } else if (widgets::UIEventListener* visit = ButtonAt(t, "VisitButton")) {
                // Plain assignment, not +=, so this replaces any handler the clone may have
                // brought along from the template.
                visit->onClick = Click(this, &GuildMainPanel::OnVisit);
            }
        }
    // The clones all start at the grid's origin and are spread out only by this layout. grid
    // cannot be null here, because parent was taken from it.
    grid->Reposition();
    grid->set_repositionNow(true);
}

void GuildMainPanel::RefreshGuildMemberInfo(PlayerGuildData& data) { ShowPlayList(data.get_guildMemeberList()); }

// Outside a guild the hall itself stays open under the dialog until OK runs SwitchToGuildPanel.
// The management menu is closed at once, even when there is no UIMgr to show the dialog.
void GuildMainPanel::UpdatePlayerGuildInfo(PlayerGuildData& data, int32_t msgId) {
    if (data.get_hasJoinGuild()) {
        ShowPlayList(data.get_guildMemeberList());
        if (data.get_guildRe()) UpdateGuildInfo(*data.get_guildRe());
        return;
    }
    if (UIMgr* mgr = UIMgr::Instance())
        mgr->ShowDialog(Text(msgId == ServerMessage::DESTROY_GUILD_RESP ? "destroy_guild" : "you_are_fired"),
                        UIMgr::PromptHandler(&GuildMainPanel::SwitchToGuildPanel));
    ClosePanel(GuildMgrPanel::kPanelName);
}

// Static and based on panel names alone, so the dialog's callback holds no pointer to a hall that
// might be destroyed while the dialog is up.
void GuildMainPanel::SwitchToGuildPanel(std::any) {
    ClosePanel(kPanelName);
    OpenPanel(GuildPanel::kPanelName);
}

void GuildMainPanel::Close(engine::GameObject*) { ClosePanel(kPanelName); }

void GuildMainPanel::OpenGuildMgr(engine::GameObject*) { OpenPanel(GuildMgrPanel::kPanelName); }

// ShowLog fetches nothing itself, so the log has to be requested here as well as its panel opened.
void GuildMainPanel::OpenGuildLog(engine::GameObject*) {
    GuildSender::ReqQueryGuildLog();
    OpenPanel(GuildLogPanel::kPanelName);
}

// The conditions are tested in turn, first the level gap and then the visits left, and the first
// one that fails ends the click. VisitTypePanel opens only when all have passed.
void GuildMainPanel::OnVisit(engine::GameObject* go) {
    auto roleId = RowKey(go, "visit a member");
    auto gap = BaseAmount("Condition037", "visiting a member");
    if (!roleId || !gap) return;
    engine::Transform* row = go->transform()->parent();
    const widgets::UILabel* levelLabel = LabelAt(row, "LVLabel");
    // Read back from the row's label rather than from the model, so LVLabel must hold a bare
    // integer, as ShowPlayList writes it.
    const auto memberLevel = levelLabel ? ParseInteger(levelLabel->text()) : std::nullopt;
    if (!memberLevel) {
        Logger::LogError("legion guild: visit a member: the row " + std::to_string(*roleId) + " shows no level");
        return;
    }
    // The member must be above the player by more than the gap. With a gap of 5 and a player at
    // level 30, a level 35 member gives 5 <= 5 and is refused; level 36 gives 6 and goes on.
    if (*memberLevel - MainHeroLevel() <= *gap) {
        WordTipText(XmlFile::Instance().GetText("visit_tiaojian", {std::to_string(*gap)}));
        return;
    }
    auto own = GuildData::get_Instance().get_playerGuildData().getGuildMemberRe(OwnRoleId());
    if (!own) return;
    // A limit of 3 with 3 visits made leaves 0 and shows the tip. Using <= also covers a count
    // that is already above the limit.
    if (own->getVisitlimit() - own->getVisitNum() <= 0) return WordTip("visit_timeup");
    OpenPanel(VisitTypePanel::kPanelName);
    // This has to follow OpenPanel, since get_Instance can find the panel only once its Awake has
    // registered it. Until the id is set here, the panel's target is the initial 0.
    if (VisitTypePanel* panel = VisitTypePanel::get_Instance()) panel->set_beVisitedRoleId(*roleId);
}

// ---- VisitTypePanel ----
VisitTypePanel* VisitTypePanel::get_Instance() { return LiveInstance(gVisitPanel); }

void VisitTypePanel::Awake() {
    gVisitPanel = this;
    close_Button = ButtonAt(transform(), "CloseButton");
    free_Button = ButtonAt(transform(), "FreeButton");
    money_Button = ButtonAt(transform(), "MoneyButton");
    gold_Button = ButtonAt(transform(), "GoldButton");
}

void VisitTypePanel::Start() {
    if (close_Button) close_Button->onClick += Click(this, &VisitTypePanel::Close);
    if (free_Button) free_Button->onClick += Click(this, &VisitTypePanel::OnFree);
    if (money_Button) money_Button->onClick += Click(this, &VisitTypePanel::OnMoney);
    if (gold_Button) gold_Button->onClick += Click(this, &VisitTypePanel::OnGold);
}

void VisitTypePanel::OnDestroy() {
    if (close_Button) close_Button->onClick -= Click(this, &VisitTypePanel::Close);
    if (free_Button) free_Button->onClick -= Click(this, &VisitTypePanel::OnFree);
    if (money_Button) money_Button->onClick -= Click(this, &VisitTypePanel::OnMoney);
    if (gold_Button) gold_Button->onClick -= Click(this, &VisitTypePanel::OnGold);
    if (gVisitPanel.get() == this) gVisitPanel = nullptr;
}

// The second argument of the request is the kind of visit: 1 free, 2 for money, 3 for gold. The
// free kind has no local check.
void VisitTypePanel::OnFree(engine::GameObject*) {
    GuildSender::ReqVisitGuildMember(_beVisitedRoleId, 1);
    ClosePanel(kPanelName);
}

// Only compares the balance; nothing is deducted here. Exactly 300 is enough, while 299 shows the
// tip and leaves the panel open for another choice.
void VisitTypePanel::OnMoney(engine::GameObject*) {
    if (OwnMoney() < kMoneyPrice) return WordTip("money_not_enough");
    GuildSender::ReqVisitGuildMember(_beVisitedRoleId, 2);
    ClosePanel(kPanelName);
}

void VisitTypePanel::OnGold(engine::GameObject*) {
    if (OwnGold() < kGoldPrice) return WordTip("gold_not_enough");
    GuildSender::ReqVisitGuildMember(_beVisitedRoleId, 3);
    ClosePanel(kPanelName);
}

void VisitTypePanel::Close(engine::GameObject*) { ClosePanel(kPanelName); }

// ---- GuildLogPanel ----
GuildLogPanel* GuildLogPanel::get_Instance() { return LiveInstance(gLogPanel); }

void GuildLogPanel::Awake() {
    gLogPanel = this;
    labelContent = LabelAt(transform(), "ContentLabel");
    dataLabel = LabelAt(transform(), "DateLabel");
    if (engine::GameObject* go = Child(transform(), "LogList")) logTextList = go->GetComponent<widgets::UITextList>();
    closeButton = ButtonAt(transform(), "CloseButton");
}

void GuildLogPanel::Start() {
    if (closeButton) closeButton->onClick = Click(this, &GuildLogPanel::CloseUI);
}

void GuildLogPanel::OnDestroy() {
    if (gLogPanel.get() == this) gLogPanel = nullptr;
}

// Takes one entry per call. The date label is overwritten each time and so shows the day of the
// entry passed last, while the lines add up in the list.
void GuildLogPanel::ShowLog(const GuildLogRe& log) {
    const DateTime date = GlobalData::GetDateTime(log.getTime());
    if (dataLabel)
        dataLabel->set_text(std::to_string(date.Year()) + "-" + TwoDigits(date.Month()) + "-" + TwoDigits(date.Day()));
    const std::string& op = log.getOpRoleName();
    const std::string& target = log.getRoleNamebyOp();
    struct Line {
        const char* key;
        int args;  // 1: the acting role; 2: it and the role acted upon; -1: the role acted upon
    };
    // The position in this table is the action number less 261, so entries must not be reordered
    // or removed, and a new action belongs at the end.
    static constexpr Line kLines[] = {
        {"create_guild", 1},       {"join_guild", 1},        {"agree_join_guild", 2}, {"exit_guild", 1},
        {"tichu_guild", -1},       {"dismiss_guild", 1},     {"sethuizhang_guild", -1}, {"setzhanglao_guild", -1},
        {"betichu_guild", 2},      {"guild_log", 1},         {"guild_set", 1},        {"mobai", 1},
        {"mobai_Reward", 1},       {"mobai_Reward", 2},
    };
    // Action 263 gives index 2, "agree_join_guild" with both names, and 274 gives 13, the last
    // entry. 260 and 275 fall outside and add no line, though the date label has been rewritten by
    // then.
    const int32_t index = log.getAction() - 261;
    if (index < 0 || index >= static_cast<int32_t>(std::size(kLines))) return;
    const Line& line = kLines[index];
    const XmlFile& texts = XmlFile::Instance();
    std::string text = line.args == 2    ? texts.GetText(line.key, {op, target})
                       : line.args == -1 ? texts.GetText(line.key, {target})
                                         : texts.GetText(line.key, {op});
    if (logTextList) logTextList->Add(text);
}

void GuildLogPanel::CloseUI(engine::GameObject*) { ClosePanel(kPanelName); }

}  // namespace game::legion
