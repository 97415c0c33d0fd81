/*
 * Shows the chapters of one challenge mode as a horizontal strip of cards and folds one chapter's
 * stage cards out between them. SetData stores the chapter, stage and detail wish that Start
 * reads, so it has to come first; Start then builds the strip, opens the current row and scrolls
 * to it. A touch on another chapter closes the open row and starts a scroll, and Update opens the
 * new row once that scroll has ended. Two fields keep this in order: curOpenChapterNo, 0 while no
 * row is open, and disableChapterBtn, which drops touches during a fold. A mode switch destroys
 * the cards and goes through the same building steps again.
 */
#include "features/stages/PassSelectPanel.h"

#include <cmath>
#include <optional>
#include <string>

#include "core/REZIRurizoDivev.h"
#include "city/SceneData.h"
#include "audio/AudioManager.h"
#include "core/Logger.h"
#include "core/TextParse.h"
#include "features/hero/AdvancedEquipTipDataScreens.h"
#include "features/stages/PassDetailPanel.h"
#include "features/stages/PanelChildren.h"
#include "features/stages/PassEntryUtil.h"
#include "features/stages/PassSelectItems.h"
#include "features/stages/UG_Main.h"
#include "features/stages/UserGuide.h"
#include "model/AdvancedEquipTipData.h"
#include "model/NewPveData.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Tweens.h"
#include "platform/widgets/UIAtlas.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UISprite.h"
#include "startup/GlobalData.h"
#include "startup/ResourcesManager.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(PassSelectPanel);
ENGINE_REGISTER_COMPONENT(ChapterMonoItem);
ENGINE_REGISTER_COMPONENT(PassMonoItem);

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using VoidHandler = widgets::UIEventListener::VoidDelegate::Handler;
using BoolHandler = widgets::UIEventListener::BoolDelegate::Handler;

constexpr int32_t kChapterSound = 200022;
constexpr int32_t kModeSound = 200005;
constexpr int32_t kBackSound = 200004;
constexpr int32_t kMainTutorialStep = 44;
constexpr float kPassCardOffset = 11.5f;  // the first stage card clears its chapter card
constexpr float kScrollOrigin = 453.0f;   // initial scroll: 453 - 151 x chapter
constexpr int32_t kStagesInView = 5;      // stages beyond the fifth scroll the strip further
constexpr float kClipHeight = 620.0f;
constexpr float kClipMargin = 80.0f;
constexpr float kMaskMargin = 75.0f;
constexpr float kChapterParentInset = 115.0f;
constexpr int kNewEffectQueue = 9000;  // above the panel's widgets
constexpr const char* kDetailPanel = "PassDetailPanel";

engine::Ref<PassSelectPanel> gInstance;

using panel::Child;
using panel::ChildComponent;
using panel::SetActive;
using panel::SetLabel;

// Reads the object's own active flag, so a mark can count as shown while the card above it is
// hidden. A missing child counts as not shown.
bool IsShown(Transform* root, std::string_view path) {
    GameObject* go = Child(root, path);
    return go && go->activeSelf();
}

// The number after the last "_" of an object's name ("chapter_3", "CommonFbButton_1").
std::optional<int32_t> NumberAfterUnderscore(const std::string& name) {
    // Object names carry data here. InitChapter writes the chapter's position into the card's
    // name, and the number on a mode button is the challenge type to switch to, so renaming either
    // breaks its touch handler.
    const size_t at = name.rfind('_');
    if (at == std::string::npos) return std::nullopt;
    return ParseInt32(std::string_view(name).substr(at + 1));
}

void PlaySound(int32_t no) {
    if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayUIAudio(no);
}

// All four button states get the same sprite because the picture tells which mode is active;
// hovering or pressing must not swap it.
void SetButtonSprites(GameObject* button, const std::string& sprite) {
    auto* b = button ? button->GetComponent<widgets::UIButton>() : nullptr;
    if (!b) return;
    b->set_normalSprite(sprite);
    b->hoverSprite = sprite;
    b->pressedSprite = sprite;
    b->disabledSprite = sprite;
}

}  // namespace

PassSelectPanel* PassSelectPanel::Instance() {
    return gInstance.get();
}

// ---- opening ----

void PassSelectPanel::Awake() {
    SceneData::Instance().scTargetCityNo = 0;
    gInstance = this;
    if (UIMgr* ui = UIMgr::Instance()) {
        ui->m_OnPanelDepthChanged += UIMgr::OnPanelDepthChanged::Handler(this, &PassSelectPanel::OnUIDepthChangedEvent);
        // Remembers that the handler was really added, so OnDestroy removes it only in that case.
        subscribed = true;
    }
}

// Looks everything up under mCurSelectChallengeType, so the mode has to be set before the call.
// curPassNo becomes the stage's position in the chapter, counted from 1, not its number: with
// stages 301, 302 and 303, passNo 302 gives 2. A number the chapter does not hold leaves curPassNo
// as it was.
void PassSelectPanel::SetData(int32_t chapterNo, int32_t passNo, bool openDetail) {
    curChapterNo = chapterNo;
    showDetailPassNo = passNo;
    isOpenPassDetail = openDetail;
    maxChapterNo = PassEntryUtil::FindMaxChapterNo(mCurSelectChallengeType);
    if (const NewChapterInfo* chapter = XmlFile::Instance().GetChapterInfo(mCurSelectChallengeType, chapterNo)) {
        for (size_t k = 0; k < chapter->passInfoList.size(); ++k) {
            if (chapter->passInfoList[k].No == passNo) {
                curPassNo = static_cast<int32_t>(k) + 1;
                break;
            }
        }
    }
}

