/*
 * Null-tolerant helpers the legion guild screens build on. The lookups for labels, sprites and
 * buttons all go through Child, so a missing root or child ends in a null result or a skipped
 * setter. The number readers share ParseInteger and return nullopt after logging. The role getters
 * read the model afresh at each call, and WorkingCopy hands out the one guild record the screens
 * edit in place.
 */
#include "features/social/legion/LegionKit.h"

#include <charconv>

#include "core/Logger.h"
#include "model/GuildData.h"
#include "model/HeroData.h"
#include "model/RoleData.h"
#include "net/records/RoleRecords.h"
#include "net/records/SocialRecords.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "tables/ItemRows.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game::legion {

void OpenPanel(std::string_view name) {
    if (UIMgr* mgr = UIMgr::Instance()) mgr->OpenUI(name);
}

void ClosePanel(std::string_view name) {
    if (UIMgr* mgr = UIMgr::Instance()) mgr->CloseUI(name);
}

std::string Text(std::string_view key) { return XmlFile::Instance().GetText(key); }

void WordTipText(const std::string& text) {
    if (UIMgr* mgr = UIMgr::Instance()) mgr->ShowDialog(text);
}

void WordTip(std::string_view key) { WordTipText(Text(key)); }

engine::GameObject* Child(const engine::Transform* root, std::string_view path) {
    if (!root) return nullptr;
    // An empty path means the root itself, so the label, sprite and visibility helpers can also
    // act on the object they are given.
    engine::Transform* t = path.empty() ? const_cast<engine::Transform*>(root) : root->Find(path);
    return t ? t->gameObject() : nullptr;
}

widgets::UILabel* LabelAt(const engine::Transform* root, std::string_view path) {
    engine::GameObject* go = Child(root, path);
    return go ? go->GetComponent<widgets::UILabel>() : nullptr;
}

widgets::UISprite* SpriteAt(const engine::Transform* root, std::string_view path) {
    engine::GameObject* go = Child(root, path);
    return go ? go->GetComponent<widgets::UISprite>() : nullptr;
}

widgets::UIEventListener* ButtonAt(const engine::Transform* root, std::string_view path) {
    engine::GameObject* go = Child(root, path);
    return go ? widgets::UIEventListener::Get(go) : nullptr;
}

void SetLabel(const engine::Transform* root, std::string_view path, const std::string& text) {
    if (widgets::UILabel* label = LabelAt(root, path)) label->set_text(text);
}

void SetSprite(const engine::Transform* root, std::string_view path, const std::string& name) {
    if (widgets::UISprite* sprite = SpriteAt(root, path)) sprite->set_spriteName(name);
}

void SetShown(const engine::Transform* root, std::string_view path, bool shown) {
    if (engine::GameObject* go = Child(root, path)) go->SetActive(shown);
}

std::optional<int64_t> ParseInteger(std::string_view text) {
    // std::from_chars takes a minus sign but refuses a plus, so "+15" loses its sign here and
    // reads as 15.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check turns down trailing characters: "15 " and "1.5" both stop early and give
    // nullopt, as does a number too large for 64 bits.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<int64_t> RowKey(const engine::GameObject* button, std::string_view what) {
    // A null button or one without a parent leaves the name empty, which then fails to parse and
    // takes the same logged path as a bad name.
    const engine::Transform* parent = button ? button->transform()->parent() : nullptr;
    const std::string name = parent ? parent->gameObject()->name() : std::string();
    auto key = ParseInteger(name);
    if (!key) Logger::LogError("legion guild: " + std::string(what) + ": the row \"" + name + "\" is not a role or guild id");
    return key;
}

std::optional<int64_t> BaseAmount(std::string_view no, std::string_view what) {
    const BaseInfo* row = XmlFile::Instance().GetBaseInfo(no);
    auto amount = row ? ParseInteger(row->Amount) : std::nullopt;
    if (!amount)
        Logger::LogError("legion guild: " + std::string(what) + " refused: Base row \"" + std::string(no) + "\" " +
                         (row ? "has no whole-number Amount" : "is missing"));
    return amount;
}

namespace {
const QueryRoleInfoResp* Role() { return RoleData::Instance().get_RoleInfoResp().get(); }
}  // namespace

// Without role information this and the getters below return 0, so a caller cannot tell an empty
// purse from a role that has not arrived.
int64_t OwnRoleId() { return Role() ? Role()->getRoleId() : 0; }
int32_t OwnRace() { return Role() ? Role()->getRoleRace() : 0; }
int64_t OwnGold() { return Role() ? Role()->getCoin() : 0; }
int64_t OwnMoney() { return Role() ? Role()->getMoney() : 0; }
int32_t MainHeroLevel() { return HeroData::Instance().GetMainHeroLevel(); }

GuildRe& WorkingCopy() {
    PlayerGuildData& data = GuildData::get_Instance().get_playerGuildData();
    // Edits through the returned reference change the record in GuildData itself; fetch it again
    // rather than keep it, since a later set_guildRe may replace that record.
    if (!data.get_guildRe()) data.set_guildRe(std::make_shared<GuildRe>());
    return *data.get_guildRe();
}

}  // namespace game::legion
