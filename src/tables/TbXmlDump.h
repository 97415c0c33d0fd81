#pragma once
// A binary XML document printed back as XML text, for people checking a table.
#include <string>

#include "tables/TbXml.h"

namespace game {

// The document as indented XML with an XML declaration: attributes in template order, numbers
// in the general format (with more digits only where 15 would not give the stored number back),
// each element's text right after its start tag. Converting the result again gives the same
// bytes as the document's own file when that file came from TbXmlSerializer.
std::string TbXmlDump(const TbXml& tbXml);

}  // namespace game