void PassSelectPanel::Start() {
    Transform* root = transform();
    const NewPveData& pve = NewPveData::Instance();
    // 1. Children and the mode buttons.
    commonButton = Child(root, "AnchorBottomLeft/CommonFbButton_1");
    eliteButton = Child(root, "AnchorBottomLeft/EliteFbButton_2");
    for (GameObject* button : {commonButton.get(), eliteButton.get()})
        if (button) widgets::UIEventListener::Get(button)->onClick += VoidHandler(this, &PassSelectPanel::OnChangeFbMode);
    if (eliteButton)
        SetPassAtlas(ChildComponent<widgets::UISprite>(eliteButton->transform(), "Background"),
                     pve.isUnlockHeroFb() ? "PassSelectAtlas" : "PassSelectAtlasGray");
    chapterPrefab = nullptr;
    if (GameObject* view = Child(root, "ChapterView")) scrollView = view->GetComponent<widgets::UIScrollView>();
    if (Transform* parent = root->Find("ChapterView/ChapterParent")) chapterParent = parent;
    // 2. The backdrop fits the screen.
    FitBackdrop();
    // 3. The current city's name.
    if (auto* label = ChildComponent<widgets::UILabel>(root, "AnchorTopLeft/SceneLabel")) {
        const int32_t sceneNo = SceneData::Instance().GetCurSceneNo();
        if (const SceneInfo* scene = XmlFile::Instance().GetSceneInfo(sceneNo)) label->set_text(scene->name);
        else Logger::LogError("sceneInfo is null, sceneNo: " + std::to_string(sceneNo));
        label->gameObject()->SetActive(true);
    }
    // 4. Back button and the box strip.
    if (GameObject* back = Child(root, "AnchorTopRight/ButtonBack"))
        widgets::UIEventListener::Get(back)->onClick = VoidHandler(this, &PassSelectPanel::OnBack);
    mBox = root->Find("AnchorBottom/Box");
    // 5. The strip, with the current chapter folded out.
    if (GameObject* card = InitChapterClip()) {
        // No row is open on a fresh strip, so this call just records the chapter and its card as
        // current. OpenChapterClip reads that card and does nothing without it.
        CloseChapterClip(curChapterNo, card, false);
        OpenChapterClip();
    }
    // 6. The current chapter, then the current stage, into view.
    if (curChapterNo != 1) MoveScroll(Vector3(kScrollOrigin - chapterClipWidth * static_cast<float>(curChapterNo), 0, 0));
    // This move adds to the chapter scroll above and counts from the sixth stage: stage 6 gives 0
    // widths, stage 7 one, stage 8 two.
    if (curPassNo > kStagesInView)
        MoveScroll(Vector3(static_cast<float>(curPassNo - (kStagesInView + 1)) * -passClipWidth, 0, 0));
    // 7. The elite chapters just opened.
    const bool eliteOpen = pve.isHeroFbOpen();
    if (eliteButton) SetActive(eliteButton->transform(), "effect_ui_baoxiang", eliteOpen);
    // The question is left out when step 8 is to open a detail panel. Its answer arrives later in
    // okHandler or cancelHandler.
    if (eliteOpen && !isOpenPassDetail) {
        if (UIMgr* ui = UIMgr::Instance()) {
            const XmlFile& xml = XmlFile::Instance();
            ui->ShowDialog(xml.GetFixedText("FbUI_9"), UIMgr::PromptHandler(this, &PassSelectPanel::okHandler), {}, true,
                           UIMgr::PromptHandler(this, &PassSelectPanel::cancelHandler), xml.GetFixedText("FbUI_10"),
                           xml.GetFixedText("FbUI_11"));
        }
    }
    // 8. The detail panel of the stage asked for.
    if (isOpenPassDetail) {
        if (const PassInfo* pass = XmlFile::Instance().GetPassInfo(mCurSelectChallengeType, curChapterNo, showDetailPassNo)) {
            if (UIMgr* ui = UIMgr::Instance()) {
                if (Transform* opened = ui->OpenUI(kDetailPanel))
                    if (auto* detail = opened->gameObject()->GetComponent<PassDetailPanel>())
                        detail->SetPassData(mCurSelectChallengeType, pass, curChapterNo);
            }
            isOpenPassDetail = false;
        } else {
            Logger::LogError("mCurSelectChallengeType: " + std::to_string(mCurSelectChallengeType) +
                             " curChapterNo: " + std::to_string(curChapterNo) +
                             " showDetailPassNo: " + std::to_string(showDetailPassNo));
        }
    }
    // 9. The tutorial.
    UserGuide* guide = UserGuide::get_Instance();
    if (UG_Main* tutorial = UG_Main::get_Instance(); tutorial && guide &&
        (guide->NeedShowOut(kMainTutorialStep) || guide->needCheckFunctionGuide)) {
        tutorial->CheckAfterEnterPassSelectPanel();
        // Works on the effect list that InitPass filled, so it has to come after the strip is
        // built; earlier it would find no effects to hide.
        SetNewEffectActive(false);
    }
}

