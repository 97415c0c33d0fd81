/*
 * Runs the role selection and creation screen: four cards on a dial, a description area, and
 * buttons to enter, create, reroll a name or go back. Start finds the widgets and wires the
 * clicks, then Init draws the cards from roleList and InitDialScrollView starts the dial, in that
 * order. A click, or the dial coming to rest, goes through ClickToChangeRole, which redraws the
 * cards with ShowInfo. The choice is kept in two places that ShowInfo writes together: the last
 * character of nameSp's sprite name, read back through ChosenDigit, and selectedRoleRe, whose null
 * value makes Ok create a role instead of entering with one.
 */
#include "login/CreateSelectRolePanel.h"

#include <algorithm>

#include "bridge/DataCollectionManager.h"
#include "bridge/VeskoPluginsUtils.h"
#include "audio/AudioManager.h"
#include "login/CreateSelectRoleMgr.h"
#include "model/RoleData.h"
#include "net/records/AccountRecords.h"
#include "protocol/role/RoleMsgSender.h"
#include "platform/engine/Collider.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Random.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/kits/NcEffectAnimation.h"
#include "platform/widgets/Tweens.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "startup/GlobalData.h"
#include "ui/CommonUtilsDisplay.h"
#include "tables/XmlFile.h"
#include "ui/DialScrollView.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CreateSelectRolePanel);

namespace {

using engine::GameObject;
using engine::Transform;
using HeroJob = CreateSelectRoleMgr::HeroJob;

constexpr int32_t kCardSound = 200024;

// A function-local static is built on first use, so the reference exists whenever Awake, OnDestroy
// or Instance() asks for it, whatever the order of static initialisation.
engine::Ref<CreateSelectRolePanel>& Current() {
    static engine::Ref<CreateSelectRolePanel> instance;
    return instance;
}

// Hero number and creation race of each card digit.
int32_t HeroOfDigit(char digit) {
    // The digit is both a card's object name and the last character of the chosen name sprite.
    // This table must stay the inverse of GetRoleItemByHeroNo: if '2' gives Kessaly here, Kessaly
    // must give roleItem2 there, or a role is drawn on one card and looked up on another. 0 means
    // no hero.
    switch (digit) {
        case '1': return static_cast<int32_t>(HeroJob::Morwen);
        case '2': return static_cast<int32_t>(HeroJob::Kessaly);
        case '3': return static_cast<int32_t>(HeroJob::Dovran);
        case '4': return static_cast<int32_t>(HeroJob::Tarvik);
        default: return 0;
    }
}
// Cards 1 and 4 share race 2, so a race cannot be turned back into a card; keep the digit or the
// hero number where the card matters.
int32_t RaceOfDigit(char digit) {
    switch (digit) {
        case '1': return 2;
        case '2': return 3;
        case '3': return 1;
        case '4': return 2;
        default: return 0;
    }
}

// Splits at commas and keeps empty pieces: "a,b" gives "a" and "b", "a," gives "a" and "". The <=
// lets the loop run once for empty text, so the result has at least one entry. After the last
// piece start is size + 1, which ends the loop.
std::vector<std::string> SplitNames(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        out.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    return out;
}

// Accepts a null parent and returns null for a missing child, so lookups can be chained, as with
// the Ok button's label when the button itself was not found.
GameObject* Child(Transform* t, const char* name) {
    Transform* c = t ? t->Find(name) : nullptr;
    return c ? c->gameObject() : nullptr;
}
// A missing child is passed over silently, so a card may lack some of its marks.
void Show(Transform* t, const char* name, bool on) {
    if (GameObject* g = Child(t, name)) g->SetActive(on);
}
widgets::UISprite* SpriteOf(Transform* t, const char* name) {
    GameObject* g = Child(t, name);
    return g ? g->GetComponent<widgets::UISprite>() : nullptr;
}
std::string Text(std::string_view key) { return XmlFile::Instance().GetText(key); }

}  // namespace

