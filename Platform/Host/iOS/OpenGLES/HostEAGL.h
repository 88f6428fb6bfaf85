#pragma once
// The headless form of the OpenGL ES context class (EAGLContext): a
// surfaceless EGL context of OpenGL ES 3 or 2 over Mesa. Contexts made with
// the share group of another share its objects (EGL's shared contexts). A
// host without a usable EGL answers "not available": creation gives null.
//
// Contexts are reference counted like the platform's objects (Release frees
// the last reference); making one current is per thread.
#include <cstdint>

class EAGLSharegroup;

// Initialises EGL's display now (the driver is loaded here; later calls do
// nothing); answers whether the host has one. A host program calls it before
// the engine's allocators start, so that the driver's own process-lifetime
// state is not allocated from them.
bool EAGLPrepareDisplay();

class EAGLContext
{
public:
    // `initWithAPI:sharegroup:` for API 2 or 3; null when EGL cannot make
    // such a context. A null share group starts a new one.
    static EAGLContext* Create(int32_t api, EAGLSharegroup* sharegroup);
    void Retain();
    void Release();

    int32_t API() const { return m_API; }
    EAGLSharegroup* sharegroup() const { return m_Sharegroup; }

    // `setCurrentContext:` (null: none); false when EGL refuses.
    static bool SetCurrentContext(EAGLContext* context);
    static EAGLContext* CurrentContext();

    // The EGL context behind it (for the OpenGL ES device).
    void* NativeContext() const { return m_Context; }

private:
    EAGLContext() = default;
    ~EAGLContext();

    int32_t m_API = 0;
    EAGLSharegroup* m_Sharegroup = nullptr;
    void* m_Context = nullptr;
    int32_t m_References = 1;
};
