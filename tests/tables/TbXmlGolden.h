#pragma once
// Table files written out by hand, byte by byte, from the format's description.
#include <cstdint>
#include <vector>

namespace game {

using Bytes = std::vector<uint8_t>;

// The smallest document: one empty element "a".
inline const Bytes kSmallest = {0x01, 0x00, 0x00, 0x00, 0x01, 0x61, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00,
                                0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};

// <T><R a="5" b="x"/></T>
inline const Bytes kTableRow = {
    0x02, 0x00,                                                  // 0: 2 templates
    0x00, 0x00, 0x01, 0x54, 0x00, 0x00,                          // 2: template 0 "T", no attributes
    0x01, 0x00, 0x01, 0x52, 0x02, 0x00, 0x01, 0x61, 0x01, 0x62,  // 8: template 1 "R", a, b
    0x00, 0x01,                                                  // 18: kinds number, text
    0x02, 0x00,                                                  // 20: 2 nodes
    0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00,        // 22: node 0, child 1, no text
    0x01, 0x00, 0x01, 0x00, 0x00, 0x00,                          // 31: node 1, template 1, no children
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,              // 37: a -> value 0, b -> string 0
    0x00,                                                        // 45: no text
    0x01, 0x00, 0x00, 0x00, 0x01, 0x78,                          // 46: strings ["x"]
    0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x14, 0x40,  // 52: values [5.0]
};

// <Box label="second"><Item name="Deep"/>Late text</Box>: the element's text is met after its
// child element, so it enters the string pool after the child's value.
inline const Bytes kLateText = {
    0x02, 0x00,                                            // 0: 2 templates
    0x00, 0x00, 0x03, 'B', 'o', 'x', 0x01, 0x00,           // 2: template 0 "Box", 1 attribute
    0x05, 'l', 'a', 'b', 'e', 'l', 0x01,                   // 10: "label", text
    0x01, 0x00, 0x04, 'I', 't', 'e', 'm', 0x01, 0x00,      // 17: template 1 "Item", 1 attribute
    0x04, 'n', 'a', 'm', 'e', 0x01,                        // 27: "name", text
    0x02, 0x00,                                            // 33: 2 nodes
    0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00,        // 35: node 0, template 0, child 1
    0x00, 0x00, 0x00, 0x00,                                // 43: label -> string 0
    0x01, 0x02, 0x00, 0x00, 0x00,                          // 47: text -> string 2
    0x01, 0x00, 0x01, 0x00, 0x00, 0x00,                    // 52: node 1, template 1, no children
    0x01, 0x00, 0x00, 0x00,                                // 58: name -> string 1
    0x00,                                                  // 62: no text
    0x03, 0x00, 0x00, 0x00,                                // 63: 3 strings
    0x06, 's', 'e', 'c', 'o', 'n', 'd',                    // 67: "second"
    0x04, 'D', 'e', 'e', 'p',                              // 74: "Deep"
    0x09, 'L', 'a', 't', 'e', ' ', 't', 'e', 'x', 't',     // 79: "Late text"
    0x00, 0x00, 0x00, 0x00,                                // 89: no values
};

}  // namespace game
