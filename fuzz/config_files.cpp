// The downloaded configuration parsers on arbitrary input: the resource information, the
// system notices, the server list and the resource version list. None may crash; a text that
// is accepted must leave a consistent store.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/Debug.h"
#include "startup/GameConfigUpdater.h"
#include "startup/ResVersionList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::Debug::SetEcho(false);
        return true;
    }();
    (void)quiet;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    game::GameConfigUpdater updater;
    (void)updater.ParserResourceInfo(text);
    (void)updater.ParserSystemNoticeInfo(text);
    (void)updater.ParserServerListInfo(text);
    std::string version;
    if (auto list = game::ResVersionList::Parse(text, version)) {
        std::string again;
        (void)game::ResVersionList::Parse(game::ResVersionList::Serialize(*list, version), again);
    }
    return 0;
}
