#pragma once
// WWWForm: the fields and files of an HTTP form post (see WWW).
//
//   WWWForm form;
//   form.AddField("id", replyId);
//   form.AddBinaryData("file", zipped, "Log.zip", "UTF-8");
//   WWW upload(url, form);
//
// Text fields only: the body is "application/x-www-form-urlencoded". With any binary part it is
// "multipart/form-data", the text fields as plain parts, in the order added.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class WWWForm {
public:
    struct Part {
        std::string name;
        std::string value;          // text fields
        std::vector<uint8_t> data;  // binary parts
        std::string fileName;
        std::string mimeType;
        bool binary = false;
    };

    void AddField(std::string fieldName, std::string value);
    void AddField(std::string fieldName, int value);
    // A file part; an empty file name becomes "file.dat", an empty type
    // "application/octet-stream".
    void AddBinaryData(std::string fieldName, std::vector<uint8_t> contents, std::string fileName = {},
                       std::string mimeType = {});

    const std::vector<Part>& parts() const { return parts_; }
    bool multipart() const { return multipart_; }

private:
    std::vector<Part> parts_;
    bool multipart_ = false;
};

}  // namespace engine
