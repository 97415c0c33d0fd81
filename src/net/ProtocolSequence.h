#pragma once
// ProtocolSequence: the ordered wire declaration of one record or head, filled by its
// setSequnce. Texts come in pairs: a descriptor, then an endian marker ("0" big-endian,
// anything else little-endian). Descriptors: a plain field is its name ("result"); a list is
// name-Class-countField ("itemList-ChestItemRe-count"); a nested record is name,Class
// ("roleInfo,QueryRoleInfoResp"). List and nested entries always carry "0".
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class ProtocolSequence {
public:
    void add(std::string_view name);                   // plain field, marker "0"
    void add(std::string_view name, int endian);       // plain field, marker `endian` in decimal
    // A string field; `resource` is accepted and has no effect on the encoding.
    void addString(std::string_view name, std::string_view resource);
    void addString(std::string_view name, std::string_view resource, int endian);
    // A nested record field of class `num`.
    void addObject(std::string_view name, std::string_view num);
    // A list of `className` records whose element count is the (earlier) field named `num`.
    void addObjectArray(std::string_view name, std::string_view className, std::string_view num);

    const std::vector<std::string>& getList() const { return list; }
    size_t size() const { return list.size(); }  // number of texts: two per field

private:
    std::vector<std::string> list;
};

}  // namespace game
