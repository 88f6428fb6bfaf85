// The rendering half of the application delegate: the rendering API chosen
// once before any view exists, the display link driving one engine frame per
// tick, the frame rate kept in step with the engine's target, and the
// graphics device's callbacks (ready, present, frame-rate change).
#include <algorithm>
#include <dlfcn.h>
#include <string>
#include <utility>
#include <sys/stat.h>
#include "Classes/Display/DisplayManager.h"
#include "Classes/NuvexAppController.h"
#include "Classes/Plugins/RenderPluginDelegate.h"
#include "Classes/Shell/ShellEnvironment.h"
#include "Classes/UI/NuvexView.h"
#include "Platform/Host/iOS/ClassRuntime.h"
#include "Platform/Host/iOS/HostApplication.h"
#include "Platform/Host/iOS/HostDisplayLink.h"
#include "Platform/Host/iOS/HostRunLoop.h"
#include "Platform/Host/iOS/OpenGLES/HostEAGL.h"
#include "PlatformDependent/iPhonePlayer/EntryPoints/EngineEntryPoints.h"
#include "Runtime/Threads/ProcessorCount.h"

namespace
{
constexpr int32_t kRenderingMaxCandidates = 3;
constexpr const char* kRenderingMetalBundlePath = "/System/Library/Frameworks/Metal.framework";
constexpr const char* kRenderingQuartzCoreBundlePath = "/System/Library/Frameworks/QuartzCore.framework";

struct RenderingState
{
    int32_t selectedAPI = kNuvexApiNone;
    void* metalBundle = nullptr;
    void* metalDevice = nullptr;
    EAGLContext* selectionContext = nullptr;
    bool touchProcessing = false;
    const char* layerClass = nullptr;
    int64_t framesRun = 0;
    NuvexRenderingApiProbes probes;
    NuvexEngineFrameFunction frame = nullptr;
};
RenderingState s_Rendering;

// A framework bundle loads when its folder exists and holds a loadable
// image; this host ships no platform frameworks, so none does.
void* RenderingLoadMetalBundle()
{
    struct stat info = {};
    if (stat(kRenderingMetalBundlePath, &info) != 0)
        return nullptr;
    return dlopen((std::string(kRenderingMetalBundlePath) + "/Metal").c_str(), RTLD_LAZY | RTLD_LOCAL);
}

void RenderingUnloadMetalBundle(void* bundle)
{
    if (bundle != nullptr)
        dlclose(bundle);
}

void* RenderingCreateMetalDevice()
{
    void* image = dlopen(nullptr, RTLD_LAZY | RTLD_LOCAL);
    if (image == nullptr)
        return nullptr;
    using CreateDevice = void* (*)();
    auto create = reinterpret_cast<CreateDevice>(dlsym(image, "MTLCreateSystemDefaultDevice"));
    void* device = create != nullptr ? create() : nullptr;
    dlclose(image);
    return device;
}

EAGLContext* RenderingCreateGLContext(int32_t api)
{
    return EAGLContext::Create(api, nullptr);
}

const NuvexRenderingApiProbes& RenderingProbes()
{
    NuvexRenderingApiProbes& p = s_Rendering.probes;
    if (p.loadMetalBundle == nullptr)
        p.loadMetalBundle = &RenderingLoadMetalBundle;
    if (p.unloadMetalBundle == nullptr)
        p.unloadMetalBundle = &RenderingUnloadMetalBundle;
    if (p.createMetalDevice == nullptr)
        p.createMetalDevice = &RenderingCreateMetalDevice;
    if (p.createGLContext == nullptr)
        p.createGLContext = &RenderingCreateGLContext;
    if (p.renderingAPIs == nullptr)
        p.renderingAPIs = &EngineGetRenderingAPIs;
    return p;
}

// The main display's OpenGL ES context, current for the frame and put back
// after it (nothing for Metal).
class RenderingScopedMainContext
{
public:
    RenderingScopedMainContext()
    {
        EAGLContext* context = s_Rendering.selectedAPI == kNuvexApiMetal ? nullptr : NuvexGetMainGLContext();
        if (context == nullptr)
            return;
        m_Previous = EAGLContext::CurrentContext();
        m_Switched = m_Previous != context && EAGLContext::SetCurrentContext(context);
    }
    ~RenderingScopedMainContext()
    {
        if (m_Switched)
            EAGLContext::SetCurrentContext(m_Previous);
    }
    RenderingScopedMainContext(const RenderingScopedMainContext&) = delete;
    RenderingScopedMainContext& operator=(const RenderingScopedMainContext&) = delete;

private:
    EAGLContext* m_Previous = nullptr;
    bool m_Switched = false;
};
} // namespace

NuvexRenderingApiProbes SetNuvexRenderingApiProbes(const NuvexRenderingApiProbes& probes)
{
    const NuvexRenderingApiProbes previous = RenderingProbes();
    s_Rendering.probes = probes;
    return previous;
}

