#include "ScriptApi/Core/RectOffset.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"
#include "ScriptApi/SharedInternals/BindingWrapper.h"
#include "ScriptApi/SharedInternals/NuvexString.h"

namespace NuvexEngine
{
void* RectOffset::InternalCreate()
{
    static constinit BindingWrapper<void*()> s_Native{"NuvexEngine.RectOffset::InternalCreate()"};
    return s_Native();
}

void RectOffset::InternalDestroy(void* block)
{
    static constinit BindingWrapper<void(void*)> s_Native{"NuvexEngine.RectOffset::InternalDestroy(System.IntPtr)"};
    s_Native(block);
}

void RectOffset::Construct()
{
    ScriptingObject::Construct();
    nativePtr = InternalCreate();
}

void RectOffset::Construct(int32_t left, int32_t right, int32_t top, int32_t bottom)
{
    Construct();
    set_left(left);
    set_right(right);
    set_top(top);
    set_bottom(bottom);
}

void RectOffset::Construct(ScriptingObject* style, void* source)
{
    ScriptingObject::Construct();
    sourceStyle = style;
    nativePtr = source;
}

int32_t RectOffset::get_left()
{
    static constinit BindingWrapper<int32_t(RectOffset*)> s_Native{"NuvexEngine.RectOffset::get_left()"};
    return s_Native(this);
}

void RectOffset::set_left(int32_t value)
{
    static constinit BindingWrapper<void(RectOffset*, int32_t)> s_Native{"NuvexEngine.RectOffset::set_left(System.Int32)"};
    s_Native(this, value);
}

int32_t RectOffset::get_right()
{
    static constinit BindingWrapper<int32_t(RectOffset*)> s_Native{"NuvexEngine.RectOffset::get_right()"};
    return s_Native(this);
}

void RectOffset::set_right(int32_t value)
{
    static constinit BindingWrapper<void(RectOffset*, int32_t)> s_Native{"NuvexEngine.RectOffset::set_right(System.Int32)"};
    s_Native(this, value);
}

int32_t RectOffset::get_top()
{
    static constinit BindingWrapper<int32_t(RectOffset*)> s_Native{"NuvexEngine.RectOffset::get_top()"};
    return s_Native(this);
}

void RectOffset::set_top(int32_t value)
{
    static constinit BindingWrapper<void(RectOffset*, int32_t)> s_Native{"NuvexEngine.RectOffset::set_top(System.Int32)"};
    s_Native(this, value);
}

int32_t RectOffset::get_bottom()
{
    static constinit BindingWrapper<int32_t(RectOffset*)> s_Native{"NuvexEngine.RectOffset::get_bottom()"};
    return s_Native(this);
}

void RectOffset::set_bottom(int32_t value)
{
    static constinit BindingWrapper<void(RectOffset*, int32_t)> s_Native{"NuvexEngine.RectOffset::set_bottom(System.Int32)"};
    s_Native(this, value);
}

int32_t RectOffset::get_horizontal()
{
    static constinit BindingWrapper<int32_t(RectOffset*)> s_Native{"NuvexEngine.RectOffset::get_horizontal()"};
    return s_Native(this);
}

int32_t RectOffset::get_vertical()
{
    static constinit BindingWrapper<int32_t(RectOffset*)> s_Native{"NuvexEngine.RectOffset::get_vertical()"};
    return s_Native(this);
}

void RectOffset::Destroy()
{
    if (nativePtr != nullptr)
    {
        InternalDestroy(nativePtr);
        nativePtr = nullptr;
    }
    ScriptGCSuppressFinalize(this);
}

void RectOffset::Finalize()
{
    try
    {
        if (sourceStyle == nullptr)
            Destroy();
    }
    catch (...)
    {
        ScriptingObject::Finalize();
        throw;
    }
    ScriptingObject::Finalize();
}

ScriptingStringPtr RectOffset::ToString()
{
    const int32_t left = get_left();
    const int32_t right = get_right();
    const int32_t top = get_top();
    const int32_t bottom = get_bottom();
    return FormatBoxed("RectOffset (l:{0} r:{1} t:{2} b:{3})", left, right, top, bottom);
}
}  // namespace NuvexEngine

NUVEX_SCRIPT_CLASS(NuvexEngine::RectOffset, ScriptingObject, "NuvexEngine.CoreModule.dll", "NuvexEngine", "RectOffset",
                   kScriptingClassPublic | kScriptingClassSerializable);
NUVEX_SCRIPT_FIELD(NuvexEngine::RectOffset, nativePtr, kScriptingFieldPrivate | kScriptingFieldNotSerialized);
NUVEX_SCRIPT_FIELD(NuvexEngine::RectOffset, sourceStyle, kScriptingFieldPrivate | kScriptingFieldNotSerialized);
NUVEX_SCRIPT_CONSTRUCTOR(NuvexEngine::RectOffset,
                         static_cast<void (NuvexEngine::RectOffset::*)(int32_t, int32_t, int32_t, int32_t)>(&NuvexEngine::RectOffset::Construct));
NUVEX_SCRIPT_CONSTRUCTOR(NuvexEngine::RectOffset,
                         static_cast<void (NuvexEngine::RectOffset::*)(ScriptingObject*, void*)>(&NuvexEngine::RectOffset::Construct));
NUVEX_SCRIPT_METHOD(NuvexEngine::RectOffset, get_left);
NUVEX_SCRIPT_METHOD(NuvexEngine::RectOffset, set_left);
NUVEX_SCRIPT_METHOD(NuvexEngine::RectOffset, get_right);
NUVEX_SCRIPT_METHOD(NuvexEngine::RectOffset, set_right);
NUVEX_SCRIPT_METHOD(NuvexEngine::RectOffset, get_top);
NUVEX_SCRIPT_METHOD(NuvexEngine::RectOffset, set_top);
NUVEX_SCRIPT_METHOD(NuvexEngine::RectOffset, get_bottom);
NUVEX_SCRIPT_METHOD(NuvexEngine::RectOffset, set_bottom);
NUVEX_SCRIPT_METHOD(NuvexEngine::RectOffset, get_horizontal);
NUVEX_SCRIPT_METHOD(NuvexEngine::RectOffset, get_vertical);
NUVEX_SCRIPT_METHOD(NuvexEngine::RectOffset, Destroy);
NUVEX_SCRIPT_METHOD(NuvexEngine::RectOffset, ToString);
NUVEX_SCRIPT_FINALIZER(NuvexEngine::RectOffset);
