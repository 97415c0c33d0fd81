/*
 * Turns a story line into what the player sees and hears, and moves the two cover bars that frame
 * it. The functions keep no state of their own: each works on the line, widgets or bars handed in,
 * and the role, main hero and open panels are read anew at the call. A panel resolves the speaker
 * first and hands its art to the portrait lookup. For the bars it maps a point's movement number
 * to a pair of places, then starts the slide with that pair.
 */
#include "features/stages/StoryLines.h"

#include <utility>
#include <vector>

#include "audio/AudioManager.h"
#include "core/Logger.h"
#include "core/TextParse.h"
#include "login/CreateSelectRolePanel.h"
#include "model/HeroData.h"
#include "model/RoleData.h"
#include "net/records/RoleRecords.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/kits/Tween.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "net/records/HeroRecords.h"
#include "platform/engine/Texture.h"
#include "startup/ResourcesManager.h"
#include "ui/CommonCardShow.h"
#include "uibase/UIMgr.h"

namespace game::story {

namespace {

std::string RoleName() {
    const auto& role = RoleData::Instance().get_RoleInfoResp();
    return role ? role->getRoleName() : std::string();
}

// The main hero's number written as text serves as the art name that ShowPortrait looks up; it is
// empty while there is no main hero.
std::string MainHeroArt() {
    auto hero = HeroData::Instance().GetMainHeroInfoRe();
    return hero ? std::to_string(hero->getHeroNo()) : std::string();
}

}  // namespace

bool IsSelfLine(const StoryConversationInfo& line) { return line.speakerName == kSelfName; }

Speaker SpeakerOf(const StoryConversationInfo& line, const std::any& param, bool useParam, bool roleCreation) {
    if (!IsSelfLine(line)) return {line.speakerName, line.speakerArt};
    if (useParam) {
        // The pointer form of any_cast yields null for an empty or differently typed parameter, so
        // such a parameter falls through to the next source instead of throwing.
        if (const auto* held = std::any_cast<StoryPanelParamInfo>(&param)) return {held->name, held->heroNo};
    }
    if (roleCreation) {
        UIMgr* ui = UIMgr::Instance();
        if (engine::Transform* panel = ui ? ui->GetOpenUI("CreateSelectRolePanel") : nullptr) {
            auto* role = panel->gameObject()->GetComponent<CreateSelectRolePanel>();
            return {std::string(), role ? std::to_string(role->GetSelectedHeroNo()) : std::string()};
        }
    }
    return {RoleName(), MainHeroArt()};
}

void ShowPortrait(widgets::UITexture* texture, const std::string& art, bool materialFlag) {
    if (!texture) return;
    auto image = ResourcesManager::get_Instance().GetHeroTexture(art, false);
    if (!image) {
        // Clearing the texture keeps the previous speaker's portrait from staying beside the new
        // speaker's name.
        texture->set_mainTexture(std::shared_ptr<engine::Texture>());
        return;
    }
    texture->set_mainTexture(std::shared_ptr<engine::Texture>(image));
    texture->set_material(CommonCardShow::CreateHeroImageMaterialWithAlphaChannel(art, materialFlag));
}

std::string VoiceOf(const StoryConversationInfo& line) {
    if (!IsSelfLine(line)) return line.sound;
    const std::string mainHero = std::to_string(HeroData::Instance().GetMainHeroNo());
    // With main hero 5, "3,a;5,b" gives "b". Numbers are compared as text, so "05" would not
    // match, and the first matching entry wins.
    for (const std::string& entry : SplitStrings(line.sound, ';')) {
        std::vector<std::string> pair = SplitStrings(entry, ',');
        if (pair.size() != 2) continue;
        if (pair[0] == mainHero) return pair[1];
    }
    return {};
}

void PlayVoice(const StoryConversationInfo& line) {
    const std::string voice = VoiceOf(line);
    if (voice.empty()) return;
    if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayStoryAudioByNo(voice);
}

std::string ReplaceSelfName(std::string text, const std::string& name) {
    const std::string mark = kSelfName;
    // The search goes on behind the inserted name, so a name that itself contains the mark cannot
    // loop forever. In "Hi #SelfName#!" the mark is found at 3; with "Bo" put in, the next search
    // starts at 5.
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + name.size()))
        text.replace(at, mark.size(), name);
    return text;
}