// Takes the screen width from the right anchor, whose x is half the width when measured from the
// centre. An x of 640 gives a width of 1280, a mask of 1205 and a clip region 1200 wide and 620
// high.
void PassSelectPanel::FitBackdrop() {
    Transform* root = transform();
    Transform* right = root->Find("AnchorRight");
    if (!right) return;
    const float x = right->localPosition().x;
    // Casting a NaN, infinite or far too large float to an integer is undefined in C++, so with
    // such a position the backdrop keeps the size it has.
    if (!std::isfinite(x) || std::fabs(x) > 1e6f) return;
    const int32_t w = 2 * static_cast<int32_t>(x);
    const auto* bg1 = ChildComponent<widgets::UISprite>(root, "Diban/bg_1");
    // Both background pieces take the height of bg_1, read once before either is resized.
    const int height = bg1 ? bg1->height() : 0;
    for (const char* path : {"Diban/bg_1", "Diban/bg_2"}) {
        if (auto* bg = ChildComponent<widgets::UISprite>(root, path)) {
            bg->set_width(w);
            bg->set_height(height);
        }
    }
    if (Transform* mask = root->Find("Mask")) {
        Vector3 s = mask->localScale();
        s.x = static_cast<float>(w) - kMaskMargin;
        mask->set_localScale(s);
    }
    if (auto* panel = ChildComponent<widgets::UIPanel>(root, "ChapterView"))
        panel->set_baseClipRegion(engine::Vector4(0, 0, static_cast<float>(w) - kClipMargin, kClipHeight));
}

// Swaps the atlas and leaves the sprite name alone, so a grey atlas has to hold the same sprite
// names as its coloured counterpart. When the atlas is missing, the sprite keeps the one it has.
void PassSelectPanel::SetPassAtlas(widgets::UISprite* sprite, const char* atlas) const {
    if (!sprite) return;
    if (!ResourcesManager::get_Instance().GetPassAtlas(atlas)) {
        Logger::LogError(std::string("PassSelectPanel: atlas ") + atlas + " is missing");
        return;
    }
    sprite->set_atlas(widgets::UIAtlas::Load(std::string("PassSelectAtlas/") + atlas));
}

// ---- building the strip ----

void PassSelectPanel::ApplyLook() {
    // Each mode has its own set of objects, told apart by the ending "_1" or "_2"; one set is
    // shown and the other hidden. The card prefabs are chosen here too, so this has to run before
    // InitChapter and InitPass clone them.
    Transform* root = transform();
    const char* on = nullptr;
    const char* off = nullptr;
    if (mCurSelectChallengeType == static_cast<uint8_t>(ChallengeType::Common_Challenge)) {
        on = "_1", off = "_2";
        SetButtonSprites(commonButton.get(), "juqing01");
        SetButtonSprites(eliteButton.get(), "yingxiong02");
    } else if (mCurSelectChallengeType == static_cast<uint8_t>(ChallengeType::Elite_Challenge)) {
        on = "_2", off = "_1";
        SetButtonSprites(commonButton.get(), "juqing02");
        SetButtonSprites(eliteButton.get(), "yingxiong01");
    } else {
        // For any other mode the prefabs stay as they were. On the first build chapterPrefab is
        // still null then, so InitChapter turns down each card and the strip stays empty.
        return;
    }
    chapterPrefab = Child(root, std::string("Chapter") + on);
    passPrefab = Child(root, std::string("Pass") + on);
    for (const char* base : {"AnchorLeft/ZhouLeft", "AnchorRight/ZhouRight", "Diban/bg", "Diban/Diwen"}) {
        SetActive(root, std::string(base) + on, true);
        SetActive(root, std::string(base) + off, false);
    }
}

// Makes a card for each chapter but stage cards just for the current one; the other rows are
// filled on their first touch. Returns the current chapter's card, or null when no card was made
// for curChapterNo, and the callers then open no row.
GameObject* PassSelectPanel::InitChapterClip() {
    Transform* root = transform();
    if (chapterParent) {
        const Transform* left = root->Find("AnchorLeft");
        Vector3 p = chapterParent->localPosition();
        // The strip starts 115 to the right of the left anchor: an anchor at -640 puts it at -525.
        // The height is kept.
        chapterParent->set_localPosition(Vector3((left ? left->localPosition().x : 0) + kChapterParentInset, p.y, 0));
    }
    ApplyLook();
    allChapterInfoList = XmlFile::Instance().GetMainChapterInfo(
        static_cast<ChallengeInfo::ChallengeType>(mCurSelectChallengeType));
    // InitPass checks its stages against this list, so it is loaded before the first card. Rows
    // filled by a later touch use this same copy.
    battleNoList = NewPveData::Instance().GetCanChallengeBattleNoList();
    GameObject* current = nullptr;
    for (size_t i = 0; i < allChapterInfoList.size(); ++i) {
        GameObject* card = InitChapter(static_cast<int32_t>(i));
        if (card && static_cast<int32_t>(i) + 1 == curChapterNo) {
            InitPass(*allChapterInfoList[i], card->transform()->Find("PassParent"));
            current = card;
        }
    }
    return current;
}

