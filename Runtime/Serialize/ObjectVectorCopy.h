#pragma once
// Copies of one object's serialized fields to and from a byte array, through
// the sequential write and read backends over the memory block providers.
// Built into the object library (nuvex_objects): they call the object's
// transfer entries.
#include <cstdint>
#include "Runtime/Utilities/DynamicArray.h"

class Object;

// Empties `bytes` (freeing its storage) and writes the object's fields into
// it with the transfer `options`. A write the sink refused, or one whose
// length differs from the array's size, reports the error "Error while
// writing serialized data."; the array keeps what was written.
void WriteObjectToVector(Object& object, dynamic_array<uint8_t>& bytes, uint32_t options);
// Reads the object's fields from `bytes` with the transfer `options`, under
// the object's own memory label. A read that ends beyond the array reports
// the error "Error while reading serialized data."; the fields keep what was
// read. Answers where the read ended (the bytes it consumed; beyond the
// array's size for a read that ran past it).
uint64_t ReadObjectFromVector(Object& object, const dynamic_array<uint8_t>& bytes, uint32_t options);
