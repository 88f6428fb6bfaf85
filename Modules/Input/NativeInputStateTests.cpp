#include <gtest/gtest.h>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include "Modules/Input/IInput.h"
#include "Modules/Input/NativeInputState.h"
#include "Modules/Input/NativeInputTestClasses.h"
#include "Runtime/File/FileSystemForTests.h"
#include "Runtime/Scripting/ModuleScriptingClasses.h"
#include "Runtime/Utilities/PlatformShellForTests.h"

NUVEX_SCRIPT_CLASS(nativeinputtests::NativeInputSystem, ScriptingObject, "NuvexEngine.InputModule.dll",
                   "NuvexEngineInternal.Input", "NativeInputSystem");
NUVEX_SCRIPT_METHOD(nativeinputtests::NativeInputSystem, NotifyBeforeUpdate);
NUVEX_SCRIPT_METHOD(nativeinputtests::NativeInputSystem, NotifyDeviceDiscovered);
NUVEX_SCRIPT_METHOD(nativeinputtests::NativeInputSystem, NotifyUpdate);

using namespace nativeinputtests;

namespace
{
class NativeInputStateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Record() = ScriptRecord();
        m_Shell.timeSinceStartup = 42.5;
        m_Methods = GetNativeInputScriptMethods();
    }

    // The events of the last NotifyUpdate call.
    const UpdateCall& LastUpdate() { return Record().updates.back(); }

    shelltest::FakePlatformShell m_Shell;
    shelltest::ScopedPlatformShell m_ShellScope{m_Shell};
    NativeInputScriptMethods m_Methods;
    ::NativeInputState m_System;
};

constexpr uint32_t kNativeInputTestFormat = InputFourCC('T', 'E', 'S', 'T');

// A polled device that queues more events per poll than the ring holds and
// counts its finished polls.
class NativeInputFloodingDevice : public InputDeviceCallbacks
{
public:
    explicit NativeInputFloodingDevice(::NativeInputState& system) : m_System(system) {}
    int64_t IOCTL(uint32_t, void*, int32_t) override { return -1; }
    bool NeedsPolling() override { return true; }
    void Poll() override
    {
        const std::vector<uint8_t> event = MakeEvent(InputFourCC('F', 'L', 'O', 'D'), 1000, 1, 0.0);
        for (int i = 0; i < 12; ++i)
            m_System.QueueEvent(AsEvent(event));
        std::lock_guard<std::mutex> hold(m_Mutex);
        ++m_FinishedPolls;
        m_Finished.notify_all();
    }
    // True once a poll has finished. Bounded so that a poller stuck inside
    // its poll fails the test instead of hanging it.
    bool WaitForFinishedPoll()
    {
        std::unique_lock<std::mutex> hold(m_Mutex);
        return m_Finished.wait_for(hold, std::chrono::seconds(30), [this] { return m_FinishedPolls > 0; });
    }

private:
    ::NativeInputState& m_System;
    std::mutex m_Mutex;
    std::condition_variable m_Finished;
    int m_FinishedPolls = 0;
};
} // namespace

TEST(NativeInputEvent, FourCharacterCodesPutTheFirstCharacterHigh)
{
    EXPECT_EQ(kInputEventState, 0x53544154u);
    const uint32_t code = kInputEventState;
    uint8_t bytes[4];
    std::memcpy(bytes, &code, 4);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes), 4), "TATS") << "stored little-endian: T, A, T, S";
    EXPECT_EQ(sizeof(NativeInputEventHeader), 20u);
}

TEST_F(NativeInputStateTest, TheScriptMethodsComeFromTheModuleClassTable)
{
    EXPECT_NE(m_Methods.notifyBeforeUpdate, nullptr);
    EXPECT_NE(m_Methods.notifyDeviceDiscovered, nullptr);
    EXPECT_NE(m_Methods.notifyUpdate, nullptr);
    EXPECT_EQ(m_Methods.notifyUpdate, GetInputScriptingClasses()->nativeInputSystem_NotifyUpdate);
}

