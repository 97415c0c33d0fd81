/*
 * Collects the parts of a form post in the order they were added; one binary part marks the whole
 * form as multipart, and nothing here clears that mark.
 */
#include "platform/engine/WWWForm.h"

namespace engine {

void WWWForm::AddField(std::string fieldName, std::string value) {
    Part part;
    part.name = std::move(fieldName);
    part.value = std::move(value);
    parts_.push_back(std::move(part));
}

// The number is stored as decimal text, so 42 and "42" give identical parts.
void WWWForm::AddField(std::string fieldName, int value) { AddField(std::move(fieldName), std::to_string(value)); }

void WWWForm::AddBinaryData(std::string fieldName, std::vector<uint8_t> contents, std::string fileName,
                            std::string mimeType) {
    Part part;
    part.name = std::move(fieldName);
    part.data = std::move(contents);
    part.fileName = fileName.empty() ? "file.dat" : std::move(fileName);
    part.mimeType = mimeType.empty() ? "application/octet-stream" : std::move(mimeType);
    part.binary = true;
    parts_.push_back(std::move(part));
    multipart_ = true;
}

}  // namespace engine
