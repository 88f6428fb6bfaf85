#include "Runtime/Utilities/GUID.h"
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace
{
std::string GUIDText(const core::string& s)
{
    return std::string(s.data(), s.size());
}
}

TEST(GUIDText, EachWordGivesEightDigitsLeastSignificantFirst)
{
    GUID guid;
    guid.data[0] = 0x12345678u;
    guid.data[1] = 0x9abcdef0u;
    guid.data[2] = 0x0000000fu;
    guid.data[3] = 0xf0000000u;
    EXPECT_EQ(GUIDText(GUIDToString(guid)), "87654321" "0fedcba9" "f0000000" "0000000f");
    EXPECT_EQ(GUIDText(GUIDToString(GUID())), std::string(32, '0'));
}

TEST(GUIDText, NewGUIDsAreRandomVersionFourUUIDs)
{
    std::set<std::string> seen;
    for (int i = 0; i < 64; ++i)
    {
        const GUID guid = NewGUID();
        EXPECT_TRUE(guid.IsValid());
        // Byte 6 carries the UUID version in its high half: 4 for random.
        EXPECT_EQ(4u, (guid.data[1] >> 20) & 0xF);
        seen.insert(GUIDText(GUIDToString(guid)));
    }
    EXPECT_EQ(64u, seen.size());
}
