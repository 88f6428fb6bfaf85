#include "Runtime/Allocator/MemoryLabels.h"
#include <gtest/gtest.h>
#include <cstring>

TEST(MemoryLabels, NamesFollowIdentifierOrder)
{
    struct Row { MemLabelId label; const char* name; };
    const Row rows[] = {
        {kMemTempLabels, "TempLabels"}, {kMemTempAlloc, "TempAlloc"}, {kMemNewDelete, "NewDelete"},
        {kMemBaseObject, "BaseObject"}, {kMemBootstrap, "Bootstrap"}, {kMemCachingManager, "CachingManager"},
    };
    for (const Row& r : rows)
        EXPECT_STREQ(r.name, GetMemLabelName(r.label));
    EXPECT_EQ(9, kMemNewDeleteId);
    EXPECT_EQ(51, kMemBaseObjectId);
    EXPECT_EQ(130, kMemBootstrapId);
    EXPECT_EQ(145, kMemCachingManagerId);
}

TEST(MemoryLabels, IdentifierBeyondTableIsCustom)
{
    EXPECT_STREQ("Custom", GetMemLabelName(MemLabelId(static_cast<MemLabelIdentifier>(146))));
    EXPECT_STREQ("Custom", GetMemLabelName(MemLabelId(static_cast<MemLabelIdentifier>(4000))));
}
