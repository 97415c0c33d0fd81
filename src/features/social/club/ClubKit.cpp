/*
 * Thin wrappers over XmlFile and UIMgr, plus the path look-up that rows use to fill their child
 * pointers. Panel and tip calls do nothing while there is no UIMgr instance.
 */
#include "features/social/club/ClubKit.h"

#include "core/Logger.h"
#include "platform/widgets/UIEventListener.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game::club {

std::string Text(std::string_view key) { return XmlFile::Instance().GetText(key); }

std::string Text(std::string_view key, std::initializer_list<std::string> args) {
    return XmlFile::Instance().GetText(key, args);
}

void WordTipText(const std::string& text) {
    if (UIMgr* mgr = UIMgr::Instance()) mgr->ShowDialog(text);
}

void OpenPanel(std::string_view name, std::string_view style) {
    if (UIMgr* mgr = UIMgr::Instance()) mgr->OpenUI(name, true, style, false, 0);
}

void ClosePanel(std::string_view name) {
    if (UIMgr* mgr = UIMgr::Instance()) mgr->CloseUI(name);
}

engine::GameObject* ChildFinder::Object(std::string_view path) {
    // The first miss turns ok_ false for good, so one wrong path gives one log line rather than
    // one per later child. A null root also gives null, but logs nothing and leaves ok_ true.
    if (!ok_ || !root_) return nullptr;
    engine::Transform* t = root_->Find(path);
    if (!t) {
        Logger::LogError(owner_ + ": no child \"" + std::string(path) + "\"");
        ok_ = false;
        return nullptr;
    }
    return t->gameObject();
}

widgets::UIEventListener* ChildFinder::Button(std::string_view path) {
    engine::GameObject* go = Object(path);
    return go ? widgets::UIEventListener::Get(go) : nullptr;
}

}  // namespace game::club
