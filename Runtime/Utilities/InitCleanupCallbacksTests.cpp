#include "Runtime/Utilities/InitCleanupCallbacks.h"
#include <gtest/gtest.h>
#include <vector>

namespace
{
// Only the nodes of these tests record; other modules' nodes run too.
std::vector<int> s_Inits;
std::vector<int> s_Cleanups;

void InitCleanupRecordInit(void* userData) { s_Inits.push_back(*static_cast<int*>(userData)); }
void InitCleanupRecordCleanup(void* userData) { s_Cleanups.push_back(*static_cast<int*>(userData)); }

class InitCleanupCallbacks : public ::testing::Test
{
protected:
    void SetUp() override
    {
        s_Inits.clear();
        s_Cleanups.clear();
    }
    void TearDown() override
    {
        ExecuteCleanups();
        for (InitCleanupNode& node : m_Nodes)
            UnregisterInitCleanupCallbacks(&node);
    }

    void Register(int index, int order)
    {
        m_Values[index] = order;
        RegisterInitCleanupCallbacks(&m_Nodes[index], &InitCleanupRecordInit, &InitCleanupRecordCleanup, order, &m_Values[index]);
    }

    InitCleanupNode m_Nodes[4];
    int m_Values[4] = {};
};
}

TEST_F(InitCleanupCallbacks, StartUpRunsAscendingAndShutdownDescending)
{
    Register(0, 5);
    Register(1, -1000000);
    Register(2, 0);
    ExecuteInitializations();
    EXPECT_EQ((std::vector<int>{-1000000, 0, 5}), s_Inits);
    EXPECT_TRUE(m_Nodes[0].initialized && m_Nodes[1].initialized && m_Nodes[2].initialized);
    ExecuteCleanups();
    EXPECT_EQ((std::vector<int>{5, 0, -1000000}), s_Cleanups);
    EXPECT_FALSE(m_Nodes[0].initialized || m_Nodes[1].initialized || m_Nodes[2].initialized);
}

TEST_F(InitCleanupCallbacks, InitialisedNodesAreNotStartedTwice)
{
    Register(0, 1);
    ExecuteInitializations();
    Register(1, 0); // after start-up: waits for the next one
    EXPECT_FALSE(m_Nodes[1].initialized);
    ExecuteInitializations();
    EXPECT_EQ((std::vector<int>{1, 0}), s_Inits);

    ExecuteCleanups();
    ExecuteCleanups();
    EXPECT_EQ((std::vector<int>{1, 0}), s_Cleanups);

    // A second engine start runs every init function again.
    s_Inits.clear();
    ExecuteInitializations();
    EXPECT_EQ((std::vector<int>{0, 1}), s_Inits);
}

TEST_F(InitCleanupCallbacks, UnregisteredNodesAreSkipped)
{
    Register(0, 0);
    Register(1, 1);
    Register(2, 2);
    UnregisterInitCleanupCallbacks(&m_Nodes[1]);
    UnregisterInitCleanupCallbacks(&m_Nodes[1]);
    EXPECT_FALSE(IsInitCleanupNodeRegistered(&m_Nodes[1]));
    EXPECT_TRUE(IsInitCleanupNodeRegistered(&m_Nodes[0]));
    EXPECT_TRUE(IsInitCleanupNodeRegistered(&m_Nodes[2]));
    ExecuteInitializations();
    EXPECT_EQ((std::vector<int>{0, 2}), s_Inits);
}

TEST_F(InitCleanupCallbacks, NodesWithoutFunctionsStillChangeState)
{
    RegisterInitCleanupCallbacks(&m_Nodes[0], nullptr, nullptr, 3, nullptr);
    ExecuteInitializations();
    EXPECT_TRUE(m_Nodes[0].initialized);
    ExecuteCleanups();
    EXPECT_FALSE(m_Nodes[0].initialized);
}

TEST_F(InitCleanupCallbacks, EqualOrdersKeepListOrder)
{
    // New nodes go to the front of the list, so the last registered runs first.
    Register(0, 7);
    m_Values[0] = 1;
    Register(1, 7);
    m_Values[1] = 2;
    Register(2, 7);
    m_Values[2] = 3;
    ExecuteInitializations();
    EXPECT_EQ((std::vector<int>{3, 2, 1}), s_Inits);
}

namespace
{
int s_StaticInits = 0;
void CountStaticInit(void*) { ++s_StaticInits; }
}

TEST_F(InitCleanupCallbacks, StaticHelperRegistersForItsLifetime)
{
    s_StaticInits = 0;
    {
        StaticInitCleanup holder(&CountStaticInit, nullptr, 0);
        ExecuteInitializations();
        EXPECT_TRUE(holder.IsInitialized());
        ExecuteCleanups();
    }
    ExecuteInitializations();
    EXPECT_EQ(1, s_StaticInits) << "the destroyed helper left the list";
}
