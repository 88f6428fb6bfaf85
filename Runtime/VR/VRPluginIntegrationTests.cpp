#include "Runtime/VR/VRPluginIntegration.h"

#include "Platform/Host/iOS/ClassRuntime.h"
#include "Runtime/Testing/LogCapture.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
const char kCardboard[] = "NuvexGoogleVRCardboardIntegration";
const char kVuforia[] = "NuvexVuforiaVRIntegration";

void PluginEntry(void*) {}
void OtherEntry(void*) {}

// What a fake integration saw.
struct IntegrationLog
{
    std::vector<std::string> pluginNames;
    std::vector<std::pair<std::string, bool>> notifications;
};

// Answers loadPlugin:withName: by storing `entry` in the caller's slot and
// answering `answer` (kNil: no answer object).
enum class Answer
{
    kYes,
    kNo,
    kNil,
    kNotANumber,
    kRaise
};

ClassMethod LoadPluginMethod(IntegrationLog& log, Answer answer, VRPluginEntryFunction entry)
{
    return [&log, answer, entry](NSObject* first, NSObject* second) -> NSObject* {
        auto* slot = static_cast<VRPluginEntryFunction*>(const_cast<void*>(static_cast<NSValue*>(first)->pointerValue()));
        log.pluginNames.emplace_back(static_cast<const char*>(static_cast<NSValue*>(second)->pointerValue()));
        *slot = entry;
        switch (answer)
        {
            case Answer::kYes: return NSNumber::numberWithBool(true);
            case Answer::kNo: return NSNumber::numberWithBool(false);
            case Answer::kNil: return nullptr;
            case Answer::kNotANumber: return NSValue::valueWithPointer(nullptr);
            case Answer::kRaise: throw NSException("plugin missing");
        }
        return nullptr;
    };
}

ClassMethod NotificationMethod(IntegrationLog& log, const char* selector)
{
    return [&log, selector](NSObject* flag, NSObject*) -> NSObject* {
        log.notifications.emplace_back(selector, flag->boolValue());
        return nullptr;
    };
}

class VRPluginIntegration : public testing::Test
{
protected:
    void TearDown() override
    {
        UnregisterClass(kCardboard);
        UnregisterClass(kVuforia);
        EXPECT_EQ(GetLiveObjectCount(), 0) << "every boxed argument and answer is released";
    }

    void RegisterCardboard(Answer answer)
    {
        RegisterClass(kCardboard, {{"loadPlugin:withName:", LoadPluginMethod(m_Log, answer, &PluginEntry)},
                                   {"onVRChangedEnableStatus:", NotificationMethod(m_Log, "onVRChangedEnableStatus:")},
                                   {"setEnableTransitionView:", NotificationMethod(m_Log, "setEnableTransitionView:")}});
    }

    IntegrationLog m_Log;
    LogCapture m_Capture;
};

using LoadFunction = bool (*)(VRPluginEntryFunction*, const char*);
struct Loader
{
    const char* className;
    LoadFunction load;
    const char* pluginName;
};
const Loader kLoaders[] = {
    {kCardboard, &GoogleCardboardLoadPlugin, "gvr"},
    {kVuforia, &VuforiaLoadPlugin, "VuforiaWrapper"},
};

TEST_F(VRPluginIntegration, WithoutIntegrationClassesLoadsFailAndNotificationsAreSilent)
{
    for (const Loader& loader : kLoaders)
    {
        VRPluginEntryFunction slot = nullptr;
        EXPECT_FALSE(loader.load(&slot, loader.pluginName)) << loader.className;
        EXPECT_EQ(slot, nullptr);
    }
    GoogleCardboardNotifyEnableStatus(true);
    GoogleCardboardSetTransitionViewEnabled(false);
    EXPECT_EQ(m_Capture.Size(), 0u) << "a missing integration is not an error of the bridge";
}

TEST_F(VRPluginIntegration, LoadAnswersWhatTheIntegrationReports)
{
    struct Case
    {
        Answer answer;
        bool loaded;
    };
    const Case cases[] = {{Answer::kYes, true}, {Answer::kNo, false}, {Answer::kNil, false},
                          {Answer::kNotANumber, false}, {Answer::kRaise, false}};
    for (const Loader& loader : kLoaders)
    {
        for (const Case& c : cases)
        {
            IntegrationLog log;
            RegisterClass(loader.className, {{"loadPlugin:withName:", LoadPluginMethod(log, c.answer, &PluginEntry)}});
            VRPluginEntryFunction slot = &OtherEntry;
            EXPECT_EQ(loader.load(&slot, loader.pluginName), c.loaded) << loader.className << " answer " << int(c.answer);
            // The integration received the caller's slot and name and wrote
            // the slot; the bridge leaves the slot as it was left.
            ASSERT_EQ(log.pluginNames.size(), 1u);
            EXPECT_EQ(log.pluginNames[0], loader.pluginName);
            EXPECT_EQ(slot, &PluginEntry);
            UnregisterClass(loader.className);
            EXPECT_EQ(GetLiveObjectCount(), 0);
        }
    }
    EXPECT_EQ(m_Capture.Size(), 0u);
}

TEST_F(VRPluginIntegration, EachLoaderUsesOnlyItsOwnIntegration)
{
    RegisterCardboard(Answer::kYes);
    VRPluginEntryFunction slot = nullptr;
    EXPECT_FALSE(VuforiaLoadPlugin(&slot, "VuforiaWrapper"));
    EXPECT_EQ(slot, nullptr);
    EXPECT_TRUE(GoogleCardboardLoadPlugin(&slot, "gvr"));
    EXPECT_EQ(slot, &PluginEntry);
}

TEST_F(VRPluginIntegration, IntegrationWithoutLoadSelectorFailsTheLoadButTakesNotifications)
{
    RegisterClass(kCardboard, {{"onVRChangedEnableStatus:", NotificationMethod(m_Log, "onVRChangedEnableStatus:")},
                               {"setEnableTransitionView:", NotificationMethod(m_Log, "setEnableTransitionView:")}});
    VRPluginEntryFunction slot = nullptr;
    EXPECT_FALSE(GoogleCardboardLoadPlugin(&slot, "gvr"));
    EXPECT_TRUE(m_Log.pluginNames.empty());

    GoogleCardboardNotifyEnableStatus(true);
    GoogleCardboardSetTransitionViewEnabled(false);
    GoogleCardboardNotifyEnableStatus(false);
    const std::vector<std::pair<std::string, bool>> expected = {
        {"onVRChangedEnableStatus:", true}, {"setEnableTransitionView:", false}, {"onVRChangedEnableStatus:", false}};
    EXPECT_EQ(m_Log.notifications, expected);
}

TEST_F(VRPluginIntegration, NotificationsSkipAnIntegrationWithoutTheSelector)
{
    RegisterClass(kCardboard, {{"loadPlugin:withName:", LoadPluginMethod(m_Log, Answer::kYes, &PluginEntry)}});
    GoogleCardboardNotifyEnableStatus(true);
    GoogleCardboardSetTransitionViewEnabled(true);
    EXPECT_TRUE(m_Log.notifications.empty());
}

TEST_F(VRPluginIntegration, RaisingNotificationIsContained)
{
    RegisterClass(kCardboard, {{"onVRChangedEnableStatus:", [](NSObject*, NSObject*) -> NSObject* {
                                    throw NSException("not now");
                                }}});
    GoogleCardboardNotifyEnableStatus(true);
    SUCCEED() << "the exception stayed inside the bridge";
}
} // namespace
