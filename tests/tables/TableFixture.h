#pragma once
// A fresh store and a private resources folder per test: tables are written as XML, converted
// with the table writer into ConfigureXMLBytes/<Name>.bytes, and read back by the real loaders.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "support/LogCapture.h"
#include "tables/LoadDataFormXML.h"
#include "tables/XmlFile.h"

namespace game::testing {

class TableFixture : public ::testing::Test {
public:
    // The binary form of an XML text.
    static std::vector<uint8_t> Convert(std::string_view xml);

protected:
    TableFixture();
    ~TableFixture() override;

    // Writes the table's binary form from XML source.
    void WriteTable(std::string_view name, std::string_view xml);
    // Writes raw bytes as the table's binary form (damaged files).
    void WriteTableBytes(std::string_view name, const std::vector<uint8_t>& bytes);
    // Writes a plain resource file (AwakeText.xml).
    void WriteResource(std::string_view fileName, std::string_view text);
    // Runs a loader the way the load order does.
    bool Run(std::string_view table, LoadDataFormXML::Loader loader);

    XmlFile& store() { return XmlFile::Instance(); }

    std::filesystem::path root_;
    testsupport::LogCapture log_;
};

// Points the loaders at a resources root.
void UseResourceRoot(const std::filesystem::path& root);

}  // namespace game::testing
