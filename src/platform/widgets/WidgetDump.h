#pragma once
// A text dump of the visible widget tree, for the client's log and for tests to compare.
//
// One line per object that is active and either draws a visible widget or has one below it,
// indented two spaces per level:
//     Name                                       an object without a widget of its own
//     Name UILabel [x y w h] "text"              a visible widget: kind, screen rectangle in
//     Name UISprite [x y w h] "sprite_name"      whole pixels (x, y of the bottom-left corner),
//                                                then its text or sprite name, if any
// Objects whose widgets are all invisible (inactive, alpha 0, clipped out) are left out.
#include <string>

namespace engine {
class GameObject;
}

namespace widgets {

// The dump of the tree below root (root included).
std::string DumpWidgetTree(const engine::GameObject* root);
// The dump of every root of the active scenes, one tree after another.
std::string DumpAllWidgetTrees();
// Writes the dump below root (all trees for nullptr) to the engine log, one line each.
void LogWidgetTree(const engine::GameObject* root = nullptr);

}  // namespace widgets
