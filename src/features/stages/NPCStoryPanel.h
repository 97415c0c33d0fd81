#pragma once
// NPCStoryPanel: a story conversation with an NPC (panel "NPCStoryPanel"). So far what the
// city's task conversation needs: Init at the first story point and the close handler, called
// once when the conversation is closed.
#include <any>
#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Delegate.h"
#include "tables/StageRows.h"

namespace game {

class NPCStoryPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "NPCStoryPanel";
    using StoryCloseHandle = engine::Delegate<void(std::any)>;

    StoryCloseHandle DelegateStoryCloseHandle;
    StoryPointInfo currentPoint;  // the point shown
    std::any param;               // handed to the close handler

    static NPCStoryPanel* Instance();

    void Init(const StoryPointInfo& info, bool bShowBackTexture, const StoryInfo* storyInfo, std::any param,
              bool endClosePanel, bool bShowEffect, bool bShowEnd, uint8_t type);
    // Ends the conversation: the close handler runs once, then the panel closes.
    void Close();

    void Awake() override;
    void OnDestroy() override;

private:
    bool closed_ = false;
};

}  // namespace game
