#pragma once
// VoiceEndReport: what a voice clip's object carries to tell someone that the clip is over. The
// tutorial's "UGAudioPlayer" is one: the sound manager adds it by name to a tutorial voice
// played with an end report and hands it the state number and the call-back, which runs when
// the clip's object goes (at the clip's end, or when the clip is stopped early).
#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Delegate.h"

namespace game {

using UGStateEnd = engine::Delegate<void(int32_t)>;

class VoiceEndReport : public engine::Behaviour {
public:
    virtual void SetEndEvent(int32_t no, UGStateEnd end) = 0;
};

}  // namespace game
