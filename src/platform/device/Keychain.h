#pragma once
// Keychain: the stand-in for the phone's protected credential storage. Each item is one secret
// text kept in its own file under "<data folder>/Keychain/" (folder readable by the user only,
// files written atomically), never in the preference file. Values are never logged.
// Main thread.
#include <optional>
#include <string>
#include <string_view>

namespace device {

class Keychain {
public:
    // The secret held under the item name, or nullopt when none is held.
    static std::optional<std::string> Get(std::string_view item);
    // Replaces the item's secret; false (logged without the value) when it cannot be written.
    static bool Set(std::string_view item, std::string_view secret);
    // Forgets the item; true when nothing is held afterwards.
    static bool Delete(std::string_view item);
};

}  // namespace device
