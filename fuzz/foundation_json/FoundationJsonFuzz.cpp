// Any bytes as a web reply read by Foundation's JSON reader (what the
// publisher SDK's requests hand their handlers): either no object and an
// error, or an object that writes and reads back; from the first written
// text on, reading and writing gives the same text (the first write may
// normalise, as "-0" to "0" or a text cut at a NUL).
#include "Platform/Host/iOS/HostFoundation.h"
#include "Platform/Host/iOS/HostJSONSerialization.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    NSError* error = nullptr;
    NSRef<NSObject> parsed(NSJSONSerializationJSONObjectWithData(data, size, &error));
    NSRef<NSError> heldError(error);
    if (!parsed)
    {
        if (!heldError)
            abort();
        return 0;
    }
    std::string text;
    if (!NSJSONSerializationWrite(parsed.Get(), true, text, nullptr))
        abort();
    NSRef<NSObject> again(NSJSONSerializationJSONObjectWithData(text.data(), text.size(), nullptr));
    std::string second;
    if (!again || !NSJSONSerializationWrite(again.Get(), true, second, nullptr))
        abort();
    NSRef<NSObject> third(NSJSONSerializationJSONObjectWithData(second.data(), second.size(), nullptr));
    std::string last;
    if (!third || !NSJSONSerializationWrite(third.Get(), true, last, nullptr) || last != second)
        abort();
    return 0;
}