GameObject* PassSelectPanel::InitChapter(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(allChapterInfoList.size()) || !chapterPrefab || !chapterParent) {
        Logger::LogError("chapter index is wrong, index: " + std::to_string(index));
        return nullptr;
    }
    const NewChapterInfo& chapter = *allChapterInfoList[static_cast<size_t>(index)];
    const uint8_t type = mCurSelectChallengeType;
    GameObject* card = engine::Instantiate(chapterPrefab.get());
    Transform* t = card->transform();
    if (index + 1 == curChapterNo) {
        curOpenChapter = card;
        mChapterBoxManager.MoveBoxPanel(mBox.get(), type, curChapterNo, true);
    }
    SetActive(t, "Prompt", mChapterBoxManager.IsShowPrompt(type, chapter.No));
    card->set_name("chapter_" + std::to_string(index + 1));
    card->AddComponent<ChapterMonoItem>();
    t->SetParent(chapterParent.get(), false);
    t->set_localScale(Vector3::one);
    // The fold slides later place these cards by chapterClipWidth, so the grid's cell width has to
    // match it, or the cards end up at a different spacing after the first fold.
    const auto* grid = chapterParent->gameObject()->GetComponent<widgets::UIGrid>();
    const float cell = grid ? grid->cellWidth : chapterClipWidth;
    t->set_localPosition(Vector3(static_cast<float>(index) * cell, 0, 0));
    card->SetActive(true);
    // With a repeated number the first card keeps the entry. The second is still drawn, but
    // SetChapter cannot find it and the folds do not slide it aside.
    if (allChapters.contains(chapter.No)) Logger::LogError("chapterInfo.No is repeat, no: " + std::to_string(chapter.No));
    else allChapters[chapter.No] = card;
    auto* listener = widgets::UIEventListener::Get(card);
    listener->onClick = VoidHandler(this, &PassSelectPanel::OnClickChapterButton);
    // The index counts from 0, so a maxChapterNo of 3 gives the pressed look to cards 1 to 3.
    // Later chapters still take clicks.
    if (index < maxChapterNo) listener->onPress = BoolHandler(this, &PassSelectPanel::OnPressChapterButton);
    SetLabel(t, "Title/Label", chapter.Index);
    SetActive(t, "Lock", false);
    if (auto* city = ChildComponent<widgets::UISprite>(t, "City")) {
        city->set_spriteName(chapter.city);
        city->MakePixelPerfect();
    }
    auto* cityName = ChildComponent<widgets::UILabel>(t, "CityName");
    if (cityName) {
        // The city text serves twice: as the sprite name above and, read as a number, as the key
        // of the city row. If it is no number or has no row, the label is emptied instead of
        // keeping the prefab's text.
        const std::optional<int32_t> cityNo = ParseInt32(chapter.city);
        const MapCityInfo* row = cityNo ? XmlFile::Instance().GetMapCityInfo(*cityNo) : nullptr;
        cityName->set_text(row ? row->Name : "");
    }
    // The name holds up to two lines parted by a comma. A missing part blanks its label, so no
    // prefab text shows through.
    const std::vector<std::string_view> parts = SplitText(chapter.Name, ',');
    SetLabel(t, "Detail/Label1", parts.empty() ? "" : std::string(parts[0]));
    SetLabel(t, "Detail/Label2", parts.size() > 1 ? std::string(parts[1]) : "");
    maxChapterNo = PassEntryUtil::FindMaxChapterNo(type);
    if (chapter.No > maxChapterNo) {
        SetActive(t, "Lock", true);
        SetPassAtlas(ChildComponent<widgets::UISprite>(t, "BkTex"), "PassSelectAtlasGray");
        SetPassAtlas(ChildComponent<widgets::UISprite>(t, "Title/bg"), "PassSelectAtlasGray");
        SetPassAtlas(ChildComponent<widgets::UISprite>(t, "City"), "PassCityAtlasGray");
        if (cityName) {
            cityName->set_color(engine::Color(15 / 255.0f, 7 / 255.0f, 2 / 255.0f, 1.0f));
            cityName->effectColor = engine::Color(115 / 255.0f, 115 / 255.0f, 115 / 255.0f, 1.0f);
        }
    }
    return card;
}

// Fills one chapter's row. It adds cards without looking for existing ones, so callers use it on
// an empty row; a second call would double the stages.
void PassSelectPanel::InitPass(const NewChapterInfo& chapter, Transform* parent) {
    if (!parent || !passPrefab) return;
    const NewPveData& pve = NewPveData::Instance();
    const std::vector<std::string_view> fresh = SplitText(pve.newUnlockedPass, ',');
    int32_t k = 0;
    for (const PassInfo& stage : chapter.passInfoList) {
        ++k;
        // 1. The record: the last one of the chapter with this stage number.
        std::shared_ptr<BattleDetailRe> record;
        // A stage outside battleNoList gets no record even if the server data holds one, and step
        // 5 treats a missing record as locked.
        if (std::find(battleNoList.begin(), battleNoList.end(), stage.No) != battleNoList.end())
            for (const auto& r : pve.GetBattleDetail(mCurSelectChallengeType, chapter.No))
                if (r->getBattleNo() == stage.No) record = r;
        // 2. The card.
        GameObject* card = engine::Instantiate(passPrefab.get());
        Transform* t = card->transform();
        card->set_name("pass_" + std::to_string(k));
        t->SetParent(parent, false);
        t->set_localScale(Vector3::one);
        // The cards start hidden and stacked at the row's origin. OpenChapterPass shows them and
        // slides them out from there, and CloseChapterPass brings them back to it.
        t->set_localPosition(Vector3::zero);
        card->SetActive(false);
        // The pointer leads into the chapter's own stage list, which is why the loop takes each
        // stage by reference. A copy would leave the card pointing at a variable that is gone
        // after the loop step.
        card->AddComponent<PassMonoItem>()->passInfo = &stage;
        SetLabel(t, "Name", stage.Name);
        SetLabel(t, "Index", stage.index);
        auto* listener = widgets::UIEventListener::Get(card);
        listener->onClick = VoidHandler(this, &PassSelectPanel::OnClickPassButton);
        // 3. The new-stage effect draws above the panel.
        GameObject* effect = Child(t, "NewEffect");
        if (effect) effect->AddComponent<REZIRurizoDivev>()->renderQueue = kNewEffectQueue;
        // 4. The new mark.
        bool isNew = false;
        for (std::string_view part : fresh) {
            if (const std::optional<int32_t> no = ParseInt32(part); no && *no == stage.No) {
                isNew = true;
                break;
            }
        }
        SetActive(t, "Sprite_Xin", isNew);
        if (effect) effect->SetActive(isNew);
        // Kept so that SetNewEffectActive can switch the effects off and on as other panels cover
        // this one, without searching the cards again.
        if (isNew && effect) currentOpenNewEffectList.emplace_back(effect);
        // 5. Lock and stars.
        SetActive(t, "OneLock", false);
        SetActive(t, "Stars", true);
        if (record) {
            SetPassAtlas(ChildComponent<widgets::UISprite>(t, "BkTex"), "PassClipAtlas");
            SetPassAtlas(ChildComponent<widgets::UISprite>(t, "Bk"), "PassSelectAtlas");
            // Just unlocked stages get the pressed look, while the click above is wired for locked
            // ones too.
            listener->onPress = BoolHandler(this, &PassSelectPanel::OnPressPassButton);
            // A record with 2 stars lights Star_1 and Star_2. More than 3 lights three, and 0
            // leaves the prefab's look.
            for (int32_t s = 1; s <= record->getStarNum() && s <= 3; ++s)
                if (auto* star = ChildComponent<widgets::UISprite>(t, "Stars/Star_" + std::to_string(s)))
                    star->set_spriteName("pass_25");
        } else {
            SetPassAtlas(ChildComponent<widgets::UISprite>(t, "BkTex"), "PassClipAtlasGray");
            SetPassAtlas(ChildComponent<widgets::UISprite>(t, "Bk"), "PassSelectAtlasGray");
            SetActive(t, "OneLock", true);
            SetActive(t, "Stars", false);
        }
        // 6. The stage's picture.
        if (auto* tex = ChildComponent<widgets::UISprite>(t, "BkTex")) tex->set_spriteName(stage.icon);
    }
}

