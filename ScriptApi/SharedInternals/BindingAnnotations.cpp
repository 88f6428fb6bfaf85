#include "ScriptApi/SharedInternals/BindingAnnotations.h"
#include <string>

namespace
{
// The rule of the header, name and type kinds' name-taking constructors.
ScriptingStringPtr BindingAnnotationValidName(ScriptingStringPtr name, const char* parameter, const char* emptyMessage)
{
    if (name == nullptr)
        ScriptingRaiseArgumentNullException(parameter);
    if (ScriptingStringLength(name) == 0)
        ScriptingRaiseArgumentException("%s", emptyMessage);
    return name;
}
}  // namespace

namespace NuvexEngine::Bindings
{
void NativeHeaderAnnotation::Construct(ScriptingStringPtr header)
{
    ScriptingAttribute::Construct();
    m_Header = BindingAnnotationValidName(header, "header", "The native header name must not be empty.");
}

void NativeNameAnnotation::Construct()
{
    ScriptingAttribute::Construct();
}

void NativeNameAnnotation::Construct(ScriptingStringPtr name)
{
    ScriptingAttribute::Construct();
    m_Name = BindingAnnotationValidName(name, "name", "The native name must not be empty.");
}

void NativeMethodAnnotation::Construct()
{
    ScriptingAttribute::Construct();
}

void NativeMethodAnnotation::Construct(ScriptingStringPtr name)
{
    ScriptingAttribute::Construct();
    m_Name = BindingAnnotationValidName(name, "name", "The native name must not be empty.");
}

void NativeFreeFunctionAnnotation::Construct()
{
    NativeMethodAnnotation::Construct();
    m_FreeFunction = 1;
}

void NativeFreeFunctionAnnotation::Construct(ScriptingStringPtr name)
{
    NativeMethodAnnotation::Construct(name);
    m_FreeFunction = 1;
}

void NativeFreeFunctionAnnotation::Construct(ScriptingStringPtr name, bool anyThread)
{
    NativeMethodAnnotation::Construct(name);
    m_FreeFunction = 1;
    m_AnyThread = anyThread ? 1 : 0;
}

void NativePropertyAnnotation::Construct()
{
    NativeMethodAnnotation::Construct();
}

void NativePropertyAnnotation::Construct(ScriptingStringPtr name)
{
    NativeMethodAnnotation::Construct(name);
}

void NativePropertyAnnotation::Construct(ScriptingStringPtr name, int32_t kind)
{
    NativeMethodAnnotation::Construct(name);
    m_Kind = kind;
}

void NativeConditionalAnnotation::Construct()
{
    ScriptingAttribute::Construct();
    m_Enabled = 1;
}

void NativeConditionalAnnotation::Construct(ScriptingStringPtr condition)
{
    Construct();
    m_Condition = condition;
}

void NativeConditionalAnnotation::Construct(ScriptingStringPtr condition, ScriptingStringPtr alternative)
{
    Construct(condition);
    m_Alternative = alternative;
}

void NativeTypeAnnotation::Construct()
{
    ScriptingAttribute::Construct();
}

void NativeTypeAnnotation::Construct(ScriptingStringPtr header)
{
    ScriptingAttribute::Construct();
    m_Header = BindingAnnotationValidName(header, "header", "The native header name must not be empty.");
}

void NativeTypeAnnotation::Construct(ScriptingStringPtr header, int32_t options)
{
    Construct(header);
    m_Options = options;
}

void NativeTypeAnnotation::Construct(int32_t options, ScriptingStringPtr intermediateName)
{
    ScriptingAttribute::Construct();
    m_Options = options;
    m_IntermediateName = intermediateName;
}

void NativeTypeDeclarationAnnotation::Construct(ScriptingStringPtr typeName, ScriptingStringPtr declaration)
{
    ScriptingAttribute::Construct();
    m_TypeName = typeName;
    m_Declaration = declaration;
}

void StaticAccessorAnnotation::Construct(ScriptingStringPtr accessor)
{
    ScriptingAttribute::Construct();
    m_Accessor = accessor;
}

void StaticAccessorAnnotation::Construct(ScriptingStringPtr accessor, int32_t kind)
{
    Construct(accessor);
    m_Kind = kind;
}

void PrefixedNameAnnotation::Construct(ScriptingStringPtr name)
{
    ScriptingAttribute::Construct();
    m_Name = name;
    m_PrefixedName = ScriptingStringNew((std::string(kPrefixedNameAnnotationPrefix) + ScriptingStringToUtf8(name)).c_str());
}

void AssetFileExtensionAnnotation::Construct(ScriptingStringPtr primary, ScriptingStringPtr other)
{
    ScriptingAttribute::Construct();
    m_PrimaryExtension = primary;
    m_OtherExtension = other;
}

void NativeReferenceNameAnnotation::Construct(ScriptingStringPtr name)
{
    ScriptingAttribute::Construct();
    m_Name = name;
}

void CalledByNativeAnnotation::Construct()
{
    ScriptingAttribute::Construct();
}

void CalledByNativeAnnotation::Construct(bool optional)
{
    ScriptingAttribute::Construct();
    m_Optional = optional ? 1 : 0;
}
}  // namespace NuvexEngine::Bindings