CreateSelectRolePanel* CreateSelectRolePanel::Instance() { return Current().get(); }

CreateSelectRolePanel::CreateSelectRolePanel() {
    // InitDialScrollView hands this same string to a tween as its finish callback. The two
    // spellings must match, or the dial stays disabled after the entry slide.
    RegisterMessage("EnableDialScrollView", &CreateSelectRolePanel::OnEnableDialScrollView);
}

void CreateSelectRolePanel::Awake() {
    Current() = this;
    GlobalData& global = GlobalData::get_Instance();
    // Hands over the payment table once per panel creation, and only on this channel while the
    // shop list has not been fetched.
    if (global.ChannelName == "appstore" && !global.Is_GetShopList) {
        std::vector<PaymentConfigData> rows;
        const XmlFile& tables = XmlFile::Instance();
        // Payment rows are numbered from 1, so the count itself is a valid index; numbers without
        // a row are skipped.
        for (int32_t i = 1; i <= tables.GetPaymentConfigCount(); ++i)
            if (const PaymentConfigData* row = tables.GetPaymentConfigData(i)) rows.push_back(*row);
        VeskoPluginsUtils::get_getInstance().InitAppStorePay(&rows);
    }
}

void CreateSelectRolePanel::OnDestroy() {
    // The comparison keeps an old panel that is destroyed late from clearing the entry of a newer
    // one whose Awake has already run.
    if (!applicationIsQuitting_ && Current() == this) Current().reset();
}

void CreateSelectRolePanel::Start() {
    const XmlFile& tables = XmlFile::Instance();
    mSurName = SplitNames(tables.GetRandomNameInfo("surname"));
    mNanName = SplitNames(tables.GetRandomNameInfo("surnanming"));
    mNvName = SplitNames(tables.GetRandomNameInfo("surnvming"));

    Transform* t = transform();
    auto find = [&](const char* path) { return t->Find(path); };
    // The second parameter is never read; its type alone tells the lambda which component to
    // fetch, hence the typed null pointers at the calls. A missing object and a missing component
    // give the same warning and a null result.
    auto widget = [&]<class W>(const char* path, W*) -> W* {
        Transform* c = find(path);
        W* w = c ? c->gameObject()->GetComponent<W>() : nullptr;
        if (!w) engine::Debug::LogWarning(std::string("CreateSelectRolePanel: no ") + path);
        return w;
    };
    // Unlike widget, this asks for the listener through UIEventListener::Get, so a warning here
    // means the object itself was not found.
    auto listener = [&](const char* path) -> widgets::UIEventListener* {
        Transform* c = find(path);
        if (!c) engine::Debug::LogWarning(std::string("CreateSelectRolePanel: no ") + path);
        return c ? widgets::UIEventListener::Get(c->gameObject()) : nullptr;
    };
    if (Transform* c = find("CreateSelectRole")) createSelectPanel = c->gameObject();
    nameBgTex = widget("CreateSelectRole/AnchorLeft/Info/NameBg", static_cast<widgets::UITexture*>(nullptr));
    nameSp = widget("CreateSelectRole/AnchorLeft/Info/Name", static_cast<widgets::UISprite*>(nullptr));
    desSp1 = widget("CreateSelectRole/AnchorLeft/Info/Deses/Des_1", static_cast<widgets::UISprite*>(nullptr));
    desLabel2 = widget("CreateSelectRole/AnchorLeft/Info/Deses/Label_2", static_cast<widgets::UILabel*>(nullptr));
    desLabel3 = widget("CreateSelectRole/AnchorLeft/Info/Deses/Label_3", static_cast<widgets::UILabel*>(nullptr));
    desLabel4 = widget("CreateSelectRole/AnchorLeft/Info/Deses/Label_4", static_cast<widgets::UILabel*>(nullptr));
    desEffect = find("CreateSelectRole/AnchorLeft/effect_ui_xuanjueui");
    returnBtn = listener("CreateSelectRole/AnchorTopLeft/BtnBack");
    okBtn = listener("CreateSelectRole/AnchorBottom/ButtonOk");
    roleItem1 = find("CreateSelectRole/AnchorBottomRight/Grid/ScrollView/1");
    roleItem2 = find("CreateSelectRole/AnchorBottomRight/Grid/ScrollView/2");
    roleItem3 = find("CreateSelectRole/AnchorBottomRight/Grid/ScrollView/3");
    roleItem4 = find("CreateSelectRole/AnchorBottomRight/Grid/ScrollView/4");
    if (Transform* c = find("RoleName")) namePanel = c->gameObject();
    nameLabel = widget("RoleName/AnchorBottom/Panel/Name", static_cast<widgets::UILabel*>(nullptr));
    lvLabel = widget("RoleName/AnchorBottom/Panel/Lv", static_cast<widgets::UILabel*>(nullptr));
    if (Transform* c = find("RandomName")) randomNamePanel = c->gameObject();
    randomInput = widget("RandomName/AnchorBottom/Panel/Name", static_cast<widgets::UIInput*>(nullptr));
    randomBtn = listener("RandomName/AnchorBottom/Panel/BtnRandom");

    using Click = engine::Delegate<void(GameObject*)>;
    if (returnBtn) returnBtn->onClick += Click(this, &CreateSelectRolePanel::Close);
    if (okBtn) okBtn->onClick += Click(this, &CreateSelectRolePanel::Ok);
    for (int i = 1; i <= 4; ++i)
        if (Transform* card = Card(i))
            widgets::UIEventListener::Get(card->gameObject())->onClick +=
                Click(this, &CreateSelectRolePanel::ClickToChangeRole);
    if (randomBtn) randomBtn->onClick += Click(this, &CreateSelectRolePanel::RandomName);
    // Init must come before InitDialScrollView. It draws one card as chosen, which sets the name
    // sprite, and the dial reads that sprite to know which card to put in the middle.
    Init();
    InitDialScrollView();
}

