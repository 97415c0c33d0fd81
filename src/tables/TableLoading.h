#pragma once
// The common steps of every table loader. A loader is one ReadTable call whose callback turns
// one row element into a row object and registers it:
//
//   bool TextLoaders::LoadBaseInfoConfig() {
//       return ReadTable("Base", "Base/Property", [](const TbXmlNode& r) {
//           BaseInfo row;
//           row.id = r.GetStringValue("No");
//           XmlFile::Instance().AddBaseInfo(std::move(row));
//       });
//   }
#include <string>
#include <string_view>
#include <vector>

#include "tables/TableMap.h"
#include "tables/TableValues.h"
#include "tables/TbXml.h"

namespace game {

namespace detail {
// The table's document; nullptr (logged) when the resource gives no bytes. A damaged file
// raises TbXmlError.
std::unique_ptr<TbXml> LoadTableDocument(std::string_view resource);
// The rows at the path; empty (logged) when none match.
std::vector<const TbXmlNode*> TableRows(const TbXml& doc, std::string_view resource,
                                        std::string_view rowPath);
[[noreturn]] void RethrowWithRow(size_t rowIndex);

// Calls readRow for each row at rowPath in document order; false when none match. An error
// raised while reading a row is raised again naming the row's position.
template <class ReadRow, class BeforeRows>
bool ReadRows(const TbXml& doc, std::string_view resource, std::string_view rowPath, ReadRow& readRow,
              BeforeRows& beforeRows) {
    std::vector<const TbXmlNode*> rows = TableRows(doc, resource, rowPath);
    if (rows.empty()) return false;
    beforeRows(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        try {
            readRow(*rows[i]);
        } catch (...) {
            RethrowWithRow(i + 1);
        }
    }
    return true;
}
}  // namespace detail

// Fetches "ConfigureXMLBytes/<resource>", reads it, and calls readRow for each element at
// rowPath in document order. False when there are no bytes or no rows; an error raised while
// reading a row is raised again naming the row's position.
template <class ReadRow>
bool ReadTable(std::string_view resource, std::string_view rowPath, ReadRow&& readRow) {
    std::unique_ptr<TbXml> doc = detail::LoadTableDocument(resource);
    if (!doc) return false;
    auto none = [](size_t) {};
    return detail::ReadRows(*doc, resource, rowPath, readRow, none);
}
// The same, calling beforeRows(count) once with the number of rows before the first is read,
// so that the container they go into is sized once instead of growing row by row.
template <class BeforeRows, class ReadRow>
bool ReadTable(std::string_view resource, std::string_view rowPath, BeforeRows&& beforeRows, ReadRow&& readRow) {
    std::unique_ptr<TbXml> doc = detail::LoadTableDocument(resource);
    if (!doc) return false;
    return detail::ReadRows(*doc, resource, rowPath, readRow, beforeRows);
}

// The child elements of a row at a relative path. A required list that is empty raises
// TableFormatError.
std::vector<const TbXmlNode*> ChildRows(const TbXmlNode& row, std::string_view path, bool required);

}  // namespace game
