#pragma once
// The inside of Properties, for Properties.cpp and the prefab parser only (nlohmann/json is
// heavy and stays out of every other file).
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/engine/Properties.h"

namespace engine {

struct Properties::Impl {
    nlohmann::ordered_json value = nlohmann::ordered_json::object();
    std::string context;
    Properties::Resolver resolver;

    const nlohmann::ordered_json* Find(std::string_view key) const {
        if (!value.is_object()) return nullptr;
        auto it = value.find(key);
        if (it == value.end()) return nullptr;
        return &*it;
    }
};

}  // namespace engine
