#pragma once
// What every legion guild screen shares: the live-instance accessor, opening and closing by
// name, word tips, children by path, row keys and the Base numbers. Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace engine {
class Transform;
}
namespace widgets {
class UIEventListener;
class UILabel;
class UISprite;
}  // namespace widgets

namespace game {
class GuildRe;
}

namespace game::legion {

// The cached instance when it is alive, else the first live one in the scene (stored; null
// when there is none).
template <class T>
T* LiveInstance(engine::Ref<T>& cache) {
    T* cached = cache.get();
    if (cached && !cached->IsPendingDestroy()) return cached;
    cache = nullptr;
    for (T* found : engine::FindObjectsOfType<T>())
        if (!found->IsPendingDestroy()) {
            cache = found;
            break;
        }
    return cache.get();
}

// UIMgr::OpenUI / CloseUI by name (nothing without a panel manager).
void OpenPanel(std::string_view name);
void ClosePanel(std::string_view name);
// The Text-table text of `key` as a word tip; WordTipText shows a text as it is.
void WordTip(std::string_view key);
void WordTipText(const std::string& text);
std::string Text(std::string_view key);

// Below `root` by path; null when missing.
engine::GameObject* Child(const engine::Transform* root, std::string_view path);
widgets::UILabel* LabelAt(const engine::Transform* root, std::string_view path);
widgets::UISprite* SpriteAt(const engine::Transform* root, std::string_view path);
// The click listener of the child (added when it has none); null when the child is missing.
widgets::UIEventListener* ButtonAt(const engine::Transform* root, std::string_view path);
void SetLabel(const engine::Transform* root, std::string_view path, const std::string& text);
void SetSprite(const engine::Transform* root, std::string_view path, const std::string& name);
void SetShown(const engine::Transform* root, std::string_view path, bool shown);

// A whole decimal number (optional sign), nothing else around it.
std::optional<int64_t> ParseInteger(std::string_view text);
// The key of the row a button sits in: its parent's name as a 64-bit number; logged and
// nullopt when it is not one (`what` names the action).
std::optional<int64_t> RowKey(const engine::GameObject* button, std::string_view what);
// The whole-number Amount of a Base row; logged and nullopt when the row is missing or its
// Amount is not a number (`what` names the action refused).
std::optional<int64_t> BaseAmount(std::string_view no, std::string_view what);

// The role's values from the role information (0 without one) and the main hero's level.
int64_t OwnRoleId();
int32_t OwnRace();
int64_t OwnGold();
int64_t OwnMoney();
int32_t MainHeroLevel();

// The player's guild record, the working copy of the icon, type and required level while they
// are edited (an empty record is put in when there is none).
GuildRe& WorkingCopy();

}  // namespace game::legion
