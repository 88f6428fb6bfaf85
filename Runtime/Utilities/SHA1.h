#pragma once
// SHA-1 (FIPS 180) where a printable digest is needed.
#include <cstddef>
#include "Runtime/Utilities/CoreString.h"

// The SHA-1 digest of `length` bytes at `data` as 40 lower-case hexadecimal
// characters, first digest byte first, in a string under the label String.
// `data` may be null only when `length` is 0.
core::string ComputeSHA1Hash(const void* data, size_t length);
