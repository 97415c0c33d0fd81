// The path-query XML parser on arbitrary input, a few queries over the result, and the
// product list parser: none may crash or read out of bounds.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "startup/GameConfigUpdater.h"
#include "startup/XMLParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto root = game::XMLParser().Parse(text);
    (void)root->GetValue(text.substr(0, 16));
    (void)root->GetNodeList("a>0>b");
    (void)root->GetValue("a>0>@x");
    game::GameConfigUpdater updater;
    (void)updater.ParserProductInfo(text);
    return 0;
}