// ---- chapter touches and folding ----

const NewChapterInfo* PassSelectPanel::ChapterByNo(int32_t chapterNo) const {
    for (const NewChapterInfo* c : allChapterInfoList)
        if (c->No == chapterNo) return c;
    return nullptr;
}

void PassSelectPanel::OnClickChapterButton(GameObject* card) {
    // Touches are dropped while a fold or scroll runs. EnableChapterBtn, HidePassCards or the
    // closing of an empty row lifts the block again.
    if (disableChapterBtn || !card) return;
    const std::optional<int32_t> number = NumberAfterUnderscore(card->name());
    if (!number) {
        Logger::LogError("PassSelectPanel: the chapter card " + card->name() + " carries no number");
        return;
    }
    const int32_t b = *number;
    Transform* parent = card->transform()->Find("PassParent");
    // The stage cards are made on the first touch and kept for later ones, so a row that already
    // has children is not filled again.
    if (parent && parent->childCount() == 0) {
        const NewChapterInfo* chapter = ChapterByNo(b);
        if (!chapter) {
            Logger::LogError("chapter no is wrong, no: " + std::to_string(b));
            return;
        }
        InitPass(*chapter, parent);
    }
    // Set after the early returns on purpose of order: a touch that fails above starts no
    // coroutine that could lift the block, and the strip would stay dead.
    disableChapterBtn = true;
    PlaySound(kChapterSound);
    // A touch on the open chapter folds it in. Nothing opens afterwards, so the flag is true and
    // the last card's slide reports the end.
    if (b == curOpenChapterNo) {
        CloseChapterClip(b, card, true);
        mChapterBoxManager.MoveBoxPanel(mBox.get(), mCurSelectChallengeType, b, false);
        return;
    }
    curOpenChapter = card;
    mChapterBoxManager.MoveBoxPanel(mBox.get(), mCurSelectChallengeType, b, true);
    // Passes false because an opening follows, and that one reports the end. The call also makes
    // the touched chapter current, which the lines below rely on.
    CloseChapterClip(b, card, false);
    // The automatic scroll brings the chapter to the strip's left part, then folds it out.
    const float p = scrollView ? scrollView->transform()->localPosition().x : 0.0f;
    const int32_t e = curChapterNo;
    float x = 0;
    // The current scroll position p cancels out, so the view ends at a fixed place: at -15 for
    // chapters 2 and 3, then one card width further left for each later chapter. With a width of
    // 151 and p at 0, chapter 4 gives -15 + 302 - 453 = -166. Chapter 1 asks for no scroll.
    if (e != 1)
        x = (-15.0f - p + (e == 2 ? chapterClipWidth : 2 * chapterClipWidth)) +
            static_cast<float>(e - 1) * -chapterClipWidth;
    scrollMoveTarget = Vector3(x, 0, 0);
    scrollMoveDir = scrollMoveTarget.normalized();
    scrollMovedDis = Vector3::zero;
    // Distance over durationTime makes the scroll last about as long as the card slides, however
    // far it goes.
    scrollMoveSpeed = scrollMoveTarget.magnitude() / durationTime;
    // Without a distance the direction is zero and Update would never reach its end branch, so the
    // row is opened here.
    if (scrollMoveTarget.magnitude() == 0.0f) OpenChapterClip();
}

void PassSelectPanel::OnPressChapterButton(GameObject* card, bool pressed) {
    if (card) SetActive(card->transform(), "PressTex", pressed);
}

void PassSelectPanel::OnPressPassButton(GameObject* card, bool pressed) {
    if (card) SetActive(card->transform(), "PressTex", pressed);
}

