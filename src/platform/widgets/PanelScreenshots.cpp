#include "platform/widgets/PanelScreenshots.h"

#include <algorithm>

#include "platform/engine/Animation.h"
#include "platform/engine/AtomicFile.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIRenderer.h"
#include "platform/widgets/UITweener.h"

namespace widgets {

namespace {

bool Running(const engine::Behaviour& b) { return b.isActiveAndEnabled(); }

UIPanel* PanelById(int id) {
    for (UIPanel* p : UIPanel::list())
        if (p->GetInstanceID() == id) return p;
    return nullptr;
}

std::string Escape(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += c;
        }
    }
    return out;
}

}  // namespace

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

bool PanelScreenshots::Settled(const UIPanel& panel) {
    // The panel and its parents: any tween or animation that runs changes how it looks.
    for (engine::Transform* t = panel.transform(); t != nullptr; t = t->parent()) {
        for (UITweener* tw : t->gameObject()->GetComponents<UITweener>())
            if (Running(*tw)) return false;
        for (engine::Animation* a : t->gameObject()->GetComponents<engine::Animation>())
            if (Running(*a) && a->isPlaying()) return false;
    }
    // Below it: a one-shot tween is an opening still under way (a looping one never ends).
    for (UITweener* tw : panel.gameObject()->GetComponentsInChildren<UITweener>())
        if (Running(*tw) && tw->style == UITweener::Style::Once) return false;
    // Nor while a one-shot tween runs in another open panel: a cover fading out over it, a
    // screen sliding away beside it.
    for (UIPanel* other : UIPanel::list()) {
        if (other == &panel || !other->gameObject()->activeInHierarchy()) continue;
        for (UITweener* tw : other->gameObject()->GetComponents<UITweener>())
            if (Running(*tw) && tw->style == UITweener::Style::Once) return false;
        for (UITweener* tw : other->gameObject()->GetComponentsInChildren<UITweener>())
            if (Running(*tw) && tw->style == UITweener::Style::Once) return false;
    }
    return true;
}

std::string PanelScreenshots::IndexHtml(const std::vector<Entry>& entries) {
    std::string html =
        "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Screenshots</title>\n"
        "<style>body{background:#222;color:#ddd;font-family:sans-serif}"
        "figure{display:inline-block;margin:8px;vertical-align:top}"
        "img{max-width:568px;border:1px solid #555}figcaption{max-width:568px}"
        "code{color:#9cf}</style></head>\n<body>\n<h1>Screenshots</h1>\n";
    for (const Entry& e : entries) {
        html += "<figure id=\"" + Escape(e.file) + "\"><a href=\"" + Escape(e.file) + "\"><img src=\"" +
                Escape(e.file) + "\" alt=\"" + Escape(e.name) + "\"></a>\n<figcaption>" +
                Escape(e.file.substr(0, e.file.find('-'))) + " &middot; frame " + std::to_string(e.frame) +
                " &middot; " + (e.shot ? "shot " : "") + "<b>" + Escape(e.name) + "</b>";
        if (!e.line.empty()) html += "<br><code>" + Escape(e.line) + "</code>";
        html += "</figcaption></figure>\n";
    }
    html += "</body></html>\n";
    return html;
}

bool PanelScreenshots::Write(long long frame, const std::string& name, bool shot, std::filesystem::path* file) {
    std::string error;
    std::optional<engine::PixelImage> picture = UIRenderer::RenderScreen(&error);
    if (!picture) {
        engine::Debug::LogError("screenshot: " + error);
        return false;
    }
    std::string number = std::to_string(entries_.size() + 1);
    if (number.size() < 3) number.insert(0, 3 - number.size(), '0');
    const std::string fileName = number + "-frame" + std::to_string(frame) + "-" + FileName(name) + ".png";
    *file = folder_ / fileName;
    if (!picture->SavePng(*file, &error)) {
        engine::Debug::LogError("screenshot: " + error);
        return false;
    }
    entries_.push_back({fileName, frame, name, shot, context_});
    if (!engine::AtomicFile::Write(folder_ / "index.html", IndexHtml(entries_), &error))
        engine::Debug::LogError("screenshot: cannot write the index page: " + error);
    return true;
}

std::optional<std::filesystem::path> PanelScreenshots::Shoot(long long frame, std::string_view name) {
    std::filesystem::path file;
    if (!Write(frame, std::string(name), true, &file)) return std::nullopt;
    return file;
}

std::vector<std::filesystem::path> PanelScreenshots::AfterFrame(long long frame) {
    const double gameNow = engine::Time::timeAsDouble(), realNow = engine::Time::unscaledTimeAsDouble();
    std::unordered_set<int> now;
    std::vector<UIPanel*> opened;
    for (UIPanel* p : UIPanel::list()) {
        if (!p->gameObject()->activeInHierarchy()) continue;
        now.insert(p->GetInstanceID());
        if (!open_.count(p->GetInstanceID())) opened.push_back(p);
    }
    open_ = std::move(now);
    // A panel that closed (or went) before it settled is not shot.
    std::erase_if(pending_, [&](const Pending& p) { return !open_.count(p.id); });
    std::unordered_set<const UIPanel*> openedSet(opened.begin(), opened.end());
    for (UIPanel* p : opened) {
        bool inner = false;  // inside another panel that opened with it
        for (engine::Transform* t = p->transform()->parent(); t != nullptr && !inner; t = t->parent()) {
            UIPanel* outer = UIPanel::Find(t);
            if (outer == nullptr) break;
            inner = openedSet.count(outer) != 0;
            t = outer->transform();
        }
        if (!inner) pending_.push_back({p->GetInstanceID(), gameNow, realNow});
    }
    std::vector<std::filesystem::path> written;
    for (auto it = pending_.begin(); it != pending_.end();) {
        UIPanel* p = PanelById(it->id);
        const double waited = std::max(gameNow - it->gameAt, realNow - it->realAt);
        // A small allowance: the frame that ends the wait may start a hair early in floats.
        if (p != nullptr && !Settled(*p) && waited < kMaxSettleSeconds - 1e-6) {
            ++it;
            continue;
        }
        if (p != nullptr) {
            std::filesystem::path file;
            if (Write(frame, p->gameObject()->name(), false, &file)) written.push_back(file);
        }
        it = pending_.erase(it);
    }
    return written;
}

}  // namespace widgets
