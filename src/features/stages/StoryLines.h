#pragma once
// What every story panel shows the same way: the speaker of a line (the player's own lines
// marked "#SelfName#"), the portrait texture and the voice of a line, the cover bars' moves and
// the close call-back.
#include <any>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/Delegate.h"
#include "platform/engine/Math.h"
#include "tables/StageRows.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace widgets {
class UILabel;
class UITexture;
}  // namespace widgets

namespace game {

// An opener's parameter, handed back to the close call-back unchanged; a held parameter names
// the player's own lines (`name`) and their portrait (`heroNo`).
struct StoryPanelParamInfo {
    std::string heroNo;
    std::string name;
};

namespace story {

inline constexpr const char* kSelfName = "#SelfName#";

struct Speaker {
    std::string name;
    std::string art;
};

bool IsSelfLine(const StoryConversationInfo& line);
// The speaker of a line. The player's lines: the held parameter's name and hero when `param`
// holds a StoryPanelParamInfo and `useParam` is set; else, with `roleCreation`, while the role
// panel is open its chosen hero and no name; else the role's name and the main hero's number.
Speaker SpeakerOf(const StoryConversationInfo& line, const std::any& param, bool useParam, bool roleCreation);
// The portrait: the hero texture of the art (none when it has no file) with its alpha material.
void ShowPortrait(widgets::UITexture* texture, const std::string& art, bool materialFlag);
// The voice to play for a line: for the player's lines the sound of the main hero's entry in
// "hero,sound;hero,sound" (entries not made of two parts skipped; none when no entry matches),
// otherwise the line's sound itself. Empty: nothing to play.
std::string VoiceOf(const StoryConversationInfo& line);
void PlayVoice(const StoryConversationInfo& line);
// Every "#SelfName#" of the text replaced by `name` (the row is never changed).
std::string ReplaceSelfName(std::string text, const std::string& name);

// The cover bars' three places, by index: 0 out of view, 1 framing the lines, 2 out of view
// the other way.
extern const engine::Vector3 kTopBarPos[3];
extern const engine::Vector3 kBottomBarPos[3];
// A point's bar movement (ShowIn / ShowOut) as played: 0 to 2 as they stand; any other value is
// logged as "<panel>: <which> <value> is not 0, 1 or 2; read as 0" and reads as 0.
int32_t BarMove(int32_t value, const char* panel, const char* which);
// Moves the bars from place `from` to place `to`: both stop and stand at `from`; unless the
// places are the same they slide there linearly over `time`, and the bottom bar's arrival sends
// "MoveToPosistion" to `panel`. Returns the place the bars end at.
int32_t MoveCoverBars(engine::GameObject* top, engine::GameObject* bottom, int32_t from, int32_t to, float time,
                      engine::GameObject* panel);
// A panel's cover bars, "ShowInOut/Top/Sprite" and "ShowInOut/Bottom/Sprite" under its root
// (null when missing). The bars move only when both are there.
struct CoverBars {
    engine::GameObject* top = nullptr;
    engine::GameObject* bottom = nullptr;
    bool ready() const { return top && bottom; }
};
CoverBars FindCoverBars(engine::Transform* root);
// The bars' move for a point's ShowIn (1: place 0 to 1, 2: place 2 to 1) and for its ShowOut
// (1: place 1 to 2, 2: place 1 to 0); none for 0 or any other value.
struct BarShift {
    int32_t from;
    int32_t to;
};
std::optional<BarShift> ShowInShift(int32_t move);
std::optional<BarShift> ShowOutShift(int32_t move);
// The bottom bar (the speakers) is shown below the screen while the cover bars come in, and
// raised into view when they are in. A missing bar is skipped.
void ShowBottomBelow(engine::GameObject* bottom);
void RaiseBottom(engine::GameObject* bottom);

// A speaker's side of the bottom bar: the portrait "Tex" and the name "Name" under its group
// (null when missing); the portrait is turned around when `rotate` (the line's HeadTexRotate).
struct SpeakerSlot {
    widgets::UITexture* tex = nullptr;
    widgets::UILabel* name = nullptr;
};
SpeakerSlot FindSpeakerSlot(engine::GameObject* group, bool rotate);

// Runs a panel's close call-back once with its parameter: both are taken out of the panel first,
// so a call-back that opens the next story finds the panel already cleared.
void CallClose(engine::Delegate<void(std::any)>& close, std::any& param);

}  // namespace story
}  // namespace game
