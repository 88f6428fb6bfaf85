#include "Runtime/Serialize/PPtrRemapTransfer.h"
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace
{
class RemapRecorder : public GenerateIDFunctor
{
public:
    int32_t GenerateInstanceID(int32_t instanceID, int32_t metaFlags) override
    {
        calls.push_back({instanceID, metaFlags});
        return instanceID;
    }
    std::vector<std::pair<int32_t, int32_t>> calls;
};

TEST(PPtrRemapTransfer, TheMetaFlagStackOrsEachLevelIntoTheOneBelow)
{
    PPtrRemapTransfer transfer(0, nullptr, false);
    EXPECT_EQ(transfer.GetMetaFlags(), 0);
    transfer.PushMetaFlag(0x1);
    EXPECT_EQ(transfer.GetMetaFlags(), 0x1);
    transfer.PushMetaFlag(0x40);
    EXPECT_EQ(transfer.GetMetaFlags(), 0x41);
    transfer.PushMetaFlag(0);
    EXPECT_EQ(transfer.GetMetaFlags(), 0x41);
    transfer.PopMetaFlag();
    transfer.PopMetaFlag();
    EXPECT_EQ(transfer.GetMetaFlags(), 0x1);
    transfer.PopMetaFlag();
    transfer.PopMetaFlag();
    EXPECT_EQ(transfer.GetMetaFlags(), 0) << "the bottom entry stays";

    for (int depth = 0; depth < 100; ++depth)
        transfer.PushMetaFlag(1 << (depth % 31));
    EXPECT_EQ(transfer.GetMetaFlags(), 0x7FFFFFFF) << "deep nesting grows the stack";
    for (int depth = 0; depth < 84; ++depth)
        transfer.PopMetaFlag();
    EXPECT_EQ(transfer.GetMetaFlags(), 0xFFFF) << "the levels below the growth are kept";
    for (int depth = 0; depth < 16; ++depth)
        transfer.PopMetaFlag();
    EXPECT_EQ(transfer.GetMetaFlags(), 0);
}

TEST(PPtrRemapTransfer, AReferenceIsOfferedWithItsOwnFlagsAddedForItsVisitOnly)
{
    RemapRecorder recorder;
    PPtrRemapTransfer transfer(0, &recorder, false);
    transfer.PushMetaFlag(0x1);
    EXPECT_EQ(transfer.RemapInstanceID(0, 0x40), 0) << "a null reference is offered too";
    EXPECT_EQ(transfer.RemapInstanceID(-12, 0), -12);
    EXPECT_EQ(transfer.GetMetaFlags(), 0x1);
    ASSERT_EQ(recorder.calls.size(), 2u);
    EXPECT_EQ(recorder.calls[0], std::make_pair(0, 0x41));
    EXPECT_EQ(recorder.calls[1], std::make_pair(-12, 0x1));
}
} // namespace
