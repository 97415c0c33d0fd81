#pragma once
// LoadTables: runs the given loaders of the table store in order, for fixtures that need a few
// bundled tables. The list names its type so that loaders of different families mix in it; the
// failure names the first loader (by its place in the list) that read nothing.
#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>

#include "tables/LoadDataFormXML.h"

namespace testsupport {

inline ::testing::AssertionResult LoadTables(std::initializer_list<game::LoadDataFormXML::Loader> loaders) {
    game::LoadDataFormXML& tables = game::LoadDataFormXML::Instance();
    std::size_t at = 0;
    for (game::LoadDataFormXML::Loader load : loaders) {
        if (!(tables.*load)()) return ::testing::AssertionFailure() << "loader " << at << " of the list read nothing";
        ++at;
    }
    return ::testing::AssertionSuccess();
}

}  // namespace testsupport