void NuvexAppController::selectRenderingAPI()
{
    if (s_Rendering.selectedAPI != kNuvexApiNone)
        RaiseAssertionFailure("[NuvexAppController selectRenderingApi] called twice");
    int32_t candidates[kRenderingMaxCandidates] = {};
    const NuvexRenderingApiProbes& probes = RenderingProbes();
    const int32_t count = std::clamp(probes.renderingAPIs(kRenderingMaxCandidates, candidates), 0, kRenderingMaxCandidates);
    for (int32_t i = 0; i < count && s_Rendering.selectedAPI == kNuvexApiNone; ++i)
    {
        const int32_t api = candidates[i];
        if (api == kNuvexApiMetal)
        {
            void* bundle = probes.loadMetalBundle();
            if (bundle == nullptr)
                continue;
            void* device = probes.createMetalDevice();
            if (device == nullptr)
            {
                probes.unloadMetalBundle(bundle);
                continue;
            }
            s_Rendering.metalBundle = bundle;
            s_Rendering.metalDevice = device;
            s_Rendering.selectedAPI = api;
        }
        else if (api == kNuvexApiOpenGLES3 || api == kNuvexApiOpenGLES2)
        {
            EAGLContext* context = probes.createGLContext(api);
            if (context == nullptr)
                continue;
            s_Rendering.selectionContext = context;
            s_Rendering.selectedAPI = api;
        }
    }
    if (s_Rendering.selectedAPI != kNuvexApiNone)
    {
        // The display records are built for the chosen API, OpenGL ES ones
        // in the selection context's share group.
        SetDisplayRenderingAPI(s_Rendering.selectedAPI);
        SetDisplaySelectionGLContext(s_Rendering.selectionContext);
    }
}

int32_t NuvexAppController::renderingAPI() const
{
    if (s_Rendering.selectedAPI == kNuvexApiNone)
        RaiseAssertionFailure("[NuvexAppController renderingAPI] called before [NuvexAppController selectRenderingApi]");
    return s_Rendering.selectedAPI;
}

void NuvexRenderingViewInitializeForAPI(int32_t api)
{
    if (api == kNuvexApiOpenGLES2 || api == kNuvexApiOpenGLES3)
    {
        s_Rendering.layerClass = "CAEAGLLayer";
    }
    else if (api == kNuvexApiMetal)
    {
        // Looked up in the QuartzCore bundle, which this host does not have.
        struct stat info = {};
        s_Rendering.layerClass = stat(kRenderingQuartzCoreBundlePath, &info) == 0 && NSClassFromString("CAMetalLayer") != nullptr
            ? "CAMetalLayer"
            : nullptr;
    }
}

const char* NuvexRenderingViewLayerClass()
{
    return s_Rendering.layerClass;
}

void NuvexAppController::createDisplayLink()
{
    if (m_DisplayLink != nullptr)
        return;
    m_DisplayLink = CADisplayLink::displayLinkWithTarget([this] { repaintDisplayLink(); });
    callbackFramerateChange(-1);
    m_DisplayLink->addToRunLoop();
}

void NuvexAppController::destroyDisplayLink()
{
    if (m_DisplayLink == nullptr)
        return;
    CADisplayLink* link = std::exchange(m_DisplayLink, nullptr);
    link->invalidate();
    link->Release();
}

void NuvexAppController::repaintDisplayLink()
{
    // The link may be destroyed by the frame (the engine stopping).
    CADisplayLink* link = m_DisplayLink;
    link->Retain();
    link->setPaused(true);
    if (!GetNuvexShellState().resignedActive)
    {
        repaint();
        processTouchEvents();
    }
    link->setPaused(false);
    link->Release();
}

void NuvexAppController::repaint()
{
    checkOrientationRequest();
    if (m_NuvexView != nullptr)
        m_NuvexView->recreateRenderingSurfaceIfNeeded();
    EngineApplyScreenRequests();
    if (!EngineIsPaused())
        NuvexRunFrame();
}

void NuvexAppController::runFrame()
{
    NuvexRunFrame();
}

void NuvexRunFrame()
{
    // (The autorelease pool has nothing to hold: objects here are counted.)
    RenderingScopedMainContext context;
    ++s_Rendering.framesRun;
    if (s_Rendering.frame != nullptr)
    {
        s_Rendering.frame();
        return;
    }
    EngineProcessInput();
    EnginePlayerLoop();
}

NuvexEngineFrameFunction SetNuvexEngineFrameFunction(NuvexEngineFrameFunction frame)
{
    return std::exchange(s_Rendering.frame, frame);
}

int64_t NuvexFramesRun()
{
    return s_Rendering.framesRun;
}

