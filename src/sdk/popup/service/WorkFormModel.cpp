#include "sdk/popup/service/WorkFormModel.h"

#include <nlohmann/json.hpp>

namespace sdk {

namespace {

std::string TextOf(const nlohmann::json& form, const char* key) {
    auto it = form.find(key);
    if (it == form.end()) return {};
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number_integer()) return std::to_string(it->get<long long>());
    if (it->is_number()) return it->dump();
    return {};
}

}  // namespace

WorkFormModel WorkFormModel::initWorkFormModel(const nlohmann::json& form) {
    WorkFormModel m;
    if (!form.is_object()) return m;
    m.cwfid = TextOf(form, "CWFID");
    m.STATE = TextOf(form, "STATE");
    m.email = TextOf(form, "EMAIL");
    m.CONTACT = TextOf(form, "CONTACT");
    m.CONTENT = TextOf(form, "CONTENT");
    m.TIMEBEGIN = TextOf(form, "TIMEBEGIN");
    return m;
}

}  // namespace sdk
