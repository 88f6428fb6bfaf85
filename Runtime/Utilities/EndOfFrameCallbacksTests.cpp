#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>
#include "Runtime/Utilities/EndOfFrameCallbacks.h"

namespace
{
std::vector<std::string>& EndOfFrameRuns()
{
    static std::vector<std::string> s_Runs;
    return s_Runs;
}

// Notes its name when run and releases itself, as callbacks do.
class NotingEndOfFrameCallback : public EndOfFrameCallback
{
public:
    explicit NotingEndOfFrameCallback(std::string name) : m_Name(std::move(name)) {}
    void Run() override
    {
        EndOfFrameRuns().push_back(m_Name);
        delete this;
    }

private:
    std::string m_Name;
};

class EndOfFrameCallbacksTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Whatever earlier code left queued runs now, out of the way.
        RunEndOfFrameCallbacks();
        RunEndOfFrameCallbacks();
        EndOfFrameRuns().clear();
    }
};
} // namespace

TEST_F(EndOfFrameCallbacksTest, ThisFrameRunsNowNextFrameRunsAtTheFollowingEnd)
{
    EnqueueEndOfFrameCallback(new NotingEndOfFrameCallback("now-1"), false);
    EnqueueEndOfFrameCallback(new NotingEndOfFrameCallback("later"), true);
    EnqueueEndOfFrameCallback(new NotingEndOfFrameCallback("now-2"), false);
    RunEndOfFrameCallbacks(); // end of frame N
    EXPECT_EQ((std::vector<std::string>{"now-1", "now-2"}), EndOfFrameRuns());
    RunEndOfFrameCallbacks(); // end of frame N+1
    EXPECT_EQ((std::vector<std::string>{"now-1", "now-2", "later"}), EndOfFrameRuns());
    RunEndOfFrameCallbacks();
    EXPECT_EQ(3u, EndOfFrameRuns().size());
}

TEST_F(EndOfFrameCallbacksTest, CallbacksQueuedFromOtherThreadsAllRun)
{
    std::vector<std::thread> producers;
    for (int t = 0; t < 4; ++t)
        producers.emplace_back([t] {
            for (int i = 0; i < 100; ++i)
                EnqueueEndOfFrameCallback(new NotingEndOfFrameCallback(std::to_string(t)), false);
        });
    for (std::thread& producer : producers)
        producer.join();
    RunEndOfFrameCallbacks();
    EXPECT_EQ(400u, EndOfFrameRuns().size());
}

TEST_F(EndOfFrameCallbacksTest, NullIsIgnored)
{
    EnqueueEndOfFrameCallback(nullptr, false);
    RunEndOfFrameCallbacks();
    EXPECT_TRUE(EndOfFrameRuns().empty());
}
