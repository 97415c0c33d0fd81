/*
 * Lets a player find, join, apply to or found a guild, and pick a guild icon in a second panel.
 * Guild lists passed to GuildPanel become GuildBar rows, and each row keeps the record that its
 * button's click is checked against before GuildSender sends the request. The founding form is
 * checked here in the same way, from the labels and sprites on screen. The chosen icon lives both
 * in the working copy of the guild record and as the sprite on the icon button, and GuildIconPanel
 * updates the two together. Awake has to run before Start, since it finds the buttons that Start
 * wires and creates the list boxes.
 */
#include "features/social/legion/GuildPanel.h"

#include "core/Logger.h"
#include "features/social/legion/GuildMgrPanel.h"
#include "features/social/legion/LegionKit.h"
#include "model/GuildData.h"
#include "net/records/SocialRecords.h"
#include "platform/engine/Collider.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "protocol/social/GuildSender.h"
#include "tables/ItemRows.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game::legion {

ENGINE_REGISTER_COMPONENT(GuildPanel);
ENGINE_REGISTER_COMPONENT(GuildIconPanel);

namespace {

using Click = widgets::UIEventListener::VoidDelegate::Handler;
constexpr int32_t kJoin = 1;  // GuildData's JOINGUILD

// Set in Awake and read through LiveInstance, so other panels can reach the open panel without
// owning it; callers still have to test the result for null.
engine::Ref<GuildPanel> gGuildPanel;
engine::Ref<GuildIconPanel> gIconPanel;

// The text of the field as its label draws it; nullopt when the field has no label.
std::optional<std::string> Typed(const widgets::UIInput* input) {
    // A missing label and an empty text stay distinct here. Founding a guild treats both as an
    // empty name, while searching gives the "no_Name" tip only for the missing label.
    if (!input || !input->label) return std::nullopt;
    return input->label->text();
}

// Exact, case-sensitive comparison with the camp's guild names. Founding needs the name to be
// absent from the list, searching needs it to be present.
bool IsListedName(const std::string& name) {
    for (const std::string& listed : GuildData::get_Instance().get_campGuildData().getCampGuildNameList())
        if (listed == name) return true;
    return false;
}

// The part of an object's name before the first "_" (the whole name without one).
std::string PageOf(const engine::GameObject* go) {
    if (!go) return {};
    const std::string& name = go->name();
    // "Join_Button" gives "Join". Without an underscore find returns npos, and substr then takes
    // the whole name.
    return name.substr(0, name.find('_'));
}

// The race, then the level; each failure is its word tip.
bool MayJoin(const GuildRe& guild) {
    // Race is tested first, so a player who fails both tests sees only "diff_camp". The level
    // bound is inclusive: with a minimum of 30, level 29 is refused and level 30 passes.
    if (OwnRace() != guild.getRace()) {
        WordTip("diff_camp");
        return false;
    }
    if (MainHeroLevel() < guild.getMinValue()) {
        WordTip("low_level");
        return false;
    }
    return true;
}

// Common path of both row buttons. Joining and applying send the same kJoin request; the apply
// flag changes only the text given to RowKey and the "wait_handler" tip.
void Join(engine::GameObject* go, bool apply) {
    auto guildId = RowKey(go, apply ? "apply to a guild" : "join a guild");
    if (!guildId) return;
    // The guild of the row: the join list holds it.
    std::shared_ptr<GuildRe> guild;
    // Both lists are searched because the same guild can have a row in each. The id alone would
    // not tell them apart, so the row must also be the parent of the clicked button; this relies
    // on the button being a direct child of its row.
    if (GuildPanel* panel = GuildPanel::get_Instance())
        for (const GuildListBox* box : {panel->joinList(), panel->searchList()})
            if (box)
                for (const auto& bar : box->GuildBarList())
                    if (bar->guildRe() && bar->guildRe()->getGuildId() == *guildId && bar->row() == go->transform()->parent()->gameObject())
                        guild = bar->guildRe();
    // Without a matching row there is no record to check race and level against, so nothing is
    // sent.
    if (!guild || !MayJoin(*guild)) return;
    if (apply) WordTip("wait_handler");
    GuildSender::OnOperatorReq(*guildId, kJoin);
}

}  // namespace

