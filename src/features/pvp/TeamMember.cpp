/*
 * Runs one member place of a team screen: a copy of a template object that shows either an
 * invitation or a player with heroes and fight value, plus one button. The constructor makes the
 * copy and hooks the button, initRoleData stores and draws the player, and ChangeMemberState
 * switches between the empty and the filled look. A click is decided by m_memberState, which these
 * methods read but do not set, so it has to be kept in step with the look. The button holds a
 * handler bound to this object until Clear removes it.
 */
#include "features/pvp/TeamMember.h"

#include <optional>
#include <vector>

#include "core/Logger.h"
#include "features/hero/NewHerosUIPanel.h"
#include "model/FriendData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "protocol/social/FriendMsgSender.h"
#include "protocol/team/AttackMutualPVPMsgSender.h"
#include "startup/ResourcesManager.h"
#include "tables/XmlFile.h"
#include "ui/CommonHeadShow.h"
#include "uibase/UIMgr.h"

namespace game {

namespace {

using Listener = widgets::UIEventListener;
using Click = Listener::VoidDelegate::Handler;

// Horizontal distance between neighbouring digits of the fight value, in local units of the grid.
constexpr float kDigitStep = 15.0f;
constexpr int32_t kHeadDepth = 10;
constexpr int32_t kInviteMode = 2;

// One "<heroNo>:<colour>" entry of a member's temporary heroes.
struct TempHero {
    int32_t heroNo = 0;
    int32_t colour = 0;
};

// Accepts an optional minus and digits, nothing else: "", "-", "+5" and " 5" all give no value.
// The limit is tested after each digit, so the 64-bit value cannot overflow however long the text
// is. It applies before the sign, which means -2147483647 is the lowest number accepted.
std::optional<int32_t> Decimal(const std::string& text) {
    if (text.empty()) return std::nullopt;
    size_t i = text[0] == '-' ? 1 : 0;
    if (i == text.size()) return std::nullopt;
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
        if (value > INT32_MAX) return std::nullopt;
    }
    return static_cast<int32_t>(text[0] == '-' ? -value : value);
}

// Splits at commas and keeps the good entries in order. "101:3,205" yields hero 101 with colour 3
// and logs "205". A trailing comma leaves an empty last entry, which is logged too, because the
// loop still runs when start equals the text's length.
std::vector<TempHero> ParseTempHeroes(const std::string& text) {
    std::vector<TempHero> heroes;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t comma = text.find(',', start);
        const std::string entry = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        const size_t colon = entry.find(':');
        // Splitting happens at the first colon, so "1:2:3" hands "2:3" to Decimal and the entry is
        // dropped.
        const auto no = colon == std::string::npos ? std::nullopt : Decimal(entry.substr(0, colon));
        const auto colour = colon == std::string::npos ? std::nullopt : Decimal(entry.substr(colon + 1));
        if (no && colour)
            heroes.push_back({*no, *colour});
        else
            Logger::LogError("TeamMember: temporary hero entry \"" + entry + "\" is not <heroNo>:<colour>, skipped");
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return heroes;
}

}  // namespace

// Either early return leaves m_bound false, so Clear has nothing to undo. Without a template
// m_memberGo stays null as well, and the drawing methods then change nothing on screen.
TeamMember::TeamMember(engine::GameObject* member, engine::Transform* memberParent) {
    if (!member) {
        Logger::LogError("TeamMember: no place template");
        return;
    }
    engine::GameObject* go = engine::Instantiate(member, memberParent);
    go->transform()->set_localScale(engine::Vector3(1, 1, 1));
    go->SetActive(true);
    m_memberGo = go;
    engine::Transform* button = go->transform()->Find("Button");
    if (!button) {
        Logger::LogError("TeamMember: the place has no Button");
        return;
    }
    m_btn = button->gameObject();
    // The handler keeps a pointer to this object, so it must be taken off before the object dies;
    // m_bound records that it is on.
    Listener::Get(m_btn.get())->onClick += Click(this, &TeamMember::OnTeamHandler);
    m_bound = true;
}

// Unhooks the click but does not destroy the copied place object.
TeamMember::~TeamMember() {
    Clear();
}

// Logs a missing path while the place exists, but stays silent once the place itself is gone.
engine::Transform* TeamMember::Child(const char* path) const {
    engine::GameObject* go = m_memberGo.get();
    engine::Transform* t = go ? go->transform()->Find(path) : nullptr;
    if (go && !t) Logger::LogError(std::string("TeamMember: no object ") + path);
    return t;
}

void TeamMember::Show(const char* path, bool on) const {
    if (engine::Transform* t = Child(path)) t->gameObject()->SetActive(on);
}

void TeamMember::SetCaption(const std::string& key) const {
    engine::Transform* t = Child("Button/Label");
    if (auto* label = t ? t->gameObject()->GetComponent<widgets::UILabel>() : nullptr)
        label->set_text(XmlFile::Instance().GetFixedText(key));
}

