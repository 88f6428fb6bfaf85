#pragma once
// The process-wide conversion table of the type-tree reader: for a field
// stored with one type name and asked for with another, the function that
// reads the stored value (at the reader's active field, byte-swapped for
// big-endian data), converts it and stores it in the destination.
//
// Keyed by (stored type name, requested type name), compared as strings;
// the first registration of a pair holds. The table is created on first
// registration (label Serialization) and filled once, before any file is
// read (RegisterStandardConverters, StandardConverters.h); afterwards it is
// only read. Emptying it at shutdown leaves it marked as filled, so it is
// not filled again.
#include <cstddef>

class TypeTreeReadTransfer;

// Answers true when it stored a value.
using ConversionFunction = bool (*)(void* destination, TypeTreeReadTransfer& transfer);

void RegisterConversion(const char* storedType, const char* requestedType, ConversionFunction function);
// Null when the pair has no entry.
ConversionFunction FindConversion(const char* storedType, const char* requestedType);
size_t GetConversionCount();

bool IsConversionTableFilled();
void MarkConversionTableFilled();
// Frees the table; it stays marked as filled.
void CleanupConversionTable();
