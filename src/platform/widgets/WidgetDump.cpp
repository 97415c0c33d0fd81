/*
 * Walks game objects depth first and turns their visible widgets into indented text. The recursive
 * helper reports whether a subtree wrote anything, so a parent without a visible widget gets a
 * bare name line only when something below it shows. The public functions start that walk at one
 * root or at every scene's roots, and the logging one cuts the finished text back into lines.
 */
#include "platform/widgets/WidgetDump.h"

#include <cmath>
#include <sstream>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIWidget.h"

namespace widgets {

namespace {

std::string Quote(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        // Written as the two characters \n, since LogWidgetTree splits the dump at real line
        // breaks and would tear a multi-line label apart.
        if (c == '\n') out += "\\n";
        else if (c == '"') out += "\\\"";
        else out += c;
    }
    return out + "\"";
}

// Writes the subtree's lines into out; returns whether anything visible was written.
bool Dump(const engine::GameObject* go, int level, std::string& out) {
    // An inactive object ends the walk here, so nothing below it is visited.
    if (go == nullptr || !go->activeInHierarchy()) return false;
    std::string mine;
    const std::string indent(static_cast<size_t>(level) * 2, ' ');
    // An object with two visible widgets gets two lines at the same indent.
    for (UIWidget* w : go->GetComponents<UIWidget>()) {
        if (!w->isVisible()) continue;
        engine::Rect r = w->screenRect();
        std::ostringstream line;
        line << indent << go->name() << ' ' << w->kindName() << " [" << std::lround(r.x) << ' ' << std::lround(r.y) << ' '
             << std::lround(r.width) << ' ' << std::lround(r.height) << ']';
        std::string text = w->dumpText();
        if (!text.empty()) line << ' ' << Quote(text);
        mine += line.str() + "\n";
    }
    // Gathered apart from out: this object's line comes first, but whether it is needed is known
    // only after the children are done.
    std::string children;
    for (engine::Transform* t : go->transform()->children()) Dump(t->gameObject(), level + 1, children);
    if (mine.empty() && children.empty()) return false;
    out += mine.empty() ? indent + go->name() + "\n" : mine;
    out += children;
    return true;
}

}  // namespace

std::string DumpWidgetTree(const engine::GameObject* root) {
    std::string out;
    Dump(root, 0, out);
    return out;
}

std::string DumpAllWidgetTrees() {
    std::string out;
    engine::Runtime& rt = engine::Runtime::Instance();
    for (int scene : rt.Scenes())
        for (engine::GameObject* go : rt.GetRootObjects(scene)) Dump(go, 0, out);
    for (engine::GameObject* go : rt.GetRootObjects(engine::Runtime::kDontDestroyOnLoadScene)) Dump(go, 0, out);
    return out;
}

void LogWidgetTree(const engine::GameObject* root) {
    std::string dump = root != nullptr ? DumpWidgetTree(root) : DumpAllWidgetTrees();
    size_t start = 0;
    while (start < dump.size()) {
        size_t end = dump.find('\n', start);
        if (end == std::string::npos) end = dump.size();
        engine::Debug::Log("UI " + dump.substr(start, end - start));
        start = end + 1;
    }
}

}  // namespace widgets