TEST_F(NativeInputStateTest, DeviceIdsRunFromOneToTheLimitThenRegistrationFails)
{
    EXPECT_EQ(m_System.RegisterDevice("{\"type\":\"First\"}", nullptr), 1);
    EXPECT_EQ(m_System.RegisterDevice("second", nullptr), 2);
    for (int32_t id = 3; id < 65535; ++id)
        m_System.RegisterDevice("", nullptr);
    EXPECT_EQ(m_System.RegisterDevice("last", nullptr), 65535);
    ScopedConsoleCapture console;
    EXPECT_EQ(m_System.RegisterDevice("one too many", nullptr), 0);
    EXPECT_EQ(m_System.RegisterDevice("again", nullptr), 0);
    ASSERT_EQ(console.Get().size(), 2u);
    EXPECT_EQ(console.Get()[0],
              "Couldn't register input device (one too many); exceeded maximum number of device registrations (65535)\n");
    EXPECT_EQ(m_System.GetDiscoveredDeviceCount(), 65535u) << "the refused descriptors are not kept";
}

TEST_F(NativeInputStateTest, MainThreadEventsLandAlignedInQueueOrderWithTheirIds)
{
    std::vector<uint8_t> a = MakeEvent(kInputEventState, 26, 1, 1.0);
    std::vector<uint8_t> b = MakeEvent(InputFourCC('T', 'E', 'X', 'T'), 8, 1, 2.0);
    std::vector<uint8_t> c = MakeEvent(kInputEventState, 1024, 2, 3.0);
    m_System.QueueEvent(AsEvent(a));
    m_System.QueueEvent(AsEvent(b));
    m_System.QueueEvent(AsEvent(c));
    EXPECT_EQ(m_System.GetEventCount(), 3u);
    EXPECT_EQ(m_System.GetEventBufferUsed(), 28u + 8u + 1024u);

    m_System.Update(kNativeInputUpdateDynamic, m_Methods);
    const UpdateCall& update = LastUpdate();
    ASSERT_EQ(update.eventCount, 3);
    EXPECT_EQ(update.offsets, (std::vector<uint32_t>{0, 28, 36}));
    EXPECT_EQ(HeaderOf(update.events[0]).eventId, 1u);
    EXPECT_EQ(HeaderOf(update.events[1]).eventId, 0u) << "an 8-byte event has no id field to write";
    EXPECT_EQ(update.events[1].size(), 8u);
    EXPECT_EQ(HeaderOf(update.events[2]).eventId, 3u) << "but it used up its id";
    EXPECT_EQ(HeaderOf(update.events[2]).time, 3.0);
    EXPECT_EQ(update.events[2].back(), 0xAB) << "the payload is copied whole";
    EXPECT_EQ(m_System.GetEventCount(), 0u) << "a dynamic update consumes the events";
    EXPECT_EQ(m_System.GetEventBufferUsed(), 0u);
}

TEST_F(NativeInputStateTest, EventsOutsideTheSizeLimitsAreDropped)
{
    struct Case
    {
        uint32_t type;
        uint16_t size;
        bool queued;
    };
    const Case cases[] = {
        {InputFourCC('T', 'E', 'X', 'T'), 1024, true},
        {InputFourCC('T', 'E', 'X', 'T'), 1025, false},
        {InputFourCC('T', 'E', 'X', 'T'), 6, false},
        {kInputEventDelta, 2000, false},
        {InputFourCC('T', 'E', 'X', 'T'), 8, true},
    };
    for (const Case& c : cases)
    {
        const uint32_t before = m_System.GetEventCount();
        std::vector<uint8_t> event = MakeEvent(c.type, c.size, 1, 0.0);
        m_System.QueueEvent(AsEvent(event));
        EXPECT_EQ(m_System.GetEventCount() - before, c.queued ? 1u : 0u) << c.size;
    }
    m_System.QueueEvent(nullptr);
}

