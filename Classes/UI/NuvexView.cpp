#include "Classes/UI/NuvexView.h"
#include "Classes/Display/DisplayManager.h"
#include "Classes/Plugins/RenderPluginDelegate.h"
#include "Classes/Shell/ShellEnvironment.h"
#include "Classes/UI/NuvexAppController+ViewHandling.h"
#include "Classes/UI/OrientationSupport.h"
#include "Platform/Host/iOS/HostScreens.h"
#include "PlatformDependent/iPhonePlayer/EntryPoints/EngineEntryPoints.h"
#include "PlatformDependent/iPhonePlayer/EntryPoints/EngineSurfaceSettings.h"

std::unique_ptr<NuvexView> NuvexView::initFromMainScreen()
{
    UIScreen* screen = HostMainScreen();
    return std::make_unique<NuvexView>(CGRect{0.0, 0.0, screen->boundsWidth, screen->boundsHeight}, NuvexScreenScaleFactor(screen));
}

NuvexView::NuvexView(const CGRect& frame, double scaleFactor) : NuvexRenderingView(frame)
{
    initImpl(frame, scaleFactor);
}

void NuvexView::initImpl(const CGRect& frame, double scaleFactor)
{
    multipleTouchEnabled = true;
    exclusiveTouch = true;
    contentScaleFactor = scaleFactor;
    isAccessibilityElement = true;
    accessibilityTraits = kUIAccessibilityTraitAllowsDirectInteraction;
    onUpdateSurfaceSize(CGSize{frame.width, frame.height});
    if (GetDisplayRenderingAPI() == kDisplayApiMetal)
        m_MetalFramebufferOnly = false;
}

void NuvexView::onUpdateSurfaceSize(CGSize size)
{
    m_SurfaceSize = size;
    const CGSize pixels{static_cast<double>(static_cast<uint32_t>(size.width * contentScaleFactor)),
                        static_cast<double>(static_cast<uint32_t>(size.height * contentScaleFactor))};
    m_CurOrientation = EngineUpdateScreenSize(static_cast<int32_t>(pixels.width), static_cast<int32_t>(pixels.height), m_CurOrientation);
    NuvexReportSafeArea(this);
    if (GetDisplayRenderingAPI() == kDisplayApiMetal)
        m_MetalDrawableSize = pixels;
}

void NuvexView::layoutSubviews()
{
    if (m_SurfaceSize.width != boundsWidth || m_SurfaceSize.height != boundsHeight)
        m_ShouldRecreateView = true;
    onUpdateSurfaceSize(CGSize{boundsWidth, boundsHeight});
    // Copied: a subview may change the tree while it lays out.
    const std::vector<UIView*> children = subviews;
    for (UIView* child : children)
        if (child->respondsToSelector("onNuvexUpdateViewLayout"))
            child->performSelector("onNuvexUpdateViewLayout");
    NuvexRenderingView::layoutSubviews();
}

void NuvexView::safeAreaInsetsDidChange()
{
    NuvexReportSafeArea(this);
}

void NuvexView::recreateRenderingSurfaceIfNeeded()
{
    DisplayConnection* main = DisplayManager::Instance().mainDisplay();
    const NuvexDisplaySurfaceBase* surface = main != nullptr ? main->surface() : nullptr;
    int32_t width = 0;
    int32_t height = 0;
    EngineGetRenderingResolution(&width, &height);
    bool matches = !m_ShouldRecreateView && surface != nullptr;
    if (matches)
    {
        matches = static_cast<int32_t>(surface->targetWidth) == width && static_cast<int32_t>(surface->targetHeight) == height &&
                  (surface->noDepthStencil != 0) == EngineDisableDepthAndStencil() &&
                  (surface->useSRGB != 0) == EngineUseSRGB() && (surface->useWideColor != 0) == EngineUseWideColor();
        if (matches && GetDisplayMultisamplingAvailable())
            matches = surface->sampleCount == EngineMSAASampleCount(1);
    }
    if (!matches)
        recreateRenderingSurface();
}

