#include "Classes/Plugins/RenderPluginDelegate.h"

bool RenderPluginDelegate::respondsToSelector(const char* selector) const
{
    return SelectorIsOneOf(selector, {"mainDisplayInited:"});
}

void RenderPluginDelegate::mainDisplayInited(NuvexDisplaySurfaceBase* surface)
{
    m_MainDisplaySurface = surface;
    NuvexAddLifeCycleObservers(this);
}

void RenderPluginDelegate::onBeforeMainDisplaySurfaceRecreate(RenderingSurfaceParams*) {}
void RenderPluginDelegate::onAfterMainDisplaySurfaceRecreate() {}
void RenderPluginDelegate::onFrameResolved() {}

bool RenderPluginArrayDelegate::respondsToSelector(const char* selector) const
{
    return SelectorIsOneOf(selector, {"mainDisplayInited:", "onBeforeMainDisplaySurfaceRecreate:",
                                      "onAfterMainDisplaySurfaceRecreate", "onFrameResolved", "didBecomeActive:",
                                      "willResignActive:", "didEnterBackground:", "willEnterForeground:", "willTerminate:"});
}

template<typename Call>
void RenderPluginArrayDelegate::ForEachResponding(const char* selector, Call call)
{
    // A copy: a member may change the array while it is called.
    std::vector<NSStrong<RenderPluginDelegate>> members = m_DelegateArray;
    for (const NSStrong<RenderPluginDelegate>& member : members)
        if (member && member->respondsToSelector(selector))
            call(*member);
}

void RenderPluginArrayDelegate::mainDisplayInited(NuvexDisplaySurfaceBase* surface)
{
    RenderPluginDelegate::mainDisplayInited(surface);
    ForEachResponding("mainDisplayInited:", [surface](RenderPluginDelegate& d) { d.mainDisplayInited(surface); });
}

void RenderPluginArrayDelegate::onBeforeMainDisplaySurfaceRecreate(RenderingSurfaceParams* params)
{
    ForEachResponding("onBeforeMainDisplaySurfaceRecreate:",
                      [params](RenderPluginDelegate& d) { d.onBeforeMainDisplaySurfaceRecreate(params); });
}

void RenderPluginArrayDelegate::onAfterMainDisplaySurfaceRecreate()
{
    ForEachResponding("onAfterMainDisplaySurfaceRecreate", [](RenderPluginDelegate& d) { d.onAfterMainDisplaySurfaceRecreate(); });
}

void RenderPluginArrayDelegate::onFrameResolved()
{
    ForEachResponding("onFrameResolved", [](RenderPluginDelegate& d) { d.onFrameResolved(); });
}

void RenderPluginArrayDelegate::didBecomeActive(const NSNotification& notification)
{
    ForEachResponding("didBecomeActive:", [&notification](RenderPluginDelegate& d) { d.didBecomeActive(notification); });
}

void RenderPluginArrayDelegate::willResignActive(const NSNotification& notification)
{
    ForEachResponding("willResignActive:", [&notification](RenderPluginDelegate& d) { d.willResignActive(notification); });
}

void RenderPluginArrayDelegate::didEnterBackground(const NSNotification& notification)
{
    ForEachResponding("didEnterBackground:", [&notification](RenderPluginDelegate& d) { d.didEnterBackground(notification); });
}

void RenderPluginArrayDelegate::willEnterForeground(const NSNotification& notification)
{
    ForEachResponding("willEnterForeground:", [&notification](RenderPluginDelegate& d) { d.willEnterForeground(notification); });
}

void RenderPluginArrayDelegate::willTerminate(const NSNotification& notification)
{
    ForEachResponding("willTerminate:", [&notification](RenderPluginDelegate& d) { d.willTerminate(notification); });
}
