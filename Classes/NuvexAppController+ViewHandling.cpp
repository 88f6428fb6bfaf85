// The view half of the application delegate, in its least form: one main
// view the size of the main screen, which is also the root view; no root
// view controllers, splash screen or orientation handling yet, so the
// window has no root controller and orientation requests wait.
#include "Classes/Display/DisplayManager.h"
#include "Classes/NuvexAppController.h"
#include "Classes/Plugins/RenderPluginDelegate.h"
#include "Platform/Host/iOS/HostScreens.h"
#include "Platform/Host/iOS/HostUIKit.h"
#include "PlatformDependent/iPhonePlayer/EntryPoints/EngineEntryPoints.h"
#include "PlatformDependent/iPhonePlayer/EntryPoints/EngineSurfaceSettings.h"
#include <algorithm>

UIView* NuvexAppController::createNuvexView()
{
    const UIScreen* screen = HostMainScreen();
    UIView* view = new UIView;
    view->boundsWidth = screen->boundsWidth;
    view->boundsHeight = screen->boundsHeight;
    view->contentScaleFactor = screen->scale;
    return view;
}

void NuvexAppController::createUI()
{
    if (m_NuvexView == nullptr)
        RaiseAssertionFailure("_nuvexView should be inited at this point");
    if (m_Window == nullptr)
        RaiseAssertionFailure("_window should be inited at this point");
    m_RootView = m_NuvexView;
    m_Window->hidden = false;
}

void NuvexAppController::showGameUI()
{
    checkOrientationRequest();
    recreateRenderingSurface();
    if (std::find(m_Window->subviews.begin(), m_Window->subviews.end(), m_RootView) == m_Window->subviews.end())
        m_Window->subviews.push_back(m_RootView);
    NuvexShellState& state = GetNuvexShellState();
    state.applicationReady = true;
    state.skipPresent = true;
    if (!EngineIsPaused())
        NuvexRunFrame();
    state.skipPresent = false;
    repaint();
}

void NuvexAppController::checkOrientationRequest()
{
}

UIView* NuvexAppController::createSnapshotView()
{
    if (m_RootView == nullptr)
        return nullptr;
    UIView* snapshot = new UIView(*m_RootView);
    return snapshot;
}

void NuvexAppController::recreateRenderingSurfaceIfNeeded()
{
    const NuvexDisplaySurfaceBase* surface = m_MainDisplay != nullptr ? m_MainDisplay->surface() : nullptr;
    if (surface == nullptr)
    {
        recreateRenderingSurface();
        return;
    }
    int32_t width = 0;
    int32_t height = 0;
    EngineGetRenderingResolution(&width, &height);
    const bool sizeDiffers = (width > 0 && static_cast<uint32_t>(width) != surface->targetWidth) ||
        (height > 0 && static_cast<uint32_t>(height) != surface->targetHeight);
    if (sizeDiffers || (surface->noDepthStencil != 0) != EngineDisableDepthAndStencil() ||
        (surface->useSRGB != 0) != EngineUseSRGB() || (surface->useWideColor != 0) != EngineUseWideColor())
        recreateRenderingSurface();
}

void NuvexAppController::recreateRenderingSurface()
{
    NuvexShellState& state = GetNuvexShellState();
    if (!state.graphicsInitialized || m_MainDisplay == nullptr)
        return;
    RenderingSurfaceParams params = {};
    params.sampleCount = EngineMSAASampleCount(1);
    EngineGetRenderingResolution(&params.renderWidth, &params.renderHeight);
    params.useSRGB = EngineUseSRGB() ? 1 : 0;
    params.useWideColor = EngineUseWideColor() ? 1 : 0;
    params.framebufferOnly = EngineMetalFramebufferOnly() ? 1 : 0;
    params.noDepthStencil = EngineDisableDepthAndStencil() ? 1 : 0;
    params.useTextureCache = 0;
    if (m_RenderDelegate != nullptr)
        m_RenderDelegate->onBeforeMainDisplaySurfaceRecreate(&params);
    m_MainDisplay->recreateSurface(params);
    NuvexSetMainBackBuffers();
    if (m_RenderDelegate != nullptr)
        m_RenderDelegate->onAfterMainDisplaySurfaceRecreate();
    if (state.applicationReady)
    {
        state.skipPresent = true;
        if (!EngineIsPaused())
            NuvexRunFrame();
        state.skipPresent = false;
    }
}

int64_t NuvexWindowRootControllerOrientations(UIWindow*)
{
    return -1;
}
