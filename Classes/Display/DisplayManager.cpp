#include "Classes/Display/DisplayManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include "Platform/Host/iOS/ClassRuntime.h"
#include "Platform/Host/iOS/HostScreens.h"
#include "Platform/Host/iOS/HostUIKit.h"
#include "Platform/Host/iOS/OpenGLES/HostEAGL.h"
#include "PlatformDependent/iPhonePlayer/EntryPoints/EngineEntryPoints.h"
#include "PlatformDependent/iPhonePlayer/EntryPoints/EngineSurfaceSettings.h"

namespace
{
DisplaySurfaceBuilders s_DisplayBuildersGLES;
DisplaySurfaceBuilders s_DisplayBuildersMTL;
int32_t s_DisplayRenderingAPI = kDisplayApiGLES3;
bool s_DisplayMultisamplingAvailable = false;
// The status the missing texture-cache service answers.
constexpr int32_t kDisplayTextureCacheUnavailable = -1;
DisplayManager* s_DisplayManager = nullptr;
EAGLContext* s_DisplaySelectionGLContext = nullptr;

const DisplaySurfaceBuilders& DisplayBuildersFor(const NuvexDisplaySurfaceBase* surface)
{
    return surface->api == kDisplayApiMetal ? s_DisplayBuildersMTL : s_DisplayBuildersGLES;
}

void DisplayRun(void (*builder)(NuvexDisplaySurfaceBase*), NuvexDisplaySurfaceBase* surface)
{
    if (builder != nullptr)
        builder(surface);
}

// The view's layer size in pixels.
std::pair<double, double> DisplayViewPixels(const UIView* view)
{
    if (view == nullptr)
        return {0.0, 0.0};
    return {view->boundsWidth * view->contentScaleFactor, view->boundsHeight * view->contentScaleFactor};
}

void DisplayRenderingSizeForEngine(void* display, int32_t* width, int32_t* height)
{
    NuvexGetDisplayRenderingSize(static_cast<UIScreen*>(display), width, height);
}
} // namespace

void SetDisplaySurfaceBuilders(bool metal, const DisplaySurfaceBuilders* builders)
{
    (metal ? s_DisplayBuildersMTL : s_DisplayBuildersGLES) = builders != nullptr ? *builders : DisplaySurfaceBuilders();
}

void SetDisplayRenderingAPI(int32_t api)
{
    s_DisplayRenderingAPI = api;
}

int32_t GetDisplayRenderingAPI()
{
    return s_DisplayRenderingAPI;
}

void SetDisplayMultisamplingAvailable(bool available)
{
    s_DisplayMultisamplingAvailable = available;
}

bool GetDisplayMultisamplingAvailable()
{
    return s_DisplayMultisamplingAvailable;
}

void SetDisplaySelectionGLContext(EAGLContext* context)
{
    if (context != nullptr)
        context->Retain();
    if (s_DisplaySelectionGLContext != nullptr)
        s_DisplaySelectionGLContext->Release();
    s_DisplaySelectionGLContext = context;
}

EAGLContext* NuvexCreateSharedGLContext(EAGLContext* context)
{
    return context != nullptr ? EAGLContext::Create(context->API(), context->sharegroup()) : nullptr;
}

// ---- DisplayConnection

DisplayConnection::DisplayConnection(UIScreen* screen)
    : m_Screen(screen)
{
    if (m_Screen != nullptr)
    {
        m_Screen->currentMode = m_Screen->preferredMode;
        m_Screen->overscanCompensation = 2;
        m_ScreenSize = {m_Screen->currentMode.width, m_Screen->currentMode.height};
    }
}

