// The registry of record and head classes, and the declaration check every record gets.
#include <gtest/gtest.h>

#include "net/FieldPlan.h"
#include "net/GameMessageHead.h"
#include "net/MessageBody.h"
#include "net/TestRecords.h"

namespace record_registry_test {

using namespace game;

TEST(RecordRegistry, EveryRegisteredClassIsDeclaredCorrectly) {
    std::vector<const RecordClass*> all = RecordRegistry::All();
    // Without this the loop below would pass on an empty registry.
    ASSERT_FALSE(all.empty());
    for (const RecordClass* cls : all) {
        SCOPED_TRACE(cls->Name());
        std::vector<std::string> problems = CheckRecordClass(*cls);
        EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    }
    EXPECT_TRUE(RecordRegistry::Conflicts().empty()) << ::testing::PrintToString(RecordRegistry::Conflicts());
}

TEST(RecordRegistry, DeclarationMistakesAreFound) {
    using codectest::BrokenCountAfterList;
    using codectest::BrokenElementClass;
    using codectest::BrokenMissingAccessor;
    // PrintToString() joins the problems into one searchable string and escapes quotes inside
    // them, which is why the first pattern looks for a backslash before each quote.
    auto problems = [](const RecordClass& cls) { return ::testing::PrintToString(CheckRecordClass(cls)); };
    // The broken classes are reached through StaticRecordClass() because they stay out of the
    // registry. If one were registered, the test above would report its mistakes as real ones.
    EXPECT_NE(problems(BrokenMissingAccessor::StaticRecordClass()).find("no accessor for field \\\"missing\\\""),
              std::string::npos);
    EXPECT_NE(problems(BrokenCountAfterList::StaticRecordClass()).find("is not declared before it"),
              std::string::npos);
    EXPECT_NE(problems(BrokenElementClass::StaticRecordClass()).find("no record class named NoSuchRecord"),
              std::string::npos);
    EXPECT_EQ(RecordRegistry::Find("BrokenMissingAccessor"), nullptr);  // never registered
}

TEST(RecordRegistry, ClassesAreFoundByNameIgnoringCaseAndKind) {
    const RecordClass* head = RecordRegistry::Find("gamemessagehead");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->Name(), "GameMessageHead");
    EXPECT_EQ(head->GetKind(), RecordClass::Kind::Head);
    EXPECT_NE(RecordRegistry::Find("PVPMessageHead", RecordClass::Kind::Head), nullptr);
    EXPECT_NE(RecordRegistry::Find("StateServerMessageHead", RecordClass::Kind::Head), nullptr);
    // The name exists, but the kind filter turns a match of the other kind into nullptr.
    EXPECT_EQ(RecordRegistry::Find("GameMessageHead", RecordClass::Kind::Body), nullptr);
    EXPECT_EQ(RecordRegistry::CreateBody("GameMessageHead"), nullptr);  // a head is not a body
    auto body = RecordRegistry::CreateBody("TESTROLERE");
    ASSERT_TRUE(body);
    EXPECT_TRUE(RecordCast<codectest::TestRoleRe>(body));
    // The first object is still held by body, so its address cannot be reused and differing
    // pointers prove a separate object.
    EXPECT_NE(RecordRegistry::CreateBody("TestRoleRe"), body);  // a new object every time
    EXPECT_EQ(RecordRegistry::Find("NoSuchRecord"), nullptr);
}

TEST(RecordRegistry, FieldsAreMatchedIgnoringCase) {
    const RecordClass& cls = codectest::TestRoleListResp::StaticRecordClass();
    ASSERT_NE(cls.FindField("count"), nullptr);
    // The lookup ignores case, but the field keeps its declared spelling: asking for "count"
    // returns the one named "COUNT".
    EXPECT_EQ(cls.FindField("count")->name, "COUNT");
    EXPECT_EQ(cls.FindField("Result")->type, WireType::Int32);
    EXPECT_EQ(cls.FindField("list")->type, WireType::List);
    EXPECT_EQ(cls.FindField("nothing"), nullptr);
    ProtocolSequence seq = GameMessageHead().getSequnce();
    EXPECT_EQ(seq.size(), 12u);
    // The list is flat text: the name "Version" and the "0" that goes with it are neighbouring
    // entries, so code walking it has to keep track of the position.
    EXPECT_EQ(seq.getList()[0], "Version");
    EXPECT_EQ(seq.getList()[1], "0");
}

}  // namespace record_registry_test
