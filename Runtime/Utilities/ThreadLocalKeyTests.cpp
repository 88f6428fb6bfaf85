#include "Runtime/Utilities/ThreadLocalKey.h"
#include <gtest/gtest.h>
#include <thread>

TEST(ThreadLocalKey, EachThreadSeesItsOwnValue)
{
    ThreadLocalKey key;
    ASSERT_TRUE(key.IsValid());
    EXPECT_EQ(nullptr, key.GetValue());
    int mine = 1;
    key.SetValue(&mine);
    void* seenByOther = &mine;
    std::thread([&] {
        seenByOther = key.GetValue();
        int theirs = 2;
        key.SetValue(&theirs);
    }).join();
    EXPECT_EQ(nullptr, seenByOther);
    EXPECT_EQ(&mine, key.GetValue());
}

namespace
{
ThreadLocalKey* s_Key = nullptr;
void* s_ValueSeenAtInit = reinterpret_cast<void*>(1);
void ReadKeyAtInit(void*) { s_ValueSeenAtInit = s_Key->GetValue(); }
}

TEST(ThreadLocalKey, EngineStartRecreatesTheKeyBeforeOtherInitFunctions)
{
    ThreadLocalKey key;
    s_Key = &key;
    int value = 3;
    key.SetValue(&value);
    InitCleanupNode reader;
    RegisterInitCleanupCallbacks(&reader, &ReadKeyAtInit, nullptr, kThreadLocalKeyInitOrder + 1, nullptr);

    ExecuteInitializations();
    EXPECT_EQ(nullptr, s_ValueSeenAtInit);
    EXPECT_TRUE(key.IsValid());
    EXPECT_EQ(nullptr, key.GetValue());
    key.SetValue(&value);
    EXPECT_EQ(&value, key.GetValue());

    ExecuteCleanups();
    UnregisterInitCleanupCallbacks(&reader);
}
