/*
 * Gives each test a temporary resource folder and a reset table store, then clears the store and
 * deletes the folder afterwards. XML from a test is converted to bytes and written under the root
 * the loaders were pointed at, where a loader run by the test can find it. A table therefore has
 * to be written before its loader runs.
 */
#include "TableFixture.h"

#include <fstream>
#include <random>

#include "tables/TableResources.h"
#include "tables/TbXmlSerializer.h"

namespace game::testing {

void UseResourceRoot(const std::filesystem::path& root) {
    TableResources::SetRoot(root);
}

TableFixture::TableFixture() {
    std::random_device rd;
    root_ =
        std::filesystem::temp_directory_path() / ("tables_" + std::to_string(rd()) + std::to_string(rd()));
    // File streams do not create folders, so WriteTableBytes relies on this one existing.
    std::filesystem::create_directories(root_ / "ConfigureXMLBytes");
    UseResourceRoot(root_);
    XmlFile::Reset();
    engine::Debug::SetEcho(false);
}

TableFixture::~TableFixture() {
    XmlFile::Reset();
    // The error code overload reports a failed removal without throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
}

std::vector<uint8_t> TableFixture::Convert(std::string_view xml) {
    auto bytes = TbXmlSerializer().SerializeXmlString(xml);
    EXPECT_TRUE(bytes.has_value());
    return bytes.value_or(std::vector<uint8_t>{});
}

void TableFixture::WriteTable(std::string_view name, std::string_view xml) {
    WriteTableBytes(name, Convert(xml));
}

void TableFixture::WriteTableBytes(std::string_view name, const std::vector<uint8_t>& bytes) {
    std::ofstream out(root_ / "ConfigureXMLBytes" / (std::string(name) + ".bytes"), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void TableFixture::WriteResource(std::string_view fileName, std::string_view text) {
    std::ofstream out(root_ / std::string(fileName), std::ios::binary);
    out << text;
}

bool TableFixture::Run(std::string_view table, LoadDataFormXML::Loader loader) {
    return LoadDataFormXML::Instance().Run({table, loader, "load failed"});
}

}  // namespace game::testing
