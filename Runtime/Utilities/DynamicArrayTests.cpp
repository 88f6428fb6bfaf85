#include "Runtime/Utilities/DynamicArray.h"
#include "Runtime/Utilities/CoreString.h"
#include <gtest/gtest.h>

TEST(DynamicArray, StartsEmptyUnderItsLabel)
{
    dynamic_array<int> a;
    EXPECT_EQ(kMemDynamicArray, a.get_memory_label());
    EXPECT_EQ(0u, a.size());
    EXPECT_EQ(0u, a.capacity());
    EXPECT_TRUE(a.owns_data());
    EXPECT_EQ(kMemPhysics, dynamic_array<int>(kMemPhysics).get_memory_label());
    EXPECT_EQ(32u, sizeof(dynamic_array<int>));
}

TEST(DynamicArray, PushBackDoublesTheCapacity)
{
    dynamic_array<int> a(kMemPhysics);
    const size_t expected[] = {1, 2, 4, 4, 8, 8, 8, 8, 16};
    for (int i = 0; i < 9; ++i)
    {
        a.push_back(i);
        EXPECT_EQ(expected[i], a.capacity()) << "after " << i + 1 << " elements";
    }
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(i, a[i]);
    EXPECT_EQ(kMemPhysics, a.get_memory_label());
}

TEST(DynamicArray, ReserveAllocatesExactlyAndNeverShrinks)
{
    dynamic_array<double> a;
    a.reserve(10);
    EXPECT_EQ(10u, a.capacity());
    a.reserve(3);
    EXPECT_EQ(10u, a.capacity());
    a.push_back(1.5);
    a.reserve(17);
    EXPECT_EQ(17u, a.capacity());
    EXPECT_EQ(1.5, a[0]);
}

TEST(DynamicArray, OutsideStorageIsCopiedOnGrowthAndNeverFreed)
{
    int buffer[4] = {1, 2, 3, 4};
    dynamic_array<int> a(kMemPhysics);
    a.assign_external(buffer, buffer + 4);
    EXPECT_FALSE(a.owns_data());
    EXPECT_EQ(buffer, a.data());
    EXPECT_EQ(4u, a.capacity()) << "the capacity word's top bit is not part of the capacity";

    a.push_back(5);
    EXPECT_TRUE(a.owns_data());
    EXPECT_NE(buffer, a.data());
    EXPECT_EQ(8u, a.capacity());
    ASSERT_EQ(5u, a.size());
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(i + 1, a[i]);
    EXPECT_EQ(kMemPhysics, a.get_memory_label());
    // `buffer` is on the stack: freeing it would abort under the sanitizer.
}

TEST(DynamicArray, OutsideStorageWithRoomIsWrittenInPlace)
{
    int buffer[8] = {};
    dynamic_array<int> a;
    a.assign_external(buffer, 0, 8);
    for (int i = 0; i < 8; ++i)
        a.push_back(i * 10);
    EXPECT_FALSE(a.owns_data());
    EXPECT_EQ(70, buffer[7]);
}

TEST(DynamicArray, ReserveCopiesOutsideStorageIntoAnOwnedBlock)
{
    float buffer[3] = {1, 2, 3};
    dynamic_array<float> a;
    a.assign_external(buffer, buffer + 3);
    a.reserve(2);
    EXPECT_FALSE(a.owns_data()) << "capacity already suffices";
    a.reserve(6);
    EXPECT_TRUE(a.owns_data());
    EXPECT_EQ(6u, a.capacity());
    EXPECT_EQ(3.0f, a[2]);
}

TEST(DynamicArray, ShrinkToFitGivesBackOnlyOwnedRoom)
{
    dynamic_array<int> numbers(kMemTempAlloc);
    numbers.reserve(100);
    for (int i = 0; i < 10; ++i)
        numbers.push_back(i);
    numbers.shrink_to_fit();
    EXPECT_EQ(numbers.capacity(), 10u);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(numbers[i], i) << "the elements move with the storage";
    numbers.clear();
    numbers.shrink_to_fit();
    EXPECT_EQ(numbers.capacity(), 0u);
    EXPECT_EQ(numbers.data(), nullptr);

    int outside[8] = {1, 2};
    dynamic_array<int> wrapped(kMemTempAlloc);
    wrapped.assign_external(outside, 2, 8);
    wrapped.shrink_to_fit();
    EXPECT_EQ(wrapped.data(), outside) << "outside storage is not the array's to give back";
    EXPECT_EQ(wrapped.capacity(), 8u);
}

TEST(DynamicArray, ClearDeallocForgetsStorage)
{
    dynamic_array<int> owned;
    owned.push_back(1);
    owned.clear_dealloc();
    EXPECT_EQ(nullptr, owned.data());
    EXPECT_EQ(0u, owned.size());
    EXPECT_EQ(0u, owned.capacity());

    int buffer[2] = {7, 8};
    dynamic_array<int> outside;
    outside.assign_external(buffer, buffer + 2);
    outside.clear_dealloc();
    EXPECT_EQ(nullptr, outside.data());
    EXPECT_TRUE(outside.owns_data());
    EXPECT_EQ(7, buffer[0]);
}

TEST(DynamicArray, CopiesOwnTheirStorageUnderTheSourceLabel)
{
    int buffer[3] = {4, 5, 6};
    dynamic_array<int> outside(kMemPhysics);
    outside.assign_external(buffer, buffer + 3);
    dynamic_array<int> copy(outside);
    EXPECT_TRUE(copy.owns_data());
    EXPECT_EQ(kMemPhysics, copy.get_memory_label());
    ASSERT_EQ(3u, copy.size());
    EXPECT_EQ(6, copy[2]);

    dynamic_array<int> assigned(kMemAudio);
    assigned = outside;
    EXPECT_EQ(kMemAudio, assigned.get_memory_label());
    EXPECT_EQ(5, assigned[1]);

    int* block = copy.data();
    dynamic_array<int> moved(std::move(copy));
    EXPECT_EQ(block, moved.data());
    EXPECT_EQ(0u, copy.size());
}

TEST(DynamicArray, HoldsElementsWithDestructors)
{
    dynamic_array<core::string> a;
    for (int i = 0; i < 20; ++i)
        a.emplace_back("a string long enough for the heap");
    a.push_back(a[0]); // an element of itself while full
    EXPECT_EQ(21u, a.size());
    EXPECT_STREQ("a string long enough for the heap", a.back().c_str());

    a.erase(a.begin() + 1, a.begin() + 19);
    EXPECT_EQ(3u, a.size());
    a.insert(a.begin() + 1, core::string("middle"));
    EXPECT_STREQ("middle", a[1].c_str());
    a.pop_back();
    a.resize_initialized(5, core::string("filler"));
    EXPECT_STREQ("filler", a[4].c_str());
    a.resize_initialized(2);
    EXPECT_EQ(2u, a.size());

    dynamic_array<core::string> copy(a);
    EXPECT_EQ(a[1], copy[1]);
    // Leaks of any element would fail the sanitizer run.
}

TEST(DynamicArray, EraseAndInsertKeepOrder)
{
    dynamic_array<int> a;
    for (int i = 0; i < 6; ++i)
        a.push_back(i);
    a.erase(a.begin() + 2);
    a.insert(a.begin(), 9);
    a.insert(a.end(), 8);
    const int expected[] = {9, 0, 1, 3, 4, 5, 8};
    ASSERT_EQ(7u, a.size());
    for (size_t i = 0; i < 7; ++i)
        EXPECT_EQ(expected[i], a[i]);
    a.resize_uninitialized(3);
    EXPECT_EQ(3u, a.size());
}
