#include <gtest/gtest.h>
#include <vector>
#include "Platform/Host/iOS/HostFoundation.h"

TEST(HostFoundation, NoCopyDataGivesItsBufferToTheDeallocatorWhenTheLastReferenceGoes)
{
    static char s_Buffer[8];
    std::vector<std::pair<void*, size_t>> freed;
    NSData* data = NSData::dataWithBytesNoCopy(s_Buffer, 5, [&](void* bytes, size_t length) { freed.push_back({bytes, length}); });
    EXPECT_EQ(data->bytes(), s_Buffer) << "not copied";
    data->Retain();
    data->Release();
    EXPECT_TRUE(freed.empty());
    data->Release();
    ASSERT_EQ(freed.size(), 1u);
    EXPECT_EQ(freed[0].first, s_Buffer);
    EXPECT_EQ(freed[0].second, 5u);
}

TEST(HostFoundation, DictionaryKeepsInsertionOrderAndRetainsItsValues)
{
    const int32_t live = GetLiveObjectCount();
    NSMutableDictionary* dictionary = NSMutableDictionary::dictionary();
    NSString* a = NSString::stringWithUTF8String("a");
    NSNumber* b = NSNumber::numberWithInt(7);
    dictionary->setObject(a, "first");
    dictionary->setObject(b, "second");
    a->Release();
    b->Release();
    EXPECT_EQ(dictionary->count(), 2u);
    EXPECT_EQ(dictionary->keyAt(0), "first");
    EXPECT_EQ(dynamic_cast<NSNumber*>(dictionary->objectForKey("second"))->intValue(), 7);
    NSString* replacement = NSString::stringWithUTF8String("z");
    dictionary->setObject(replacement, "first");
    replacement->Release();
    EXPECT_EQ(dictionary->keyAt(0), "first") << "replaced in place";
    EXPECT_EQ(dynamic_cast<NSString*>(dictionary->objectForKey("first"))->UTF8String(), "z");
    NSMutableDictionary* copy = dictionary->copy();
    dictionary->setObject(nullptr, "first");
    EXPECT_EQ(dictionary->count(), 1u);
    EXPECT_EQ(dictionary->objectForKey("first"), nullptr);
    EXPECT_EQ(copy->count(), 2u) << "the copy keeps its own entries";
    dictionary->Release();
    copy->Release();
    EXPECT_EQ(GetLiveObjectCount(), live);
}

TEST(HostFoundation, ErrorsTellAMissingDescriptionFromAnEmptyOne)
{
    NSError* without = NSError::errorWithDomain("D", 1, nullptr);
    NSError* empty = NSError::errorWithDomain("D", 2, "");
    EXPECT_FALSE(without->hasLocalizedDescription());
    EXPECT_TRUE(empty->hasLocalizedDescription());
    without->Release();
    empty->Release();
}
