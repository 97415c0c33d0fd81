#include "tables/XmlFile.h"

#include "core/Logger.h"

namespace game {

XmlFile& XmlFile::Instance() {
    static XmlFile instance;
    return instance;
}

void XmlFile::Reset() {
    Instance() = XmlFile();
}

void LogRepeatedKey(const std::string& text) {
    // A repeated key is a note for the table's author, written in debug builds only.
    Logger::LogError(text);
}

}  // namespace game
