/*
 * Runs the club window's dialogs, from creating a club to leaving one. Awake finds the widgets and
 * hooks the handlers to the buttons; a handler that sends something first makes sure the club
 * window is open, and some then close their dialog. Two dialogs open another one: GuildCreatePanel
 * opens the icon picker, which hands the number back through SetIcon, and GuildFunctionPanel opens
 * GuildAppointPanel. The opener calls Instance() straight after opening to pass its data, so Awake
 * must have filled slot_ by then. Club level, own post and post counts are read from GuildUIPanel
 * when needed.
 */
#include "features/social/club/ClubDialogs.h"

#include <utility>

#include "core/Logger.h"
#include "features/social/club/ClubKit.h"
#include "features/social/club/GuildUIPanel.h"
#include "net/records/ClubRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Utf8.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "protocol/scene/SceneMsgSender.h"
#include "protocol/social/ClubMsgSender.h"
#include "startup/GlobalData.h"
#include "tables/ActivityRows.h"
#include "tables/ItemRows.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(GuildCreatePanel);
ENGINE_REGISTER_COMPONENT(GuildIconChoosePanel);
ENGINE_REGISTER_COMPONENT(GuildSearchPanel);
ENGINE_REGISTER_COMPONENT(GuildFunctionPanel);
ENGINE_REGISTER_COMPONENT(GuildAppointPanel);
ENGINE_REGISTER_COMPONENT(GuildQuitPanel);