// Makes the given chapter current, then folds in whichever row is open, which usually belongs to a
// different chapter. The open row is found by its card's IsOpen mark, and the search ends there
// because one row at most is open at a time.
void PassSelectPanel::CloseChapterClip(int32_t chapterNo, GameObject* card, bool flag) {
    curChapterNo = chapterNo;
    curChapterObj = card;
    if (!chapterParent) return;
    for (int i = 0; i < chapterParent->childCount(); ++i) {
        GameObject* open = chapterParent->GetChild(i)->gameObject();
        auto* item = open->GetComponent<ChapterMonoItem>();
        if (!item || !item->IsOpen) continue;
        const std::optional<int32_t> o = NumberAfterUnderscore(open->name());
        curOpenPassParent = open->transform()->Find("PassParent");
        if (!o) continue;
        CloseChapterPass(curOpenPassParent.get(), *o, flag);
        MoveLeftChapterClip(*o);
        break;
    }
}

// Opens the row of the current chapter, but just when no other is open. CloseChapterPass and Clear
// set curOpenChapterNo back to 0, so one of them has to run between two openings.
void PassSelectPanel::OpenChapterClip() {
    if (curOpenChapterNo != 0 || !curChapterObj) return;
    // Has to come before MoveRightChapterClip, which counts this row's children to know how much
    // room to make.
    curOpenPassParent = curChapterObj->transform()->Find("PassParent");
    MoveRightChapterClip(curChapterNo);
    OpenChapterPass(curOpenPassParent.get(), curChapterNo, true);
}

// Holds the effects back while the main tutorial step is due or the detail panel is open. A
// missing guide or UI manager counts as no objection.
bool PassSelectPanel::NewEffectsAllowed() const {
    if (const UserGuide* guide = UserGuide::get_Instance(); guide && guide->NeedShowOut(kMainTutorialStep)) return false;
    const UIMgr* ui = UIMgr::Instance();
    return !(ui && ui->GetOpenUI(kDetailPanel));
}

void PassSelectPanel::Slide(GameObject* go, const Vector3& to, bool reportEnd) {
    auto* tween = widgets::TweenPosition::Begin(go, durationTime, to);
    if (!tween) return;
    // A tween that served this card before may still hold its callback. Without clearing it, a
    // slide with reportEnd false could report an end as well.
    tween->onFinished.clear();
    if (reportEnd) tween->AddOnFinished(widgets::EventDelegate::Callback(this, &PassSelectPanel::ChapterPassOver));
}

void PassSelectPanel::OpenChapterPass(Transform* parent, int32_t chapterNo, bool flag) {
    const int n = parent ? parent->childCount() : 0;
    const bool effects = NewEffectsAllowed();
    for (int k = 1; k <= n; ++k) {
        GameObject* card = parent->GetChild(k - 1)->gameObject();
        card->SetActive(true);
        // Card k stops k stage widths plus the offset to the right. The slides all last equally
        // long, so one report from the last card stands for the whole row.
        Slide(card, Vector3(static_cast<float>(k) * passClipWidth + kPassCardOffset, 0, 0), flag && k == n);
        if (IsShown(card->transform(), "Sprite_Xin") && effects) SetActive(card->transform(), "NewEffect", true);
    }
    StartCoroutine(EnableChapterBtn());
    if (auto it = allChapters.find(chapterNo); it != allChapters.end() && it->second)
        if (auto* item = it->second->GetComponent<ChapterMonoItem>()) item->IsOpen = true;
    curOpenChapterNo = chapterNo;
    curOpenPassParent = parent;
    // An empty row has no last card to report its end, so the bounds correction in Update is
    // started directly.
    if (flag && n == 0) correctPosCount = 0;
}

void PassSelectPanel::CloseChapterPass(Transform* parent, int32_t chapterNo, bool flag) {
    const int n = parent ? parent->childCount() : 0;
    for (int k = 1; k <= n; ++k) {
        GameObject* card = parent->GetChild(k - 1)->gameObject();
        Slide(card, Vector3::zero, flag && k == n);
        // The effect is switched off before the cards slide back, while the new mark itself stays,
        // so the next opening can bring the effect back.
        if (IsShown(card->transform(), "Sprite_Xin")) SetActive(card->transform(), "NewEffect", false);
    }
    // Kept apart from curOpenPassParent, which may already point at the next chapter's row when
    // HidePassCards wakes up.
    curClosePassParent = parent;
    if (n == 0) {
        // No card carries the timing: the row folds at once.
        disableChapterBtn = false;
    } else {
        StartCoroutine(HidePassCards());
    }
    if (auto it = allChapters.find(chapterNo); it != allChapters.end() && it->second)
        if (auto* item = it->second->GetComponent<ChapterMonoItem>()) item->IsOpen = false;
    if (curOpenChapterNo == chapterNo) curOpenChapterNo = 0;
}

// Moves the later chapters aside by the open row's length. With 5 stages in chapter 2, chapter 4
// goes to 3 chapter widths plus 5 stage widths. Chapters up to the open one stay in place.
void PassSelectPanel::MoveRightChapterClip(int32_t chapterNo) {
    const int n = curOpenPassParent ? curOpenPassParent->childCount() : 0;
    for (const auto& [b, card] : allChapters)
        if (b > chapterNo && card)
            Slide(card.get(), Vector3(static_cast<float>(b - 1) * chapterClipWidth + static_cast<float>(n) * passClipWidth, 0, 0),
                  false);
}

// Undoes MoveRightChapterClip. The targets of both are positions, not offsets, so repeated calls
// add nothing and an interrupted slide still ends in the right place.
void PassSelectPanel::MoveLeftChapterClip(int32_t chapterNo) {
    for (const auto& [b, card] : allChapters)
        if (b > chapterNo && card) Slide(card.get(), Vector3(static_cast<float>(b - 1) * chapterClipWidth, 0, 0), false);
}