DisplayConnection::~DisplayConnection()
{
    if (m_Surface != nullptr)
    {
        const DisplaySurfaceBuilders& builders = DisplayBuildersFor(m_Surface);
        DisplayRun(builders.destroySystemSurface, m_Surface);
        DisplayRun(builders.destroyTargetSurface, m_Surface);
        DisplayRun(builders.destroyDepthSurface, m_Surface);
        DisplayRun(builders.destroyEngineBuffers, m_Surface);
        if (m_Surface->api == kDisplayApiMetal)
        {
            delete static_cast<NuvexDisplaySurfaceMTL*>(m_Surface);
        }
        else
        {
            NuvexDisplaySurfaceGLES* gles = static_cast<NuvexDisplaySurfaceGLES*>(m_Surface);
            if (gles->context != nullptr)
                static_cast<EAGLContext*>(gles->context)->Release();
            delete gles;
        }
        m_Surface = nullptr;
    }
    if (m_OwnsWindowAndView)
    {
        delete m_View;
        delete m_Window;
    }
}

void DisplayConnection::createWithWindow(UIWindow* window, UIView* view)
{
    m_Window = window;
    m_View = view;
    if (view != nullptr)
        m_ScreenSize = {std::round(view->boundsWidth) * view->contentScaleFactor, std::round(view->boundsHeight) * view->contentScaleFactor};
}

void DisplayConnection::createView(bool /*rendering*/, bool show)
{
    if (m_Screen == HostMainScreen())
    {
        RaiseAssertionFailure("DisplayConnection for mainScreen should be created with createWithWindow:andView:");
    }
    if (m_View != nullptr || m_Screen == nullptr)
        return;
    UIWindow* window = new UIWindow;
    window->screen = m_Screen;
    window->boundsWidth = m_Screen->boundsWidth;
    window->boundsHeight = m_Screen->boundsHeight;
    UIView* view = new UIView;
    view->boundsWidth = m_Screen->boundsWidth;
    view->boundsHeight = m_Screen->boundsHeight;
    view->contentScaleFactor = m_Screen->scale;
    m_OwnsWindowAndView = true;
    createWithWindow(window, view);
    if (show)
    {
        window->addSubview(view);
        window->hidden = false;
    }
}

void DisplayConnection::shouldShowWindow(bool show)
{
    if (m_Window == nullptr)
        return;
    m_Window->hidden = !show;
    m_Window->screen = show ? m_Screen : nullptr;
}

void DisplayConnection::initRendering()
{
    if (m_Surface != nullptr)
        return;
    const int32_t api = s_DisplayRenderingAPI;
    if (api == kDisplayApiMetal)
    {
        NuvexDisplaySurfaceMTL* surface = new NuvexDisplaySurfaceMTL();
        surface->layer = m_View;
        // No Metal device exists on this host: no device, no command queues.
        m_Surface = surface;
    }
    else
    {
        NuvexDisplaySurfaceGLES* surface = new NuvexDisplaySurfaceGLES();
        surface->layer = m_View;
        surface->context = NuvexCreateSharedGLContext(s_DisplaySelectionGLContext);
        m_Surface = surface;
    }
    m_Surface->api = api;
}

