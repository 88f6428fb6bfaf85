#pragma once
// Every connected screen gets a DisplayConnection: the screen, a window, a
// view and one rendering surface record holding the platform buffers the
// shell makes for that screen and the engine surfaces the engine renders
// into. DisplayManager keeps the connections keyed by screen, follows
// screens being connected and disconnected, tells the engine the display
// list and runs per-frame start, end and present over every screen.
//
// The buffers themselves are made by the graphics API's surface builders;
// until a backend installs them (SetDisplaySurfaceBuilders) a record keeps
// its sizes and flags without buffers. Main thread only.
#include <cstdint>
#include <utility>
#include <vector>

struct UIScreen;
struct UIWindow;
struct UIView;
struct RenderSurfaceBase;
class EAGLContext;

inline constexpr int32_t kDisplayApiGLES2 = 2;
inline constexpr int32_t kDisplayApiGLES3 = 3;
inline constexpr int32_t kDisplayApiMetal = 4;

// The common head of a display's surface record.
struct NuvexDisplaySurfaceBase
{
    RenderSurfaceBase* engineColorBuffer;
    RenderSurfaceBase* engineDepthBuffer;
    RenderSurfaceBase* systemColorBuffer;
    RenderSurfaceBase* systemDepthBuffer;
    void* textureCache;
    void* textureCacheTexture;
    void* pixelBuffer;
    uint32_t targetWidth;
    uint32_t targetHeight;
    uint32_t systemWidth;
    uint32_t systemHeight;
    int32_t sampleCount;
    int32_t useTextureCache;
    int32_t useSRGB;
    int32_t useWideColor;
    int32_t noDepthStencil;
    int32_t allowScreenshot;
    int32_t api;
};

// The OpenGL ES form: what this shell itself reads of it (the builders of
// the OpenGL ES surfaces own the rest).
struct NuvexDisplaySurfaceGLES : NuvexDisplaySurfaceBase
{
    void* layer;
    void* context;
    uint32_t systemFB;
};

// The Metal form, likewise.
struct NuvexDisplaySurfaceMTL : NuvexDisplaySurfaceBase
{
    void* layer;
    void* device;
    void* commandQueue;
    void* drawableCommandQueue;
    void* systemColorTexture;
    int32_t framebufferOnly;
    int32_t proxySwaps;
};

// What recreateSurface asks for.
struct RenderingSurfaceParams
{
    int32_t sampleCount;
    int32_t renderWidth;   // 0 or less: the displayed size
    int32_t renderHeight;
    int32_t useSRGB;
    int32_t useWideColor;
    int32_t framebufferOnly;
    int32_t noDepthStencil;
    int32_t useTextureCache;
};

// One graphics API's surface builders; each destroys the old objects of its
// kind first. Empty entries do nothing.
struct DisplaySurfaceBuilders
{
    void (*createSystemSurface)(NuvexDisplaySurfaceBase* surface) = nullptr;
    void (*createTargetSurface)(NuvexDisplaySurfaceBase* surface) = nullptr;
    void (*createDepthSurface)(NuvexDisplaySurfaceBase* surface) = nullptr;
    void (*createEngineBuffers)(NuvexDisplaySurfaceBase* surface) = nullptr;
    void (*destroySystemSurface)(NuvexDisplaySurfaceBase* surface) = nullptr;
    void (*destroyTargetSurface)(NuvexDisplaySurfaceBase* surface) = nullptr;
    void (*destroyDepthSurface)(NuvexDisplaySurfaceBase* surface) = nullptr;
    void (*destroyEngineBuffers)(NuvexDisplaySurfaceBase* surface) = nullptr;
    void (*preparePresent)(NuvexDisplaySurfaceBase* surface) = nullptr;
    void (*present)(NuvexDisplaySurfaceBase* surface) = nullptr;
    void (*startFrameRendering)(NuvexDisplaySurfaceBase* surface) = nullptr;
    void (*endFrameRendering)(NuvexDisplaySurfaceBase* surface) = nullptr;
};
// For OpenGL ES (`metal` false) or Metal; null empties the table.
void SetDisplaySurfaceBuilders(bool metal, const DisplaySurfaceBuilders* builders);

// The rendering API the shell selected (2, 3 or 4; 3 until set) and whether
// it offers multisampling (not until a backend says so).
void SetDisplayRenderingAPI(int32_t api);
int32_t GetDisplayRenderingAPI();
void SetDisplayMultisamplingAvailable(bool available);
bool GetDisplayMultisamplingAvailable();
// The OpenGL ES context made while the rendering API was chosen (the
// engine keeps it; null: none). Display records of OpenGL ES get contexts of
// its API and share group.
void SetDisplaySelectionGLContext(EAGLContext* context);
// A new context sharing `context`'s API and group (+1), or null.
EAGLContext* NuvexCreateSharedGLContext(EAGLContext* context);

