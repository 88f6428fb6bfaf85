#pragma once
// The type-tree build backend's script-field table: the nodes each row's
// operations add under the node TypeTreeBuildTransfer has open, describing
// the script fields exactly as the sequential write backend writes them
// (ScriptFieldSequentialWrite.h): same order, same widths, same alignment
// points.
//
// One value is a node named by the field, typed by its stored type ("int",
// "UInt8", "Vector3f", "PPtr<$Texture>", a nested class's name ...), with
// the widths of its data; 1- and 2-byte values standing alone are marked
// aligned. Arrays, lists and fixed buffers are "vector" nodes holding an
// "Array" (with its "size") whose "data" is one element; arrays of object
// references and of nested classes are not aligned. Curves, gradients,
// offsets and styles are described from a default value, so a null field
// gives the same nodes as a filled one. Byte offsets are recorded only for
// basic and engine value fields. No serialization callback runs.
struct ScriptFieldCallbackTable;

// Empties the table and fills it with the type-tree build operations (the
// GUI style row only when the immediate-mode GUI module answers its class).
void RegisterTypeTreeBuildScriptCallbacks(ScriptFieldCallbackTable& table);