// ---- lookups ----

Transform* CreateSelectRolePanel::Card(int digit) const {
    switch (digit) {
        case 1: return roleItem1;
        case 2: return roleItem2;
        case 3: return roleItem3;
        case 4: return roleItem4;
        default: return nullptr;
    }
}

// Reads the choice back from the sprite ShowInfo set: "name_3" gives '3'. Without the sprite, or
// with an empty name, the result is '\0', which the hero and race tables both turn into 0.
// Renaming these sprites so that they no longer end in the card digit would break the selection,
// the dial's start position and role creation.
char CreateSelectRolePanel::ChosenDigit() const {
    if (!nameSp) return '\0';
    const std::string& s = nameSp->spriteName();
    return s.empty() ? '\0' : s.back();
}

int32_t CreateSelectRolePanel::GetSelectedHeroNo() const { return HeroOfDigit(ChosenDigit()); }
int32_t CreateSelectRolePanel::GetSelectedRoleRace() const { return RaceOfDigit(ChosenDigit()); }

// Returns null for a hero number outside the four; Init relies on that to detect roles that need a
// borrowed card.
Transform* CreateSelectRolePanel::GetRoleItemByHeroNo(int32_t heroNo) const {
    switch (static_cast<HeroJob>(heroNo)) {
        case HeroJob::Tarvik: return roleItem4;
        case HeroJob::Morwen: return roleItem1;
        case HeroJob::Kessaly: return roleItem2;
        case HeroJob::Dovran: return roleItem3;
    }
    return nullptr;
}

