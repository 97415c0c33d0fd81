/*
 * Builds the flat text list that declares a record's wire layout. Each method appends exactly two
 * texts, descriptor then marker, so entry 2i always describes field i.
 */
#include "net/ProtocolSequence.h"

namespace game {

void ProtocolSequence::add(std::string_view name) { add(name, 0); }

void ProtocolSequence::add(std::string_view name, int endian) {
    list.emplace_back(name);
    list.push_back(std::to_string(endian));
}

void ProtocolSequence::addString(std::string_view name, std::string_view) { add(name, 0); }

void ProtocolSequence::addString(std::string_view name, std::string_view, int endian) { add(name, endian); }

// The comma marks a nested record, so neither argument should contain one.
void ProtocolSequence::addObject(std::string_view name, std::string_view num) {
    std::string d(name);
    d += ',';
    d += num;
    list.push_back(std::move(d));
    list.emplace_back("0");
}

// Joins the three parts with '-', as in "itemList-ChestItemRe-count".
void ProtocolSequence::addObjectArray(std::string_view name, std::string_view className, std::string_view num) {
    std::string d(name);
    d += '-';
    d += className;
    d += '-';
    d += num;
    list.push_back(std::move(d));
    list.emplace_back("0");
}

}  // namespace game
