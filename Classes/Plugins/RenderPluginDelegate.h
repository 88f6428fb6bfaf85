#pragma once
// Render plugins: native code that follows the main display's surface and
// the application lifecycle without being wired into the application
// delegate. The delegate calls its render delegate (none unless one is set)
// when graphics are ready (mainDisplayInited:), around each rebuild of the
// main surface and after each frame's multisample resolve.
// RenderPluginArrayDelegate fans every call out to an array of delegates,
// to each member that responds, in array order.
//
// Main thread only.
#include <vector>
#include "Classes/Plugins/LifeCycleListener.h"

struct NuvexDisplaySurfaceBase;
struct RenderingSurfaceParams;

// The protocol and its base class in one: a plugin derives from it and
// answers respondsToSelector for the optional methods it implements
// ("onBeforeMainDisplaySurfaceRecreate:", "onAfterMainDisplaySurfaceRecreate",
// "onFrameResolved" and the lifecycle methods). The base implements
// "mainDisplayInited:": it keeps the surface and starts observing the
// lifecycle (after launch, so "didFinishLaunching:" never reaches it).
class RenderPluginDelegate : public LifeCycleListener
{
public:
    static RenderPluginDelegate* Create() { return new RenderPluginDelegate(); }

    bool respondsToSelector(const char* selector) const override;

    virtual void mainDisplayInited(NuvexDisplaySurfaceBase* surface);
    // The parameters about to be used; the delegate may change them.
    virtual void onBeforeMainDisplaySurfaceRecreate(RenderingSurfaceParams* params);
    virtual void onAfterMainDisplaySurfaceRecreate();
    virtual void onFrameResolved();

    NuvexDisplaySurfaceBase* mainDisplaySurface() const { return m_MainDisplaySurface; }

protected:
    RenderPluginDelegate() = default;
    ~RenderPluginDelegate() override = default;

    NuvexDisplaySurfaceBase* m_MainDisplaySurface = nullptr;
};

class RenderPluginArrayDelegate : public RenderPluginDelegate
{
public:
    static RenderPluginArrayDelegate* Create() { return new RenderPluginArrayDelegate(); }

    bool respondsToSelector(const char* selector) const override;

    // The base's method (so the array delegate observes the lifecycle
    // itself), then every member that responds.
    void mainDisplayInited(NuvexDisplaySurfaceBase* surface) override;
    void onBeforeMainDisplaySurfaceRecreate(RenderingSurfaceParams* params) override;
    void onAfterMainDisplaySurfaceRecreate() override;
    void onFrameResolved() override;
    void didBecomeActive(const NSNotification& notification) override;
    void willResignActive(const NSNotification& notification) override;
    void didEnterBackground(const NSNotification& notification) override;
    void willEnterForeground(const NSNotification& notification) override;
    void willTerminate(const NSNotification& notification) override;

    const std::vector<NSStrong<RenderPluginDelegate>>& delegateArray() const { return m_DelegateArray; }
    void setDelegateArray(std::vector<NSStrong<RenderPluginDelegate>> delegates) { m_DelegateArray = std::move(delegates); }

protected:
    RenderPluginArrayDelegate() = default;
    ~RenderPluginArrayDelegate() override = default;

private:
    template<typename Call>
    void ForEachResponding(const char* selector, Call call);

    std::vector<NSStrong<RenderPluginDelegate>> m_DelegateArray;
};