// ---- GuildBar ----
GuildBar::GuildBar(std::shared_ptr<GuildRe> guildRe, engine::Transform* proto) : _guildRe(std::move(guildRe)) {
    // A bar without a template or a guild stays empty: row() gives null and Release has nothing to
    // destroy.
    if (!proto || !_guildRe) return;
    engine::Transform* parent = proto->parent();
    engine::GameObject* row = engine::Instantiate(proto->gameObject(), parent);
    // Each clone starts at the parent's origin, so the rows lie on top of each other until the
    // grid lays them out in InitListBox.
    row->transform()->set_localPosition({0, 0, 0});
    row->transform()->set_localScale({1, 1, 1});
    row->SetActive(true);
    // The row carries its guild id as its name, so guild 1205 becomes a row called "1205".
    row->set_name(std::to_string(_guildRe->getGuildId()));
    clone = row;
    const engine::Transform* t = row->transform();
    SetSprite(t, "Icon_Sprite", std::to_string(_guildRe->getGuildIcon()));
    SetLabel(t, "NameLabel", _guildRe->getGuildName());
    SetLabel(t, "CountLabel", std::to_string(_guildRe->getMemberNum()));
    SetLabel(t, "need_level/level_num", std::to_string(_guildRe->getMinValue()));
    SetLabel(t, "NoticeLabel", _guildRe->getGuildNotice());
    widgets::UIEventListener* button = ButtonAt(t, "JoinButton");
    if (!button) return;
    // The values are those of GuildSettingPanel::GuildType: 1 is open to join, 2 takes
    // applications, 3 is closed. Another value leaves the button with no handler from here and
    // with the template's label.
    switch (_guildRe->getGuildType()) {
        case 1:
            // The handler holds this bar's address, so the bar must not move or die while its row
            // can be clicked. GuildListBox therefore keeps bars behind unique_ptr, where growth of
            // the vector leaves them in place.
            button->onClick = Click(this, &GuildBar::OnJoinGuild);
            SetLabel(t, "JoinButton/Label", Text("im_join"));
            break;
        case 2:
            button->onClick = Click(this, &GuildBar::OnApplyGuild);
            SetLabel(t, "JoinButton/Label", Text("apply_join"));
            break;
        case 3:
            // Clicks reach a widget through its collider, so disabling it makes the button dead
            // while it still shows "cannot_join".
            if (auto* collider = button->gameObject()->GetComponent<engine::BoxCollider>()) collider->set_enabled(false);
            SetLabel(t, "JoinButton/Label", Text("cannot_join"));
            break;
        default: break;
    }
}

engine::GameObject* GuildBar::row() const { return clone.get(); }

void GuildBar::Release() {
    // Destroyed immediately and not at the end of the frame, because the row's button still points
    // at this bar, which ClearListBox frees right afterwards.
    if (engine::GameObject* row = clone.get()) engine::DestroyImmediate(row);
    clone = nullptr;
    _guildRe.reset();
}

void GuildBar::OnJoinGuild(engine::GameObject* go) { Join(go, false); }
void GuildBar::OnApplyGuild(engine::GameObject* go) { Join(go, true); }

// ---- GuildListBox ----
void GuildListBox::InitListBox(const std::vector<std::shared_ptr<GuildRe>>& list) {
    // Adds rows after those already present; a caller that wants a fresh list calls ClearListBox
    // first. Null guilds are skipped.
    engine::Transform* proto = _proto.get();
    if (!proto) return;
    for (const auto& guild : list)
        if (guild) _lsGuildBar.push_back(std::make_unique<GuildBar>(guild, proto));
    if (engine::Transform* parent = proto->parent())
        if (auto* grid = parent->gameObject()->GetComponent<widgets::UIGrid>()) {
            // Places the new clones at once; the flag below then asks the grid for a further
            // layout pass.
            grid->Reposition();
            grid->set_repositionNow(true);
        }
}

void GuildListBox::ClearListBox() {
    // Every row is released before the vector is cleared, so no row outlives the bar its button
    // calls.
    for (auto& bar : _lsGuildBar) bar->Release();
    _lsGuildBar.clear();
}

// ---- GuildPanel ----
GuildPanel* GuildPanel::get_Instance() { return LiveInstance(gGuildPanel); }

