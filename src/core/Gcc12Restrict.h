#pragma once
// gcc 12's inliner takes std::string's assignment of a literal for a copy that may overlap its
// own buffer and reports -Wrestrict (fixed in gcc 13). The pair silences that one warning
// around the statements it names, where rewriting them would read worse; other compilers see
// nothing.
#if defined(__GNUC__) && !defined(__clang__)
#define GCC12_RESTRICT_FALSE_POSITIVE_BEGIN \
    _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wrestrict\"")
#define GCC12_RESTRICT_FALSE_POSITIVE_END _Pragma("GCC diagnostic pop")
#else
#define GCC12_RESTRICT_FALSE_POSITIVE_BEGIN
#define GCC12_RESTRICT_FALSE_POSITIVE_END
#endif