const engine::Vector3 kTopBarPos[3] = {engine::Vector3(0, 0, 0), engine::Vector3(0, -98, 0),
                                       engine::Vector3(0, -385, 0)};
const engine::Vector3 kBottomBarPos[3] = {engine::Vector3(0, 0, 0), engine::Vector3(0, 174, 0),
                                          engine::Vector3(0, 385, 0)};

int32_t BarMove(int32_t value, const char* panel, const char* which) {
    if (value >= 0 && value <= 2) return value;
    Logger::LogError(std::string(panel) + ": " + which + " " + std::to_string(value) + " is not 0, 1 or 2; read as 0");
    return 0;
}

// Both bars must exist and both places must be 0 to 2, as neither is checked here. With equal
// places no message is sent, so a caller must not wait for one.
int32_t MoveCoverBars(engine::GameObject* top, engine::GameObject* bottom, int32_t from, int32_t to, float time,
                      engine::GameObject* panel) {
    // A slide still running would go on overwriting the start positions set below.
    kits::Tween::Stop(top);
    kits::Tween::Stop(bottom);
    top->transform()->set_localPosition(kTopBarPos[from]);
    bottom->transform()->set_localPosition(kBottomBarPos[from]);
    if (from == to) return from;
    kits::Tween::MoveTo(top, kits::Hash("position", kTopBarPos[to], "islocal", true, "time", time));
    // Only the bottom bar reports; both slides take the same time, so one message stands for the
    // pair.
    kits::Tween::MoveTo(bottom, kits::Hash("position", kBottomBarPos[to], "islocal", true, "time", time, "oncomplete",
                                           std::string("MoveToPosistion"), "oncompletetarget", panel));
    return to;
}

CoverBars FindCoverBars(engine::Transform* root) {
    engine::Transform* top = root ? root->Find("ShowInOut/Top/Sprite") : nullptr;
    engine::Transform* bottom = root ? root->Find("ShowInOut/Bottom/Sprite") : nullptr;
    return CoverBars{top ? top->gameObject() : nullptr, bottom ? bottom->gameObject() : nullptr};
}

// Coming in ends at place 1, where ShowOutShift starts. A point with 1 for both passes through 0,
// 1, 2; with 2 for both, through 2, 1, 0.
std::optional<BarShift> ShowInShift(int32_t move) {
    if (move == 1) return BarShift{0, 1};
    if (move == 2) return BarShift{2, 1};
    return std::nullopt;
}

std::optional<BarShift> ShowOutShift(int32_t move) {
    if (move == 2) return BarShift{1, 0};
    if (move == 1) return BarShift{1, 2};
    return std::nullopt;
}

void ShowBottomBelow(engine::GameObject* bottom) {
    if (!bottom) return;
    // Placed before it is activated, so it does not show at its old position.
    bottom->transform()->set_localPosition(engine::Vector3(0, -260, 0));
    bottom->SetActive(true);
}

void RaiseBottom(engine::GameObject* bottom) {
    if (bottom) bottom->transform()->set_localPosition(engine::Vector3(0, 230, 0));
}

SpeakerSlot FindSpeakerSlot(engine::GameObject* group, bool rotate) {
    engine::Transform* tex = group ? group->transform()->Find("Tex") : nullptr;
    engine::Transform* name = group ? group->transform()->Find("Name") : nullptr;
    SpeakerSlot slot;
    slot.tex = tex ? tex->gameObject()->GetComponent<widgets::UITexture>() : nullptr;
    slot.name = name ? name->gameObject()->GetComponent<widgets::UILabel>() : nullptr;
    if (rotate && slot.tex) slot.tex->transform()->set_localEulerAngles(engine::Vector3(0, 180, 0));
    return slot;
}

void CallClose(engine::Delegate<void(std::any)>& close, std::any& param) {
    engine::Delegate<void(std::any)> handler = std::move(close);
    std::any held = std::move(param);
    // A moved-from std::any is valid but unspecified, so both are cleared explicitly; a second
    // call then finds no handler and does nothing.
    close = nullptr;
    param.reset();
    if (handler) handler(held);
}

}  // namespace game::story
