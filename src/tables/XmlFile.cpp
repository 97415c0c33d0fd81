#include "tables/XmlFile.h"

#include "platform/engine/Debug.h"

namespace game {

XmlFile& XmlFile::Instance() {
    static XmlFile instance;
    return instance;
}

void XmlFile::Reset() {
    Instance() = XmlFile();
}

void LogRepeatedKey(const std::string& text) {
    engine::Debug::LogError(text);
}

}  // namespace game
