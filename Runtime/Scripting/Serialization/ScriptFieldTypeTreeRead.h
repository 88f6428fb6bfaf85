#pragma once
// The type-tree read backend's script-field table: script fields read
// through the type tree stored with the data (TypeTreeReadTransfer.h), so
// data written by an older layout of the class, or in big-endian order,
// still loads. Every field is looked up by name (and by the old names
// registered for it), so fields may have been added, removed, reordered,
// renamed or retyped since the data was written.
//
// Per kind of field:
// - plain numbers are looked up with their stored type ("int", "UInt8" for
//   Boolean and Byte, "UInt16" for Char ...): another stored type is
//   converted when the conversion table has a function, else the field keeps
//   its value; Booleans read any non-zero byte as true;
// - a string found under another type becomes empty; an absent one keeps
//   its value;
// - engine value types (vectors, colours, bounds, rectangles, matrices,
//   layer masks, property names) are taken whatever their stored type and
//   read member by member: a missing member keeps its value;
// - curves, gradients, offsets and styles are read whole into a default
//   native value and copied into the field's object (created when null):
//   missing members take the defaults; a style found gets
//   "InternalOnAfterDeserialize";
// - object references are read from any stored "PPtr<...>" node; an object
//   of a class that does not fit the field reads as null;
// - arrays and lists are kept when the stored count equals theirs, replaced
//   otherwise, emptied by a stored "vector" without an "Array", left alone
//   when absent; fixed buffers take the first elements that fit;
// - a class-typed nested field is never null afterwards; its members and
//   those of array elements are read with the renames of their class;
// - "OnAfterDeserialize" runs after a class's fields unless
//   kTransferNoScriptSerializationCallbacks is set.
// A stored count or length that the object's remaining bytes cannot hold
// ends the read (TypeTreeReadTransfer) before anything is sized by it: the
// field keeps its value.
#include <cstdint>

struct ScriptFieldCallbackTable;
struct RectOffset;
struct GUIStyle;
class TypeTreeReadTransfer;

// Empties the table and fills it with the type-tree read operations (the
// GUI style row only when the immediate-mode GUI module answers its class).
void RegisterTypeTreeReadScriptCallbacks(ScriptFieldCallbackTable& table);

// The readers of the members of an open "RectOffset" or "GUIStyle" node
// (each member found by name; missing ones keep their values).
void ReadRectOffsetTypeTree(TypeTreeReadTransfer& transfer, RectOffset& value);
void ReadGUIStyleTypeTree(TypeTreeReadTransfer& transfer, GUIStyle& value);

// The object reference `name` under the open node, whatever its stored
// "PPtr<...>" type: "m_FileID" and "m_PathID" (with
// kTransferFromSerializedFile mapped to an instance ID, else the file ID is
// the instance ID). False, with `instanceID` unchanged, when it is absent.
bool ReadInstanceIDReferenceTypeTree(TypeTreeReadTransfer& transfer, const char* name, int32_t& instanceID);
