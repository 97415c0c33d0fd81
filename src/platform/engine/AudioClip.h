#pragma once
// AudioClip: a sound as content, headless: a name and a length in seconds. Clips are the files
// "<path>.clip.json" of the resources root ({ "name": "login_bg", "length": 92.5 }), loaded by
// path without extension as the game names them ("Audio/SceneBg/login_bg").
//
// Load(path) is the clip form of Resources.Load: built once per path and kept, shared by every
// source that plays it. A missing or malformed clip gives nullptr and is logged once per path
// (a sound that is asked for every frame does not flood the log). Main thread.
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AudioClip {
public:
    AudioClip(std::string name, float length) : name_(std::move(name)), length_(length) {}

    const std::string& name() const { return name_; }
    float length() const { return length_; }  // seconds, never negative

    // The clip "<path>.clip.json", or nullptr (logged once per path).
    static std::shared_ptr<const AudioClip> Load(std::string_view path);
    // Forgets the loaded clips and the paths already reported missing (tests, a new root).
    static void ClearCache();

private:
    std::string name_;
    float length_ = 0;
};

}  // namespace engine
