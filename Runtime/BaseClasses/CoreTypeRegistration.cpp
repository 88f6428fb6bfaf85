#include "Runtime/BaseClasses/CoreTypeRegistration.h"
#include "Runtime/BaseClasses/Component.h"
#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/NamedObject.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/BaseClasses/TagManager.h"

// Types other modules define; only their records are used here.
class CodeObject;
class Collision;
struct Vector3f;
class RootMotionData;
class Collision2D;
class AudioMixerLiveUpdateFloat;
class AudioMixerLiveUpdateBool;
class Polygon2D;

void RegisterCoreValueTypes()
{
    RegisterNativeValueType(100000, &TypeContainer<int>::rtti, "int", "");
    RegisterNativeValueType(100001, &TypeContainer<bool>::rtti, "bool", "");
    RegisterNativeValueType(100002, &TypeContainer<float>::rtti, "float", "");
    RegisterNativeValueType(100003, &TypeContainer<CodeObject>::rtti, "CodeObject", "");
    RegisterNativeValueType(100004, &TypeContainer<Collision>::rtti, "Collision", "");
    RegisterNativeValueType(100005, &TypeContainer<Vector3f>::rtti, "Vector3f", "");
    RegisterNativeValueType(100006, &TypeContainer<RootMotionData>::rtti, "RootMotionData", "");
    RegisterNativeValueType(100007, &TypeContainer<Collision2D>::rtti, "Collision2D", "");
    RegisterNativeValueType(100008, &TypeContainer<AudioMixerLiveUpdateFloat>::rtti, "AudioMixerLiveUpdateFloat", "");
    RegisterNativeValueType(100009, &TypeContainer<AudioMixerLiveUpdateBool>::rtti, "AudioMixerLiveUpdateBool", "");
    RegisterNativeValueType(100010, &TypeContainer<Polygon2D>::rtti, "Polygon2D", "");
    RegisterNativeValueType(100011, &TypeContainer<void>::rtti, "void", "");
}

void RegisterObjectModelClasses()
{
    RegisterNativeClass<EditorExtension, Object>({"EditorExtension", "", "Core", 18, true});
    RegisterNativeClass<GameManager, Object>({"GameManager", "", "Core", 9, true});
    RegisterNativeClass<LevelGameManager, GameManager>({"LevelGameManager", "", "Core", 3, true});
    RegisterNativeClass<GlobalGameManager, GameManager>({"GlobalGameManager", "", "Core", 6, true});
    RegisterNativeClass<GameObject, EditorExtension>(
        {"GameObject", "", "Core", 1, false, false, &GameObject::InitializeClass, nullptr, &GameObject::CleanupClass});
    RegisterNativeClass<Nuvex::Component, EditorExtension>({"Component", "Nuvex", "Core", 2});
    RegisterNativeClass<NamedObject, EditorExtension>({"NamedObject", "", "Core", 130, true});
    RegisterNativeClass<TagManager, GlobalGameManager>({"TagManager", "", "Core", 78});
}