void DisplayConnection::recreateSurface(const RenderingSurfaceParams& params)
{
    initRendering();
    NuvexDisplaySurfaceBase* s = m_Surface;
    const std::pair<double, double> pixels = DisplayViewPixels(m_View);
    m_ScreenSize = pixels;
    const uint32_t newWidth = static_cast<uint32_t>(static_cast<float>(pixels.first));
    const uint32_t newHeight = static_cast<uint32_t>(static_cast<float>(pixels.second));

    const bool systemSizeChanged = s->systemWidth != newWidth || s->systemHeight != newHeight;
    const bool samplesChanged = s_DisplayMultisamplingAvailable && s->sampleCount != params.sampleCount;
    const bool renderSizeChanged =
        (params.renderWidth > 0 && static_cast<uint32_t>(params.renderWidth) != s->targetWidth) ||
        (params.renderHeight > 0 && static_cast<uint32_t>(params.renderHeight) != s->targetHeight) ||
        (params.renderWidth <= 0 && s->systemWidth != s->targetWidth) ||
        (params.renderHeight <= 0 && s->systemHeight != s->targetHeight);
    const bool textureCacheChanged = s->useTextureCache != params.useTextureCache;
    const bool depthChanged = s->noDepthStencil != params.noDepthStencil;

    s->noDepthStencil = params.noDepthStencil;
    s->systemWidth = newWidth;
    s->systemHeight = newHeight;
    s->targetWidth = params.renderWidth > 0 ? static_cast<uint32_t>(params.renderWidth) : s->systemWidth;
    s->targetHeight = params.renderHeight > 0 ? static_cast<uint32_t>(params.renderHeight) : s->systemHeight;
    s->sampleCount = s_DisplayMultisamplingAvailable ? params.sampleCount : 0;
    s->useSRGB = params.useSRGB;
    s->useWideColor = params.useWideColor;
    s->useTextureCache = params.useTextureCache;

    const DisplaySurfaceBuilders& builders = DisplayBuildersFor(s);
    bool systemRebuilt = false;
    if (s->api == kDisplayApiMetal)
    {
        NuvexDisplaySurfaceMTL* metal = static_cast<NuvexDisplaySurfaceMTL*>(s);
        metal->framebufferOnly = params.framebufferOnly;
        systemRebuilt = systemSizeChanged || metal->systemColorTexture == nullptr;
    }
    else
    {
        systemRebuilt = systemSizeChanged || static_cast<NuvexDisplaySurfaceGLES*>(s)->systemFB == 0;
    }
    if (systemRebuilt)
        DisplayRun(builders.createSystemSurface, s);
    const bool targetRebuilt = renderSizeChanged || systemSizeChanged || samplesChanged || textureCacheChanged;
    if (targetRebuilt)
        DisplayRun(builders.createTargetSurface, s);
    if (depthChanged || samplesChanged || systemSizeChanged || renderSizeChanged)
        DisplayRun(builders.createDepthSurface, s);
    if (targetRebuilt || systemRebuilt)
        DisplayRun(builders.createEngineBuffers, s);
    EngineDisplaySurfaceRecreated(m_Screen);
}

void DisplayConnection::requestRenderingResolution(double width, double height)
{
    m_RequestedRenderingSize = {width, height};
    m_NeedRecreateSurface = true;
}

void DisplayConnection::present()
{
    if (m_Surface == nullptr)
        return;
    const DisplaySurfaceBuilders& builders = DisplayBuildersFor(m_Surface);
    DisplayRun(builders.preparePresent, m_Surface);
    DisplayRun(builders.present, m_Surface);
    if (!m_NeedRecreateSurface)
        return;
    RenderingSurfaceParams params{};
    params.sampleCount = m_Surface->sampleCount;
    params.renderWidth = static_cast<int32_t>(m_RequestedRenderingSize.first);
    params.renderHeight = static_cast<int32_t>(m_RequestedRenderingSize.second);
    params.useSRGB = m_Surface->useSRGB;
    params.useWideColor = m_Surface->useWideColor;
    params.framebufferOnly = 0;
    params.noDepthStencil = m_Surface->noDepthStencil;
    params.useTextureCache = m_Surface->textureCache != nullptr ? 1 : 0;
    recreateSurface(params);
    m_NeedRecreateSurface = false;
    m_RequestedRenderingSize = {static_cast<double>(m_Surface->targetWidth), static_cast<double>(m_Surface->targetHeight)};
}

NuvexDisplaySurfaceGLES* DisplayConnection::surfaceGLES() const
{
    if (m_Surface != nullptr && m_Surface->api == kDisplayApiMetal)
        RaiseAssertionFailure("_surface->api != apiMetal");
    return static_cast<NuvexDisplaySurfaceGLES*>(m_Surface);
}

NuvexDisplaySurfaceMTL* DisplayConnection::surfaceMTL() const
{
    if (m_Surface != nullptr && m_Surface->api != kDisplayApiMetal)
        RaiseAssertionFailure("_surface->api == apiMetal");
    return static_cast<NuvexDisplaySurfaceMTL*>(m_Surface);
}

// ---- DisplayManager