void NuvexView::recreateRenderingSurface()
{
    NuvexShellState& shell = GetNuvexShellState();
    if (!shell.graphicsInitialized)
    {
        m_ShouldRecreateView = false;
        return;
    }
    RenderingSurfaceParams params{};
    params.sampleCount = EngineMSAASampleCount(1);
    EngineGetRenderingResolution(&params.renderWidth, &params.renderHeight);
    params.useSRGB = EngineUseSRGB() ? 1 : 0;
    params.useWideColor = EngineUseWideColor() ? 1 : 0;
    params.framebufferOnly = EngineMetalFramebufferOnly() ? 1 : 0;
    params.noDepthStencil = EngineDisableDepthAndStencil() ? 1 : 0;
    params.useTextureCache = 0;

    NuvexAppControllerViewHandling* controller = GetNuvexAppControllerViewHandling();
    RenderPluginDelegate* plugin = controller != nullptr ? controller->renderDelegate() : nullptr;
    if (plugin != nullptr && plugin->respondsToSelector("onBeforeMainDisplaySurfaceRecreate:"))
        plugin->onBeforeMainDisplaySurfaceRecreate(&params);
    if (DisplayConnection* main = DisplayManager::Instance().mainDisplay())
    {
        main->recreateSurface(params);
        if (NuvexDisplaySurfaceBase* surface = main->surface())
            EngineSetMainRenderBuffers(surface->engineColorBuffer, surface->engineDepthBuffer);
    }
    if (plugin != nullptr && plugin->respondsToSelector("onAfterMainDisplaySurfaceRecreate"))
        plugin->onAfterMainDisplaySurfaceRecreate();

    if (shell.applicationReady)
    {
        // The surface is new and empty: fill it before the next present, but
        // show nothing of these frames.
        shell.skipPresent = true;
        if (!EngineIsPaused() && controller != nullptr)
        {
            controller->runFrame();
            if (m_ViewIsRotating)
                controller->runFrame();
        }
        shell.skipPresent = false;
    }
    m_ShouldRecreateView = false;
}

void NuvexView::willRotateToOrientation(int64_t toOrientation, int64_t fromOrientation)
{
    const int32_t to = NuvexFromInterfaceOrientation(toOrientation);
    const int32_t from = NuvexFromInterfaceOrientation(fromOrientation);
    if (from == 0)
        m_CurOrientation = to;
    else
        m_CurOrientation = OrientationAfterTransform(m_CurOrientation, NuvexTransformBetweenOrientations(from, to));
    m_ViewIsRotating = true;
}

void NuvexView::didRotate()
{
    if (m_ShouldRecreateView)
        recreateRenderingSurface();
    m_ViewIsRotating = false;
}

namespace
{
const std::vector<UITouch*>& NuvexViewAllTouches(const std::vector<UITouch*>& touches, const UIEvent* event)
{
    return event != nullptr ? event->allTouches : touches;
}
} // namespace

void NuvexView::touchesBegan(const std::vector<UITouch*>& touches, const UIEvent* event)
{
    const std::vector<UITouch*>& all = NuvexViewAllTouches(touches, event);
    EngineTouchesBegan(this, all.data(), all.size());
}

void NuvexView::touchesMoved(const std::vector<UITouch*>& touches, const UIEvent* event)
{
    const std::vector<UITouch*>& all = NuvexViewAllTouches(touches, event);
    EngineTouchesMoved(this, all.data(), all.size());
}

void NuvexView::touchesEnded(const std::vector<UITouch*>& touches, const UIEvent* event)
{
    const std::vector<UITouch*>& all = NuvexViewAllTouches(touches, event);
    EngineTouchesEnded(this, all.data(), all.size());
}

void NuvexView::touchesCancelled(const std::vector<UITouch*>& touches, const UIEvent* event)
{
    const std::vector<UITouch*>& all = NuvexViewAllTouches(touches, event);
    EngineTouchesCancelled(this, all.data(), all.size());
}

CGRect NuvexSafeAreaInPixels(const UIView* view)
{
    if (view == nullptr)
        return CGRect{};
    const UIEdgeInsets insets = NuvexSystemVersionAtLeast(kNuvexSystemVersion11_0) ? view->safeAreaInsets() : UIEdgeInsets{};
    const float s = static_cast<float>(view->contentScaleFactor);
    return CGRect{insets.left * s, insets.bottom * s, (view->boundsWidth - insets.left - insets.right) * s,
                  (view->boundsHeight - insets.top - insets.bottom) * s};
}

void NuvexReportSafeArea(const UIView* view)
{
    const CGRect area = NuvexSafeAreaInPixels(view);
    EngineSetSafeArea(static_cast<float>(area.x), static_cast<float>(area.y), static_cast<float>(area.width),
                      static_cast<float>(area.height));
}