TEST_F(NativeInputStateTest, ALongStateEventIsSplitIntoDeltaPieces)
{
    std::vector<uint8_t> state = MakeEvent(kInputEventState, 1500, 7, 9.25);
    std::memcpy(state.data() + 20, &kNativeInputTestFormat, 4);
    for (size_t i = 24; i < state.size(); ++i)
        state[i] = static_cast<uint8_t>(i - 24);
    m_System.QueueEvent(AsEvent(state));
    m_System.Update(kNativeInputUpdateDynamic, m_Methods);

    const UpdateCall& update = LastUpdate();
    ASSERT_EQ(update.eventCount, 2);
    const uint32_t expectedOffsets[] = {0, 996};
    const uint16_t expectedSizes[] = {1024, 508};
    for (int i = 0; i < 2; ++i)
    {
        const std::vector<uint8_t>& piece = update.events[i];
        const EventFields header = HeaderOf(piece);
        EXPECT_EQ(header.type, kInputEventDelta) << i;
        EXPECT_EQ(header.sizeInBytes, expectedSizes[i]) << i;
        EXPECT_EQ(header.deviceId, 7) << i;
        EXPECT_EQ(header.time, 9.25) << i;
        EXPECT_EQ(header.eventId, static_cast<uint32_t>(i + 1)) << "each piece has its own id";
        uint32_t format, offset;
        std::memcpy(&format, piece.data() + 20, 4);
        std::memcpy(&offset, piece.data() + 24, 4);
        EXPECT_EQ(format, kNativeInputTestFormat);
        EXPECT_EQ(offset, expectedOffsets[i]);
        EXPECT_EQ(piece[28], static_cast<uint8_t>(expectedOffsets[i])) << "the chunk starts at its offset";
    }
    EXPECT_EQ(update.events[1].size(), 28u + 480u);
}

TEST_F(NativeInputStateTest, OtherThreadsGoThroughTheRingAfterTheMainThreadsEvents)
{
    std::vector<uint8_t> first = MakeEvent(InputFourCC('M', 'A', 'I', 'N'), 20, 1, 1.0);
    m_System.QueueEvent(AsEvent(first));
    std::thread producer([this] {
        for (uint16_t i = 0; i < 3; ++i)
        {
            std::vector<uint8_t> event = MakeEvent(InputFourCC('R', 'I', 'N', 'G'), 21 + i, 1, 10.0 + i);
            m_System.QueueEvent(AsEvent(event));
        }
    });
    producer.join();
    EXPECT_EQ(m_System.GetPendingEventCount(), 3);
    EXPECT_EQ(m_System.GetEventCount(), 1u) << "ring events wait for the update";
    std::vector<uint8_t> second = MakeEvent(InputFourCC('M', 'A', 'I', 'N'), 20, 1, 2.0);
    m_System.QueueEvent(AsEvent(second));

    m_System.Update(kNativeInputUpdateFixed, m_Methods);
    const UpdateCall& update = LastUpdate();
    ASSERT_EQ(update.eventCount, 5);
    EXPECT_EQ(update.updateType, 2);
    EXPECT_EQ(HeaderOf(update.events[0]).type, InputFourCC('M', 'A', 'I', 'N'));
    EXPECT_EQ(HeaderOf(update.events[1]).type, InputFourCC('M', 'A', 'I', 'N'));
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(HeaderOf(update.events[2 + i]).time, 10.0 + i) << "ring order";
        EXPECT_EQ(update.events[2 + i].size(), 21u + i);
        EXPECT_EQ(update.offsets[2 + i] % 4, 0u);
    }
    EXPECT_EQ(m_System.GetPendingEventCount(), 0);
}

TEST_F(NativeInputStateTest, AFullRingDropsEventsWhileStopping)
{
    m_System.SetStopping(true);
    std::thread producer([this] {
        std::vector<uint8_t> event = MakeEvent(InputFourCC('F', 'U', 'L', 'L'), 1000, 1, 0.0);
        for (int i = 0; i < 12; ++i)
            m_System.QueueEvent(AsEvent(event));
    });
    producer.join();
    EXPECT_LT(m_System.GetPendingEventCount(), 12) << "an 8192-byte ring holds fewer than twelve 1000-byte events";
    EXPECT_GT(m_System.GetPendingEventCount(), 0);
}