void GuildPanel::Awake() {
    gGuildPanel = this;
    const engine::Transform* t = transform();
    close_Button = ButtonAt(t, "CloseButton");
    join_Button = ButtonAt(t, "ButtonManager/Join_Button");
    search_Button = ButtonAt(t, "ButtonManager/Search_Button");
    create_Button = ButtonAt(t, "ButtonManager/Create_Button");
    createConfirm_Button = ButtonAt(t, "Show/Create/ConfirmButton");
    create_Input = ButtonAt(t, "Show/Create/CreateInput");
    build_Button = ButtonAt(t, "Show/Create/BuildButton");
    change_Button = ButtonAt(t, "Show/Create/ChangeButton");
    find_Button = ButtonAt(t, "Show/Search/FindButton");
    Icon_Button = ButtonAt(t, "Show/Create/Icon_Button");
    if (engine::GameObject* go = Child(t, "Show/Create/NameInput")) guildeNameInput = go->GetComponent<widgets::UIInput>();
    if (engine::GameObject* go = Child(t, "Show/Search/SearchInput")) search_Input = go->GetComponent<widgets::UIInput>();
    if (engine::GameObject* go = Child(t, "Show/Create/IconList")) iconList = go->transform();
    if (engine::GameObject* go = Child(t, "Show/Join/List/Row")) joinGuildProto = go->transform();
    if (engine::GameObject* go = Child(t, "Show/Search/List/Row")) searchGuildProto = go->transform();
    costLabel = LabelAt(t, "Show/Create/CostLabel");
    // The lists exist from the start, so a reply before the first frame has its rows.
    joinGuildListBox = std::make_unique<GuildListBox>(joinGuildProto.get());
    searchGuildListBox = std::make_unique<GuildListBox>(searchGuildProto.get());
}

void GuildPanel::Start() {
    if (Icon_Button) Icon_Button->onClick += Click(this, &GuildPanel::OnSetIcon);
    GuildSender::ReqSearchGuild(std::string());
    Init();
    AddEventListener();
}

void GuildPanel::Init() {
    if (engine::GameObject* go = Child(transform(), "Show")) show = go->transform();
    if (engine::GameObject* go = Child(transform(), "ButtonManager")) buttonManager = go->transform();
    // The price is written to the label here, and OnCreateGuild later reads it back from there. If
    // the table row is missing, the label keeps its prefab text and the error is logged.
    if (const BaseInfo* cost = XmlFile::Instance().GetBaseInfo("Condition035")) {
        if (costLabel) costLabel->set_text(cost->Amount);
    } else {
        Logger::LogError("legion guild: Base row \"Condition035\" (the cost of founding a guild) is missing");
    }
    // Starts the record with the icon the button already shows, so the two agree even if the
    // player never opens the picker.
    WorkingCopy().setGuildIcon(IconNumber());
}

void GuildPanel::AddEventListener() {
    if (close_Button) close_Button->onClick += Click(this, &GuildPanel::Close);
    if (createConfirm_Button) createConfirm_Button->onClick += Click(this, &GuildPanel::OnCreateGuild);
    if (join_Button) join_Button->onClick += Click(this, &GuildPanel::OnJoin);
    if (search_Button) search_Button->onClick += Click(this, &GuildPanel::OnSearch);
    if (create_Button) create_Button->onClick += Click(this, &GuildPanel::OnCreate);
    if (change_Button) change_Button->onClick += Click(this, &GuildPanel::OnChangeIcon);
    if (find_Button) find_Button->onClick += Click(this, &GuildPanel::OnSearchGuild);
}

void GuildPanel::OnExite() {
    if (close_Button) close_Button->onClick -= Click(this, &GuildPanel::Close);
    if (createConfirm_Button) createConfirm_Button->onClick -= Click(this, &GuildPanel::OnCreateGuild);
    if (join_Button) join_Button->onClick -= Click(this, &GuildPanel::OnJoin);
    if (search_Button) search_Button->onClick -= Click(this, &GuildPanel::OnSearch);
    if (create_Button) create_Button->onClick -= Click(this, &GuildPanel::OnCreate);
    if (change_Button) change_Button->onClick -= Click(this, &GuildPanel::OnChangeIcon);
}

void GuildPanel::OnDestroy() {
    OnExite();
    // Cleared only when it still names this object; if another GuildPanel has woken since, that
    // one stays registered.
    if (gGuildPanel.get() == this) gGuildPanel = nullptr;
}

