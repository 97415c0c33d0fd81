// NewChestUIPanel: the chest carousel (the opening and closing sequences between page 1 and a
// chest's draw page, the value tweens' handlers, page 2 hidden and back around a result) and the
// detail page that a chest tap fills.
#include <string>

#include "audio/AudioManager.h"
#include "core/AudioType.h"
#include "core/Logger.h"
#include "features/bag/NewChestUIPanel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/kits/Tween.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "startup/ResourcesManager.h"
#include "tables/XmlFile.h"

namespace game {

namespace {

using engine::Vector3;

// Page 1's places: the chests' homes, where they slide off to, where the open one comes back from.
const Vector3 kLeftHome(-314, -33, 0), kCenterHome(-3, -33, 0), kRightHome(308, -33, 0);
// Both places keep the homes' y of -33, so a chest slides along x alone: the left one travels 996
// units, from -314 to -1310, and the right one 1002, from 308 to 1310.
const Vector3 kLeftOff(-1310, -33, 0), kRightOff(1310, -33, 0);
// The centre chest has a place on either side because it leaves away from whichever side chest is
// open. The entry place shares its home's x of -3, so it comes back along y alone, from -750 to
// -33.
const Vector3 kCenterOffRight(1000, -33, 0), kCenterOffLeft(-1000, -33, 0), kCenterEntry(-3, -750, 0);

void SetActive(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

// Overload for component references: it switches the whole game object that carries the component,
// not just the component.
template <class C>
void SetActive(const engine::Ref<C>& c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

// The alpha is set on the UIPanel of the chest's own object, so the chest fades as one. A null
// chest or one without a panel is left as it is.
void SetPanelAlpha(engine::GameObject* chest, float f) {
    if (widgets::UIPanel* panel = chest ? chest->GetComponent<widgets::UIPanel>() : nullptr) panel->set_alpha(f);
}

// White multiplies the texture's colours by one, so f changes nothing but the opacity.
void SetTextureAlpha(widgets::UITexture* texture, float f) {
    if (texture) texture->set_color(engine::Color(1, 1, 1, f));
}

// A missing row gives an empty string, so the tip that takes it as an argument can still be built.
std::string BaseAmount(const char* id) {
    const BaseInfo* row = XmlFile::Instance().GetBaseInfo(id);
    return row ? row->Amount : std::string();
}

}  // namespace

// The position is local to the chest's parent, matching the k... constants, and the linear easing
// keeps the speed even for the whole time.
void NewChestUIPanel::MoveGameObject(engine::GameObject* go, const Vector3& v, float time) {
    if (!go) return;
    kits::Tween::MoveTo(go, kits::Hash("isLocal", true, "position", v, "time", time, "easetype", "linear"));
}

// The tween runs on go, but its updates are addressed to this panel's object, where the handlers
// live. The handler is passed by name, so renaming one means changing the strings in ShowDetail,
// Opening, Closing and the two result functions as well.
void NewChestUIPanel::ValueTween(engine::GameObject* go, float from, float to, float time, const char* handler) {
    if (!go) return;
    kits::Tween::ValueTo(go, kits::Hash("from", from, "to", to, "time", time, "onupdate",
                                        std::string(handler), "onupdatetarget", gameObject()));
}

// ---- the value tweens' handlers ----------------------------------------------------------------

void NewChestUIPanel::OnMessageValue(const std::string& text, void (NewChestUIPanel::*apply)(float)) {
    // A text that ReadValue can't turn into a number is dropped, and the widget keeps its last
    // state until the next update.
    float f = 0.0f;
    if (kits::Tween::ReadValue(text, f)) (this->*apply)(f);
}
void NewChestUIPanel::MsgDown(const std::string& t) { OnMessageValue(t, &NewChestUIPanel::OnUpdateDown); }
void NewChestUIPanel::MsgBgCenter(const std::string& t) { OnMessageValue(t, &NewChestUIPanel::OnUpdateAlphaBgCenter); }
void NewChestUIPanel::MsgPCenter(const std::string& t) { OnMessageValue(t, &NewChestUIPanel::OnUpdateAlphaPCenter); }
void NewChestUIPanel::MsgLeft(const std::string& t) { OnMessageValue(t, &NewChestUIPanel::OnUpdateAlphaLeft); }
void NewChestUIPanel::MsgRight(const std::string& t) { OnMessageValue(t, &NewChestUIPanel::OnUpdateAlphaRight); }
void NewChestUIPanel::MsgCenter(const std::string& t) { OnMessageValue(t, &NewChestUIPanel::OnUpdateAlphaCenter); }

// The tween carries y alone; x and z are forced to 0, so an offset given to mDown on those axes
// would be lost at the first update.
void NewChestUIPanel::OnUpdateDown(float f) {
    if (mDown) mDown->transform()->set_localPosition(Vector3(0, f, 0));
}
void NewChestUIPanel::OnUpdateAlphaBgCenter(float f) { SetTextureAlpha(mBgCenter.get(), f); }
void NewChestUIPanel::OnUpdateAlphaPCenter(float f) { SetTextureAlpha(mPCenter.get(), f); }
void NewChestUIPanel::OnUpdateAlphaLeft(float f) { SetPanelAlpha(mEmptyLeft.get(), f); }
void NewChestUIPanel::OnUpdateAlphaRight(float f) { SetPanelAlpha(mEmptyRight.get(), f); }
void NewChestUIPanel::OnUpdateAlphaCenter(float f) { SetPanelAlpha(mEmptyCenter.get(), f); }

// ---- the sequences -----------------------------------------------------------------------------
// Sides: 'L' the silver chest on the left, 'R' the gold chest on the right, 'C' the hero chest.

engine::GameObject* NewChestUIPanel::ChestOf(char side) const {
    // Whatever isn't 'L' or 'R' falls to the centre chest, the same fallback that Opening, Closing
    // and ChestSoundRow use.
    return side == 'L' ? mEmptyLeft.get() : side == 'R' ? mEmptyRight.get() : mEmptyCenter.get();
}

// Each chest has two sound rows and the sign of r picks one: for 'L', 0.4 gives 34300151, while
// -0.4 or exactly 0 gives 34300150.
const char* NewChestUIPanel::ChestSoundRow(char side, float r) {
    const bool second = r > 0.0f;
    if (side == 'L') return second ? "34300151" : "34300150";
    if (side == 'R') return second ? "34300155" : "34300154";
    return second ? "34300153" : "34300152";
}

// The function names tell which chests move away; the letter passed on is the chest that was
// tapped and stays in place.
engine::Coroutine NewChestUIPanel::MoveCenterAndRight() { return Opening('L'); }
engine::Coroutine NewChestUIPanel::MoveCenterAndLeft() { return Opening('R'); }
engine::Coroutine NewChestUIPanel::MoveLeftAndRight() { return Opening('C'); }
engine::Coroutine NewChestUIPanel::MoveCenterAndRightBack() { return Closing('L'); }
engine::Coroutine NewChestUIPanel::MoveCenterAndLeftBack() { return Closing('R'); }
engine::Coroutine NewChestUIPanel::MoveLeftAndRightBack() { return Closing('C'); }

// Timeline from the tap: 0.1 s for the tapped chest to grow and fade, slides from 0.1 to 0.7 s,
// page 2 fading in from 0.2 to 0.5 s. The two overlap, so the sound and the guide check at 0.5 s
// come while the slides are still ending.
engine::Coroutine NewChestUIPanel::Opening(char side) {
    co_await engine::WaitForSeconds(0.1f);
    // With the left chest open, both others leave to the right, the centre one to 1000 and the
    // right one to 1310, so they keep their order on the way out.
    if (side == 'L') {
        MoveGameObject(mEmptyCenter.get(), kCenterOffRight, 0.6f);
        MoveGameObject(mEmptyRight.get(), kRightOff, 0.6f);
    } else if (side == 'R') {
        MoveGameObject(mEmptyCenter.get(), kCenterOffLeft, 0.6f);
        MoveGameObject(mEmptyLeft.get(), kLeftOff, 0.6f);
    } else {
        // The centre chest is the open one here, so the side chests part in opposite directions.
        MoveGameObject(mEmptyLeft.get(), kLeftOff, 0.6f);
        MoveGameObject(mEmptyRight.get(), kRightOff, 0.6f);
    }
    co_await engine::WaitForSeconds(0.1f);
    // The page must be active before its fades start. ShowDetail has filled it by now, as it runs
    // to its end during the two waits above.
    SetActive(mPage2.get(), true);
    if (widgets::UIButton* button = mBackBtn ? mBackBtn->GetComponent<widgets::UIButton>() : nullptr)
        button->set_isEnabled(true);
    ValueTween(mBgCenter ? mBgCenter->gameObject() : nullptr, 0, 1, 0.3f, "OnUpdateAlphaBgCenter");
    ValueTween(mPCenter ? mPCenter->gameObject() : nullptr, 0, 1, 0.3f, "OnUpdateAlphaPCenter");
    ValueTween(mDown.get(), kDownHidden, kDownShown, 0.3f, "OnUpdateDown");
    co_await engine::WaitForSeconds(0.3f);
    // The silver chest has no hint text in ShowDetail's table, so the label stays hidden for it.
    if (side != 'L') SetActive(mTiShiTimes, true);
    // The range is symmetric around 0, which gives ChestSoundRow's two rows about equal chances.
    const float r = engine::Random::Range(-1.0f, 1.0f);
    if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayChestAudioByNo(ChestSoundRow(side, r));
    CheckUserGuideTriggerAfterShowInCompletely();
}

// Runs the opening backwards: picture and lower part first, the background from 0.1 to 0.2 s, the
// chests' way home from 0.2 to 0.5 s, and page 2 off at the end.
engine::Coroutine NewChestUIPanel::Closing(char side) {
    SetActive(mTiShiTimes, false);
    ValueTween(mPCenter ? mPCenter->gameObject() : nullptr, 1, 0, 0.1f, "OnUpdateAlphaPCenter");
    ValueTween(mDown.get(), kDownShown, kDownHidden, 0.2f, "OnUpdateDown");
    co_await engine::WaitForSeconds(0.1f);
    ValueTween(mBgCenter ? mBgCenter->gameObject() : nullptr, 1, 0, 0.1f, "OnUpdateAlphaBgCenter");
    co_await engine::WaitForSeconds(0.1f);
    // ShowDetail left this chest at scale 1.2 and alpha 0. Both are put back here, after stopping
    // its tweens so that none still running overwrites the values.
    if (engine::GameObject* open = ChestOf(side)) {
        kits::Tween::Stop(open);
        open->transform()->set_localScale(Vector3(1, 1, 1));
        SetPanelAlpha(open, 1.0f);
        // While open, the chest stood unseen at its home. It is moved to an outer place first so
        // that it slides in like the others: the left one jumps to -1310 and then travels to -314
        // in 0.3 s.
        open->transform()->set_localPosition(side == 'L' ? kLeftOff : side == 'R' ? kRightOff : kCenterEntry);
    }
    // All three are sent home whichever was open, so the side needs no case here.
    MoveGameObject(mEmptyCenter.get(), kCenterHome, 0.3f);
    MoveGameObject(mEmptyRight.get(), kRightHome, 0.3f);
    MoveGameObject(mEmptyLeft.get(), kLeftHome, 0.3f);
    co_await engine::WaitForSeconds(0.3f);
    // Switched off last, once the fades and slides have had their time, and before the guide check
    // that expects page 1 alone.
    SetActive(mPage2.get(), false);
    CheckUserGuideTriggerAfterShowOutCompletely();
}

// ---- page 2 around a result --------------------------------------------------------------------

void NewChestUIPanel::ShowResultDongHua(uint8_t) {
    // The draw kind is ignored, since hiding is the same for every chest. The background isn't
    // faded, so it stays behind the result.
    SetActive(mTiShiTimes, false);
    SetActive(mBackBtn.get(), false);
    ValueTween(mPCenter ? mPCenter->gameObject() : nullptr, 1, 0, 0.3f, "OnUpdateAlphaPCenter");
    ValueTween(mDown.get(), kDownShown, kDownHidden, 0.3f, "OnUpdateDown");
}

void NewChestUIPanel::ShowResultDongHuaBack(uint8_t kind) {
    // Kinds 1 and 2 are the silver draws, which have no hint; 3 and above bring the label back, as
    // Opening does for the gold and hero chests.
    if (kind >= 3) SetActive(mTiShiTimes, true);
    SetActive(mBackBtn.get(), true);
    ValueTween(mPCenter ? mPCenter->gameObject() : nullptr, 0, 1, 0.3f, "OnUpdateAlphaPCenter");
    ValueTween(mDown.get(), kDownHidden, kDownShown, 0.3f, "OnUpdateDown");
}

// ---- the detail page ---------------------------------------------------------------------------

void NewChestUIPanel::ShowDetail(engine::GameObject* go) {
    // One page at a time: a tap is ignored while a detail page or the preview is up, so a second
    // tap can't start a second sequence over the first.
    if (showDetail || showPreview || !go) return;
    showDetail = true;
    if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayUIAudio(AudioType_ChestTypeOpen);
    const std::string& name = go->name();
    // The side comes from the object's name. "Left" is looked for first, and a name with neither
    // word counts as the centre chest, so renaming the chest objects changes what they open.
    const char side = name.find("Left") != std::string::npos ? 'L' : name.find("Right") != std::string::npos ? 'R' : 'C';
    // Growth and fade both take 0.1 s, the length of Opening's first wait, so the neighbours start
    // to slide just as the tapped chest is gone.
    kits::Tween::ScaleTo(go, kits::Hash("isLocal", true, "scale", Vector3(1.2f, 1.2f, 1.2f), "time", 0.1f, "easetype",
                                        "linear"));
    ValueTween(go, 1, 0, 0.1f, side == 'L' ? "OnUpdateAlphaLeft" : side == 'R' ? "OnUpdateAlphaRight" : "OnUpdateAlphaCenter");
    StartCoroutine(side == 'L' ? MoveCenterAndRight() : side == 'R' ? MoveCenterAndLeft() : MoveLeftAndRight());

    const XmlFile& xml = XmlFile::Instance();
    // Holds what differs between the three chests, so the code below fills the page without
    // further cases. single and ten are the draw kinds passed to PriceText; money picks the silver
    // icon over the gold one.
    struct Side {
        widgets::UILabel* clock;
        uint8_t single, ten;
        bool money;
        const char* page;
        const char *bg, *picture;
        int width, height;
        const char *hintLabel, *hint;
        int32_t count;
        const char *tip1, *tip2, *tip3, *tip4;
        const char *caption1, *caption10;
    };
    const Side s = side == 'L'   ? Side{mLeftTime.get(), 1, 2, true, "Silver", "leftBg", "left", 677, 658, nullptr, nullptr,
                                        0, nullptr, nullptr, nullptr, nullptr, "goumai1ci", "goumai10ci"}
                   : side == 'R' ? Side{mRightTime.get(), 3, 4, false, "Gold", "rightBg", "right", 820, 679, "chest_15",
                                        "chest_14", rOneRecruitCoinOpTimes, "chest_29", "chest_33", "chest_30", "chest_34",
                                        "goumai1ci", "goumai10ci"}
                                 : Side{mLeftTimeLabel.get(), 7, 8, false, "Hero", "centerBg", "center", 469, 655,
                                        "chest_17", "chest_16", rOneRecruitHeroOpTimes, "chest_31", "chest_35", "chest_32",
                                        "chest_36", "qingke1ci", "qingke10ci"};
    // Whether the draw is free is read from the clock line that DoClock writes. A search is needed
    // rather than a comparison, because the silver line adds its count after the chest_1 text.
    const bool free = s.clock && s.clock->text().find(xml.GetText("chest_1")) != std::string::npos;
    // A free turn covers the single draw alone; the ten-draw keeps its price.
    if (mLeftCost2) mLeftCost2->set_text(free ? xml.GetText("chest_4") : PriceText(s.single, s.money));
    if (mRightCost2) mRightCost2->set_text(PriceText(s.ten, s.money));
    SetActive(mSilverIcon.get(), s.money);
    SetActive(mGoldIcon.get(), !s.money);
    // The page's name is state: ResetFreeTimes and SwitchPriceToFree compare it with "Silver",
    // "Gold" and "Hero" to learn which chest is open.
    if (mPage2) mPage2->set_name(s.page);
    if (s.hint && mTiShiTimes) {
        engine::Transform* child = mTiShiTimes->transform()->Find("Label");
        if (widgets::UILabel* label = child ? child->gameObject()->GetComponent<widgets::UILabel>() : nullptr)
            label->set_text(xml.GetText(s.hintLabel));
        mTiShiTimes->set_text(xml.GetText(s.hint, {std::to_string(s.count)}));
    }
    // Filled but kept hidden: Opening shows it after the fade-in, for the gold and hero chests.
    SetActive(mTiShiTimes, false);
    // DoClock keeps writing all three lines; the open chest's line is the one shown.
    SetActive(mLeftTime, side == 'L');
    SetActive(mRightTime, side == 'R');
    SetActive(mLeftTimeLabel, side == 'C');
    ResourcesManager& resources = ResourcesManager::get_Instance();
    // A texture that doesn't load is logged and the widget keeps its previous one.
    auto texture = [&](widgets::UITexture* widget, const char* name) {
        if (!widget) return;
        if (auto t = resources.GetChestBg(name)) widget->set_mainTexture(t);
        else Logger::LogError("NewChestUIPanel: no chest texture \"" + std::string(name) + "\"");
    };
    texture(mBgCenter.get(), s.bg);
    texture(mPCenter.get(), s.picture);
    // The three pictures differ in size, so the widget is resized with each, for example to 677 by
    // 658 for the silver chest.
    if (mPCenter) mPCenter->SetDimensions(s.width, s.height);
    SetActive(mBgCenter, true);
    SetActive(mPCenter, true);
    // A null key clears the label, which the silver chest needs: otherwise the tips of the chest
    // opened before would remain. With a base id, the row's amount goes into the text as its
    // argument.
    auto tip = [&](widgets::UILabel* label, const char* key, const char* base) {
        if (!label) return;
        if (!key) label->set_text("");
        else if (base) label->set_text(xml.GetText(key, {BaseAmount(base)}));
        else label->set_text(xml.GetText(key));
    };
    tip(mTishiLeft1.get(), s.tip1, "Condition428");
    tip(mTishiLeft2.get(), s.tip2, nullptr);
    tip(mTishiRight1.get(), s.tip3, "Condition429");
    tip(mTishiRight2.get(), s.tip4, nullptr);
    // The new sprite may differ in size from the old one, so the widget is fitted to it after the
    // name is set.
    auto caption = [](engine::GameObject* button, const char* sprite) {
        engine::Transform* zi = button ? button->transform()->Find("Zi") : nullptr;
        if (widgets::UISprite* s = zi ? zi->gameObject()->GetComponent<widgets::UISprite>() : nullptr) {
            s->set_spriteName(sprite);
            s->MakePixelPerfect();
        }
    };
    caption(mEmptyLeft2.get(), s.caption1);
    caption(mEmptyRight2.get(), s.caption10);
}

}  // namespace game