namespace {

using Click = widgets::UIEventListener::VoidDelegate::Handler;
using Select = widgets::UIEventListener::BoolDelegate::Handler;
using club::Text;

constexpr const char* kPriceRow = "Condition277";
constexpr float kMarkerScale = 1.1f;

// The member dialog's layouts: with the appoint button, and without it.
const engine::Vector3 kCheckWithAppoint{0, 104, 0}, kKickWithAppoint{0, -76, 0};
const engine::Vector3 kCheckAlone{0, 68, 0}, kKickAlone{0, -38, 0};
// The appointment dialog's layouts by the own post.
const engine::Vector3 kZhangAt{0, 128, 0}, kFuAt{0, 38, 0}, kGuanAt{0, -52, 0}, kYuanAt{0, -142, 0};
const engine::Vector3 kViceGuanAt{0, 88, 0}, kViceYuanAt{0, -18, 0};
constexpr int kBgWidth = 569, kPresidentBgHeight = 500, kViceBgHeight = 400;

bool Quitting() { return GlobalData::get_Instance().get_ApplicationIsQuit(); }

// The confirmation dialog with OK and cancel, default captions.
void Confirm(const std::string& text, UIMgr::PromptHandler ok) {
    if (UIMgr* mgr = UIMgr::Instance()) mgr->ShowDialog(text, std::move(ok), {}, true);
}

// Place and Show accept an empty reference, so a layout still runs for the buttons that were
// found.
void Place(const engine::Ref<widgets::UIEventListener>& button, const engine::Vector3& at) {
    if (button) button->transform()->set_localPosition(at);
}

void Show(const engine::Ref<widgets::UIEventListener>& button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

// The button's child "Label" shows the text.
void Caption(const engine::Ref<widgets::UIEventListener>& button, const std::string& text) {
    // The log text below names GuildAppointPanel because its InitInfo is the one caller; another
    // dialog using this helper would need its own name there.
    if (!button) return;
    engine::Transform* child = button->transform()->Find("Label");
    widgets::UILabel* label = child ? child->gameObject()->GetComponent<widgets::UILabel>() : nullptr;
    if (label)
        label->set_text(text);
    else
        Logger::LogError("GuildAppointPanel: the button \"" + button->gameObject()->name() + "\" has no \"Label\"");
}

// The decimal digits of Unicode 15.0 (general category Nd), first and last code point of each run.
constexpr std::pair<char32_t, char32_t> kDecimalDigits[] = {
    {0x30, 0x39},       {0x660, 0x669},     {0x6F0, 0x6F9},     {0x7C0, 0x7C9},     {0x966, 0x96F},
    {0x9E6, 0x9EF},     {0xA66, 0xA6F},     {0xAE6, 0xAEF},     {0xB66, 0xB6F},     {0xBE6, 0xBEF},
    {0xC66, 0xC6F},     {0xCE6, 0xCEF},     {0xD66, 0xD6F},     {0xDE6, 0xDEF},     {0xE50, 0xE59},
    {0xED0, 0xED9},     {0xF20, 0xF29},     {0x1040, 0x1049},   {0x1090, 0x1099},   {0x17E0, 0x17E9},
    {0x1810, 0x1819},   {0x1946, 0x194F},   {0x19D0, 0x19D9},   {0x1A80, 0x1A89},   {0x1A90, 0x1A99},
    {0x1B50, 0x1B59},   {0x1BB0, 0x1BB9},   {0x1C40, 0x1C49},   {0x1C50, 0x1C59},   {0xA620, 0xA629},
    {0xA8D0, 0xA8D9},   {0xA900, 0xA909},   {0xA9D0, 0xA9D9},   {0xA9F0, 0xA9F9},   {0xAA50, 0xAA59},
    {0xABF0, 0xABF9},   {0xFF10, 0xFF19},   {0x104A0, 0x104A9}, {0x10D30, 0x10D39}, {0x11066, 0x1106F},
    {0x110F0, 0x110F9}, {0x11136, 0x1113F}, {0x111D0, 0x111D9}, {0x112F0, 0x112F9}, {0x11450, 0x11459},
    {0x114D0, 0x114D9}, {0x11650, 0x11659}, {0x116C0, 0x116C9}, {0x11730, 0x11739}, {0x118E0, 0x118E9},
    {0x11950, 0x11959}, {0x11C50, 0x11C59}, {0x11D50, 0x11D59}, {0x11DA0, 0x11DA9}, {0x11F50, 0x11F59},
    {0x16A60, 0x16A69}, {0x16AC0, 0x16AC9}, {0x16B50, 0x16B59}, {0x1D7CE, 0x1D7FF}, {0x1E140, 0x1E149},
    {0x1E2F0, 0x1E2F9}, {0x1E4F0, 0x1E4F9}, {0x1E950, 0x1E959}, {0x1FBF0, 0x1FBF9},
};

// A plain scan over the runs, both ends included. A run need not be ten long: 0x1D7CE to 0x1D7FF
// holds 50 digits, so a digit's value cannot be taken from its distance to the run's start.
bool IsDecimalDigit(char32_t c) {
    for (const auto& [first, last] : kDecimalDigits)
        if (c >= first && c <= last) return true;
    return false;
}

}  // namespace

// ---- shared ----

std::string ClubDialog::IconNumber(const std::string& name) {
    // "Club_12" and "club_12" both give "12", which lets grid icons and sprites be compared by
    // number although their prefixes differ in case.
    const size_t cut = name.find('_');
    return cut == std::string::npos ? std::string() : name.substr(cut + 1);
}

// The clicked object is not used, so handlers in this code call Close(nullptr) themselves.
// PanelName() is virtual, which lets one handler serve all the dialogs.
void ClubDialog::Close(engine::GameObject*) { club::ClosePanel(PanelName()); }

// The action is worded to fit the log sentence, as in "GuildSearchPanel: searching without an open
// club window; nothing sent". A caller must return on null before it sends.
GuildUIPanel* ClubDialog::Window(const char* action) const {
    GuildUIPanel* window = GuildUIPanel::Instance();
    if (!window)
        Logger::LogError(std::string(PanelName()) + ": " + action + " without an open club window; nothing sent");
    return window;
}

// ---- GuildCreatePanel ----

void GuildCreatePanel::Awake() {
    slot_ = this;
    club::ChildFinder find(transform(), kPanelName);
    mCloseBtn = find.Button("RealPanel/CloseBtn");
    mCreateBtn = find.Button("RealPanel/CreateBtn");
    mIcon = find.Get<widgets::UISprite>("RealPanel/Icon");
    // The same object as mIcon: one reference is the picture, the other its click listener.
    // "RealPanel/Input" is also fetched twice, for its focus event and for its text.
    mIconBtn = find.Button("RealPanel/Icon");
    mInput = find.Button("RealPanel/Input");
    mInputField = find.Get<widgets::UIInput>("RealPanel/Input");
    mCost = find.Get<widgets::UILabel>("RealPanel/Cost");
    if (mCloseBtn) mCloseBtn->onClick += Click(this, &ClubDialog::Close);
    if (mCreateBtn) mCreateBtn->onClick += Click(this, &GuildCreatePanel::Create);
    if (mIconBtn) mIconBtn->onClick += Click(this, &GuildCreatePanel::ChooseIcon);
    if (mInput) mInput->onSelect += Select(this, &GuildCreatePanel::SelectEvent);
}

// A missing price row affects the label only; Create does not look at the price.
void GuildCreatePanel::Start() {
    const BaseInfo* price = XmlFile::Instance().GetBaseInfo(kPriceRow);
    if (!price) Logger::LogError(std::string("GuildCreatePanel: no Base row \"") + kPriceRow + "\"; the price shows empty");
    if (mCost) mCost->set_text(price ? price->Amount : std::string());
}

void GuildCreatePanel::OnDestroy() {
    // A newer dialog may already have put itself into the slot in its Awake, so only the current
    // owner clears it. This stands before the quit test so that the slot is cleared during
    // shutdown as well.
    if (slot_ == this) slot_ = nullptr;
    if (Quitting()) return;
    mCloseBtn = mCreateBtn = mIconBtn = mInput = nullptr;
    mInputField = nullptr;
    mIcon = nullptr;
    mCost = nullptr;
}

// "123" is true, "12a" and "" are false. The position moves on by the decoded length, since one
// digit may take several bytes. Where no code point can be decoded the answer is false, so such a
// name does not count as digits-only.
bool GuildCreatePanel::isNumberic(const std::string& message) {
    if (message.empty()) return false;
    for (size_t at = 0; at < message.size();) {
        const auto [c, length] = engine::DecodeUtf8At(message, at);
        if (!c || !IsDecimalDigit(*c)) return false;
        at += length;
    }
    return true;
}

std::string GuildCreatePanel::Name() const { return mInputField ? mInputField->value() : std::string(); }

void GuildCreatePanel::SelectEvent(engine::GameObject* sender, bool secected) {
    // The event comes on gaining and on losing the focus; only the loss goes on, so no tip appears
    // while the player is starting to type.
    if (!sender || sender->name() != "Input" || secected) return;
    const std::string name = Name();
    if (name.empty())
        club::WordTip("guildCreateName1");
    else if (isNumberic(name))
        club::WordTip("guildCreateName2");
}

void GuildCreatePanel::Create(engine::GameObject*) {
    const std::string name = Name();
    if (name.empty()) {
        club::WordTip("guildCreateName1");
        return;
    }
    if (isNumberic(name)) return;  // the tip came when the input lost the focus
    // The shown sprite is the dialog's only record of the chosen icon: "club_7" sends 7. Renaming
    // the sprites or changing the prefix in SetIcon must keep the number behind the first "_".
    const std::string sprite = mIcon ? mIcon->spriteName() : std::string();
    int32_t imageId = 0;
    if (!GuildUIPanel::isNumberic(IconNumber(sprite), imageId)) {
        Logger::LogError("GuildCreatePanel: the icon \"" + sprite + "\" carries no icon number; nothing sent");
        return;
    }
    // Only the check matters here, the pointer is not needed. The dialog stays open after the
    // request.
    if (!Window("creating a club")) return;
    ClubMsgSender::CreateClub(name, imageId);
}

void GuildCreatePanel::ChooseIcon(engine::GameObject*) {
    // The current number goes to the picker after it opens, so its marker starts on the icon shown
    // here and not on the prefab's default.
    const std::string icon = IconNumber(mIcon ? mIcon->spriteName() : std::string());
    club::OpenPanel(GuildIconChoosePanel::kPanelName);
    if (GuildIconChoosePanel* picker = GuildIconChoosePanel::Instance()) picker->SetCurrentIcon(icon);
}

void GuildCreatePanel::SetIcon(const std::string& imageId) {
    if (!mIcon) return;
    mIcon->set_spriteName("club_" + imageId);
    // Must follow the name change, because the size is taken from the sprite that is now set.
    mIcon->MakePixelPerfect();
}

// ---- GuildIconChoosePanel ----

void GuildIconChoosePanel::Awake() {
    slot_ = this;
    club::ChildFinder find(transform(), kPanelName);
    mCloseBtn = find.Button("RealPanel/CloseBtn");
    mSureBtn = find.Button("RealPanel/SureBtn");
    mGrid = find.Get<widgets::UIGrid>("RealPanel/Grid");
    mChoose = find.Object("RealPanel/Grid/Club_1/Choose");
    if (mCloseBtn) mCloseBtn->onClick += Click(this, &ClubDialog::Close);
    if (mSureBtn) mSureBtn->onClick += Click(this, &GuildIconChoosePanel::Sure);
    // Each child of the grid becomes a clickable icon, so a new one needs no code, only a name
    // ending in "_" and its number.
    if (mGrid)
        for (engine::Transform* child : mGrid->transform()->children())
            widgets::UIEventListener::Get(child->gameObject())->onClick += Click(this, &GuildIconChoosePanel::ChooseIcon);
    // Until SetCurrentIcon or a click says otherwise, the pick is the icon the marker hangs under:
    // the path above ends in "Club_1/Choose", so iconId starts as "1".
    if (mChoose) iconId = IconNumber(mChoose->transform()->parent()->gameObject()->name());
}

void GuildIconChoosePanel::OnDestroy() {
    if (slot_ == this) slot_ = nullptr;
    if (Quitting()) return;
    mCloseBtn = mSureBtn = nullptr;
    mGrid = nullptr;
    mChoose = nullptr;
}

void GuildIconChoosePanel::Mark(engine::GameObject* icon) {
    if (!mChoose || !icon) return;
    engine::Transform* marker = mChoose->transform();
    // The marker shows the pick by being the icon's child. Position and scale are set again after
    // the move, so it sits centred on the new parent at 1.1 times its scale.
    marker->SetParent(icon->transform(), false);
    marker->set_localPosition({0, 0, 0});
    marker->set_localScale({kMarkerScale, kMarkerScale, kMarkerScale});
}

void GuildIconChoosePanel::SetCurrentIcon(const std::string& imageId) {
    // Stored before the search, so the number is kept even when no icon carries it; Sure then
    // hands on that number although the marker has not moved. The comparison is by text: "01" does
    // not match "1".
    iconId = imageId;
    if (!mGrid) return;
    for (engine::Transform* child : mGrid->transform()->children())
        if (IconNumber(child->gameObject()->name()) == imageId) {
            Mark(child->gameObject());
            return;
        }
}

void GuildIconChoosePanel::ChooseIcon(engine::GameObject* go) {
    if (!go) return;
    Mark(go);
    iconId = IconNumber(go->name());
}

// The pick goes to up to two takers, the club window and an open create dialog. Either may be
// absent without stopping the other, and the picker closes in any case.
void GuildIconChoosePanel::Sure(engine::GameObject*) {
    if (GuildUIPanel* window = GuildUIPanel::Instance())
        window->SaveIcon(iconId);
    else
        Logger::LogError("GuildIconChoosePanel: no open club window to take the icon");
    if (GuildCreatePanel* create = GuildCreatePanel::Instance()) create->SetIcon(iconId);
    Close(nullptr);
}

// ---- GuildSearchPanel ----

void GuildSearchPanel::Awake() {
    // No slot_ here: this dialog gets no data from an opener, so nothing has to look it up.
    club::ChildFinder find(transform(), kPanelName);
    mCloseBtn = find.Button("RealPanel/CloseBtn");
    mSearchBtn = find.Button("RealPanel/SearchBtn");
    mInput = find.Get<widgets::UIInput>("RealPanel/Input");
    if (mCloseBtn) mCloseBtn->onClick += Click(this, &ClubDialog::Close);
    if (mSearchBtn) mSearchBtn->onClick += Click(this, &GuildSearchPanel::Search);
}

void GuildSearchPanel::OnDestroy() {
    if (Quitting()) return;
    mCloseBtn = mSearchBtn = nullptr;
    mInput = nullptr;
}

void GuildSearchPanel::Search(engine::GameObject*) {
    // Without a club window the dialog stays open and keeps the typed text. An empty text is sent
    // as it is.
    if (!Window("searching")) return;
    ClubMsgSender::SearchClub(1, mInput ? mInput->value() : std::string());
    Close(nullptr);
}

// ---- GuildFunctionPanel ----

void GuildFunctionPanel::Awake() {
    slot_ = this;
    club::ChildFinder find(transform(), kPanelName);
    mCloseBtn = find.Button("RealPanel/CloseBtn");
    mCheckBtn = find.Button("RealPanel/CheckBtn");
    mKickBtn = find.Button("RealPanel/KickBtn");
    mAppointBtn = find.Button("RealPanel/AppointBtn");
    if (mCloseBtn) mCloseBtn->onClick += Click(this, &ClubDialog::Close);
    if (mCheckBtn) mCheckBtn->onClick += Click(this, &GuildFunctionPanel::Check);
    if (mKickBtn) mKickBtn->onClick += Click(this, &GuildFunctionPanel::KickTiShi);
    if (mAppointBtn) mAppointBtn->onClick += Click(this, &GuildFunctionPanel::Appoint);
}

void GuildFunctionPanel::OnDestroy() {
    if (slot_ == this) slot_ = nullptr;
    if (Quitting()) return;
    mCloseBtn = mCheckBtn = mKickBtn = mAppointBtn = nullptr;
}

void GuildFunctionPanel::InitInfo(int32_t club, int32_t role, int32_t position) {
    clubId = club;
    roleId = role;
    clubPosition = position;
    GuildUIPanel* window = GuildUIPanel::Instance();
    if (!window) Logger::LogError("GuildFunctionPanel: no open club window; the own post counts as a member's");
    // Without a window the own post becomes 0, which hides the appoint button below.
    selfPosition = window ? window->isPresident : 0;
    // A smaller number is a higher post, except 0, the plain member, which needs its own test. Own
    // post 2 may appoint a 3 or a 0 but not a 1 or another 2; own posts 3 and 0 may appoint
    // nobody.
    const bool appoints = (selfPosition == 1 || selfPosition == 2) && (clubPosition == 0 || selfPosition < clubPosition);
    Place(mCheckBtn, appoints ? kCheckWithAppoint : kCheckAlone);
    Show(mAppointBtn, appoints);
    Place(mKickBtn, appoints ? kKickWithAppoint : kKickAlone);
    // The kick button is shown for every pair of posts; only its place depends on them.
    Show(mKickBtn, true);
}

void GuildFunctionPanel::Check(engine::GameObject*) {
    if (!Window("viewing a member")) return;
    SceneMsgSender::CheckOtherRole(roleId, 0);
    Close(nullptr);
}

void GuildFunctionPanel::KickTiShi(engine::GameObject*) {
    // Nothing is sent yet. okHandler later uses the clubId and roleId held by this dialog at that
    // moment.
    Confirm(Text("guildKickTiShi"), UIMgr::PromptHandler(this, &GuildFunctionPanel::okHandler));
}

void GuildFunctionPanel::okHandler(std::any) {
    // Checked again at OK, because the club window can close while the confirmation is waiting.
    if (!Window("kicking a member")) return;
    ClubMsgSender::OperationClub(clubId, roleId, 2);
    Close(nullptr);
}

void GuildFunctionPanel::Appoint(engine::GameObject*) {
    club::OpenPanel(GuildAppointPanel::kPanelName);
    // Only the role is passed on; the appointment dialog reads the own post and the club level
    // from the club window itself. This dialog stays open.
    if (GuildAppointPanel* dialog = GuildAppointPanel::Instance()) dialog->InitInfo(roleId);
}

// ---- GuildAppointPanel ----

void GuildAppointPanel::Awake() {
    slot_ = this;
    club::ChildFinder find(transform(), kPanelName);
    mCloseBtn = find.Button("RealPanel/CloseBtn");
    mZhangBtn = find.Button("RealPanel/ZhangBtn");
    mFuBtn = find.Button("RealPanel/FuBtn");
    mGuanBtn = find.Button("RealPanel/GuanBtn");
    mYuanBtn = find.Button("RealPanel/YuanBtn");
    mBg = find.Get<widgets::UISprite>("RealPanel/Bg");
    if (mCloseBtn) mCloseBtn->onClick += Click(this, &ClubDialog::Close);
    if (mZhangBtn) mZhangBtn->onClick += Click(this, &GuildAppointPanel::Zhang);
    if (mFuBtn) mFuBtn->onClick += Click(this, &GuildAppointPanel::Fu);
    if (mGuanBtn) mGuanBtn->onClick += Click(this, &GuildAppointPanel::Guan);
    if (mYuanBtn) mYuanBtn->onClick += Click(this, &GuildAppointPanel::Yuan);
}

void GuildAppointPanel::OnDestroy() {
    if (slot_ == this) slot_ = nullptr;
    if (Quitting()) return;
    mCloseBtn = mZhangBtn = mFuBtn = mGuanBtn = mYuanBtn = nullptr;
    mBg = nullptr;
}

void GuildAppointPanel::InitInfo(int32_t roleId) {
    // Stored before the early returns, so the post buttons act on this member even when the layout
    // below is skipped.
    mRoleId = roleId;
    GuildUIPanel* window = GuildUIPanel::Instance();
    if (!window || !window->clubInfo) {
        Logger::LogError("GuildAppointPanel: no open club window with a club; the layout stays as it is");
        return;
    }
    const int32_t level = window->clubInfo->getLevel();
    const GuildUpgradeInfo* row = XmlFile::Instance().GetGUItem(level);
    if (!row) Logger::LogError("GuildAppointPanel: no GuildUpgrade row for club level " + std::to_string(level) + "; no places");
    // 64-bit differences: a hostile count cannot overflow the shown number.
    const int64_t vicePlaces = int64_t{row ? row->VicePresident : 0} - window->viceNum;
    // Places of the club level minus those taken: a row with 4 officials and 3 in office shows 1.
    // Without a row the limit counts as 0.
    const int64_t officalPlaces = int64_t{row ? row->Offical : 0} - window->officalNum;
    // Without the background no layout is applied at all, and the buttons keep their prefab places
    // and captions.
    if (!mBg) return;
    switch (window->isPresident) {
        case 1:
            // Shows all four again, since the vice-president's layout hides two of them. The list
            // holds pointers, so the references themselves are not copied.
            for (const auto* button : {&mZhangBtn, &mFuBtn, &mGuanBtn, &mYuanBtn}) Show(*button, true);
            Place(mZhangBtn, kZhangAt);
            Place(mFuBtn, kFuAt);
            Place(mGuanBtn, kGuanAt);
            Place(mYuanBtn, kYuanAt);
            mBg->set_width(kBgWidth);
            mBg->set_height(kPresidentBgHeight);
            Caption(mFuBtn, Text("guildAppoint0", {std::to_string(vicePlaces)}));
            Caption(mGuanBtn, Text("guildAppoint1", {std::to_string(officalPlaces)}));
            break;
        // A vice-president may give only the posts below the own one, so the upper two buttons go
        // and the rest move together on a shorter background.
        case 2:
            Show(mZhangBtn, false);
            Show(mFuBtn, false);
            Place(mGuanBtn, kViceGuanAt);
            Place(mYuanBtn, kViceYuanAt);
            mBg->set_width(kBgWidth);
            mBg->set_height(kViceBgHeight);
            Caption(mGuanBtn, Text("guildAppoint1", {std::to_string(officalPlaces)}));
            break;
        // GuildFunctionPanel offers the appoint button to posts 1 and 2 only, so this is reached
        // from there only if the own post changed in between.
        default:
            break;
    }
}

// The server decides whether a place is free: the request goes even at none.
void GuildAppointPanel::Send(int32_t flag) const {
    // The dialog does not close after sending, so another post can be chosen for the same member.
    if (!Window("appointing")) return;
    ClubMsgSender::ClubAppoint(mRoleId, flag);
}

// The flag is the number of the post to give, as the header lists them: 1 president, 2
// vice-president, 3 official, and 0 makes the role a plain member again.
void GuildAppointPanel::Zhang(engine::GameObject*) { Send(1); }
void GuildAppointPanel::Fu(engine::GameObject*) { Send(2); }
void GuildAppointPanel::Guan(engine::GameObject*) { Send(3); }
void GuildAppointPanel::Yuan(engine::GameObject*) { Send(0); }

// ---- GuildQuitPanel ----

void GuildQuitPanel::Awake() {
    club::ChildFinder find(transform(), kPanelName);
    mCloseBtn = find.Button("RealPanel/CloseBtn");
    mQuitBtn = find.Button("RealPanel/QuitBtn");
    if (mCloseBtn) mCloseBtn->onClick += Click(this, &ClubDialog::Close);
    if (mQuitBtn) mQuitBtn->onClick += Click(this, &GuildQuitPanel::QuitTiShi);
}

void GuildQuitPanel::OnDestroy() {
    if (Quitting()) return;
    mCloseBtn = mQuitBtn = nullptr;
}

void GuildQuitPanel::QuitTiShi(engine::GameObject*) {
    // The quit button only asks; the request goes out in okHandler once the player agrees.
    Confirm(Text("guildQuitTiShi"), UIMgr::PromptHandler(this, &GuildQuitPanel::okHandler));
}

void GuildQuitPanel::okHandler(std::any) {
    GuildUIPanel* window = Window("leaving");
    if (!window) return;
    // The club id is read from the window at the moment of OK, as this dialog keeps none. Despite
    // the call's name, action 1 leaves the club.
    ClubMsgSender::JoinClub(window->clubId, 1);
    Close(nullptr);
}

}  // namespace game
