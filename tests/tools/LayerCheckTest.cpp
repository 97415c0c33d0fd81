// The include check that holds src/ to its order of layers, run on small planted trees and on the
// project's own tree as the build runs it.
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "tools/ToolRun.h"

namespace layer_check_test {

namespace {

using namespace tooltest;

class LayerCheck : public ToolRun {
protected:
    LayerCheck() : ToolRun(PYTHON3_PATH) {}

    // A tree under the test's folder: each file (relative to the tree) with its text.
    fs::path Tree(const std::vector<std::pair<std::string, std::string>>& files) {
        const fs::path root = dir / "tree";
        for (const auto& [name, text] : files) {
            fs::create_directories((root / name).parent_path());
            std::ofstream(root / name, std::ios::binary) << text;
        }
        return root;
    }
    Run Check(const fs::path& root, const std::string& exceptions = {}) {
        const fs::path list = Write("exceptions.txt", exceptions);
        return Tool({LAYER_CHECK_PATH, "--root", root.string(), "--exceptions", list.string()});
    }
};

TEST_F(LayerCheck, TheProjectTreePasses) {
    Run run = Tool({LAYER_CHECK_PATH, "--root", CLIENT_SOURCE_DIR});
    EXPECT_EQ(run.exit, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("layer check: no include runs up the layers"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("layer check: no member is defined above its class"), std::string::npos) << run.out;
    // Every exception is printed with its reason, and none is left that matches nothing.
    EXPECT_NE(run.out.find("exception(s)"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("matches nothing"), std::string::npos) << run.out;
}

// A planted include that runs up fails, naming the file, the line and both layers.
TEST_F(LayerCheck, AnUpwardIncludeFailsWithFileLineAndLayers) {
    struct Case {
        std::string file;
        std::string include;
        std::string message;
    };
    const Case cases[] = {
        {"src/core/Planted.cpp", "ui/UIMgr.h",
         "src/core/Planted.cpp:3: layer core (core/) includes \"ui/UIMgr.h\" of the higher layer game (ui/)"},
        {"src/net/Planted.h", "model/RoleData.h",
         "src/net/Planted.h:3: layer net (net/) includes \"model/RoleData.h\" of the higher layer model (model/)"},
        {"src/tables/Planted.cpp", "net/records/BagRecords.h",
         "src/tables/Planted.cpp:3: layer tables (tables/) includes \"net/records/BagRecords.h\" of the higher layer net (net/)"},
        {"src/uibase/Planted.cpp", "features/shop/VIP.h",
         "src/uibase/Planted.cpp:3: layer uibase (uibase/) includes \"features/shop/VIP.h\" of the higher layer game (features/)"},
        {"src/battle/Planted.cpp", "app/PlayScript.h",
         "src/battle/Planted.cpp:3: layer game (battle/) includes \"app/PlayScript.h\" of the higher layer app (app/)"},
        {"src/platform/engine/Planted.cpp", "core/Logger.h",
         "src/platform/engine/Planted.cpp:3: layer platform (platform/) includes \"core/Logger.h\" of the higher layer core (core/)"},
        // Relative paths count where they land.
        {"src/core/Planted.cpp", "../features/B.h",
         "src/core/Planted.cpp:3: layer core (core/) includes \"../features/B.h\" of the higher layer game (features/)"},
        {"src/net/records/Planted.h", "../../model/RoleData.h",
         "src/net/records/Planted.h:3: layer net (net/) includes \"../../model/RoleData.h\" of the higher layer model (model/)"},
        {"src/tables/Planted.cpp", "./../uibase/UIMgr.h",
         "src/tables/Planted.cpp:3: layer tables (tables/) includes \"./../uibase/UIMgr.h\" of the higher layer uibase (uibase/)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        fs::remove_all(dir / "tree");
        const fs::path root = Tree({{c.file, "// planted\n#include <string>\n#include \"" + c.include + "\"\n"}});
        Run run = Check(root);
        EXPECT_EQ(run.exit, 1) << run.out;
        EXPECT_NE(run.out.find(c.message), std::string::npos) << run.out;
    }
}

// Includes of the own layer and of lower ones pass; so do system headers and the game layer's
// folders among themselves.
TEST_F(LayerCheck, DownwardAndSideIncludesPass) {
    const fs::path root = Tree({
        {"src/core/A.cpp", "#include \"core/B.h\"\n#include \"platform/engine/X.h\"\n#include <vector>\n"},
        {"src/net/records/R.h", "#include \"net/MessageBody.h\"\n#include \"tables/StageRows.h\"\n"},
        {"src/model/M.cpp", "#include \"net/records/R.h\"\n#  include \"core/A.h\"\n"},
        {"src/uibase/U.cpp", "#include \"model/M.h\"\n"},
        {"src/battle/B.cpp", "#include \"features/F.h\"\n#include \"ui/P.h\"\n#include \"uibase/U.h\"\n"},
        {"src/features/F.cpp", "#include \"battle/B.h\"\n#include \"protocol/role/R.h\"\n"},
        {"src/app/main.cpp", "#include \"startup/S.h\"\n"},
        {"src/core/Local.cpp", "#include \"Local.h\"\n#include \"../platform/engine/X.h\"\n"},
        // Beside the including file first: core/ui/Thing.h is core's own, not the ui folder's.
        {"src/core/ui/Thing.h", ""},
        {"src/core/Beside.cpp", "#include \"ui/Thing.h\"\n"},
        {"src/features/shop/S.cpp", "#include \"../F.h\"\n#include \"../../core/A.h\"\n"},
    });
    Run run = Check(root);
    EXPECT_EQ(run.exit, 0) << run.out;
}

// A listed exception passes and is printed with its reason; one that matches nothing is named.
TEST_F(LayerCheck, ExceptionsArePrintedWithTheirReasons) {
    const fs::path root = Tree({{"src/core/A.cpp", "#include \"ui/UIMgr.h\"\n"}});
    Run run = Check(root,
                    "# comment\n"
                    "src/core/A.cpp ui/UIMgr.h  # waits for the hook\n"
                    "src/core/Gone.cpp ui/UIMgr.h  # moved already\n");
    EXPECT_EQ(run.exit, 0) << run.out;
    EXPECT_NE(run.out.find("exception: src/core/A.cpp includes \"ui/UIMgr.h\": waits for the hook\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("exception: src/core/Gone.cpp includes \"ui/UIMgr.h\": moved already  [matches nothing"),
              std::string::npos)
        << run.out;

    // An exception without its reason is refused.
    Run bare = Check(root, "src/core/A.cpp ui/UIMgr.h\n");
    EXPECT_NE(bare.exit, 0);
    EXPECT_NE(bare.err.find("an exception is 'FILE INCLUDE  # reason' or 'FILE CLASS::MEMBER  # reason'"),
              std::string::npos)
        << bare.err;
}

// A member of a lower layer's class defined in a file of a higher layer fails, naming the file, the
// line, the member, the declaring header and both layers; listed as an exception it passes.
TEST_F(LayerCheck, AMemberDefinedAboveItsClassFails) {
    const std::string header =
        "#pragma once\n"
        "namespace game {\n"
        "enum class Kind { A };\n"
        "class Tables {\n"
        "public:\n"
        "    static int Price(int no);\n"
        "    struct Row { int Get() const; };\n"
        "    static int count;\n"
        "};\n"
        "}  // namespace game\n";
    struct Case {
        std::string file;
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {"src/startup/Prices.cpp",
         "#include \"tables/Tables.h\"\nnamespace game {\n\nint Tables::Price(int no) {\n    return no;\n}\n}\n",
         "src/startup/Prices.cpp:4: layer game (startup/) defines Tables::Price, a member of Tables declared in "
         "src/tables/Tables.h of the lower layer tables"},
        // Qualified by the namespace, returning a nested type, after a template head and an
        // attribute, with comments and strings around it.
        {"src/model/Rows.cpp",
         "// int Tables::Price(int) { } in a comment\nconst char* k = \"Tables::Price(\";\n"
         "[[nodiscard]] int game::Tables::Row::Get() const { return 1; }\n",
         "src/model/Rows.cpp:3: layer model (model/) defines Row::Get, a member of Row declared in "
         "src/tables/Tables.h of the lower layer tables"},
        {"src/net/Count.cpp", "namespace game {\nint\nTables::count = 0;\n}\n",
         "src/net/Count.cpp:3: layer net (net/) defines Tables::count, a member of Tables declared in "
         "src/tables/Tables.h of the lower layer tables"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        fs::remove_all(dir / "tree");
        const fs::path root = Tree({{"src/tables/Tables.h", header}, {c.file, c.text}});
        Run run = Check(root);
        EXPECT_EQ(run.exit, 1) << run.out;
        EXPECT_NE(run.out.find(c.message), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("layer check: 1 member(s) defined above their class"), std::string::npos) << run.out;
    }

    fs::remove_all(dir / "tree");
    const fs::path root = Tree({{"src/tables/Tables.h", header}, {"src/startup/Prices.cpp", cases[0].text}});
    Run listed = Check(root, "src/startup/Prices.cpp Tables::Price  # moves with the store\n");
    EXPECT_EQ(listed.exit, 0) << listed.out;
    EXPECT_NE(listed.out.find("exception: src/startup/Prices.cpp defines Tables::Price: moves with the store\n"),
              std::string::npos)
        << listed.out;
}

// Calls of a lower class's members, definitions in its own layer or below, a higher layer's own
// class or namespace of the same name, and enumerators are no definitions above the class.
TEST_F(LayerCheck, CallsAndOwnMembersPass) {
    const fs::path root = Tree({
        {"src/tables/Tables.h", "namespace game {\nclass Tables {\npublic:\n    static int Price(int no);\n};\n"
                                "enum class Kind { A, B };\n}\n"},
        {"src/tables/Tables.cpp", "namespace game {\nint Tables::Price(int no) { return no; }\n}\n"},
        {"src/startup/Store.cpp",
         "namespace game {\n"
         "static int first = Tables::Price(1);\n"
         "static auto* price = &Tables::Price;\n"
         "int Show() {\n    return Tables::Price(2) + static_cast<int>(Kind::B);\n}\n"
         "struct Shop : Tables::Base {\n    int Get() { return Tables::Price(3); }\n};\n"
         "using Tables::Price;\n"
         "}\n"},
        // features/ has a Kind of its own; its members are its own.
        {"src/features/Kind.h", "namespace game::shop {\nstruct Kind {\n    int Get();\n};\n}\n"},
        {"src/features/Kind.cpp", "namespace game::shop {\nint Kind::Get() { return 0; }\n}\n"},
        {"src/ui/Ns.cpp", "namespace Tables {\nint Price(int);\n}\nint Tables::Price(int no) { return no; }\n"},
    });
    Run run = Check(root);
    EXPECT_EQ(run.exit, 0) << run.out;
    EXPECT_NE(run.out.find("layer check: no member is defined above its class"), std::string::npos) << run.out;
}

// A folder of src/ that no layer names fails, so that a new room is placed on purpose.
TEST_F(LayerCheck, AFolderWithoutALayerFails) {
    const fs::path root = Tree({{"src/newroom/A.cpp", "#include \"core/Logger.h\"\n"}});
    Run run = Check(root);
    EXPECT_EQ(run.exit, 1) << run.out;
    EXPECT_NE(run.out.find("src/newroom/: a folder of src/ that has no layer"), std::string::npos) << run.out;
}

}  // namespace

}  // namespace layer_check_test