std::shared_ptr<UserRoleRe> CreateSelectRolePanel::GetRoleReByRoleItem(const Transform* card) const {
    if (!card) return nullptr;
    // Borrowed cards are checked first, because their digit names a different hero from the role
    // drawn on them and the search by hero below would not find that role.
    for (const auto& [drawnOn, role] : cardlessRoles)
        if (drawnOn == card) return role;
    const std::string& name = card->gameObject()->name();
    const int32_t hero = name.size() == 1 ? HeroOfDigit(name[0]) : 0;
    // The test for 0 keeps a card without a valid digit from matching a role whose hero number is
    // 0. Null means the card has no role and offers creation.
    for (const auto& role : roleList)
        if (role && hero != 0 && role->getHeroNo() == hero) return role;
    return nullptr;
}

std::string CreateSelectRolePanel::GetRandomNameValue() const { return randomInput ? randomInput->value() : ""; }

// ---- the cards ----

void CreateSelectRolePanel::Init() {
    // An account without roles starts in creation with card 4 chosen. Exactly one card gets true,
    // since the chosen draw also fills the shared description area.
    if (roleList.empty()) {
        ShowInfo(roleItem1, nullptr, false);
        ShowInfo(roleItem2, nullptr, false);
        ShowInfo(roleItem3, nullptr, false);
        ShowInfo(roleItem4, nullptr, true);
        return;
    }
    // 0 counts as no remembered role, and the first role in the list is taken instead. A
    // remembered id that is no longer in the list is handled after the loop.
    int32_t chosenId = engine::PlayerPrefs::GetInt("CurrRoleId", 0);
    if (chosenId == 0 && roleList.front()) chosenId = roleList.front()->getRoleId();
    std::vector<Transform*> freeCards{roleItem1, roleItem2, roleItem3, roleItem4};
    // Reserves the heroes' own cards before any card is lent. With an unknown hero first and
    // Morwen second, card 1 is removed here and the unknown hero gets card 2; without this pass it
    // would take card 1, which Morwen needs.
    for (const auto& role : roleList)
        if (role) freeCards.erase(std::remove(freeCards.begin(), freeCards.end(), GetRoleItemByHeroNo(role->getHeroNo())),
                                  freeCards.end());
    // Emptied so that another run of Init does not keep loans from the previous one.
    cardlessRoles.clear();
    bool anyChosen = false;
    std::shared_ptr<UserRoleRe> firstWithCard;
    for (const auto& role : roleList) {
        if (!role) continue;
        Transform* card = GetRoleItemByHeroNo(role->getHeroNo());
        if (!card) {
            // A hero no card shows (the tables may lack it): the role still gets a card, a free
            // one, drawn without a model, so the account can enter with it.
            const bool row = XmlFile::Instance().GetHeroInfo(role->getHeroNo()) != nullptr;
            const std::string why = std::string(row ? ", which no card shows" : ", which has no Hero row");
            // Reached when the other roles have used up the four cards. The role is skipped before
            // firstWithCard is set, so it cannot become the fallback choice.
            if (freeCards.empty()) {
                engine::Debug::LogWarning("CreateSelectRolePanel: role " + std::to_string(role->getRoleId()) +
                                          " has hero number " + std::to_string(role->getHeroNo()) + why +
                                          ", and no card is free; skipped");
                continue;
            }
            card = freeCards.front();
            // Recorded so that GetRoleReByRoleItem finds this role again when the cards are
            // redrawn after a click.
            cardlessRoles.emplace_back(card, role);
            engine::Debug::LogWarning("CreateSelectRolePanel: role " + std::to_string(role->getRoleId()) +
                                      " has hero number " + std::to_string(role->getHeroNo()) + why +
                                      "; drawn on card " + card->gameObject()->name() + " without a model");
        }
        if (!firstWithCard) firstWithCard = role;
        const bool chosen = role->getRoleId() == chosenId;
        anyChosen = anyChosen || chosen;
        ShowInfo(card, role, chosen);
        // Matters for a lent card: it leaves the list, so the next role without a card of its own
        // gets another one.
        freeCards.erase(std::remove(freeCards.begin(), freeCards.end(), card), freeCards.end());
    }
    // Cards left over have no role and are drawn as not yet created.
    for (Transform* card : freeCards) ShowInfo(card, nullptr, false);
    // Covers a remembered id that matched no drawn role. With 77 remembered and roles 5 and 8 in
    // the list, neither is chosen in the loop, so role 5 is drawn a second time, now as chosen.
    // Otherwise selectedRoleRe would not be set and the description area not filled.
    if (!anyChosen && firstWithCard) {
        Transform* card = GetRoleItemByHeroNo(firstWithCard->getHeroNo());
        // A role on a lent card gets null from GetRoleItemByHeroNo, so its card is looked up among
        // the loans.
        for (const auto& [drawnOn, role] : cardlessRoles)
            if (role == firstWithCard) card = drawnOn;
        ShowInfo(card, firstWithCard, true);
    }
}

