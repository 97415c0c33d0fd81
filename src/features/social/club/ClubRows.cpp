/*
 * Draws the rows of the club window from their records and turns clicks into requests or further
 * panels. InitInfo looks up a row's children and writes the record's values into them; where a row
 * has buttons, Start then hooks the handlers to the listeners that look-up found, so InitInfo has
 * to come first. The handlers work from the record or table row kept by InitInfo, and those for
 * members and applications also take the club id from the GuildUIPanel instance. The two comparers
 * at the end order clubs and members for the lists.
 */
#include "features/social/club/ClubRows.h"

#include "core/Logger.h"
#include "features/social/club/ClubDialogs.h"
#include "features/social/club/ClubKit.h"
#include "features/social/club/GuildUIPanel.h"
#include "startup/GlobalData.h"
#include "model/HeroData.h"
#include "model/RoleData.h"
#include "model/ShopPaymentData.h"
#include "net/records/ClubRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Texture.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "platform/widgets/UIToggle.h"
#include "platform/widgets/UIToggledObjects.h"
#include "protocol/scene/SceneMsgSender.h"
#include "protocol/social/ClubMsgSender.h"
#include "startup/ResourcesManager.h"
#include "ui/StringUtils.h"

namespace game {

ENGINE_REGISTER_COMPONENT(GuildItem);
ENGINE_REGISTER_COMPONENT(MemberItem);
ENGINE_REGISTER_COMPONENT(ApplicationItem);
ENGINE_REGISTER_COMPONENT(EventItem);
ENGINE_REGISTER_COMPONENT(DevItem);

namespace {

using Click = widgets::UIEventListener::VoidDelegate::Handler;
using club::Text;

constexpr engine::Color32 kAppliedColour{78, 78, 78, 255};
constexpr engine::Color32 kApplyColour{110, 62, 32, 255};

// Accepts null because ChildFinder leaves null for a missing child and for those looked up after
// it; the rest of the row is still drawn.
void SetText(widgets::UILabel* label, const std::string& text) {
    if (label) label->set_text(text);
}

void SetSprite(widgets::UISprite* sprite, const std::string& name, bool pixelPerfect) {
    if (!sprite) return;
    sprite->set_spriteName(name);
    // Has to follow the name change, since the widget is resized to the sprite it now shows.
    // Without pixelPerfect the widget keeps the size set in the template.
    if (pixelPerfect) sprite->MakePixelPerfect();
}

std::string Level(int32_t level) { return "Lv:" + std::to_string(level); }

// The main hero's head: the hero texture heroNo + "_y".
void SetHead(widgets::UITexture* icon, int32_t heroNo) {
    if (!icon) return;
    const std::string name = std::to_string(heroNo) + "_y";
    if (auto texture = ResourcesManager::get_Instance().GetHeroTexture(name, false))
        icon->set_mainTexture(std::shared_ptr<engine::Texture>(texture));
    else
        icon->set_mainTexture(name);  // shown as a missing texture
}

// Quitting skips the drop, as the objects go with the process.
bool Quitting() { return GlobalData::get_Instance().get_ApplicationIsQuit(); }

}  // namespace

// ---- GuildItem ----

void GuildItem::GoToFind() {
    // The order of the look-ups decides what survives a missing child. Without "Content", for
    // example, the name, level and count are filled, but everything below stays null, including
    // the join button, so the row shows no club icon and takes no join click.
    club::ChildFinder find(transform(), "GuildItem");
    mName = find.Get<widgets::UILabel>("Name");
    mLv = find.Get<widgets::UILabel>("Lv");
    mCount = find.Get<widgets::UILabel>("Count");
    mContent = find.Get<widgets::UILabel>("Content");
    mLvLimit = find.Get<widgets::UILabel>("LvLimit");
    mApprove = find.Get<widgets::UILabel>("Approve");
    mIcon = find.Get<widgets::UISprite>("Scale/Icon");
    mButtonJoin = find.Button("ButtonJoin");
    // The same child gives two pointers: the listener above receives the click, while this button
    // component carries the enabled state.
    mJoinButton = find.Get<widgets::UIButton>("ButtonJoin");
    mJoinLabel = find.Get<widgets::UILabel>("ButtonJoin/Label");
}

void GuildItem::InitInfo(std::shared_ptr<ClubInfoRe> clubInfo) {
    GoToFind();
    info = std::move(clubInfo);
    // A null record leaves the template's texts in place; JoinGuild tests info again because its
    // handler is hooked all the same.
    if (!info) return;
    SetText(mName.get(), info->getClubName());
    // Image id 0 falls back to the first badge: 0 and 1 both give "club_1", 4 gives "club_4".
    SetSprite(mIcon.get(), "club_" + std::to_string(info->getImageId() == 0 ? 1 : info->getImageId()), true);
    // The bracketed codes are label colour markup, and "[-]" returns to the colour before. With 12
    // of 50 members the label reads (12/50), with the 12 alone in the inner colour.
    SetText(mCount.get(), "[452916]([a83502]" + std::to_string(info->getMemberNum()) + "[-]/" +
                              std::to_string(info->getMemberNumLimit()) + ")[-]");
    SetText(mContent.get(), info->getDeclaration());
    SetText(mLv.get(), Level(info->getLevel()));
    SetText(mLvLimit.get(), Text("guildLvLimit", {std::to_string(info->getLevelLimit())}));
    // The key's digit runs opposite to the flag: a non-zero flag picks "guildNeed0", zero picks
    // "guildNeed1".
    SetText(mApprove.get(), Text(info->getIsApprove() != 0 ? "guildNeed0" : "guildNeed1"));
    // Fullness is tested before the request flag, so a club with 30 of 30 members reads
    // "guildFull" even when the player has applied. With 29 of 30 the request flag decides the
    // text, the colour and whether the button works.
    if (info->getMemberNum() < info->getMemberNumLimit()) {
        const bool applied = info->getIsReq() != 0;
        SetText(mJoinLabel.get(), Text(applied ? "guildAlready" : "guildApply"));
        if (mJoinLabel) mJoinLabel->set_color(applied ? kAppliedColour : kApplyColour);
        SetJoinButton(!applied);
    } else {
        SetText(mJoinLabel.get(), Text("guildFull"));
        SetJoinButton(false);
    }
}

void GuildItem::SetJoinButton(bool enabled) {
    if (mJoinButton) mJoinButton->set_isEnabled(enabled);
}

// Changes the widgets only, not the record in info; a later InitInfo draws the state from the
// record's request flag again.
void GuildItem::ChangeState() {
    SetText(mJoinLabel.get(), Text("guildAlready"));
    SetJoinButton(false);
}

void GuildItem::JoinGuild(engine::GameObject*) {
    if (!info) return;
    // The limit itself is enough: with a limit of 20, a level 20 hero sends the request and a
    // level 19 hero gets the tip.
    if (HeroData::Instance().GetMainHeroLevel() < info->getLevelLimit()) {
        club::WordTip("guildJoinLvLimit");
        return;
    }
    ClubMsgSender::JoinClub(info->getClubId(), 0);
}

void GuildItem::Start() { AddClickEvent(); }

void GuildItem::AddClickEvent() {
    // Handlers are added, not replaced. This stays at one per row because Start runs once in a
    // component's life.
    if (mButtonJoin) mButtonJoin->onClick += Click(this, &GuildItem::JoinGuild);
}

void GuildItem::OnDestroy() {
    if (Quitting()) return;
    mName = mLv = mCount = mContent = mLvLimit = mApprove = mJoinLabel = nullptr;
    mIcon = nullptr;
    mButtonJoin = nullptr;
    mJoinButton = nullptr;
}

// ---- MemberItem ----

void MemberItem::GoToFind() {
    club::ChildFinder find(transform(), "MemberItem");
    mName = find.Get<widgets::UILabel>("Name");
    mLv = find.Get<widgets::UILabel>("Lv");
    mCount = find.Get<widgets::UILabel>("Count");
    mIcon = find.Get<widgets::UITexture>("Icon");
    mQiZi = find.Get<widgets::UISprite>("QiZi");
    mPosition = find.Get<widgets::UISprite>("Position");
    // The object itself is kept, not a component, because UIToggledObjects switches whole objects
    // on and off.
    mKuang = find.Object("Kuang");
    mStatus = find.Get<widgets::UISprite>("Status");
    mTime = find.Get<widgets::UILabel>("Time");
}

// Call this once per cloned row: with a record, each call adds another UIToggle and
// UIToggledObjects to the row object.
void MemberItem::InitInfo(std::shared_ptr<ClubRoleInfoRe> roleInfo) {
    GoToFind();
    info = std::move(roleInfo);
    if (!info) return;
    SetText(mName.get(), info->getRoleName());
    SetText(mLv.get(), Level(info->getLevel()));
    SetText(mCount.get(), std::to_string(info->getContribution()));
    SetHead(mIcon.get(), info->getHeroNo());
    const bool online = info->getLoginStatus() != 0;
    SetSprite(mStatus.get(), online ? "online" : "offline", true);
    // An online member gets an empty time, which also clears any text left in the template; an
    // offline one shows the time passed since the record's time.
    SetText(mTime.get(), online ? std::string() : StringUtils::timeToNow(info->getTime()));
    // These two names serve flag 0 and any value the switch doesn't know. Flag 2, for example,
    // replaces them with "qizi1" and "fuhuizhang".
    const char* flagSprite = "qiepian_23";
    const char* postSprite = "huiyuan";
    switch (info->getFlag()) {
        case 1: flagSprite = "qiepian_25", postSprite = "huizhang"; break;
        case 2: flagSprite = "qizi1", postSprite = "fuhuizhang"; break;
        case 3: flagSprite = "qiepian_35", postSprite = "guanyuan"; break;
        default: break;
    }
    SetSprite(mQiZi.get(), flagSprite, false);
    SetSprite(mPosition.get(), postSprite, true);
    // One frame per list: the toggles of group 77 show "Kuang" on the selected row alone.
    widgets::UIToggle* toggle = gameObject()->AddComponent<widgets::UIToggle>();
    // A non-zero group makes toggles exclusive: switching one on switches off the others in the
    // group, so no code here has to remember the previously selected row.
    toggle->group = kSelectionGroup;
    mToggle = toggle;
    auto* shown = gameObject()->AddComponent<widgets::UIToggledObjects>();
    shown->activate.clear();
    shown->deactivate.clear();
    // Objects in the activate list follow the toggle: visible while it is on, hidden while it is
    // off.
    if (mKuang) shown->activate.emplace_back(mKuang.get());
    if (info->getRoleId() == RoleData::Instance().GetRoleId()) toggle->set_value(true);
}

void MemberItem::OnMemberClickHandler(engine::GameObject*) {
    // Selection comes before the window check, so the frame moves even when the click leads to
    // nothing else. The toggle is null if InitInfo got no record.
    if (mToggle) mToggle->set_value(true);
    GuildUIPanel* window = GuildUIPanel::Instance();
    if (!info || !window) return;
    // Used as a post number, not as a yes or no: 0 is no post, 1 the president, and a larger
    // number is a lower post.
    const int32_t own = window->isPresident;
    const int32_t target = info->getFlag();
    if (info->getRoleId() != RoleData::Instance().GetRoleId()) {
        // A post holder may manage members without a post and holders of a lower post. Own 2
        // against target 3 passes (2 < 3), as does own 3 against 0; own 2 against 2 fails and only
        // views the role. Without a post of one's own the first test already fails.
        const bool mayManage = own != 0 && (target == 0 || own < target);
        if (mayManage) {
            club::OpenPanel(GuildFunctionPanel::kPanelName);
            // The instance is fetched after the panel is opened and may still be null; the ids are
            // then not handed over.
            if (GuildFunctionPanel* dialog = GuildFunctionPanel::Instance())
                dialog->InitInfo(window->clubId, info->getRoleId(), info->getFlag());
        } else {
            SceneMsgSender::CheckOtherRole(info->getRoleId(), 0);
        }
        return;
    }
    // Reached for the own row alone. The president's click ends here with nothing but the
    // selection.
    if (own != 1) club::OpenPanel(GuildQuitPanel::kPanelName);
}

void MemberItem::Start() { AddClickEvent(); }

void MemberItem::AddClickEvent() {
    // The listener sits on the row object itself, so the row takes the click without a button
    // child, and hooking it doesn't depend on GoToFind.
    widgets::UIEventListener::Get(gameObject())->onClick += Click(this, &MemberItem::OnMemberClickHandler);
}

void MemberItem::OnDestroy() {
    if (Quitting()) return;
    mName = mLv = mCount = mTime = nullptr;
    mIcon = nullptr;
    mQiZi = mPosition = mStatus = nullptr;
    mKuang = nullptr;
    mToggle = nullptr;
}

// ---- ApplicationItem ----

void ApplicationItem::GoToFind() {
    club::ChildFinder find(transform(), "ApplicationItem");
    mName = find.Get<widgets::UILabel>("Name");
    mLv = find.Get<widgets::UILabel>("Lv");
    mIcon = find.Get<widgets::UITexture>("Icon");
    mFight = find.Get<widgets::UILabel>("Fight");
    // Looked up before "PassBtn", so a row lacking this button gets no accept listener either.
    mRefuseBtn = find.Button("RefuseBtn");
    mPassBtn = find.Button("PassBtn");
}

void ApplicationItem::InitInfo(std::shared_ptr<ClubRequestInfoRe> requestInfo) {
    GoToFind();
    info = std::move(requestInfo);
    if (!info) return;
    SetText(mName.get(), info->getRoleName());
    SetText(mLv.get(), Level(info->getLevel()));
    SetText(mFight.get(), std::to_string(info->getFightValue()));
    SetHead(mIcon.get(), info->getHeroNo());
}

void ApplicationItem::Refuse(engine::GameObject*) {
    GuildUIPanel* window = GuildUIPanel::Instance();
    // The club id comes from the window, so without one nothing is sent. The row itself is left as
    // it is; only the request goes out.
    if (info && window) ClubMsgSender::OperationClub(window->clubId, info->getRoleId(), 1);
}

void ApplicationItem::Pass(engine::GameObject*) {
    GuildUIPanel* window = GuildUIPanel::Instance();
    if (info && window) ClubMsgSender::OperationClub(window->clubId, info->getRoleId(), 0);
}

void ApplicationItem::Start() { AddClickEvent(); }

void ApplicationItem::AddClickEvent() {
    if (mRefuseBtn) mRefuseBtn->onClick += Click(this, &ApplicationItem::Refuse);
    if (mPassBtn) mPassBtn->onClick += Click(this, &ApplicationItem::Pass);
}

void ApplicationItem::OnDestroy() {
    if (Quitting()) return;
    mName = mLv = mFight = nullptr;
    mIcon = nullptr;
    mRefuseBtn = mPassBtn = nullptr;
}

// ---- EventItem ----

void EventItem::GoToFind() {
    club::ChildFinder find(transform(), "EventItem");
    mName = find.Get<widgets::UILabel>("Name");
    mLv = find.Get<widgets::UILabel>("Lv");
    mPosition = find.Get<widgets::UILabel>("Position");
    mIcon = find.Get<widgets::UITexture>("Icon");
    mContent = find.Get<widgets::UILabel>("Content");
    mTime = find.Get<widgets::UILabel>("Time");
}

// The record is used for drawing and not kept, as the row has no click handler that would need it
// later.
void EventItem::InitInfo(const std::shared_ptr<ClubEveInfoRe>& info) {
    GoToFind();
    if (!info) return;
    SetText(mName.get(), info->getRoleName());
    SetText(mLv.get(), Level(info->getLevel()));
    // Done before the key is built, so kind -1 reads the text "guildEvent3" instead of asking for
    // "guildEvent-1"; kind 5 stays "guildEvent5".
    if (info->getEve() == -1) info->setEve(3);
    SetText(mContent.get(), Text("guildEvent" + std::to_string(info->getEve())));
    SetText(mTime.get(), StringUtils::timeToNow(info->getTime()));
    SetHead(mIcon.get(), info->getHeroNo());
}

void EventItem::OnDestroy() {
    if (Quitting()) return;
    mName = mLv = mPosition = mContent = mTime = nullptr;
    mIcon = nullptr;
}

// ---- DevItem ----

void DevItem::GoToFind() {
    club::ChildFinder find(transform(), "DevItem");
    mLabel1 = find.Get<widgets::UILabel>("Label1");
    mLabel2 = find.Get<widgets::UILabel>("Label2");
    mLabel3 = find.Get<widgets::UILabel>("Label3");
    mTitle = find.Get<widgets::UILabel>("Title");
    mIcon = find.Get<widgets::UISprite>("Item/Icon");
    mNum = find.Get<widgets::UILabel>("Item/Num");
    mBtnDev = find.Button("BtnDev");
}

void DevItem::InitInfo(const GuildConstructionInfo& info) {
    GoToFind();
    // Kept by value, so the later click doesn't depend on the caller's row staying alive.
    mInfo = info;
    // Cost type 1 is money; every other value is shown as gold, in the text as well as in the
    // icon.
    const bool money = info.CostType == 1;
    SetText(mLabel1.get(), Text(money ? "guildDev0" : "guildDev1", {std::to_string(info.CostNo)}));
    SetText(mLabel2.get(), Text("guildDev2", {std::to_string(info.ConstructionPoint)}));
    SetText(mLabel3.get(), Text("guildDev3", {std::to_string(info.ClubContribution)}));
    SetSprite(mIcon.get(), money ? "money" : "gold", true);
    SetText(mNum.get(), std::to_string(info.CostNo));
    SetText(mTitle.get(), info.Name);
    struct Gradient {
        engine::Color32 top, bottom;
    };
    static constexpr Gradient kTitles[] = {
        {{131, 130, 123, 255}, {254, 254, 246, 255}},
        {{74, 132, 199, 255}, {182, 252, 247, 255}},
        {{235, 46, 8, 255}, {253, 237, 126, 255}},
    };
    // The range test protects the table index: No 1 to 3 use entries 0 to 2, and any other No
    // keeps the title colours of the template.
    if (widgets::UILabel* title = mTitle.get(); title && info.No >= 1 && info.No <= 3) {
        title->applyGradient = true;
        title->gradientTop = kTitles[info.No - 1].top;
        title->gradientBottom = kTitles[info.No - 1].bottom;
        // The gradient values are written straight into fields, so the label has to be told to
        // rebuild itself with them.
        title->MarkAsChanged();
    }
}

void DevItem::Construction(engine::GameObject*) {
    // Reaching the level is enough: VIP 3 passes a row that asks for 3. Rows count from 1 and the
    // message from 0, so No 1 sends 0 and No 3 sends 2.
    if (ShopPaymentData::get_CURRENT_VIP_LEVEL() >= mInfo.VipLv) {
        ClubMsgSender::ClubBuild(mInfo.No - 1);
        return;
    }
    club::WordTipText(Text("guildDevTishi1", {std::to_string(mInfo.VipLv)}));
}

void DevItem::Start() { AddClickEvent(); }

void DevItem::AddClickEvent() {
    if (mBtnDev) mBtnDev->onClick += Click(this, &DevItem::Construction);
}

void DevItem::OnDestroy() {
    if (Quitting()) return;
    mLabel1 = mLabel2 = mLabel3 = mTitle = mNum = nullptr;
    mIcon = nullptr;
    mBtnDev = nullptr;
}

// ---- the orders ----

int GuildCompare::Compare(const ClubInfoRe& a, const ClubInfoRe& b) {
    // Each field is consulted only when all earlier ones are equal. A level 3 club with a request
    // stands before a level 9 club without one; between two level 5 clubs with equal flags, 200
    // construction points come before 100.
    if (a.getIsReq() != b.getIsReq()) return a.getIsReq() > b.getIsReq() ? -1 : 1;
    if (a.getLevel() != b.getLevel()) return a.getLevel() > b.getLevel() ? -1 : 1;
    if (a.getBuild() != b.getBuild()) return a.getBuild() > b.getBuild() ? -1 : 1;
    // The direction turns here: the smaller creation time, thus the older club, goes first.
    if (a.getCreateTime() != b.getCreateTime()) return a.getCreateTime() < b.getCreateTime() ? -1 : 1;
    return 0;
}

bool GuildCompare::operator()(const std::shared_ptr<ClubInfoRe>& a, const std::shared_ptr<ClubInfoRe>& b) const {
    // Both pointers are dereferenced unchecked, so a list sorted with this must hold no null
    // records.
    return Compare(*a, *b) < 0;
}

int GuildMemberCompare::Compare(const ClubRoleInfoRe& a, const ClubRoleInfoRe& b) {
    const int32_t own = RoleData::Instance().GetRoleId();
    const bool aOwn = a.getRoleId() == own, bOwn = b.getRoleId() == own;
    if (aOwn != bOwn) return aOwn ? -1 : 1;
    // Tested before the online state, so an offline president still stands above online members.
    const bool aHead = a.getFlag() == 1, bHead = b.getFlag() == 1;
    if (aHead != bHead) return aHead ? -1 : 1;
    if (a.getLoginStatus() != b.getLoginStatus()) return a.getLoginStatus() > b.getLoginStatus() ? -1 : 1;
    // Needed because no post is 0 and would come first in a plain numeric order. With the test,
    // flags 0, 3 and 2 of members equally online are ordered 2, 3, 0.
    const bool aPost = a.getFlag() != 0, bPost = b.getFlag() != 0;
    if (aPost != bPost) return aPost ? -1 : 1;
    if (a.getFlag() != b.getFlag()) return a.getFlag() < b.getFlag() ? -1 : 1;
    return 0;
}

bool GuildMemberCompare::operator()(const std::shared_ptr<ClubRoleInfoRe>& a,
                                    const std::shared_ptr<ClubRoleInfoRe>& b) const {
    // As with the clubs, null records must be kept out of the list.
    return Compare(*a, *b) < 0;
}

}  // namespace game
