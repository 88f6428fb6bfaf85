#include "Runtime/Serialize/ClassIDRedirection.h"
#include "Runtime/Serialize/SerializedFileTestHelpers.h"

using namespace serializedfiletests;

namespace
{
class ClassIDRedirectionTest : public SerializedFileTest
{
};

TEST_F(ClassIDRedirectionTest, FormerIDsMapToTheClassThatReplacedThem)
{
    EXPECT_EQ(RedirectClassID(kTestRenamedFormerClassID), kTestRenamedClassID);
    EXPECT_EQ(RedirectClassID(kTestRenamedClassID), kTestRenamedClassID) << "an ID without entry maps to itself";
    EXPECT_EQ(RedirectClassID(123456), 123456);
    EXPECT_EQ(RedirectClassID(-7), -1) << "negative IDs name no class";
    ClearClassIDRedirectionMap();
    EXPECT_EQ(RedirectClassID(kTestRenamedFormerClassID), kTestRenamedFormerClassID) << "cleared at shutdown";
}
} // namespace