TEST_F(NativeInputStateTest, AFullRingMakesTheProducerWaitForTheUpdate)
{
    // The producer fills the ring and waits in 1 ms steps; each update
    // drains what is pending, so every event arrives in the end.
    constexpr int kEvents = 40;
    std::atomic<bool> done{false};
    std::thread producer([this, &done] {
        for (int i = 0; i < kEvents; ++i)
        {
            std::vector<uint8_t> event = MakeEvent(InputFourCC('W', 'A', 'I', 'T'), 1000, 1, double(i));
            m_System.QueueEvent(AsEvent(event));
        }
        done.store(true);
    });
    int delivered = 0;
    while (!done.load() || m_System.GetPendingEventCount() > 0)
    {
        m_System.Update(kNativeInputUpdateDynamic, m_Methods);
        delivered += LastUpdate().eventCount;
        std::this_thread::yield();
    }
    producer.join();
    EXPECT_EQ(delivered, kEvents);
}

// Nothing drains the ring (the player lost focus) while a polled device
// queues: the polling thread holds the registry's lock, so it must not wait
// for room, or a registration would wait for it forever.
TEST_F(NativeInputStateTest, AFullRingDropsPolledEventsSoRegistrationNeverWaitsForTheUpdate)
{
    NativeInputFloodingDevice device(m_System);
    // The poller stops before the device goes, also when an assertion ends
    // the test early.
    struct StopPolling
    {
        ::NativeInputState& system;
        ~StopPolling() { system.Shutdown(); }
    } stopPolling{m_System};
    shelltest::ScopedLogCapture log;
    ASSERT_EQ(m_System.RegisterDevice("{}", &device), 1);
    ASSERT_TRUE(device.WaitForFinishedPoll()) << "the poll ended with the ring full";
    EXPECT_EQ(m_System.RegisterDevice("{\"type\":\"Pad\"}", nullptr), 2) << "the registry's lock is free";
    m_System.Shutdown();

    const int64_t pending = m_System.GetPendingEventCount();
    EXPECT_GT(pending, 0);
    EXPECT_LT(pending, 12) << "an 8192-byte ring holds fewer than twelve 1000-byte events";
    EXPECT_GE(m_System.GetDroppedEventCount(), 12 - pending);
    int warnings = 0;
    for (const auto& entry : log.GetEntries())
        warnings += entry.message.find("The input event ring is full while devices are polled") == 0;
    EXPECT_EQ(warnings, 1) << "one warning for the run of drops";
    m_System.Update(kNativeInputUpdateDynamic, m_Methods);
    EXPECT_EQ(LastUpdate().eventCount, pending) << "the events that fitted arrive";
}

TEST_F(NativeInputStateTest, TheBeforeRenderUpdateShowsEventsWithoutConsumingThem)
{
    std::vector<uint8_t> main = MakeEvent(InputFourCC('M', 'A', 'I', 'N'), 20, 1, 1.0);
    m_System.QueueEvent(AsEvent(main));
    std::thread producer([this] {
        std::vector<uint8_t> event = MakeEvent(InputFourCC('R', 'I', 'N', 'G'), 20, 1, 2.0);
        m_System.QueueEvent(AsEvent(event));
    });
    producer.join();

    m_System.Update(kNativeInputUpdateBeforeRender, m_Methods);
    EXPECT_EQ(LastUpdate().updateType, 4);
    EXPECT_EQ(LastUpdate().eventCount, 1) << "the ring is not drained before rendering";
    EXPECT_EQ(m_System.GetEventCount(), 1u);
    m_System.Update(kNativeInputUpdateDynamic, m_Methods);
    EXPECT_EQ(LastUpdate().eventCount, 2) << "delivered again, with the ring's event";
    m_System.Update(kNativeInputUpdateDynamic, m_Methods);
    EXPECT_EQ(LastUpdate().eventCount, 0);
    EXPECT_TRUE(LastUpdate().nullBuffer) << "no events, no buffer";
    EXPECT_EQ(Record().calls[0], "NotifyBeforeUpdate(4)");
    EXPECT_EQ(Record().calls[1], "NotifyUpdate(4, 1)");
}

