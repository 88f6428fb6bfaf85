#pragma once
// The Core module's registrations of this library: the plain value types that
// messages carry, then the object model's classes. The module registration
// list calls them during engine initialisation, after the object root's
// start-up callback has registered `Object` and before the numbering.

// "int", "bool", "float", "CodeObject", "Collision", "Vector3f",
// "RootMotionData", "Collision2D", "AudioMixerLiveUpdateFloat",
// "AudioMixerLiveUpdateBool", "Polygon2D", "void" (IDs 100000 to 100011).
void RegisterCoreValueTypes();
// EditorExtension, GameObject, Nuvex::Component, GameManager,
// GlobalGameManager, LevelGameManager, NamedObject, TagManager.
void RegisterObjectModelClasses();
