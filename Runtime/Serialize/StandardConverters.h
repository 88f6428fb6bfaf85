#pragma once
// The standard entries of the type-tree reader's conversion table
// (TypeTreeConversions.h), stored type -> requested type:
// - "float" -> "double", "double" -> "float", "int" -> "float";
// - each of "UInt64", "int", "unsigned int", "UInt16", "SInt16", "UInt8",
//   "SInt8", "bool" -> each of "UInt64", "SInt64", "int", "unsigned int",
//   "UInt16", "SInt16", "UInt8", "SInt8", "bool": read in the stored width,
//   widened by sign extension (signed stored types) or zero extension
//   (unsigned ones and "bool"), narrowed by keeping the low-order bytes; a
//   "bool" gets 1 for any value other than 0;
// - "SInt16", "UInt16", "int", "unsigned int" -> "Type*": the stored value
//   is a class ID; -1 (0xFFFF stored as "UInt16") gives null, any other
//   value the type registered under that ID (a const NativeTypeRecord*).
// Built with the object model (nuvex_objects) for the class-ID lookups.
//
// Fills the table once; later calls, and calls after the table was cleaned
// up, do nothing. The persistent manager calls it when it is created.
void RegisterStandardConverters();