TEST_F(NativeInputStateTest, DevicesAreAnnouncedOnceTheScriptSideListens)
{
    EXPECT_EQ(m_System.RegisterDevice("{\"type\":\"Pad\"}", nullptr), 1);
    m_System.Update(kNativeInputUpdateDynamic, m_Methods);
    EXPECT_TRUE(Record().discovered.empty()) << "no discovery callback yet";
    m_System.SetHasDeviceDiscoveredCallback(true);
    m_System.RegisterDevice("{\"type\":\"Pen\"}", nullptr);
    m_System.Update(kNativeInputUpdateDynamic, m_Methods);
    ASSERT_EQ(Record().discovered.size(), 2u);
    EXPECT_EQ(Record().discovered[0], (std::pair<int32_t, std::string>{1, "{\"type\":\"Pad\"}"}));
    EXPECT_EQ(Record().discovered[1].first, 2);
    m_System.Update(kNativeInputUpdateDynamic, m_Methods);
    EXPECT_EQ(Record().discovered.size(), 2u) << "announced once";
}

TEST_F(NativeInputStateTest, MissingScriptMethodsSkipTheirSteps)
{
    m_System.SetHasDeviceDiscoveredCallback(true);
    m_System.RegisterDevice("{}", nullptr);
    std::vector<uint8_t> event = MakeEvent(InputFourCC('M', 'A', 'I', 'N'), 20, 1, 1.0);
    m_System.QueueEvent(AsEvent(event));

    NativeInputScriptMethods noUpdate = m_Methods;
    noUpdate.notifyUpdate = nullptr;
    m_System.Update(kNativeInputUpdateDynamic, noUpdate);
    EXPECT_EQ(Record().calls, (std::vector<std::string>{"NotifyDeviceDiscovered(1)"})) << "discovery only";
    EXPECT_EQ(m_System.GetEventCount(), 1u) << "events wait for a script side that takes them";

    NativeInputScriptMethods updateOnly;
    updateOnly.notifyUpdate = m_Methods.notifyUpdate;
    m_System.Update(kNativeInputUpdateFixed, updateOnly);
    EXPECT_EQ(Record().calls.back(), "NotifyUpdate(2, 1)");
    EXPECT_EQ(Record().calls.size(), 2u) << "no before-update call";
}

TEST_F(NativeInputStateTest, DeviceEventsNeedAKnownIdAndStampTheEngineTime)
{
    m_System.QueueDeviceEvent(kInputEventDeviceConfiguration, 1, -1.0);
    EXPECT_EQ(m_System.GetEventCount(), 0u) << "id 1 was never handed out";
    const int32_t id = m_System.RegisterDevice("{}", nullptr);
    m_System.QueueDeviceEvent(kInputEventDeviceConfiguration, 0, -1.0);
    m_System.QueueDeviceEvent(kInputEventDeviceConfiguration, -3, -1.0);
    m_System.QueueDeviceEvent(kInputEventDeviceConfiguration, id + 1, -1.0);
    EXPECT_EQ(m_System.GetEventCount(), 0u);
    m_System.ReportDeviceConfigurationChanged(id, -1.0);
    m_System.ReportDeviceRemoved(id, 5.0);
    m_System.QueueEventWithValue(InputFourCC('V', 'A', 'L', 'U'), id, -17, 6.0);
    m_System.Update(kNativeInputUpdateDynamic, m_Methods);

    const UpdateCall& update = LastUpdate();
    ASSERT_EQ(update.eventCount, 3);
    EXPECT_EQ(HeaderOf(update.events[0]).type, kInputEventDeviceConfiguration);
    EXPECT_EQ(HeaderOf(update.events[0]).sizeInBytes, 20);
    EXPECT_EQ(HeaderOf(update.events[0]).time, 42.5) << "-1 stamps the engine clock";
    EXPECT_EQ(HeaderOf(update.events[1]).type, kInputEventDeviceRemoved);
    EXPECT_EQ(HeaderOf(update.events[1]).time, 5.0);
    EXPECT_EQ(HeaderOf(update.events[2]).sizeInBytes, 24);
    int32_t value;
    std::memcpy(&value, update.events[2].data() + 20, 4);
    EXPECT_EQ(value, -17);
    EXPECT_EQ(::NativeInputState::GetCurrentTime(), 42.5);
}

