// Writes the seed corpus of Foundation's JSON reader: replies written by the
// reader's own writer, pretty and compact.
#include "Platform/Host/iOS/HostFoundation.h"
#include "Platform/Host/iOS/HostJSONSerialization.h"

#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    NSRef<NSMutableDictionary> reply(NSMutableDictionary::dictionary());
    NSRef<NSNumber> code(NSNumber::numberWithInt(0));
    NSRef<NSString> message(NSString::stringWithUTF8String("ok \"quoted\" / done"));
    NSRef<NSMutableArray> list(NSMutableArray::array());
    NSRef<NSNumber> half(NSNumber::numberWithDouble(0.5));
    NSRef<NSNumber> flag(NSNumber::numberWithBool(true));
    NSRef<NSNull> null(NSNull::null());
    list->addObject(half.Get());
    list->addObject(flag.Get());
    list->addObject(null.Get());
    reply->setObject(code.Get(), "code");
    reply->setObject(message.Get(), "msg");
    reply->setObject(list.Get(), "list");
    const std::string folder = argv[1];
    for (bool pretty : {true, false})
    {
        std::string text;
        if (!NSJSONSerializationWrite(reply.Get(), pretty, text, nullptr))
            return 1;
        std::ofstream(folder + (pretty ? "/reply_pretty.json" : "/reply_compact.json"), std::ios::binary) << text;
    }
    std::string arrayText;
    if (!NSJSONSerializationWrite(list.Get(), false, arrayText, nullptr))
        return 1;
    std::ofstream(folder + "/array.json", std::ios::binary) << arrayText;
    return 0;
}