engine::Coroutine PassSelectPanel::EnableChapterBtn() {
    co_await engine::WaitForSeconds(durationTime);
    disableChapterBtn = false;
}

// Waits until the cards have slid back before hiding them; hiding them at once would cut the
// movement off.
engine::Coroutine PassSelectPanel::HidePassCards() {
    co_await engine::WaitForSeconds(durationTime);
    if (Transform* parent = curClosePassParent.get())
        for (int i = 0; i < parent->childCount(); ++i) parent->GetChild(i)->gameObject()->SetActive(false);
    disableChapterBtn = false;
}

void PassSelectPanel::MoveScroll(const Vector3& by) {
    if (scrollView) scrollView->MoveRelative(by);
}

void PassSelectPanel::Update() {
    // A value of -1 means idle. Set to 0, the counter lets two frames pass and corrects the strip
    // on the third, then goes back to idle.
    if (correctPosCount >= 0) {
        ++correctPosCount;
        if (correctPosCount >= 3) {
            correctPosCount = -1;
            // What releasing the view does: the strip springs back inside its bounds.
            if (scrollView) scrollView->RestrictWithinBounds(scrollView->dragEffect == widgets::UIScrollView::DragEffect::None);
        }
    }
    if (scrollMoveDir != Vector3::zero) {
        const Vector3 step = scrollMoveDir * (engine::Time::deltaTime() * scrollMoveSpeed);
        MoveScroll(step);
        scrollMovedDis = scrollMovedDis + step;
        if (scrollMovedDis.magnitude() > scrollMoveTarget.magnitude()) {
            // The last step mostly overshoots, and this takes the excess back. With a target of
            // -166 and -170 moved, the strip is shifted by +4 and stands exactly on the target.
            MoveScroll(scrollMoveTarget - scrollMovedDis);
            // The direction is cleared so that the scroll ends here and the row is opened once,
            // not again in the next frame.
            scrollMoveDir = Vector3::zero;
            OpenChapterClip();
        }
    }
}

// ---- stages ----

void PassSelectPanel::OnClickPassButton(GameObject* card) {
    auto* item = card ? card->GetComponent<PassMonoItem>() : nullptr;
    UIMgr* ui = UIMgr::Instance();
    if (!item || !ui) return;
    if (Transform* opened = ui->OpenUI(kDetailPanel))
        if (auto* detail = opened->gameObject()->GetComponent<PassDetailPanel>())
            detail->SetPassData(mCurSelectChallengeType, item->passInfo, curChapterNo);
}

// ---- mode switch ----

void PassSelectPanel::OnChangeFbMode(GameObject* button) {
    const std::optional<int32_t> type = button ? NumberAfterUnderscore(button->name()) : std::nullopt;
    // A touch on the button of the mode already shown is ignored, so the strip is not rebuilt for
    // nothing.
    if (!type || *type == mCurSelectChallengeType) return;
    ChangeFbMode(*type);
}

void PassSelectPanel::okHandler(std::any) {
    ChangeFbMode(static_cast<int32_t>(ChallengeType::Elite_Challenge));
}

// Refusing the question changes nothing: the panel stays in the mode it has.
void PassSelectPanel::cancelHandler(std::any) {}

void PassSelectPanel::ChangeFbMode(int32_t type) {
    PlaySound(kModeSound);
    if (chapterParent) {
        // Runs backwards because taking a card out of the parent shortens the child list; a
        // forward loop would skip cards.
        for (int i = chapterParent->childCount() - 1; i >= 0; --i) {
            GameObject* card = chapterParent->GetChild(i)->gameObject();
            card->SetActive(false);
            // Destroying an object may take effect only at the end of the frame. Taking the card
            // out first keeps it from being counted or searched among the new cards, which are
            // added within this same call.
            card->transform()->SetParent(nullptr, false);
            engine::Destroy(card);
        }
    }
    if (scrollView) {
        // The scroll moves below are relative, so the clip offset and the view's position both
        // have to start from zero again.
        if (auto* panel = scrollView->gameObject()->GetComponent<widgets::UIPanel>()) panel->set_clipOffset({0, 0});
        scrollView->transform()->set_localPosition(Vector3::zero);
    }
    mCurSelectChallengeType = static_cast<uint8_t>(type);
    mChapterBoxManager.CloseBoxPanel(mBox.get());
    // Has to run before SetData, because it sets maxChapterNo to 0. In the reverse order
    // InitChapter would compare the first card with 0 and give it no pressed look.
    Clear();
    const int32_t a = PassEntryUtil::FindMaxChapterNo(type);
    SetData(a, PassEntryUtil::PassNoAt(static_cast<uint8_t>(type), a, PassEntryUtil::FindMaxPassNo(type, a)), false);
    if (GameObject* card = InitChapterClip()) {
        CloseChapterClip(curChapterNo, card, false);
        OpenChapterClip();
        MoveScroll(Vector3(kScrollOrigin - chapterClipWidth * static_cast<float>(curChapterNo), 0, 0));
        if (curPassNo > kStagesInView)
            MoveScroll(Vector3(static_cast<float>(curPassNo - (kStagesInView + 1)) * -passClipWidth, 0, 0));
    }
}

void PassSelectPanel::Clear() {
    // Without this OpenChapterClip would take the old strip's row for still open and refuse to
    // open one on the new strip.
    curOpenChapterNo = 0;
    currentOpenNewEffectList.clear();
    allChapters.clear();
    maxChapterNo = 0;
    scrollMovedDis = Vector3::zero;
}

// ---- new-stage marks and covering panels ----