TEST_F(NativeInputStateTest, TheBufferGrowsPastItsInitialSize)
{
    std::vector<uint8_t> event = MakeEvent(InputFourCC('B', 'I', 'G', ' '), 1021, 1, 0.0);
    for (int i = 0; i < 10; ++i)
        m_System.QueueEvent(AsEvent(event));
    EXPECT_EQ(m_System.GetEventBufferUsed(), 9u * 1024u + 1021u);
    EXPECT_GE(m_System.GetEventBufferSize(), m_System.GetEventBufferUsed());
    EXPECT_EQ(m_System.GetEventBufferSize(), 8192u + 2u * 1024u);
    m_System.Update(kNativeInputUpdateDynamic, m_Methods);
    EXPECT_EQ(LastUpdate().eventCount, 10);
}

TEST_F(NativeInputStateTest, InitializePrintsItsLineAndClearsStopping)
{
    m_System.SetStopping(true);
    ScopedConsoleCapture console;
    m_System.Initialize();
    EXPECT_EQ(console.Get(), (std::vector<std::string>{"New input system (experimental) initialized\n"}));
    EXPECT_FALSE(m_System.IsStopping());
    m_System.Shutdown();
    EXPECT_TRUE(m_System.IsStopping());
}

TEST_F(NativeInputStateTest, ADeviceThatNeedsPollingStartsThePollingThreadUntilShutdown)
{
    FakeDevice quiet(false);
    m_System.RegisterDevice("{}", &quiet);
    EXPECT_FALSE(m_System.IsPollingThreadRunning()) << "no device asks for polling";

    FakeDevice polled(true);
    const int32_t id = m_System.RegisterDevice("{}", &polled);
    EXPECT_TRUE(m_System.IsPollingThreadRunning());
    for (int i = 0; i < 3; ++i)
        polled.polled.WaitForSignal();
    EXPECT_GE(polled.polls.load(), 3);
    EXPECT_EQ(quiet.polls.load(), 0);

    m_System.Shutdown();
    EXPECT_FALSE(m_System.IsPollingThreadRunning());

    // A later registration starts it again; removal stops the device's polls.
    FakeDevice second(true);
    m_System.RegisterDevice("{}", &second);
    second.polled.WaitForSignal();
    m_System.ReportDeviceRemoved(id, -1.0);
    m_System.Shutdown();
}

TEST_F(NativeInputStateTest, DescriptorsAreCompactJsonOfTheDescription)
{
    InputDeviceDescription description;
    description.interfaceName = "iOS";
    description.type = "iOSGameController";
    description.product = "Pad \"X\"";
    description.capabilities = "{\"controllerType\":1}";
    EXPECT_EQ(std::string(MakeInputDeviceDescriptor(description).c_str()),
              "{\"interface\":\"iOS\",\"type\":\"iOSGameController\",\"product\":\"Pad \\\"X\\\"\",\"manufacturer\":\"\","
              "\"serial\":\"\",\"version\":\"\",\"capabilities\":\"{\\\"controllerType\\\":1}\"}");
    InputDeviceDescription touch;
    touch.interfaceName = "iOS";
    touch.type = "Touchscreen";
    EXPECT_EQ(std::string(MakeInputDeviceDescriptor(touch).c_str()),
              "{\"interface\":\"iOS\",\"type\":\"Touchscreen\",\"product\":\"\",\"manufacturer\":\"\",\"serial\":\"\","
              "\"version\":\"\"}");

    m_System.SetHasDeviceDiscoveredCallback(true);
    EXPECT_EQ(m_System.ReportNewDevice(touch, nullptr), 1);
    m_System.Update(kNativeInputUpdateDynamic, m_Methods);
    ASSERT_EQ(Record().discovered.size(), 1u);
    EXPECT_EQ(Record().discovered[0].second, std::string(MakeInputDeviceDescriptor(touch).c_str()));
}
