#include "Classes/Plugins/RenderPluginDelegate.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Platform/Host/iOS/HostGameController.h"

namespace
{
std::vector<std::string> s_RenderPluginLog;

// The records are only passed along, never read: stand-in addresses do.
int s_RenderPluginSurfaceStorage[4];
NuvexDisplaySurfaceBase* RenderPluginSurface(int id)
{
    return reinterpret_cast<NuvexDisplaySurfaceBase*>(&s_RenderPluginSurfaceStorage[id]);
}
int RenderPluginSurfaceId(const NuvexDisplaySurfaceBase* surface)
{
    return int(reinterpret_cast<const int*>(surface) - s_RenderPluginSurfaceStorage);
}
RenderingSurfaceParams* RenderPluginParams()
{
    return reinterpret_cast<RenderingSurfaceParams*>(&s_RenderPluginSurfaceStorage[0]);
}

// A plugin implementing only the methods it is given.
class RenderPluginLoggingDelegate : public RenderPluginDelegate
{
public:
    RenderPluginLoggingDelegate(std::string name, std::vector<std::string> selectors)
        : m_Name(std::move(name)), m_Selectors(std::move(selectors))
    {
    }
    bool respondsToSelector(const char* selector) const override
    {
        for (const std::string& s : m_Selectors)
            if (s == selector)
                return true;
        return false;
    }
    void mainDisplayInited(NuvexDisplaySurfaceBase* surface) override { Log("mainDisplayInited " + std::to_string(RenderPluginSurfaceId(surface))); }
    void onBeforeMainDisplaySurfaceRecreate(RenderingSurfaceParams* params) override
    {
        Log(params == RenderPluginParams() ? "before" : "before with other parameters");
    }
    void onAfterMainDisplaySurfaceRecreate() override { Log("after"); }
    void onFrameResolved() override { Log("resolved"); }
    void didFinishLaunching(const NSNotification&) override { Log("didFinishLaunching"); }
    void didBecomeActive(const NSNotification&) override { Log("didBecomeActive"); }
    void willResignActive(const NSNotification&) override { Log("willResignActive"); }
    void didEnterBackground(const NSNotification&) override { Log("didEnterBackground"); }
    void willEnterForeground(const NSNotification&) override { Log("willEnterForeground"); }
    void willTerminate(const NSNotification&) override { Log("willTerminate"); }

private:
    void Log(const std::string& what) { s_RenderPluginLog.push_back(m_Name + " " + what); }
    std::string m_Name;
    std::vector<std::string> m_Selectors;
};

// A plain plugin that keeps the base's mainDisplayInited: and listens to one
// notification.
class RenderPluginActiveOnly : public RenderPluginDelegate
{
public:
    bool respondsToSelector(const char* selector) const override
    {
        return RenderPluginDelegate::respondsToSelector(selector) || SelectorIsOneOf(selector, {"didBecomeActive:"});
    }
    void didBecomeActive(const NSNotification&) override { s_RenderPluginLog.push_back("active"); }
    void willResignActive(const NSNotification&) override { s_RenderPluginLog.push_back("resign"); }
    void didFinishLaunching(const NSNotification&) override { s_RenderPluginLog.push_back("launch"); }
};

const char* const kRenderPluginAllNotifications[] = {
    kUIApplicationDidFinishLaunchingNotification, kUIApplicationDidBecomeActiveNotification,
    kUIApplicationWillResignActiveNotification,   kUIApplicationDidEnterBackgroundNotification,
    kUIApplicationWillEnterForegroundNotification, kUIApplicationWillTerminateNotification,
};

void RenderPluginPostAll()
{
    for (const char* name : kRenderPluginAllNotifications)
        PostNotification(name);
}

class RenderPluginTest : public ::testing::Test
{
protected:
    void SetUp() override { s_RenderPluginLog.clear(); }
    void TearDown() override { s_RenderPluginLog.clear(); }
};

TEST_F(RenderPluginTest, AListenerObservesOnlyTheNotificationsItImplements)
{
    NSRef<RenderPluginActiveOnly> plugin(new RenderPluginActiveOnly());
    plugin->mainDisplayInited(RenderPluginSurface(1));
    EXPECT_EQ(plugin->mainDisplaySurface(), RenderPluginSurface(1));
    RenderPluginPostAll();
    EXPECT_EQ(s_RenderPluginLog, (std::vector<std::string>{"active"}));

    // Once the listener is gone nothing reaches it.
    plugin.Reset();
    s_RenderPluginLog.clear();
    RenderPluginPostAll();
    EXPECT_TRUE(s_RenderPluginLog.empty());
}

TEST_F(RenderPluginTest, EveryLifeCycleMethodIsBoundToItsNotification)
{
    NSRef<RenderPluginLoggingDelegate> listener(new RenderPluginLoggingDelegate(
        "all", {"didFinishLaunching:", "didBecomeActive:", "willResignActive:", "didEnterBackground:", "willEnterForeground:",
                "willTerminate:"}));
    NuvexAddLifeCycleObservers(listener.Get());
    RenderPluginPostAll();
    EXPECT_EQ(s_RenderPluginLog, (std::vector<std::string>{"all didFinishLaunching", "all didBecomeActive", "all willResignActive",
                                                           "all didEnterBackground", "all willEnterForeground", "all willTerminate"}));
}

TEST_F(RenderPluginTest, TheArrayDelegateForwardsEachCallToTheMembersThatRespondInOrder)
{
    NSRef<RenderPluginArrayDelegate> array(RenderPluginArrayDelegate::Create());
    auto first = NSStrong<RenderPluginDelegate>::Adopt(
        new RenderPluginLoggingDelegate("first", {"mainDisplayInited:", "onFrameResolved", "didBecomeActive:"}));
    auto second = NSStrong<RenderPluginDelegate>::Adopt(new RenderPluginLoggingDelegate(
        "second", {"onBeforeMainDisplaySurfaceRecreate:", "onAfterMainDisplaySurfaceRecreate", "onFrameResolved",
                   "willResignActive:", "didEnterBackground:", "willEnterForeground:", "willTerminate:", "didFinishLaunching:"}));
    auto silent = NSStrong<RenderPluginDelegate>::Adopt(new RenderPluginLoggingDelegate("silent", {}));
    array->setDelegateArray({first, silent, second});
    EXPECT_EQ(array->delegateArray().size(), 3u);

    array->mainDisplayInited(RenderPluginSurface(3));
    EXPECT_EQ(array->mainDisplaySurface(), RenderPluginSurface(3));
    array->onBeforeMainDisplaySurfaceRecreate(RenderPluginParams());
    array->onAfterMainDisplaySurfaceRecreate();
    array->onFrameResolved();
    // The array delegate observes the lifecycle itself from here on; the
    // launch has passed, and it forwards the other five.
    RenderPluginPostAll();
    std::vector<std::string> expected{
        "first mainDisplayInited 3", "second before",           "second after",
        "first resolved",            "second resolved",         "first didBecomeActive",
        "second willResignActive",   "second didEnterBackground", "second willEnterForeground",
        "second willTerminate",
    };
    EXPECT_EQ(s_RenderPluginLog, expected);
}

TEST_F(RenderPluginTest, APlainDelegateRespondsOnlyToMainDisplayInited)
{
    NSRef<RenderPluginDelegate> plain(RenderPluginDelegate::Create());
    EXPECT_TRUE(plain->respondsToSelector("mainDisplayInited:"));
    for (const char* selector : {"onFrameResolved", "onAfterMainDisplaySurfaceRecreate", "didBecomeActive:", "willTerminate:"})
        EXPECT_FALSE(plain->respondsToSelector(selector)) << selector;
    NSRef<RenderPluginArrayDelegate> array(RenderPluginArrayDelegate::Create());
    EXPECT_TRUE(array->respondsToSelector("willTerminate:"));
    EXPECT_FALSE(array->respondsToSelector("didFinishLaunching:"));
    // An empty array forwards nothing.
    array->onFrameResolved();
    EXPECT_TRUE(s_RenderPluginLog.empty());
}
}