void PassSelectPanel::SetNewEffectActive(bool on) {
    for (const auto& effect : currentOpenNewEffectList)
        if (effect) effect->SetActive(on);
    // The box strip is handed over before each use, and its effect gets the opposite value of the
    // stage effects.
    mChapterBoxManager.mBox = mBox;
    mChapterBoxManager.ShowBoxCanGetEffect(!on);
    if (NewPveData::Instance().isHeroFbOpen() && eliteButton) SetActive(eliteButton->transform(), "effect_ui_baoxiang", on);
}

// Follows the depth order of the panels: the effects are on while this panel is in front and off
// while another covers it. Without a UI manager they go off.
void PassSelectPanel::OnUIDepthChangedEvent() {
    UIMgr* ui = UIMgr::Instance();
    SetNewEffectActive(ui && ui->IsUIInFront(kPanelName));
}

void PassSelectPanel::Refresh(const std::string& newUnlocked) {
    const std::vector<std::string_view> known = SplitText(NewPveData::Instance().newUnlockedPass, ',');
    for (std::string_view entry : SplitText(newUnlocked, ',')) {
        // Entries already in newUnlockedPass were marked when their cards were built. So this has
        // to run before that text takes in the new stages: with "101,102" known and "101,102,103"
        // passed in, just 103 is handled.
        if (entry.empty() || std::find(known.begin(), known.end(), entry) != known.end()) continue;
        const std::optional<int32_t> no = ParseInt32(entry);
        if (!no) {
            Logger::LogWarning("PassSelectPanel: new stage \"" + std::string(entry) + "\" is not a number");
            continue;
        }
        maxChapterNo = PassEntryUtil::FindMaxChapterNo(mCurSelectChallengeType);
        // The new stage is looked for in the furthest chapter alone, whose card is found by its
        // place among the children, so their order has to be the chapter order. A strip without
        // that card skips the entry.
        if (!chapterParent || maxChapterNo < 1 || maxChapterNo > chapterParent->childCount()) continue;
        Transform* chapter = chapterParent->GetChild(maxChapterNo - 1);
        SetActive(chapter, "Lock", false);
        SetPassAtlas(ChildComponent<widgets::UISprite>(chapter, "BkTex"), "PassSelectAtlas");
        SetPassAtlas(ChildComponent<widgets::UISprite>(chapter, "Title/bg"), "PassSelectAtlas");
        Transform* row = chapter->Find("PassParent");
        // A row not filled yet has no cards, so nothing is marked here beyond the chapter card.
        for (int i = 0; row && i < row->childCount(); ++i) {
            Transform* card = row->GetChild(i);
            auto* item = card->gameObject()->GetComponent<PassMonoItem>();
            if (!item || !item->passInfo || item->passInfo->No != *no) continue;
            SetActive(card, "Sprite_Xin", true);
            GameObject* effect = Child(card, "NewEffect");
            if (effect) {
                const UIMgr* ui = UIMgr::Instance();
                // With the detail panel open the effect stays as it is, but it is still added to
                // the list, so SetNewEffectActive can show it once this panel is in front again.
                if (!(ui && ui->GetOpenUI(kDetailPanel))) effect->SetActive(true);
                currentOpenNewEffectList.emplace_back(effect);
            }
            SetActive(card, "OneLock", false);
            SetPassAtlas(ChildComponent<widgets::UISprite>(card, "BkTex"), "PassClipAtlas");
            SetPassAtlas(ChildComponent<widgets::UISprite>(card, "Bk"), "PassSelectAtlas");
        }
    }
}

// Works like a touch on the chapter's card, with the same block during folds. Calling it for the
// chapter already folded out therefore closes it.
void PassSelectPanel::SetChapter(int32_t chapterNo) {
    auto it = allChapters.find(chapterNo);
    if (it == allChapters.end() || !it->second) {
        Logger::LogError("chapter no is wrong, no: " + std::to_string(chapterNo));
        return;
    }
    curChapterNo = chapterNo;
    OnClickChapterButton(it->second.get());
}

// The prompt is redrawn on the card opened last, so chapterNo has to be that card's chapter.
void PassSelectPanel::UpdateBoxPrizeList(int32_t chapterNo) {
    mChapterBoxManager.UpdateBoxPrizeList(mCurSelectChallengeType, chapterNo);
    if (curOpenChapter)
        SetActive(curOpenChapter->transform(), "Prompt", mChapterBoxManager.IsShowPrompt(mCurSelectChallengeType, chapterNo));
}

// ---- back and tear-down ----

void PassSelectPanel::OnBack(GameObject* sender) {
    // A call without a sender closes the panel silently.
    if (sender) PlaySound(kBackSound);
    if (AdvancedEquipTipData::get_IsGetRouseItem()) AdvancedEquipTipDataScreens::BackToAwakenComposeUIPanel();
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI(kPanelName);
}

void PassSelectPanel::OnDestroy() {
    // While the application quits, nothing further is touched, since other singletons may already
    // be gone.
    if (GlobalData::Instance().get_ApplicationIsQuit()) return;
    if (UIMgr* ui = UIMgr::Instance(); ui && subscribed)
        ui->m_OnPanelDepthChanged -= UIMgr::OnPanelDepthChanged::Handler(this, &PassSelectPanel::OnUIDepthChangedEvent);
    for (GameObject* button : {commonButton.get(), eliteButton.get()})
        if (button) widgets::UIEventListener::Get(button)->onClick -= VoidHandler(this, &PassSelectPanel::OnChangeFbMode);
    // Cleared only if it still names this panel, so that a newer panel which has registered itself
    // in Awake is not lost.
    if (gInstance.get() == this) gInstance = nullptr;
}

}  // namespace game