// Draws one card; with chosen set it also updates the Ok button, the name panels and the
// description, and makes this card the selection. Calls with chosen false leave those shared parts
// alone, so the order in which cards are drawn does not matter as long as one is chosen. A null
// role means the card offers creation.
void CreateSelectRolePanel::ShowInfo(Transform* card, const std::shared_ptr<UserRoleRe>& role, bool chosen) {
    if (!card) return;
    // The card's object name is the key to its art and texts: card "3" uses "role_3", or
    // "role_3_s" when chosen, "des_3", "name_3" and the texts "hero_3_2" to "hero_3_4".
    const std::string digit = card->gameObject()->name();
    widgets::UISprite* background = SpriteOf(card, "Background");
    widgets::UISprite* gray = SpriteOf(card, "BackgroundGray");
    Transform* ok = okBtn ? okBtn->transform() : nullptr;
    widgets::UILabel* okLabel = nullptr;
    if (GameObject* l = Child(ok, "Label")) okLabel = l->GetComponent<widgets::UILabel>();
    if (role) {
        // A card with a role keeps its coloured background whether chosen or not; the gray one and
        // the creation marks belong to cards without a role.
        for (const char* n : {"NameSp", "NameSp_s", "NotCreate", "NotCreateGray", "BackgroundGray"}) Show(card, n, false);
        Show(card, "Background", true);
        if (background) background->set_spriteName("role_" + digit);
        if (gray) gray->set_spriteName("role_" + digit);
        if (chosen) {
            if (background) background->set_spriteName("role_" + digit + "_s");
            if (okLabel) okLabel->set_text(Text("login_12"));
            Show(ok, "Ok", false);
            Show(ok, "In", true);
            if (randomNamePanel) randomNamePanel->SetActive(false);
            if (namePanel) namePanel->SetActive(true);
            if (nameLabel) nameLabel->set_text(role->getRoleName());
            if (lvLabel) lvLabel->set_text(XmlFile::Instance().GetText("level", {std::to_string(role->getRoleLevel())}));
        }
    } else {
        if (background) background->set_spriteName("role_" + digit);
        if (gray) gray->set_spriteName("role_" + digit);
        // Without a role, the chosen card shows the coloured set and the others the gray set, so
        // each pair is switched in opposite directions.
        Show(card, "NotCreate", chosen);
        Show(card, "NotCreateGray", !chosen);
        Show(card, "Background", chosen);
        Show(card, "BackgroundGray", !chosen);
        Show(card, "NameSp", !chosen);
        Show(card, "NameSp_s", chosen);
        if (chosen) {
            if (background) background->set_spriteName("role_" + digit + "_s");
            if (okLabel) okLabel->set_text(Text("enter"));
            Show(ok, "Ok", true);
            Show(ok, "In", false);
            if (randomNamePanel) randomNamePanel->SetActive(true);
            if (namePanel) namePanel->SetActive(false);
        }
    }
    // Done after the branches, when the sprite names are final, so that the size fits the picture
    // actually shown.
    if (background) background->MakePixelPerfect();
    if (gray) gray->MakePixelPerfect();
    if (!chosen) return;
    if (desSp1) desSp1->set_spriteName("des_" + digit);
    if (nameSp) {
        // From here on ChosenDigit reports this card. It has to be set before the race background
        // and RandomName below, which both read the selection back from this sprite and would
        // otherwise use the previous card.
        nameSp->set_spriteName("name_" + digit);
        nameSp->MakePixelPerfect();
    }
    ShowDesEffect();
    CommonUtilsDisplay::ShowRaceNameBg(nameBgTex.get(), GetSelectedRoleRace());
    const std::string key = "hero_" + digit + "_";
    if (desLabel2) desLabel2->set_text(Text(key + "2"));
    if (desLabel3) desLabel3->set_text(Text(key + "3"));
    if (desLabel4) desLabel4->set_text(Text(key + "4"));
    selectedRoleRe = role;
    // The null sender marks an automatic call: a name already in the box stays if it still suits
    // the new hero.
    RandomName(nullptr);
}