void DisplayManager::Initialize()
{
    if (s_DisplayManager != nullptr)
        RaiseAssertionFailure("[DisplayManager Initialize] called after creating handler");
    s_DisplayManager = new DisplayManager();
}

DisplayManager& DisplayManager::Instance()
{
    if (s_DisplayManager == nullptr)
        s_DisplayManager = new DisplayManager();
    return *s_DisplayManager;
}

void DisplayManager::Destroy()
{
    delete s_DisplayManager;
    s_DisplayManager = nullptr;
}

DisplayManager::DisplayManager()
{
    m_ObserverToken = HostAddScreenObservers([this](UIScreen* screen) { screenDidConnect(screen); },
                                             [this](UIScreen* screen) { screenDidDisconnect(screen); });
    for (UIScreen* screen : HostScreenList())
        registerScreen(screen);
    m_MainDisplay = (*this)[HostMainScreen()];
}

DisplayManager::~DisplayManager()
{
    HostRemoveScreenObservers(m_ObserverToken);
    for (auto& [screen, connection] : m_Connections)
        delete connection;
}

void DisplayManager::registerScreen(UIScreen* screen)
{
    if ((*this)[screen] != nullptr)
        return;
    m_Connections.emplace_back(screen, new DisplayConnection(screen));
}

DisplayConnection* DisplayManager::operator[](UIScreen* screen) const
{
    for (const auto& [key, connection] : m_Connections)
        if (key == screen)
            return connection;
    return nullptr;
}

void DisplayManager::updateDisplayListCacheInNuvex()
{
    std::vector<void*> list;
    list.reserve(m_Connections.size());
    list.push_back(HostMainScreen());
    for (const auto& [screen, connection] : m_Connections)
        if (screen != HostMainScreen())
            list.push_back(screen);
    EngineSetDisplayList(list.data(), static_cast<int32_t>(list.size()));
}

void DisplayManager::startFrameRendering()
{
    enumerateDisplaysWithBlock([](DisplayConnection* connection) {
        NuvexDisplaySurfaceBase* surface = connection->surface();
        if (surface->api == kDisplayApiMetal)
            DisplayRun(s_DisplayBuildersMTL.startFrameRendering, surface);
    });
}

void DisplayManager::endFrameRendering()
{
    enumerateDisplaysWithBlock([](DisplayConnection* connection) {
        NuvexDisplaySurfaceBase* surface = connection->surface();
        if (surface->api == kDisplayApiMetal)
            DisplayRun(s_DisplayBuildersMTL.endFrameRendering, surface);
    });
}

void DisplayManager::present()
{
    enumerateDisplaysWithBlock([](DisplayConnection* connection) { connection->present(); });
}

void DisplayManager::screenDidConnect(UIScreen* screen)
{
    registerScreen(screen);
    updateDisplayListCacheInNuvex();
}

void DisplayManager::screenDidDisconnect(UIScreen* screen)
{
    auto found = std::find_if(m_Connections.begin(), m_Connections.end(), [screen](const auto& entry) { return entry.first == screen; });
    if (found == m_Connections.end())
        return;
    DisplayConnection* connection = found->second;
    if (NuvexDisplaySurfaceBase* surface = connection->surface())
        EngineDisplayDisconnected(surface->engineColorBuffer, surface->engineDepthBuffer);
    if (connection == m_MainDisplay)
        m_MainDisplay = nullptr;
    m_Connections.erase(found);
    delete connection;
    updateDisplayListCacheInNuvex();
}

// ---- The engine's queries

uint32_t NuvexGetDisplayCount()
{
    return DisplayManager::Instance().displayCount();
}

void NuvexGetDisplaySystemSize(UIScreen* screen, int32_t* width, int32_t* height)
{
    if (screen == nullptr)
        return;
    DisplayConnection* connection = DisplayManager::Instance()[screen];
    if (connection == nullptr)
        return;
    NuvexEnsureDisplaySurface(connection);
    if (width != nullptr)
        *width = static_cast<int32_t>(connection->surface()->systemWidth);
    if (height != nullptr)
        *height = static_cast<int32_t>(connection->surface()->systemHeight);
}