class DisplayConnection
{
public:
    // Keeps the screen, switches it to its preferred mode without overscan
    // compensation; the screen size is its current mode's.
    explicit DisplayConnection(UIScreen* screen);
    // Destroys the record's buffers (system, target, depth, engine), frees
    // it, and lets go of the view and window it made.
    ~DisplayConnection();
    DisplayConnection(const DisplayConnection&) = delete;
    DisplayConnection& operator=(const DisplayConnection&) = delete;

    // The main screen's connection around the shell's window and view; the
    // screen size is the view's bounds (each rounded) times its scale.
    void createWithWindow(UIWindow* window, UIView* view);
    // For a screen other than the main one, once: a window on the screen and
    // a view with its bounds, shown unless `show` is false.
    void createView(bool rendering, bool show = true);
    void shouldShowWindow(bool show);
    // Creates the surface record once.
    void initRendering();
    // Rebuilds what the request changes.
    void recreateSurface(const RenderingSurfaceParams& params);
    // Applied after the next present.
    void requestRenderingResolution(double width, double height);
    void present();

    UIScreen* screen() const { return m_Screen; }
    UIWindow* window() const { return m_Window; }
    UIView* view() const { return m_View; }
    std::pair<double, double> screenSize() const { return m_ScreenSize; }
    NuvexDisplaySurfaceBase* surface() const { return m_Surface; }
    NuvexDisplaySurfaceGLES* surfaceGLES() const;
    NuvexDisplaySurfaceMTL* surfaceMTL() const;
    std::pair<double, double> requestedRenderingSize() const { return m_RequestedRenderingSize; }

private:
    bool m_NeedRecreateSurface = false;
    std::pair<double, double> m_RequestedRenderingSize{-1.0, -1.0};
    UIScreen* m_Screen;
    UIWindow* m_Window = nullptr;
    UIView* m_View = nullptr;
    std::pair<double, double> m_ScreenSize{0.0, 0.0};
    NuvexDisplaySurfaceBase* m_Surface = nullptr;
    bool m_OwnsWindowAndView = false;
};

class DisplayManager
{
public:
    // Creates the shared instance; a second call fails the platform's
    // assertion (RaiseAssertionFailure).
    static void Initialize();
    // The shared instance, made on first use.
    static DisplayManager& Instance();
    // Destroys the shared instance (the shell's end, and tests).
    static void Destroy();

    // Its connection, or null.
    DisplayConnection* operator[](UIScreen* screen) const;
    DisplayConnection* display(UIScreen* screen) const { return (*this)[screen]; }
    bool displayAvailable(UIScreen* screen) const { return (*this)[screen] != nullptr; }
    DisplayConnection* mainDisplay() const { return m_MainDisplay; }
    uint32_t displayCount() const { return static_cast<uint32_t>(m_Connections.size()); }

    // The engine's display list: the main screen first, then the others.
    void updateDisplayListCacheInNuvex();
    // Each connection that has a surface record (all, or all but the main).
    template<typename F>
    void enumerateDisplaysWithBlock(F&& block) const
    {
        for (const auto& [screen, connection] : m_Connections)
            if (connection->surface() != nullptr)
                block(connection);
    }
    template<typename F>
    void enumerateNonMainDisplaysWithBlock(F&& block) const
    {
        for (const auto& [screen, connection] : m_Connections)
            if (connection != m_MainDisplay && connection->surface() != nullptr)
                block(connection);
    }
    void startFrameRendering();
    void endFrameRendering();
    void present();

    void screenDidConnect(UIScreen* screen);
    void screenDidDisconnect(UIScreen* screen);

    ~DisplayManager();

private:
    DisplayManager();
    void registerScreen(UIScreen* screen);

    std::vector<std::pair<UIScreen*, DisplayConnection*>> m_Connections;
    DisplayConnection* m_MainDisplay = nullptr;
    int32_t m_ObserverToken = 0;
};

// The engine's queries.
uint32_t NuvexGetDisplayCount();
void NuvexGetDisplaySystemSize(UIScreen* screen, int32_t* width, int32_t* height);
void NuvexGetDisplayRenderingSize(UIScreen* screen, int32_t* width, int32_t* height);
void NuvexEnsureDisplaySurface(DisplayConnection* connection);
int32_t NuvexGetMainDisplayIndex();
// The main display's OpenGL ES context, or null.
EAGLContext* NuvexGetMainGLContext();
void NuvexStartFrameRendering();
void NuvexDestroyAllDisplayBuffers();
// The display list's surface handle of a connection (its record), and back.
RenderSurfaceBase* DisplaySurfaceHandle(DisplayConnection* connection);
// Fills the engine's shell calls that the display manager answers.
void InstallDisplayManagerEngineCalls();

// CoreVideo texture caches do not exist on this host.
void* NuvexCreateTextureCache();