void CreateSelectRolePanel::ShowDesEffect() {
    if (!desEffect) return;
    // Activating alone would not replay an effect that is already active, so its animations are
    // also reset on each new choice.
    desEffect->gameObject()->SetActive(true);
    for (auto* a : desEffect->gameObject()->GetComponentsInChildren<kits::NcEffectAniBehaviour>(true)) a->ResetAnimation();
}

// ---- the dial ----

void CreateSelectRolePanel::InitDialScrollView() {
    Transform* parent = roleItem1 ? roleItem1->parent() : nullptr;
    dialScollView = parent ? parent->gameObject()->GetComponent<DialScrollView>() : nullptr;
    if (!dialScollView) {
        engine::Debug::LogWarning("CreateSelectRolePanel: the cards have no dial");
        return;
    }
    // Starts from an empty delegate, so running this again does not leave ChangeRoleToMiddle
    // registered twice.
    dialScollView->onScrollFinished = DialScrollView::VoidDelegate();
    dialScollView->onScrollFinished += engine::Delegate<void()>(this, &CreateSelectRolePanel::ChangeRoleToMiddle);
    dialScollView->Init();
    // Dragging stays off during the entry slide; EnableDialScrollView turns it on again.
    dialScollView->set_enabled(false);
    const char digit = ChosenDigit();
    // Comes before the loop below, which takes the items' positions as the end points of their
    // slides. The range check skips this when no valid card is chosen yet.
    if (digit >= '1' && digit <= '4') dialScollView->ClipItemToMiddle(Card(digit - '0'), false);
    // The parent cannot be null here, because the dial was found on it. TempBefore must stay last:
    // the finish callback is tied to the last entry.
    std::vector<Transform*> sliding{roleItem1, roleItem2, roleItem3, roleItem4, parent->Find("TempAfter"),
                                    parent->Find("TempBefore")};
    widgets::TweenPosition* last = nullptr;
    for (Transform* t : sliding) {
        auto* tween = t ? t->gameObject()->GetComponent<widgets::TweenPosition>() : nullptr;
        if (!tween) continue;
        const engine::Vector3 p = t->localPosition();
        // Makes the item slide along x to where it stands now. An item at (120, -8) whose tween
        // starts at x 900 moves from (900, -8) to (120, -8); the tween's own z values are kept.
        tween->to = engine::Vector3(p.x, p.y, tween->to.z);
        tween->from = engine::Vector3(tween->from.x, p.y, tween->from.z);
        tween->set_enabled(true);
        last = tween;
    }
    // True only if TempBefore exists and has a tween. If it does not, no callback is installed and
    // the dial is enabled at once, since nothing would enable it later.
    if (last && sliding.back() && last->gameObject() == sliding.back()->gameObject()) {
        last->eventReceiver = gameObject();
        last->callWhenFinished = "EnableDialScrollView";
    } else {
        EnableDialScrollView();  // no entry slide to wait for
    }
}

void CreateSelectRolePanel::EnableDialScrollView() {
    if (dialScollView) dialScollView->set_enabled(true);
}