// The number is the sprite's own name, so sprite "12" gives 12. A missing button or sprite gives 0
// silently, a name that is not a number gives 0 with a logged error.
int32_t GuildPanel::IconNumber() const {
    const auto* sprite = Icon_Button ? Icon_Button->gameObject()->GetComponent<widgets::UISprite>() : nullptr;
    const auto number = sprite ? ParseInteger(sprite->spriteName()) : std::nullopt;
    if (!number && sprite) Logger::LogError("legion guild: the icon \"" + sprite->spriteName() + "\" is not a number");
    return number ? static_cast<int32_t>(*number) : 0;
}

void GuildPanel::ShowJoinGuildListBox(const std::vector<std::shared_ptr<GuildRe>>& list) {
    if (joinGuildListBox) joinGuildListBox->InitListBox(list);
}

void GuildPanel::ShowSearchGuildListBox(const std::vector<std::shared_ptr<GuildRe>>& list) {
    if (searchGuildListBox) searchGuildListBox->InitListBox(list);
}

void GuildPanel::UpdatePlayerGuildInfo() {
    // A reply that leaves the role outside a guild (an application waiting, a refusal) keeps
    // this panel: the hall has nothing to show.
    if (!GuildData::get_Instance().get_playerGuildData().get_hasJoinGuild()) return;
    ClosePanel(kPanelName);
    OpenPanel("GuildMainPanel");
}

widgets::UIEventListener* GuildPanel::iconButton() const { return Icon_Button.get(); }

void GuildPanel::Close(engine::GameObject*) { ClosePanel(kPanelName); }

void GuildPanel::ShowPage(const char* shown) {
    // The comparison goes through string_view and so compares characters, not pointers. Showing
    // one page hides the other two.
    for (const char* page : {"Join", "Search", "Create"})
        SetShown(transform(), std::string("Show/") + page, std::string_view(page) == shown);
}

void GuildPanel::OnCreate(engine::GameObject* go) {
    if (PageOf(go) == "Create") ShowPage("Create");
}

void GuildPanel::OnJoin(engine::GameObject* go) {
    if (PageOf(go) == "Join") ShowPage("Join");
}

void GuildPanel::OnSearch(engine::GameObject* go) {
    if (PageOf(go) == "Search") ShowPage("Search");
    // Undoes what OnSearchGuild left behind: the old result rows go, and the search controls it
    // hid come back. "List" is skipped because OnSearchGuild never hides it.
    if (searchGuildListBox) searchGuildListBox->ClearListBox();
    if (engine::GameObject* page = Child(transform(), "Show/Search"))
        for (engine::Transform* c : page->transform()->children())
            if (c->gameObject()->name() != "List") c->gameObject()->SetActive(true);
}

// The tests run in the order level, gold, name taken, name length, and the first failure gives its
// tip and ends the attempt. Both table amounts must be available before any of them runs.
void GuildPanel::OnCreateGuild(engine::GameObject*) {
    const auto level = BaseAmount("Condition036", "founding a guild");
    const auto cost = BaseAmount("Condition035", "founding a guild");
    if (!level || !cost) return;
    if (MainHeroLevel() < *level) return WordTip("rolelv_not_enough");
    // The price the player sees decides, with the table's amount as fallback when the label is
    // missing or holds no number.
    const auto shownCost = costLabel ? ParseInteger(costLabel->text()) : std::nullopt;
    if (OwnGold() < shownCost.value_or(*cost)) return WordTip("gold_not_enough");
    const std::string name = Typed(guildeNameInput.get()).value_or(std::string());
    if (IsListedName(name)) return WordTip("had_guild");
    // Lengths count UTF-16 units, so 2 to 8 units are accepted. A character outside the basic
    // plane takes two units, so a single one already passes the minimum.
    const int units = widgets::Utf16Length(name);
    if (units == 0) return WordTip("no_Name");
    if (units == 1) return WordTip("guildName_length1");
    if (units >= 9) return WordTip("guildName_length2");
    WorkingCopy().setMinValue(0);
    // The icon is read from the button's sprite and not from the working copy, which is why the
    // picker has to update that sprite as well.
    GuildSender::ReqCreateGuild(name, IconNumber());
}