void NuvexAppController::processTouchEvents()
{
    UIApplication* application = UIApplication::sharedApplication();
    if (!s_Rendering.touchProcessing || application->isIgnoringInteractionEvents())
        return;
    // Only input already pending: the call returns at once (the display
    // link, paused by its tick, does not fire).
    RunMainRunLoopForInput();
}

void NuvexAppController::callbackFramerateChange(int32_t frameRate)
{
    const int32_t maximum = static_cast<int32_t>(kHostScreenMaximumFramesPerSecond);
    int32_t rate = frameRate;
    if (rate <= 0)
        rate = EngineTargetFrameRate();
    s_Rendering.touchProcessing = rate >= maximum && GetProcessorCount() > 1;
    if (m_DisplayLink != nullptr)
        m_DisplayLink->setPreferredFramesPerSecond(std::min(maximum, rate));
}

void NuvexAppController::callbackGfxInited()
{
    // The backend's own probes (multisampling for Metal, the extension
    // probe for OpenGL ES) come with the surface builders; until then the
    // display records keep what they know.
    GetNuvexShellState().graphicsInitialized = true;
    shouldAttachRenderDelegate();
    if (m_RenderDelegate != nullptr && m_MainDisplay != nullptr)
    {
        m_MainDisplay->initRendering();
        m_RenderDelegate->mainDisplayInited(m_MainDisplay->surface());
    }
    if (m_NuvexView != nullptr)
        m_NuvexView->recreateRenderingSurface();
    if (m_MainDisplay != nullptr && m_MainDisplay->surface() != nullptr)
        m_MainDisplay->surface()->allowScreenshot = 1;
}

void NuvexAppController::callbackPresent(const NuvexFrameStats*)
{
    const NuvexShellState& state = GetNuvexShellState();
    if (state.skipPresent || state.resignedActive)
        return;
    // Metal would present the main display on the frame's command buffer
    // and the others on their own; without a Metal device every API
    // presents through the display manager.
    DisplayManager::Instance().present();
}

int32_t NuvexSelectedRenderingAPI()
{
    return s_Rendering.selectedAPI;
}

void NuvexOnGraphicsInitialized()
{
    if (NuvexAppController* controller = GetAppController())
        controller->callbackGfxInited();
}

void NuvexOnPresent(const NuvexFrameStats* stats)
{
    if (NuvexAppController* controller = GetAppController())
        controller->callbackPresent(stats);
}

void NuvexOnFrameRateChanged(int32_t frameRate)
{
    if (NuvexAppController* controller = GetAppController())
        controller->callbackFramerateChange(frameRate);
}

void NuvexInitMainDisplayRendering()
{
    if (DisplayConnection* display = DisplayManager::Instance().mainDisplay())
        display->initRendering();
}

void* NuvexGetMetalBundle()
{
    return s_Rendering.metalBundle;
}

void* NuvexGetMetalDevice()
{
    return s_Rendering.metalDevice;
}

void* NuvexGetMainCommandQueue()
{
    DisplayConnection* display = DisplayManager::Instance().mainDisplay();
    NuvexDisplaySurfaceMTL* surface = display != nullptr ? display->surfaceMTL() : nullptr;
    return surface != nullptr ? surface->commandQueue : nullptr;
}

void* NuvexGetDrawableCommandQueue()
{
    DisplayConnection* display = DisplayManager::Instance().mainDisplay();
    NuvexDisplaySurfaceMTL* surface = display != nullptr ? display->surfaceMTL() : nullptr;
    return surface != nullptr ? surface->drawableCommandQueue : nullptr;
}

EAGLContext* NuvexGetSelectionGLContext()
{
    return s_Rendering.selectionContext;
}

RenderSurfaceBase* NuvexGetMainColorBuffer()
{
    DisplayConnection* display = DisplayManager::Instance().mainDisplay();
    return display != nullptr && display->surface() != nullptr ? display->surface()->engineColorBuffer : nullptr;
}

RenderSurfaceBase* NuvexGetMainDepthBuffer()
{
    DisplayConnection* display = DisplayManager::Instance().mainDisplay();
    return display != nullptr && display->surface() != nullptr ? display->surface()->engineDepthBuffer : nullptr;
}

void NuvexEndFrameRendering()
{
    DisplayManager::Instance().endFrameRendering();
}

void NuvexSetMainBackBuffers()
{
    EngineSetMainRenderBuffers(NuvexGetMainColorBuffer(), NuvexGetMainDepthBuffer());
}

void ResetNuvexShellForTests()
{
    SetDisplaySelectionGLContext(nullptr);
    SetDisplayRenderingAPI(kNuvexApiOpenGLES3);
    if (s_Rendering.selectionContext != nullptr)
        s_Rendering.selectionContext->Release();
    if (s_Rendering.metalBundle != nullptr)
        RenderingProbes().unloadMetalBundle(s_Rendering.metalBundle);
    s_Rendering = RenderingState();
    ResetNuvexShellStateForTests();
}
