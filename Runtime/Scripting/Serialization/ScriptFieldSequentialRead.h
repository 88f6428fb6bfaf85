#pragma once
// The sequential read backend's script-field table: what each row's
// operations read from the stream of SequentialReadTransfer and how managed
// arrays, strings and objects are created or reused.
//
// Stream layout (the mirror of the sequential writer, in this machine's byte
// order): fields follow each other in command order with no names or sizes;
// 1- and 2-byte values standing alone are followed by alignment to 4; a
// string is a 32-bit byte count, the UTF-8 bytes and alignment; an array or
// list is a count, the elements and alignment; an object reference is a
// 4-byte file ID and an 8-byte path ID; a nested class is its fields; an
// array of nested classes is a count and each element's fields.
//
// Stored counts are checked before anything is read or allocated: a
// negative count, or one the bytes left cannot hold, is reported once as an
// error and leaves the field as it was.
struct ScriptFieldCallbackTable;

// Empties the table and fills it with the sequential read operations (the
// GUI style row only when the immediate-mode GUI module answers its class).
void RegisterSequentialReadScriptCallbacks(ScriptFieldCallbackTable& table);
