#pragma once
// JsonEngineValues: the JSON forms of the engine's value types, and a
// generic writer that turns any object into a JSON object through its
// public fields and readable properties (the script runtime's reflection
// registry is the type description).
//
// Writers answer a new object node. Components equal to 0 are left out, so
// a zero value writes an empty object (the layer mask's value and a curve's
// wrap modes are always written); components are float numbers unless
// said otherwise. Readers take any node; a missing member counts as 0 and a
// node without members (a scalar, an array) reads as all zero.
//
// A curve writes its wrap modes as their enumeration names but reads them
// as numbers: a written curve reads back with both modes 0.
//
// Main thread only: WriteObject keeps the objects it has written in
// process-wide state without a lock.
#include "Platform/PublisherSdk/Json/JsonNode.h"
#include "ScriptApi/Core/Color.h"
#include "ScriptApi/Core/Matrix4x4.h"
#include "ScriptApi/Core/Quaternion.h"
#include "ScriptApi/Core/Rect.h"
#include "ScriptApi/Core/UtilityTypes.h"
#include "ScriptApi/Core/Vector2.h"
#include "ScriptApi/Core/Vector3.h"
#include "ScriptApi/Core/Vector4.h"

namespace NuvexEngine
{
class AnimationCurve;
class RectOffset;
}  // namespace NuvexEngine

class JsonEngineValues : public ScriptingObject
{
public:
    static JsonNode* WriteVector2(NuvexEngine::Vector2 v);
    static JsonNode* WriteVector3(NuvexEngine::Vector3 v);
    static JsonNode* WriteVector4(NuvexEngine::Vector4 v);
    static JsonNode* WriteQuaternion(NuvexEngine::Quaternion q);  // w first
    static JsonNode* WriteColor(NuvexEngine::Color c);
    static JsonNode* WriteRect(NuvexEngine::Rect r);             // height before width
    static JsonNode* WriteRectOffset(NuvexEngine::RectOffset* o); // integral
    static JsonNode* WriteLayerMask(NuvexEngine::LayerMask m);    // value always
    static JsonNode* WriteMatrix4x4(NuvexEngine::Matrix4x4 m);    // row by row
    static JsonNode* WriteKeyframe(NuvexEngine::Keyframe k);
    static JsonNode* WriteAnimationCurve(NuvexEngine::AnimationCurve* c);

    static NuvexEngine::Vector2 ReadVector2(JsonNode* node);
    static NuvexEngine::Vector3 ReadVector3(JsonNode* node);
    static NuvexEngine::Vector4 ReadVector4(JsonNode* node);
    static NuvexEngine::Quaternion ReadQuaternion(JsonNode* node);
    static NuvexEngine::Matrix4x4 ReadMatrix4x4(JsonNode* node);
    // These scan the members in order: a later member of a name wins.
    static NuvexEngine::Color ReadColor(JsonNode* node);   // alpha 0 when missing
    static NuvexEngine::Rect ReadRect(JsonNode* node);
    static NuvexEngine::RectOffset* ReadRectOffset(JsonNode* node);  // a new engine offset
    static NuvexEngine::LayerMask ReadLayerMask(JsonNode* node);
    static NuvexEngine::Keyframe ReadKeyframe(JsonNode* node);
    // A new engine curve; keys are added in entry order (the engine refuses
    // a second key at one time).
    static NuvexEngine::AnimationCurve* ReadAnimationCurve(JsonNode* node);

    // A JSON object of the object's public fields (static ones included),
    // then its readable properties without index arguments, in declaration
    // order. An object written before gives a warning and a Null node; a
    // member whose value is absent or converts to Null is left out with a
    // warning naming the member, the object's type and the member's type.
    static JsonNode* WriteObject(ScriptingObjectPtr object);
};
