#include "Runtime/BaseClasses/ConstantString.h"
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>
#include "Runtime/BaseClasses/CommonString.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"

namespace
{
class ConstantStringTest : public ::testing::Test
{
protected:
    void SetUp() override { ExecuteInitializations(); }
    void TearDown() override { ExecuteCleanups(); }
};

TEST_F(ConstantStringTest, CommonWordsShareTheBuffer)
{
    const std::string text = "Transform";
    ConstantString s(text.c_str(), kMemTexture);
    EXPECT_TRUE(s.IsBuiltin());
    EXPECT_EQ(s.c_str(), CommonStringTable::Find("Transform"));
    EXPECT_EQ(s.GetReferenceCount(), 0);

    ConstantString empty;
    EXPECT_TRUE(empty.IsBuiltin());
    EXPECT_STREQ(empty.c_str(), "");
    empty.Assign(nullptr, kMemString);
    EXPECT_STREQ(empty.c_str(), "");
}

TEST_F(ConstantStringTest, OtherTextIsCopiedOnceAndShared)
{
    ConstantString a("Home run derby", kMemString);
    EXPECT_FALSE(a.IsBuiltin());
    EXPECT_EQ(a.GetReferenceCount(), 1);
    {
        ConstantString b(a);
        ConstantString c;
        c = b;
        EXPECT_EQ(b.c_str(), a.c_str());
        EXPECT_EQ(c.c_str(), a.c_str());
        EXPECT_EQ(a.GetReferenceCount(), 3);
    }
    EXPECT_EQ(a.GetReferenceCount(), 1);
    EXPECT_STREQ(a.c_str(), "Home run derby");
    a.Release();
    EXPECT_EQ(a.c_str(), nullptr);
    a.Reset();
    EXPECT_STREQ(a.c_str(), "");
}

TEST_F(ConstantStringTest, CopiesMayBeReleasedOnOtherThreads)
{
    ConstantString original("Shared across threads", kMemString);
    std::vector<ConstantString> copies(8, original);
    std::vector<std::thread> threads;
    for (ConstantString& copy : copies)
        threads.emplace_back([&copy] { copy.Release(); });
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(original.GetReferenceCount(), 1);
    EXPECT_STREQ(original.c_str(), "Shared across threads");
}

TEST_F(ConstantStringTest, AssigningOverASharedStringReleasesIt)
{
    ConstantString a("First value", kMemString);
    ConstantString b(a);
    b.Assign("Second value", kMemString);
    EXPECT_EQ(a.GetReferenceCount(), 1);
    EXPECT_STREQ(b.c_str(), "Second value");
    b.AssignCopy(b);
    EXPECT_STREQ(b.c_str(), "Second value");
}

TEST_F(ConstantStringTest, AssigningTheTextHeldAlreadyKeepsItsBlock)
{
    ConstantString a("Pinch hitter", kMemString);
    const char* block = a.c_str();
    const std::string same = "Pinch hitter";
    a.Assign(same.c_str(), kMemString);
    EXPECT_EQ(a.c_str(), block) << "equal text under the same label keeps the block";
    a.Assign(a.c_str(), kMemString);
    EXPECT_EQ(a.c_str(), block) << "its own characters";
    EXPECT_STREQ(a.c_str(), "Pinch hitter");
    a.Assign(same.c_str(), kMemTexture);
    EXPECT_NE(a.c_str(), block) << "another label makes a block of its own";
    EXPECT_STREQ(a.c_str(), "Pinch hitter");
    EXPECT_EQ(a.GetReferenceCount(), 1);

    ConstantString b("Transform", kMemString);
    ASSERT_TRUE(b.IsBuiltin());
    b.Assign(same.c_str(), kMemString);
    EXPECT_FALSE(b.IsBuiltin());
    b.Assign("Transform", kMemString);
    EXPECT_TRUE(b.IsBuiltin()) << "a common word still shares the buffer";
}
} // namespace
