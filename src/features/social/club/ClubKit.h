#pragma once
// What the club window, its rows and its dialogs share: texts by key, word tips, and the
// look-up of a screen's children by path, which logs the first missing path and then finds
// nothing more. Main thread only.
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace widgets {
class UIEventListener;
}

namespace game::club {

std::string Text(std::string_view key);
std::string Text(std::string_view key, std::initializer_list<std::string> args);
// A text as a floating word tip (UIMgr::ShowDialog with the text alone).
void WordTipText(const std::string& text);
inline void WordTip(std::string_view key) { WordTipText(Text(key)); }
// UIMgr::OpenUI with the effect flag, no slide-in unless `style`, at the list's depth.
void OpenPanel(std::string_view name, std::string_view style = {});
void ClosePanel(std::string_view name);

// Children below `root` by path; the first one missing is logged with `owner` and every later
// look-up gives null.
class ChildFinder {
public:
    ChildFinder(const engine::Transform* root, std::string_view owner) : root_(root), owner_(owner) {}
    engine::GameObject* Object(std::string_view path);
    template <class T>
    T* Get(std::string_view path) {
        engine::GameObject* go = Object(path);
        return go ? go->GetComponent<T>() : nullptr;
    }
    // The click listener of the child (added when it has none).
    widgets::UIEventListener* Button(std::string_view path);
    bool ok() const { return ok_; }

private:
    const engine::Transform* root_;
    std::string owner_;
    bool ok_ = true;
};

}  // namespace game::club
