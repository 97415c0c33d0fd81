#pragma once
// What every story panel shows the same way: the speaker of a line (the player's own lines
// marked "#SelfName#"), the portrait texture and the voice of a line.
#include <any>
#include <string>

#include "tables/StageRows.h"

namespace widgets {
class UITexture;
}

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

}  // namespace story
}  // namespace game
