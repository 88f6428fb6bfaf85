#pragma once
// The headless form of Foundation's JSON reading and writing
// (NSJSONSerialization), over RapidJSON.
//
// Reading (`JSONObjectWithData:options:NSJSONReadingMutableContainers
// error:`): objects become NSMutableDictionary (a repeated member keeps the
// last value, in the first one's place), arrays NSMutableArray, texts
// NSString, true and false NSNumber flags, integers NSNumber integers
// (beyond 64 bits: doubles), other numbers doubles, null NSNull. The top
// level must be an object or an array. Text that is not JSON, or nests
// deeper than kNSJSONMaxDepth, gives no object and an error of the Cocoa
// domain, code 3840, whose description names the offset.
//
// Writing (`dataWithJSONObject:options:error:`): a dictionary or an array
// whose members are texts, numbers, NSNull and such containers; pretty
// output puts every member on a line of its own, indented two spaces a
// level, with " : " between name and value, as the platform does. A
// dictionary's members come in its own order. Anything else cannot be
// written: no text and an error (Cocoa domain, code 3851).
//
// Any thread; objects are the caller's.
#include <cstddef>
#include <string>

class NSError;
class NSObject;

inline constexpr int kNSJSONMaxDepth = 512;
inline constexpr long kNSJSONErrorReadCorrupt = 3840;
inline constexpr long kNSJSONErrorWriteInvalid = 3851;

// The parsed object (+1), or null with `*error` (+1, when error is given).
NSObject* NSJSONSerializationJSONObjectWithData(const void* bytes, size_t length, NSError** error);
// `isValidJSONObject:`.
bool NSJSONSerializationIsValidJSONObject(NSObject* object);
// The JSON text of `object` (UTF-8), pretty or compact. False, with an
// empty text and `*error` (+1, when given), for an object that cannot be
// written.
bool NSJSONSerializationWrite(NSObject* object, bool prettyPrinted, std::string& text, NSError** error);