void CreateSelectRolePanel::EnabelDragDial(bool enable) {
    for (int i = 1; i <= 4; ++i)
        if (Transform* card = Card(i))
            if (auto* c = card->gameObject()->GetComponent<engine::Collider>()) c->set_enabled(enable);
    // Two levels up from card 1 is Grid, where the drag area sits beside the scroll view holding
    // the cards.
    Transform* parent = roleItem1 ? roleItem1->parent() : nullptr;
    Transform* grid = parent ? parent->parent() : nullptr;
    if (GameObject* drag = Child(grid, "DragScrollView"))
        if (auto* c = drag->GetComponent<engine::Collider>()) c->set_enabled(enable);
}

void CreateSelectRolePanel::Update() {
    CreateSelectRoleMgr* mgr = CreateSelectRoleMgr::Instance();
    auto* collider = roleItem1 ? roleItem1->gameObject()->GetComponent<engine::Collider>() : nullptr;
    if (!mgr || !collider) return;
    const bool moving = mgr->CameraIsMoving();
    // The collider of card 1 stands for the state of the whole group, so the colliders are touched
    // only when the camera starts or stops moving. Code that switches this one collider on its own
    // would mislead the test.
    if (collider->enabled() && moving) EnabelDragDial(false);
    else if (!collider->enabled() && !moving) EnabelDragDial(true);
}

void CreateSelectRolePanel::ClickToChangeRole(GameObject* card) {
    CreateSelectRoleMgr* mgr = CreateSelectRoleMgr::Instance();
    // Needed besides the disabled colliders, because the dial also arrives here through
    // ChangeRoleToMiddle, without a click on a card.
    if (!card || (mgr && mgr->CameraIsMoving())) return;
    // Read before the redraw below, which overwrites the sprite it comes from; RoleChange needs
    // the old digit.
    const char chosen = ChosenDigit();
    const std::string& name = card->name();
    // Ends the call when the dial comes to rest on the card already chosen, so neither the sound
    // nor the role change is repeated.
    if (name.size() == 1 && name[0] == chosen) return;
    if (dialScollView) dialScollView->ClipItemToMiddle(card->transform(), true);
    // Passes the old and the new card digit as numbers: going from card 1 to card 3 calls
    // RoleChange(1, 3).
    if (mgr && name.size() == 1) mgr->RoleChange(chosen - '0', name[0] - '0');
    if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayUIAudio(kCardSound);
    // The four cards are redrawn together, so the former choice loses its chosen look in the same
    // pass that marks the new one.
    for (int i = 1; i <= 4; ++i) {
        Transform* c = Card(i);
        if (c) ShowInfo(c, GetRoleReByRoleItem(c), c->gameObject()->name() == name);
    }
    if (dialScollView) dialScollView->ResetItemBA();
}

// Treats the card the dial stopped on as if it had been clicked, so dragging and clicking share
// one path.
void CreateSelectRolePanel::ChangeRoleToMiddle() {
    if (!dialScollView) return;
    if (Transform* middle = dialScollView->GetCurMiddleItem()) ClickToChangeRole(middle->gameObject());
}

// ---- names ----

void CreateSelectRolePanel::RandomName(GameObject* sender) {
    if (!randomInput) return;
    // Kessaly is the one hero who draws from mNvName; the others, and hero number 0, use mNanName.
    const bool male = GetSelectedHeroNo() != static_cast<int32_t>(HeroJob::Kessaly);
    // An automatic call keeps the present name while the list stays the same. A name typed on card
    // 1 survives a change to card 3 but is replaced on card 2. A press of the random button passes
    // its object as sender and so draws a new name.
    if (sender == nullptr && !randomInput->value().empty() && curNameNan == male) return;
    curNameNan = male;
    randomInput->set_value(GetRandomName(male));
}