// Registration: the module's assembly, namespace NuvexEngine.Bindings.
#define NUVEX_BINDING_ANNOTATION(T, Parent) \
    NUVEX_SCRIPT_CLASS(NuvexEngine::Bindings::T, Parent, "NuvexEngine.SharedInternalsModule.dll", "NuvexEngine.Bindings", #T)
#define NUVEX_BINDING_ANNOTATION_CTOR(T, ...) \
    NUVEX_SCRIPT_CONSTRUCTOR(NuvexEngine::Bindings::T, static_cast<void (NuvexEngine::Bindings::T::*)(__VA_ARGS__)>(&NuvexEngine::Bindings::T::Construct))

NUVEX_BINDING_ANNOTATION(NativeHeaderAnnotation, ScriptingAttribute);
NUVEX_SCRIPT_FIELD(NuvexEngine::Bindings::NativeHeaderAnnotation, m_Header);
NUVEX_BINDING_ANNOTATION_CTOR(NativeHeaderAnnotation, ScriptingStringPtr);

NUVEX_BINDING_ANNOTATION(NativeNameAnnotation, ScriptingAttribute);
NUVEX_SCRIPT_FIELD(NuvexEngine::Bindings::NativeNameAnnotation, m_Name);
NUVEX_BINDING_ANNOTATION_CTOR(NativeNameAnnotation, ScriptingStringPtr);

NUVEX_BINDING_ANNOTATION(NativeMethodAnnotation, ScriptingAttribute);
NUVEX_SCRIPT_FIELD(NuvexEngine::Bindings::NativeMethodAnnotation, m_Name);
NUVEX_SCRIPT_FIELD(NuvexEngine::Bindings::NativeMethodAnnotation, m_AnyThread);
NUVEX_SCRIPT_FIELD(NuvexEngine::Bindings::NativeMethodAnnotation, m_FreeFunction);
NUVEX_SCRIPT_FIELD(NuvexEngine::Bindings::NativeMethodAnnotation, m_MayRaise);
NUVEX_SCRIPT_FIELD(NuvexEngine::Bindings::NativeMethodAnnotation, m_ExplicitReceiver);
NUVEX_BINDING_ANNOTATION_CTOR(NativeMethodAnnotation, ScriptingStringPtr);
NUVEX_SCRIPT_METHOD(NuvexEngine::Bindings::NativeMethodAnnotation, set_AnyThread);
NUVEX_SCRIPT_METHOD(NuvexEngine::Bindings::NativeMethodAnnotation, set_FreeFunction);
NUVEX_SCRIPT_METHOD(NuvexEngine::Bindings::NativeMethodAnnotation, set_MayRaise);
NUVEX_SCRIPT_METHOD(NuvexEngine::Bindings::NativeMethodAnnotation, set_ExplicitReceiver);

NUVEX_BINDING_ANNOTATION(NativeFreeFunctionAnnotation, NuvexEngine::Bindings::NativeMethodAnnotation);
NUVEX_BINDING_ANNOTATION_CTOR(NativeFreeFunctionAnnotation, ScriptingStringPtr);
NUVEX_BINDING_ANNOTATION_CTOR(NativeFreeFunctionAnnotation, ScriptingStringPtr, bool);

NUVEX_BINDING_ANNOTATION(NativePropertyAnnotation, NuvexEngine::Bindings::NativeMethodAnnotation);
NUVEX_SCRIPT_FIELD(NuvexEngine::Bindings::NativePropertyAnnotation, m_Kind);
NUVEX_BINDING_ANNOTATION_CTOR(NativePropertyAnnotation, ScriptingStringPtr);
NUVEX_BINDING_ANNOTATION_CTOR(NativePropertyAnnotation, ScriptingStringPtr, int32_t);
NUVEX_SCRIPT_METHOD(NuvexEngine::Bindings::NativePropertyAnnotation, set_Kind);

NUVEX_BINDING_ANNOTATION(NativeConditionalAnnotation, ScriptingAttribute);
NUVEX_SCRIPT_FIELD(NuvexEngine::Bindings::NativeConditionalAnnotation, m_Condition);
NUVEX_SCRIPT_FIELD(NuvexEngine::Bindings::NativeConditionalAnnotation, m_Alternative);
NUVEX_SCRIPT_FIELD(NuvexEngine::Bindings::NativeConditionalAnnotation, m_Enabled);
NUVEX_BINDING_ANNOTATION_CTOR(NativeConditionalAnnotation, ScriptingStringPtr);
NUVEX_BINDING_ANNOTATION_CTOR(NativeConditionalAnnotation, ScriptingStringPtr, ScriptingStringPtr);

NUVEX_BINDING_ANNOTATION(NativeTypeAnnotation, ScriptingAttribute);
NUVEX_SCRIPT_FIELD(NuvexEngine::Bindings::NativeTypeAnnotation, m_Header);
NUVEX_SCRIPT_FIELD(NuvexEngine::Bindings::NativeTypeAnnotation, m_IntermediateName);
NUVEX_SCRIPT_FIELD(NuvexEngine::Bindings::NativeTypeAnnotation, m_Options);
NUVEX_BINDING_ANNOTATION_CTOR(NativeTypeAnnotation, ScriptingStringPtr);
NUVEX_BINDING_ANNOTATION_CTOR(NativeTypeAnnotation, ScriptingStringPtr, int32_t);
NUVEX_BINDING_ANNOTATION_CTOR(NativeTypeAnnotation, int32_t, ScriptingStringPtr);

NUVEX_BINDING_ANNOTATION(NativeTypeDeclarationAnnotation, ScriptingAttribute);
NUVEX_SCRIPT_FIELD(NuvexEngine::Bindings::NativeTypeDeclarationAnnotation, m_TypeName);
NUVEX_SCRIPT_FIELD(NuvexEngine::Bindings::NativeTypeDeclarationAnnotation, m_Declaration);
NUVEX_BINDING_ANNOTATION_CTOR(NativeTypeDeclarationAnnotation, ScriptingStringPtr, ScriptingStringPtr);

NUVEX_BINDING_ANNOTATION(StaticAccessorAnnotation, ScriptingAttribute);
NUVEX_SCRIPT_FIELD(NuvexEngine::Bindings::StaticAccessorAnnotation, m_Accessor);
NUVEX_SCRIPT_FIELD(NuvexEngine::Bindings::StaticAccessorAnnotation, m_Kind);
NUVEX_BINDING_ANNOTATION_CTOR(StaticAccessorAnnotation, ScriptingStringPtr);
NUVEX_BINDING_ANNOTATION_CTOR(StaticAccessorAnnotation, ScriptingStringPtr, int32_t);

NUVEX_BINDING_ANNOTATION(PrefixedNameAnnotation, ScriptingAttribute);
NUVEX_SCRIPT_FIELD(NuvexEngine::Bindings::PrefixedNameAnnotation, m_Name);
NUVEX_SCRIPT_FIELD(NuvexEngine::Bindings::PrefixedNameAnnotation, m_PrefixedName);
NUVEX_BINDING_ANNOTATION_CTOR(PrefixedNameAnnotation, ScriptingStringPtr);

NUVEX_BINDING_ANNOTATION(AssetFileExtensionAnnotation, ScriptingAttribute);
NUVEX_SCRIPT_FIELD(NuvexEngine::Bindings::AssetFileExtensionAnnotation, m_PrimaryExtension);
NUVEX_SCRIPT_FIELD(NuvexEngine::Bindings::AssetFileExtensionAnnotation, m_OtherExtension);
NUVEX_BINDING_ANNOTATION_CTOR(AssetFileExtensionAnnotation, ScriptingStringPtr, ScriptingStringPtr);

NUVEX_BINDING_ANNOTATION(NativeReferenceNameAnnotation, ScriptingAttribute);
NUVEX_SCRIPT_FIELD(NuvexEngine::Bindings::NativeReferenceNameAnnotation, m_Name);
NUVEX_BINDING_ANNOTATION_CTOR(NativeReferenceNameAnnotation, ScriptingStringPtr);

NUVEX_BINDING_ANNOTATION(CalledByNativeAnnotation, ScriptingAttribute);
NUVEX_SCRIPT_FIELD(NuvexEngine::Bindings::CalledByNativeAnnotation, m_Optional);
NUVEX_BINDING_ANNOTATION_CTOR(CalledByNativeAnnotation, bool);

NUVEX_BINDING_ANNOTATION(GeneratorOnlyAnnotation, ScriptingAttribute);

#undef NUVEX_BINDING_ANNOTATION_CTOR
#undef NUVEX_BINDING_ANNOTATION
