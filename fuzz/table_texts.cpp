// The texts inside table attributes on arbitrary input: condition texts, number lists and
// vectors either parse or raise TableFormatError, never anything else.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tables/LoadDataFormXML.h"
#include "tables/TableValues.h"

namespace {

template <class F>
void Guarded(F&& f) {
    try {
        f();
    } catch (const game::TableFormatError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    Guarded([&] { (void)game::LoadDataFormXML::ConditionResolve(text); });
    Guarded([&] { (void)game::ParseIntList(text); });
    Guarded([&] { (void)game::ParseFloatList(text, ';'); });
    Guarded([&] { (void)game::ParseVector(text); });
    Guarded([&] { (void)game::ParseIntVector(text); });
    Guarded([&] { (void)game::ParseLenientVector(text); });
    Guarded([&] { (void)game::ParseVectorList(text); });
    (void)game::ParseTextList(text);
    (void)game::TrimText(text);
    return 0;
}