// The fields are stored before the check for the place object, so roleId and the rest are current
// even when there is nothing to draw on. A part that is missing is skipped and the others are
// still filled, except that the temporary heroes need both OtherRole and its Grid.
void TeamMember::initRoleData(const std::string& roleName, int32_t roleLv, int32_t fightValue, int32_t roleId_,
                              int32_t heroId, const std::string& tempHeroId) {
    roleId = roleId_;
    m_name = roleName;
    m_level = roleLv;
    m_heroId = heroId;
    m_fightValue = fightValue;
    m_tempHeroId = tempHeroId;
    if (!m_memberGo) return;
    if (engine::Transform* t = Child("Top/NameTitle/Name"))
        if (auto* label = t->gameObject()->GetComponent<widgets::UILabel>()) label->set_text(roleName);
    if (engine::Transform* t = Child("Top/NameTitle/Lv"))
        if (auto* label = t->gameObject()->GetComponent<widgets::UILabel>())
            label->set_text(XmlFile::Instance().GetText("level", {std::to_string(roleLv)}));

    engine::Transform* grid = Child("Top/NameTitle/NumGrid");
    engine::Transform* digit = Child("Top/NameTitle/Num");
    if (grid && digit) {
        // Removes the digits of an earlier call; without it a refill would lay the new number over
        // the old one.
        DestroyChild(grid);
        const std::string digits = std::to_string(fightValue);
        for (size_t i = 0; i < digits.size(); ++i) {
            engine::GameObject* copy = engine::Instantiate(digit->gameObject(), grid);
            if (auto* sprite = copy->GetComponent<widgets::UISprite>()) {
                // A fight value of 305 becomes the sprites zhandouli_3, zhandouli_0 and
                // zhandouli_5 at x = 0, 15 and 30.
                sprite->set_spriteName(std::string("zhandouli_") + digits[i]);
                sprite->MakePixelPerfect();
            }
            copy->transform()->set_localPosition(engine::Vector3(kDigitStep * static_cast<float>(i), 0, 0));
            copy->transform()->set_localScale(engine::Vector3(1, 1, 1));
            copy->SetActive(true);
        }
    }

    if (engine::Transform* t = Child("Top/Role/MainRole/RoleText"))
        if (auto* texture = t->gameObject()->GetComponent<widgets::UITexture>()) {
            texture->set_mainTexture(ResourcesManager::get_Instance().GetHeroTexture(std::to_string(heroId) + "_t", false));
            texture->MakePixelPerfect();
        }

    engine::Transform* other = Child("Top/Role/OtherRole");
    if (!other) return;
    // An empty text means no temporary heroes. Returning here also keeps ParseTempHeroes from
    // logging it as one malformed entry.
    if (tempHeroId.empty()) {
        other->gameObject()->SetActive(false);
        return;
    }
    other->gameObject()->SetActive(true);
    engine::Transform* heads = Child("Top/Role/OtherRole/Grid");
    if (!heads) return;
    DestroyChild(heads);
    for (const TempHero& hero : ParseTempHeroes(tempHeroId))
        CommonHeadShow::Create(heads, kHeadDepth, CommonHeadShow::ShowType::Hero, hero.heroNo, hero.colour, 0, 0, false,
                               -1, -1);
    // Done after the loop, since the grid can only arrange the heads that already exist.
    if (auto* g = heads->gameObject()->GetComponent<widgets::UIGrid>()) {
        g->Reposition();
        g->set_repositionNow(true);
    }
}

// With isJoin false the other two flags are ignored and roleId is reset to 0, so a filled place
// needs initRoleData again after it has been emptied.
void TeamMember::ChangeMemberState(bool isLeader, bool isMine, bool isJoin) {
    if (!m_memberGo) return;
    if (!isJoin) {
        roleId = 0;
        Show("Button", true);
        Show("Top/Beijing", true);
        Show("Top/InviteTitle", true);
        Show("Top/Role", false);
        Show("Top/NameTitle", false);
        SetCaption("AttackMutualPvp_6");
        return;
    }
    Show("Top/Beijing", false);
    Show("Top/InviteTitle", false);
    if (isLeader)
        SetCaption("AttackMutualPvp_5");
    else
        Show("Button", false);
    // Comes after the isLeader choice and overrides it: with both flags set the caption is
    // AttackMutualPvp_7, not AttackMutualPvp_5. With neither set the button stays hidden.
    if (isMine) {
        Show("Button", true);
        SetCaption("AttackMutualPvp_7");
    }
    Show("Top/Role", true);
    Show("Top/NameTitle", true);
}

void TeamMember::OnTeamHandler(engine::GameObject*) {
    switch (m_memberState) {
        case MemberState::TeamMember:
            // Sends the id last stored by initRoleData, or 0 if ChangeMemberState has emptied the
            // place since.
            AttackMutualPVPMsgSender::MakeLeave(roleId);
            break;
        case MemberState::Mine: {
            UIMgr* ui = UIMgr::Instance();
            engine::Transform* t = ui ? ui->OpenUI("NewHerosUIPanel", true, "LeftToCenter", false, 0) : nullptr;
            if (auto* heroes = t ? t->gameObject()->GetComponent<NewHerosUIPanel>() : nullptr) {
                heroes->Init();
                heroes->isMutualPvpOpen = true;
            }
            break;
        }
        case MemberState::Invite:
            // The tag is set before the request goes out, so it is in place by the time a reply
            // can arrive.
            FriendData::Instance().set_OpenFriendPanelTag(kInviteMode);
            FriendMsgSender::QueryRefreshList();
            break;
        case MemberState::Null: break;
    }
}

// Can be called repeatedly: the flag lets the removal run once, so the destructor may follow an
// explicit call. The button may already be gone with its screen, hence the null check.
void TeamMember::Clear() {
    if (!m_bound) return;
    m_bound = false;
    if (engine::GameObject* btn = m_btn.get()) Listener::Get(btn)->onClick -= Click(this, &TeamMember::OnTeamHandler);
}

// Each child is hidden and detached at once, so the parent is empty for its new children whenever
// Destroy takes effect. Otherwise old heads could still take up cells when the grid is arranged.
void TeamMember::DestroyChild(engine::Transform* parent) {
    if (!parent) return;
    for (engine::Transform* child : parent->children()) {
        engine::GameObject* go = child->gameObject();
        go->SetActive(false);
        child->SetParent(nullptr, false);
        engine::Destroy(go);
    }
}

}  // namespace game