void NuvexGetDisplayRenderingSize(UIScreen* screen, int32_t* width, int32_t* height)
{
    if (screen == nullptr)
        return;
    DisplayConnection* connection = DisplayManager::Instance()[screen];
    if (connection == nullptr)
        return;
    NuvexEnsureDisplaySurface(connection);
    if (width != nullptr)
        *width = static_cast<int32_t>(connection->surface()->targetWidth);
    if (height != nullptr)
        *height = static_cast<int32_t>(connection->surface()->targetHeight);
}

void NuvexEnsureDisplaySurface(DisplayConnection* connection)
{
    if (connection == nullptr)
        return;
    if (connection->view() == nullptr)
        connection->createView(true);
    NuvexDisplaySurfaceBase* surface = connection->surface();
    bool built = surface != nullptr;
    if (built)
    {
        if (surface->api == kDisplayApiMetal)
            built = static_cast<NuvexDisplaySurfaceMTL*>(surface)->layer != nullptr;
        else if (s_DisplayBuildersGLES.createSystemSurface != nullptr)
            built = static_cast<NuvexDisplaySurfaceGLES*>(surface)->systemFB != 0;
        else
            // Without OpenGL ES builders no framebuffer ever exists: a record
            // that has been sized is as built as it gets.
            built = surface->systemWidth != 0;
    }
    if (built)
        return;
    RenderingSurfaceParams params{};
    params.sampleCount = EngineMSAASampleCount(1);
    params.renderWidth = -1;
    params.renderHeight = -1;
    params.useSRGB = EngineUseSRGB() ? 1 : 0;
    params.useWideColor = 0;
    params.framebufferOnly = EngineMetalFramebufferOnly() ? 1 : 0;
    params.noDepthStencil = EngineDisableDepthAndStencil() ? 1 : 0;
    params.useTextureCache = 0;
    connection->recreateSurface(params);
    DisplayConnection* main = DisplayManager::Instance().mainDisplay();
    if (connection->surface()->api != kDisplayApiMetal)
    {
        if (EAGLContext* context = NuvexGetMainGLContext())
            EAGLContext::SetCurrentContext(context);
    }
    if (main != nullptr && main->surface() != nullptr && main->surface()->api == kDisplayApiMetal)
        DisplayRun(s_DisplayBuildersMTL.startFrameRendering, main->surface());
}

int32_t NuvexGetMainDisplayIndex()
{
    return 0;
}

EAGLContext* NuvexGetMainGLContext()
{
    if (s_DisplayManager == nullptr)
        return nullptr;
    DisplayConnection* main = s_DisplayManager->mainDisplay();
    if (main == nullptr || main->surface() == nullptr || main->surface()->api == kDisplayApiMetal)
        return nullptr;
    return static_cast<EAGLContext*>(static_cast<NuvexDisplaySurfaceGLES*>(main->surface())->context);
}

void NuvexStartFrameRendering()
{
    DisplayManager::Instance().startFrameRendering();
}

void NuvexDestroyAllDisplayBuffers()
{
    if (s_DisplayManager == nullptr)
        return;
    s_DisplayManager->enumerateDisplaysWithBlock([](DisplayConnection* connection) {
        NuvexDisplaySurfaceBase* surface = connection->surface();
        DisplayRun(DisplayBuildersFor(surface).destroyEngineBuffers, surface);
    });
}

void InstallDisplayManagerEngineCalls()
{
    EngineShellCalls calls = GetEngineShellCalls();
    calls.getDisplayRenderingSize = &DisplayRenderingSizeForEngine;
    calls.destroyAllDisplayBuffers = &NuvexDestroyAllDisplayBuffers;
    calls.selectedRenderingAPI = &GetDisplayRenderingAPI;
    SetEngineShellCalls(calls);
}

void* NuvexCreateTextureCache()
{
    printf("Error at CVOpenGLESTextureCacheCreate: %d\n", kDisplayTextureCacheUnavailable);
    return nullptr;
}
