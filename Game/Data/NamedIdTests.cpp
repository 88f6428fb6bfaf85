#include <gtest/gtest.h>
#include <string>
#include "Game/Data/KindLinkRow.h"
#include "Game/Data/NamedId.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace
{
// Ids 1 and 2 are "Fastball" and "FASTBALL", 3 has an empty name; the
// column asked for is recorded.
int g_NamedIdTestColumn = -1;
ScriptingStringPtr NamedIdTestLookup(int32_t id, int32_t column)
{
    g_NamedIdTestColumn = column;
    switch (id)
    {
        case 1: return ScriptingStringNew("Fastball");
        case 2: return ScriptingStringNew("FASTBALL");
        case 3: return ScriptingStringNew("");
        default: return nullptr;
    }
}

std::string NamedIdTestText(int32_t id)
{
    return ScriptingStringToUtf8(Game::NamedId(id).ToString());
}

class NamedIdTest : public ::testing::Test
{
protected:
    void SetUp() override { Game::SetNamedIdTextLookup(&NamedIdTestLookup); }
    void TearDown() override { Game::SetNamedIdTextLookup(nullptr); }
};

TEST_F(NamedIdTest, TheTextIsTheNameOfColumnZeroOrTheDigits)
{
    EXPECT_EQ("Fastball", NamedIdTestText(1));
    EXPECT_EQ(0, g_NamedIdTestColumn);
    EXPECT_EQ("3", NamedIdTestText(3)) << "an empty name";
    EXPECT_EQ("-42", NamedIdTestText(-42)) << "no name";
    Game::SetNamedIdTextLookup(nullptr);
    EXPECT_EQ("1", NamedIdTestText(1)) << "without the lookup no id has a name";
}

TEST_F(NamedIdTest, NamesDifferingInCaseHashAlikeAndTheHashIsTheLowerCasedTextsHash)
{
    EXPECT_EQ(Game::NamedId(1).GetHashCode(), Game::NamedId(2).GetHashCode());
    EXPECT_EQ(ScriptObjectGetHashCode(ScriptingStringNew("fastball")), Game::NamedId(1).GetHashCode());
    EXPECT_EQ(ScriptObjectGetHashCode(ScriptingStringNew("77")), Game::NamedId(77).GetHashCode());
    EXPECT_NE(Game::NamedId(1).GetHashCode(), Game::NamedId(3).GetHashCode());
    // The runtime's hash of a boxed id asks the id itself.
    EXPECT_EQ(Game::NamedId(2).GetHashCode(), ScriptObjectGetHashCode(ScriptBox(Game::NamedId(2))));
}

TEST(KindLinkRow, AnswersItsKindRangesAndWhetherItLinks)
{
    Game::KindLinkRow* row = ScriptNew<Game::KindLinkRow>();
    ASSERT_EQ(3, row->m_Values->Length());
    EXPECT_FALSE(row->get_HasLink());
    struct Case
    {
        int kind;
        bool tens;
        bool twenties;
    };
    for (const Case& c : {Case{9, false, false}, Case{10, true, false}, Case{19, true, false}, Case{20, false, true}, Case{29, false, true},
                          Case{30, false, false}})
    {
        row->m_KindCode = c.kind;
        EXPECT_EQ(c.kind, row->get_KindCode());
        EXPECT_EQ(c.tens, row->IsKindRange10()) << c.kind;
        EXPECT_EQ(c.twenties, row->IsKindRange20()) << c.kind;
    }
    row->m_Link = 1;
    EXPECT_TRUE(row->get_HasLink());
}
}  // namespace
