#pragma once
// The value kinds of table attributes beyond the reader's typed getters: trimmed texts,
// integers from text, vectors and lists held in one text attribute. Splitting keeps empty
// parts ("1,,2" has three parts; the empty text is one empty part) and trims nothing.
//
// A part that is not a well-formed number, or a vector with fewer than three parts, makes the
// table malformed: these raise TableFormatError, which stops the loader (the rows registered
// before stay) and is logged with the table's name by LoadDataFormXML::Run.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

#include "core/TextParse.h"  // SplitText

namespace game {

class TbXmlNode;

class TableFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// SplitText: core/TextParse.h.
// Without leading and trailing white space.
std::string_view TrimText(std::string_view text);

// A decimal integer: optional sign and digits, white space around allowed; anything else or a
// value outside int32 raises TableFormatError.
int32_t ParseTableInt(std::string_view part);
// A decimal number with "." and an optional exponent, white space around allowed; anything else
// raises TableFormatError.
float ParseTableFloat(std::string_view part);

// The attribute as a text, as TbXmlNode::GetStringValue gives it (a number in the general
// format), with a quick path for whole numbers, which most table numbers are.
std::string ReadText(const TbXmlNode& row, std::string_view name);
// The attribute as a text with white space trimmed.
std::string GetTrimmedText(const TbXmlNode& row, std::string_view name);
// The attribute's text parsed as an integer; with emptyIsZero an empty text gives 0.
int32_t GetIntFromText(const TbXmlNode& row, std::string_view name, bool emptyIsZero);

// "x,y,z": the first three parts as floats; later parts are ignored.
engine::Vector3 ParseVector(std::string_view text);
// As ParseVector, each part read as an integer and stored as a float.
engine::Vector3 ParseIntVector(std::string_view text);
// Exactly three parts give the vector; empty or any other count gives (0, 0, 0).
engine::Vector3 ParseLenientVector(std::string_view text);
// Three float attributes as one vector.
engine::Vector3 GetXYZVector(const TbXmlNode& row, std::string_view x, std::string_view y,
                             std::string_view z);

// Every part as an integer, in order.
std::vector<int32_t> ParseIntList(std::string_view text, char separator = ',');
// Every part as a float, in order.
std::vector<float> ParseFloatList(std::string_view text, char separator = ',');
// Every part as a text, in order.
std::vector<std::string> ParseTextList(std::string_view text, char separator = ',');
// Groups separated by ";", each a vector "x,y,z".
std::vector<engine::Vector3> ParseVectorList(std::string_view text);

}  // namespace game
