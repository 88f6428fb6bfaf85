#include "Platform/Host/iOS/OpenGLES/HostEAGL.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <atomic>
#include <mutex>

// The objects shared by every context of a group: the first context made in
// it is the one the others share with, kept while any member lives.
class EAGLSharegroup
{
public:
    EGLContext root = EGL_NO_CONTEXT;
    int32_t members = 0;
};

namespace
{
std::mutex s_EAGLMutex;
EGLDisplay s_EAGLDisplay = EGL_NO_DISPLAY;
bool s_EAGLDisplayTried = false;
thread_local EAGLContext* s_EAGLCurrent = nullptr;

// The surfaceless display, initialised once; EGL_NO_DISPLAY when the host
// has none.
EGLDisplay EAGLDisplay()
{
    std::lock_guard<std::mutex> lock(s_EAGLMutex);
    if (s_EAGLDisplayTried)
        return s_EAGLDisplay;
    s_EAGLDisplayTried = true;
    auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getPlatformDisplay == nullptr)
        return EGL_NO_DISPLAY;
    EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0;
    EGLint minor = 0;
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor))
        return EGL_NO_DISPLAY;
    s_EAGLDisplay = display;
    return s_EAGLDisplay;
}
} // namespace

bool EAGLPrepareDisplay()
{
    return EAGLDisplay() != EGL_NO_DISPLAY;
}

EAGLContext* EAGLContext::Create(int32_t api, EAGLSharegroup* sharegroup)
{
    if (api != 2 && api != 3)
        return nullptr;
    EGLDisplay display = EAGLDisplay();
    if (display == EGL_NO_DISPLAY || !eglBindAPI(EGL_OPENGL_ES_API))
        return nullptr;
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, api, EGL_NONE};
    std::lock_guard<std::mutex> lock(s_EAGLMutex);
    EGLContext shareWith = sharegroup != nullptr ? sharegroup->root : EGL_NO_CONTEXT;
    EGLContext native = eglCreateContext(display, EGL_NO_CONFIG_KHR, shareWith, attributes);
    if (native == EGL_NO_CONTEXT)
        return nullptr;
    EAGLContext* context = new EAGLContext();
    context->m_API = api;
    context->m_Context = native;
    if (sharegroup == nullptr)
    {
        sharegroup = new EAGLSharegroup();
        sharegroup->root = native;
    }
    ++sharegroup->members;
    context->m_Sharegroup = sharegroup;
    return context;
}

EAGLContext::~EAGLContext()
{
    std::lock_guard<std::mutex> lock(s_EAGLMutex);
    EAGLSharegroup* group = m_Sharegroup;
    // The group's root context lives until its last member goes, so that
    // later members can still share with it.
    if (m_Context != group->root)
        eglDestroyContext(s_EAGLDisplay, m_Context);
    if (--group->members == 0)
    {
        eglDestroyContext(s_EAGLDisplay, group->root);
        delete group;
    }
}

void EAGLContext::Retain()
{
    std::atomic_ref<int32_t>(m_References).fetch_add(1);
}

void EAGLContext::Release()
{
    if (std::atomic_ref<int32_t>(m_References).fetch_sub(1) == 1)
    {
        if (s_EAGLCurrent == this)
            SetCurrentContext(nullptr);
        delete this;
    }
}

bool EAGLContext::SetCurrentContext(EAGLContext* context)
{
    EGLDisplay display = EAGLDisplay();
    if (display == EGL_NO_DISPLAY)
        return context == nullptr;
    const EGLContext native = context != nullptr ? static_cast<EGLContext>(context->m_Context) : EGL_NO_CONTEXT;
    if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, native))
        return false;
    if (context != nullptr)
        context->Retain();
    if (s_EAGLCurrent != nullptr)
    {
        EAGLContext* previous = s_EAGLCurrent;
        s_EAGLCurrent = nullptr;
        previous->Release();
    }
    s_EAGLCurrent = context;
    return true;
}

EAGLContext* EAGLContext::CurrentContext()
{
    return s_EAGLCurrent;
}
