#include "platform/widgets/PanelScreenshots.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIRenderer.h"

namespace widgets {

bool PanelScreenshots::Prepare(std::string* error) {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec || !std::filesystem::is_directory(folder_, ec)) {
        if (error != nullptr) *error = "cannot make the screenshot folder " + folder_.string();
        return false;
    }
    return true;
}

std::string PanelScreenshots::FileName(std::string_view name) {
    constexpr std::string_view clone = "(Clone)";
    while (name.size() >= clone.size() && name.substr(name.size() - clone.size()) == clone)
        name.remove_suffix(clone.size());
    std::string out;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                        c == '_' || c == '.';
        out += ok ? c : '_';
    }
    if (out.empty() || out.find_first_not_of('.') == std::string::npos) out = "Panel" + out;
    return out;
}

std::vector<std::filesystem::path> PanelScreenshots::AfterFrame(long long frame) {
    std::unordered_set<int> now;
    std::vector<UIPanel*> opened;
    for (UIPanel* p : UIPanel::list()) {
        if (!p->gameObject()->activeInHierarchy()) continue;
        now.insert(p->GetInstanceID());
        if (!open_.count(p->GetInstanceID())) opened.push_back(p);
    }
    open_ = std::move(now);
    std::vector<std::filesystem::path> written;
    if (opened.empty()) return written;
    std::unordered_set<const UIPanel*> openedSet(opened.begin(), opened.end());
    std::optional<engine::PixelImage> picture;
    bool tried = false;
    for (UIPanel* p : opened) {
        bool inner = false;  // inside another panel that opened with it
        for (engine::Transform* t = p->transform()->parent(); t != nullptr && !inner; t = t->parent()) {
            UIPanel* outer = UIPanel::Find(t);
            if (outer == nullptr) break;
            inner = openedSet.count(outer) != 0;
            t = outer->transform();
        }
        if (inner) continue;
        if (!tried) {
            tried = true;
            std::string error;
            picture = UIRenderer::RenderScreen(&error);
            if (!picture) engine::Debug::LogError("screenshot: " + error);
        }
        if (!picture) break;
        std::filesystem::path file =
            folder_ / ("frame" + std::to_string(frame) + "-" + FileName(p->gameObject()->name()) + ".png");
        std::string error;
        if (picture->SavePng(file, &error)) written.push_back(file);
        else engine::Debug::LogError("screenshot: " + error);
    }
    return written;
}

}  // namespace widgets
