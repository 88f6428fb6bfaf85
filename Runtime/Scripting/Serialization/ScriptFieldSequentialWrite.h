#pragma once
// The sequential write backend's script-field table: the bytes each row's
// operations append to the writer of SequentialWriteTransfer. The stream is
// the one ScriptFieldSequentialRead.h describes and ScriptFieldTypeTreeBuild
// describes as a tree: the three must agree byte for byte.
//
// Values go in this machine's byte order. 1- and 2-byte values standing
// alone are followed by alignment to 4; 4- and 8-byte values never are. A
// string is its UTF-8 byte count, the bytes and alignment (null writes as
// empty). An array or list is its count (a list's size, not its capacity;
// 0 for a null one, which stays null), the elements and alignment, except an
// array of nested values, which ends with its last element. A fixed buffer
// is its element count, the elements and alignment. Curves, gradients,
// offsets and styles are copied into native temporaries and written with
// their own layout; a null field of those classes, a null reference-typed
// nested field and a null element of an array of nested class values first
// receive a new default object. An object reference is a 4-byte file ID and
// an 8-byte path ID: with transfer flag kTransferFromSerializedFile the
// file-local identifier of the instance, without it the instance ID and 0;
// null and destroyed objects are instance ID 0. OnBeforeSerialize runs once
// before a class's first field unless kTransferNoScriptSerializationCallbacks
// is set.
struct ScriptFieldCallbackTable;
class SequentialWriteTransfer;
struct RectOffset;
struct GUIStyle;

// Empties the table and fills it with the sequential write operations (the
// GUI style row only when the immediate-mode GUI module answers its class).
void RegisterSequentialWriteScriptCallbacks(ScriptFieldCallbackTable& table);

// The native values' sequential writes (the mirrors of the reads in
// ScriptFieldEngineTypes.h).
void WriteRectOffsetSequential(SequentialWriteTransfer& transfer, const RectOffset& value);
void WriteGUIStyleSequential(SequentialWriteTransfer& transfer, const GUIStyle& value);