std::string CreateSelectRolePanel::GetRandomName(bool male) const {
    const std::vector<std::string>& given = male ? mNanName : mNvName;
    if (mSurName.empty() || given.empty()) return "";
    const std::string current = GetRandomNameValue();
    std::string name;
    // Redraws while the result equals the name in the box. The limit guarantees an end when the
    // lists allow just one combination; the same name is then returned.
    for (int draw = 0; draw < kMaxNameDraws; ++draw) {
        const std::string& sur = mSurName[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(mSurName.size())))];
        const std::string& giv = given[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(given.size())))];
        name = sur + giv;
        if (name != current) break;
    }
    return name;
}

// ---- buttons ----

void CreateSelectRolePanel::Ok(GameObject*) {
    // Set once a request has gone out, so further presses do not send a second one.
    if (hasClickOk) return;
    GlobalData& global = GlobalData::get_Instance();
    VeskoPluginsUtils& facade = VeskoPluginsUtils::get_getInstance();
    facade.SendLoginLog(GlobalData::channelId, GlobalData::loginErrorLogUrlId, global.get_Version(), "0",
                        "UnityLog/LogBefore.txt");
    CreateSelectRoleMgr* mgr = CreateSelectRoleMgr::Instance();
    const RoleData& roleData = RoleData::Instance();
    // The role stored by the last chosen ShowInfo decides: enter with it, or create one if it is
    // null.
    if (selectedRoleRe) {
        bool sent = false;
        // An empty validate string means a direct account, which signs in with its account name
        // and the password kept by the manager.
        if (roleData.get_validate().empty()) {
            sent = RoleMsgSender::ReqRoleLogin(roleData.get_accoutName(), mgr ? mgr->GetPassword() : std::string(),
                                               selectedRoleRe->getRoleId(), "");
        } else {
            // A channel log-in signs in with its token: the remembered password of a direct
            // account does not go out beside it.
            sent = RoleMsgSender::ReqRoleLogin(GlobalData::m_UID, "", selectedRoleRe->getRoleId(), roleData.get_validate());
        }
        if (sent) {
            hasClickOk = true;
            DataCollectionManager::Instance().StartCollect(DataCollectType::LOGIN);
            facade.LogCollectorInit(GlobalData::errorLogUrl, GlobalData::errorLogUrlID, GlobalData::nativeErrorUrl,
                                    std::string(global.get_ProjectName()), global.get_Version(),
                                    selectedRoleRe->getRoleName(), "", global.DeviceType, "", "", "",
                                    GlobalData::channelId, GlobalData::gameId, GlobalData::errorLogPhoneOpen);
        }
    } else {
        // The channel's user id takes precedence; the account name serves when there is none.
        const std::string account = GlobalData::m_UID.empty() ? roleData.get_accoutName() : GlobalData::m_UID;
        // Hero and race both come from the chosen card's digit: card 2 sends Kessaly's number and
        // race 3.
        const bool sent = RoleMsgSender::ReqCreateRole(account, GetRandomNameValue(), 0, GetSelectedHeroNo(),
                                                       GetSelectedRoleRace());
        DataCollectionManager::Instance().StartCollect(DataCollectType::CREATE_ROLE);
        DataCollectionManager::Instance().StartCollect(DataCollectType::LOGIN);
        // Blocked only when the request went out; otherwise the player can try again.
        if (sent) hasClickOk = true;
    }
    // Speech and camera shake stop after either branch, even if the request was not sent.
    if (AudioManager* audio = AudioManager::get_Instance()) audio->StopCurrentHeroSpeaking();
    if (mgr) mgr->StopCameraShake();
}

void CreateSelectRolePanel::Close(GameObject*) {
    CreateSelectRoleMgr* mgr = CreateSelectRoleMgr::Instance();
    // Leaving is ignored while the camera moves, as card changes are.
    if (mgr && mgr->CameraIsMoving()) return;
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI("CreateSelectRolePanel");
    if (mgr) mgr->GoBackToLogin();
}

}  // namespace game