void GuildPanel::OnChangeIcon(engine::GameObject*) {
    if (iconList) iconList->gameObject()->SetActive(true);
}

void GuildPanel::OnSearchGuild(engine::GameObject* go) {
    const auto text = Typed(search_Input.get());
    if (!text) return WordTip("no_Name");
    if (!IsListedName(*text)) return WordTip("no_guild");
    GuildSender::ReqSearchGuild(*text);
    engine::Transform* parent = go ? go->transform()->parent() : nullptr;
    if (!parent) return;
    // Hides the search field and the clicked button itself, leaving the page to the results. This
    // happens only after the request is sent, so a failed check leaves the field visible for
    // another try.
    for (engine::Transform* c : parent->children())
        if (c->gameObject()->name() != "List") c->gameObject()->SetActive(false);
}

// Opens the separate picker panel, whereas OnChangeIcon only shows the icon list inside the
// founding page.
void GuildPanel::OnSetIcon(engine::GameObject*) { OpenPanel(GuildIconPanel::kPanelName); }

// ---- GuildIconPanel ----
GuildIconPanel* GuildIconPanel::get_Instance() { return LiveInstance(gIconPanel); }

void GuildIconPanel::Awake() {
    gIconPanel = this;
    close_Button = ButtonAt(transform(), "CloseButton");
    if (engine::GameObject* go = Child(transform(), "Grid/IconList")) IconList = go->transform();
}

void GuildIconPanel::Start() {
    if (close_Button) close_Button->onClick += Click(this, &GuildIconPanel::Close);
    ShowIconList();
}

void GuildIconPanel::ShowIconList() {
    test.clear();
    // Stores addresses and not copies, so the entries of test are good only as long as the prop
    // records themselves.
    for (const PropInfo& prop : XmlFile::Instance().GetAllPropInfo()) test.push_back(&prop);
    engine::Transform* proto = IconList.get();
    if (!proto) return;
    for (const PropInfo* prop : test) {
        if (prop->type != PropInfo::PropType::Cmelia) continue;
        // An icon name must parse as a number because the guild record stores the icon as an
        // integer; a bad prop is logged and skipped, and the others still appear.
        if (!ParseInteger(prop->icon)) {
            Logger::LogError("legion guild: the guild icon \"" + prop->icon + "\" of prop " + std::to_string(prop->no) +
                             " is not a number; skipped");
            continue;
        }
        engine::GameObject* icon = engine::Instantiate(proto->gameObject(), proto->parent());
        icon->transform()->set_localPosition(proto->localPosition());
        icon->transform()->set_localScale(proto->localScale());
        SetSprite(icon->transform(), "Icon", prop->icon);
        icon->set_name(prop->icon);
        icon->SetActive(true);
        // The listener sits on the same "Icon" child that carries the sprite, since OnChange reads
        // the choice from the clicked object's own UISprite.
        if (widgets::UIEventListener* button = ButtonAt(icon->transform(), "Icon"))
            button->onClick += Click(this, &GuildIconPanel::OnChange);
    }
    if (engine::Transform* parent = proto->parent())
        if (auto* grid = parent->gameObject()->GetComponent<widgets::UIGrid>()) grid->set_repositionNow(true);
}

void GuildIconPanel::OnChange(engine::GameObject* go) {
    const auto* sprite = go ? go->GetComponent<widgets::UISprite>() : nullptr;
    const auto number = sprite ? ParseInteger(sprite->spriteName()) : std::nullopt;
    if (!number) {
        Logger::LogError("legion guild: the chosen icon is not a number");
        return;
    }
    WorkingCopy().setGuildIcon(static_cast<int32_t>(*number));
    // The picker serves both the settings and the founding panel, and updates whichever of them is
    // alive.
    if (GuildSettingPanel* settings = GuildSettingPanel::get_Instance()) settings->ShowIcon(sprite->spriteName());
    if (GuildPanel* panel = GuildPanel::get_Instance())
        if (widgets::UIEventListener* button = panel->iconButton())
            if (auto* shown = button->gameObject()->GetComponent<widgets::UISprite>()) shown->set_spriteName(sprite->spriteName());
    // Comes last because the sprite read above belongs to an icon inside this panel.
    ClosePanel(kPanelName);
}

void GuildIconPanel::Close(engine::GameObject*) { ClosePanel(kPanelName); }

}  // namespace game::legion
