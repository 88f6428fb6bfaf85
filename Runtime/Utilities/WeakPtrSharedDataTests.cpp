#include "Runtime/Utilities/WeakPtrSharedData.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include <gtest/gtest.h>

namespace
{
// A stand-in for the audio types' shared blocks: data of its own and the one
// virtual operation a derived type adds.
class TestSharedData : public WeakPtrSharedData
{
public:
    TestSharedData(MemLabelId label, int* destroyed) : WeakPtrSharedData(label), m_Destroyed(destroyed) {}
    ~TestSharedData() override { ++*m_Destroyed; }
    virtual int Payload() const { return 42; }

private:
    int* m_Destroyed;
};
} // namespace

TEST(WeakPtrSharedData, StartsWithOneReferenceUnderNewDelete)
{
    int destroyed = 0;
    WeakPtrSharedData* data = NUVEX_NEW(TestSharedData, kMemNewDelete)(kMemNewDelete, &destroyed);
    EXPECT_EQ(1, data->GetRefCount());
    EXPECT_EQ(kMemNewDelete, data->GetMemoryLabel());
    data->Release();
    EXPECT_EQ(1, destroyed);
}

TEST(WeakPtrSharedData, LastReleaseDestroysTheDerivedBlock)
{
    int destroyed = 0;
    TestSharedData* data = NUVEX_NEW(TestSharedData, kMemAudio)(kMemAudio, &destroyed);
    data->Retain();
    data->Retain();
    EXPECT_EQ(3, data->GetRefCount());
    data->Release();
    data->Release();
    EXPECT_EQ(0, destroyed);
    EXPECT_EQ(42, data->Payload());
    data->Release();
    EXPECT_EQ(1, destroyed) << "destroyed once, through the derived destructor";
}
