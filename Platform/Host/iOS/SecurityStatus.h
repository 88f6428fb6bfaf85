#pragma once
// The Security framework's result codes (OSStatus) that the stand-ins
// answer.
#include <cstdint>

using OSStatus = int32_t;
constexpr OSStatus errSecSuccess = 0;
constexpr OSStatus errSecIO = -36;
constexpr OSStatus errSecParam = -50;
constexpr OSStatus errSecDuplicateItem = -25299;
constexpr OSStatus errSecItemNotFound = -25300;
