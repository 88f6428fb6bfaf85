#pragma once
// Script-class proxies: small pieces of static state that bind one managed
// type of the engine's script API while scripting is loaded. A proxy resolves
// its class by assembly file name, namespace and class name (never reporting
// a miss) and keeps a zero-length managed array of that class alive through
// a strong handle. The Object proxy also resolves the field "m_CachedPtr".
//
// Life of a proxy: linked into the start-up list when the program loads
// (Link, from its module's static initialiser); registered with the proxy
// registry by that node's start-up callback (order 0, once per start-up);
// initialised by the registry after the script assemblies are loaded;
// cleaned up when scripting is torn down; unlinked at process exit (Unlink).
//
// Proxies live in static storage and are constant-initialised, so modules may
// link them from any static initialiser. Main thread only.
#include <cstdint>
#include "Runtime/Scripting/ManagedObjectHandle.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"

class ScriptingProxy
{
public:
    // Room for the proxy name, terminator included.
    static constexpr int kMaxNameLength = 160;

    // The lookup triple; the texts must outlive the proxy (literals). The
    // name is "::Scripting::", the namespace with every '.' replaced by "::",
    // "::", the class name and "Proxy". A name too long for the buffer does
    // not compile in a constant initialiser, and is cut short otherwise.
    constexpr ScriptingProxy(const char* assembly, const char* ns, const char* className)
        : m_Assembly(assembly), m_Namespace(ns), m_ClassName(className)
    {
        int length = 0;
        Append(length, "::Scripting::");
        for (const char* c = ns; *c != '\0'; ++c)
        {
            if (*c == '.')
                Append(length, "::");
            else
                AppendChar(length, *c);
        }
        if (*ns != '\0')
            Append(length, "::");
        Append(length, className);
        Append(length, "Proxy");
        m_Name[length] = '\0';
    }
    ScriptingProxy(const ScriptingProxy&) = delete;
    ScriptingProxy& operator=(const ScriptingProxy&) = delete;

    // Static initialisation: the class null, the array handle in the none
    // state, and the node linked with order 0, the registration function as
    // start-up callback (the proxy as its user data) and no shutdown callback.
    void Link();
    // Process exit: unlinks the node.
    void Unlink();

    // The registration function: appends (name, initialise, cleanup) to the
    // process-wide registry; nothing when the registry does not exist.
    void RegisterWithRegistry();

    // Resolves the class (silently) and, when found, makes a zero-length
    // array of it and takes a strong handle on it that keeps the pointer.
    virtual void Initialize();
    // The class null, the array handle released.
    virtual void Cleanup();

    const char* GetName() const { return m_Name; }
    const char* GetAssembly() const { return m_Assembly; }
    const char* GetNamespace() const { return m_Namespace; }
    const char* GetClassName() const { return m_ClassName; }

    // The resolved class; null before initialisation, after cleanup and when
    // the class is absent.
    ScriptingClassPtr klass = nullptr;
    // While initialised with a class: a strong handle on a zero-length array
    // of `klass`; otherwise the none state.
    ManagedObjectHandle emptyArray;
    // The start-up list node through which the registration function runs.
    InitCleanupNode node;

protected:
    ~ScriptingProxy() = default;

private:
    constexpr void AppendChar(int& length, char c)
    {
        if (length + 1 < kMaxNameLength)
            m_Name[length++] = c;
        else
            NameTooLong();
    }
    constexpr void Append(int& length, const char* text)
    {
        for (; *text != '\0'; ++text)
            AppendChar(length, *text);
    }
    // Not constexpr on purpose: reaching it in a constant initialiser is a
    // compile error.
    static void NameTooLong() {}

    const char* m_Assembly;
    const char* m_Namespace;
    const char* m_ClassName;
    char m_Name[kMaxNameLength] = {};
};

// A proxy of an ordinary managed type.
class ScriptingClassProxy final : public ScriptingProxy
{
public:
    using ScriptingProxy::ScriptingProxy;
};

// The proxy of NuvexEngine.Object, which also resolves the managed field
// "m_CachedPtr" (base classes included) and its byte offset.
class ObjectScriptingProxy final : public ScriptingProxy
{
public:
    using ScriptingProxy::ScriptingProxy;

    void Initialize() override;
    void Cleanup() override;

    // Null and -1 while not resolved.
    ScriptingFieldPtr cachedPtrField = nullptr;
    int32_t cachedPtrOffset = -1;
};
