#pragma once
// The binding annotation records: attributes that mark script API members
// with what a binding generator needs (the native header, the native name,
// how a method or property is bound, conditions, accessors). Nothing in the
// running program reads them; they are built only when reflection asks a
// member for its attributes. Each keeps its constructor arguments in fields
// and offers setters for the optional ones.
//
// The name-taking constructors of the header, name and type kinds refuse a
// null name (System.ArgumentNullException naming the parameter) and an empty
// one (System.ArgumentException).
#include <cstdint>
#include "Runtime/Scripting/ScriptClass.h"

namespace NuvexEngine::Bindings
{
// The native header that declares what a class or member binds to
// ("Runtime/Camera/Light.h").
class NativeHeaderAnnotation : public ScriptingAttribute
{
public:
    ScriptingStringPtr m_Header;

    using ScriptingAttribute::Construct;
    void Construct(ScriptingStringPtr header);
};

// The native member's name when it differs from the script one
// ("CalculateRenderingPath").
class NativeNameAnnotation : public ScriptingAttribute
{
public:
    ScriptingStringPtr m_Name;

    void Construct();
    void Construct(ScriptingStringPtr name);
};

// How a method is bound: its native name and four one-byte flags.
class NativeMethodAnnotation : public ScriptingAttribute
{
public:
    ScriptingStringPtr m_Name;
    uint8_t m_AnyThread;          // may be called off the main thread
    uint8_t m_FreeFunction;       // a free function rather than a member
    uint8_t m_MayRaise;           // the native can raise a script exception
    uint8_t m_ExplicitReceiver;   // the receiver is passed as an argument

    void Construct();
    void Construct(ScriptingStringPtr name);
    void set_AnyThread(bool value) { m_AnyThread = value ? 1 : 0; }
    void set_FreeFunction(bool value) { m_FreeFunction = value ? 1 : 0; }
    void set_MayRaise(bool value) { m_MayRaise = value ? 1 : 0; }
    void set_ExplicitReceiver(bool value) { m_ExplicitReceiver = value ? 1 : 0; }
};

// A method bound to a free function: the free-function flag is set.
class NativeFreeFunctionAnnotation : public NativeMethodAnnotation
{
public:
    void Construct();
    void Construct(ScriptingStringPtr name);
    void Construct(ScriptingStringPtr name, bool anyThread);
};

// A property: the method flags plus what the property binds to.
class NativePropertyAnnotation : public NativeMethodAnnotation
{
public:
    int32_t m_Kind;  // 0 a plain member, 1 a field, 2 a getter/setter pair

    void Construct();
    void Construct(ScriptingStringPtr name);
    void Construct(ScriptingStringPtr name, int32_t kind);
    void set_Kind(int32_t kind) { m_Kind = kind; }
};

// A member that exists only when a build condition holds ("PLATFORM_IPHONE").
class NativeConditionalAnnotation : public ScriptingAttribute
{
public:
    ScriptingStringPtr m_Condition;
    ScriptingStringPtr m_Alternative;  // what the generator emits otherwise
    uint8_t m_Enabled;

    void Construct();
    void Construct(ScriptingStringPtr condition);
    void Construct(ScriptingStringPtr condition, ScriptingStringPtr alternative);
};

// The native type a script type mirrors: its header, an intermediate
// type name and the generator's options.
class NativeTypeAnnotation : public ScriptingAttribute
{
public:
    ScriptingStringPtr m_Header;
    ScriptingStringPtr m_IntermediateName;
    int32_t m_Options;

    void Construct();
    void Construct(ScriptingStringPtr header);
    void Construct(ScriptingStringPtr header, int32_t options);
    void Construct(int32_t options, ScriptingStringPtr intermediateName);
};

// A native type named together with its declaration ("BitField", "struct BitField;").
class NativeTypeDeclarationAnnotation : public ScriptingAttribute
{
public:
    ScriptingStringPtr m_TypeName;
    ScriptingStringPtr m_Declaration;

    using ScriptingAttribute::Construct;
    void Construct(ScriptingStringPtr typeName, ScriptingStringPtr declaration);
};

// How a static class reaches its native instance ("GetBuildSettings()").
class StaticAccessorAnnotation : public ScriptingAttribute
{
public:
    ScriptingStringPtr m_Accessor;
    int32_t m_Kind;  // 0 a call, 1 a pointer, 2 a reference

    using ScriptingAttribute::Construct;
    void Construct(ScriptingStringPtr accessor);
    void Construct(ScriptingStringPtr accessor, int32_t kind);
};

// A name and the same name behind the generator's prefix.
class PrefixedNameAnnotation : public ScriptingAttribute
{
public:
    ScriptingStringPtr m_Name;
    ScriptingStringPtr m_PrefixedName;

    using ScriptingAttribute::Construct;
    void Construct(ScriptingStringPtr name);
};

// The file name extensions of an asset type ("playable", "guiskin").
class AssetFileExtensionAnnotation : public ScriptingAttribute
{
public:
    ScriptingStringPtr m_PrimaryExtension;
    ScriptingStringPtr m_OtherExtension;

    using ScriptingAttribute::Construct;
    void Construct(ScriptingStringPtr primary, ScriptingStringPtr other);
};

// The name by which native code refers to a script type
// ("particleSystemParticle").
class NativeReferenceNameAnnotation : public ScriptingAttribute
{
public:
    ScriptingStringPtr m_Name;

    using ScriptingAttribute::Construct;
    void Construct(ScriptingStringPtr name);
};

// Marks members that native code calls (so they are never stripped); the
// flag says the member may be missing.
class CalledByNativeAnnotation : public ScriptingAttribute
{
public:
    uint8_t m_Optional;

    void Construct();
    void Construct(bool optional);
};

// Marks members that exist only for the binding generator.
class GeneratorOnlyAnnotation : public ScriptingAttribute
{
};

// The prefix of PrefixedNameAnnotation's second text.
inline constexpr const char* kPrefixedNameAnnotationPrefix = "Nuvex_";
}  // namespace NuvexEngine::Bindings
