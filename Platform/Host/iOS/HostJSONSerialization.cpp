#include "Platform/Host/iOS/HostJSONSerialization.h"

#include "Platform/Host/iOS/HostFoundation.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <unordered_map>
#include <utility>
#include <vector>

namespace
{
// The parsed value's tree, as objects (+1); null when it nests too deep.
NSObject* JSONSerializationObjectFrom(const rapidjson::Value& value, int depth)
{
    if (depth > kNSJSONMaxDepth)
        return nullptr;
    switch (value.GetType())
    {
        case rapidjson::kNullType:
            return NSNull::null();
        case rapidjson::kFalseType:
            return NSNumber::numberWithBool(false);
        case rapidjson::kTrueType:
            return NSNumber::numberWithBool(true);
        case rapidjson::kStringType:
            return NSString::stringWithUTF8String(std::string(value.GetString(), value.GetStringLength()).c_str());
        case rapidjson::kNumberType:
            if (value.IsInt64())
                return NSNumber::numberWithInt(value.GetInt64());
            return NSNumber::numberWithDouble(value.GetDouble());
        case rapidjson::kArrayType:
        {
            NSRef<NSMutableArray> array(NSMutableArray::array());
            for (const rapidjson::Value& item : value.GetArray())
            {
                NSRef<NSObject> made(JSONSerializationObjectFrom(item, depth + 1));
                if (!made)
                    return nullptr;
                array->addObject(made.Get());
            }
            array->Retain();
            return array.Get();
        }
        case rapidjson::kObjectType:
        {
            // A repeated member keeps its first place and its last value.
            std::vector<std::pair<std::string, const rapidjson::Value*>> members;
            std::unordered_map<std::string, size_t> places;
            for (const auto& member : value.GetObject())
            {
                std::string name(member.name.GetString(), member.name.GetStringLength());
                auto [place, added] = places.emplace(name, members.size());
                if (added)
                    members.emplace_back(std::move(name), &member.value);
                else
                    members[place->second].second = &member.value;
            }
            NSRef<NSMutableDictionary> dictionary(NSMutableDictionary::dictionary());
            for (auto& [name, memberValue] : members)
            {
                NSRef<NSObject> made(JSONSerializationObjectFrom(*memberValue, depth + 1));
                if (!made)
                    return nullptr;
                dictionary->addObjectForNewKey(made.Get(), std::move(name));
            }
            dictionary->Retain();
            return dictionary.Get();
        }
    }
    return nullptr;
}

void JSONSerializationFail(NSError** error, long code, const std::string& description)
{
    if (error != nullptr)
        *error = NSError::errorWithDomain("NSCocoaErrorDomain", code, description.c_str());
}

void JSONSerializationWriteText(const std::string& text, std::string& out)
{
    out += '"';
    for (unsigned char c : text)
    {
        switch (c)
        {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '/': out += "\\/"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            default:
                if (c < 0x20)
                {
                    char escaped[8];
                    std::snprintf(escaped, sizeof(escaped), "\\u%04x", c);
                    out += escaped;
                }
                else
                {
                    out += static_cast<char>(c);
                }
        }
    }
    out += '"';
}

void JSONSerializationIndent(std::string& out, bool pretty, int depth)
{
    if (!pretty)
        return;
    out += '\n';
    out.append(static_cast<size_t>(depth) * 2, ' ');
}

// Writes `object`; false when something in it cannot be written.
bool JSONSerializationWriteValue(NSObject* object, bool pretty, int depth, std::string& out)
{
    if (object == nullptr || depth > kNSJSONMaxDepth)
        return false;
    if (auto* text = dynamic_cast<NSString*>(object))
    {
        JSONSerializationWriteText(text->UTF8String(), out);
        return true;
    }
    if (auto* number = dynamic_cast<NSNumber*>(object))
    {
        if (number->objCType() == 'c')
        {
            out += number->boolValue() ? "true" : "false";
            return true;
        }
        if (number->objCType() != 'd')
        {
            out += std::to_string(number->longLongValue());
            return true;
        }
        double value = number->doubleValue();
        if (!std::isfinite(value))
            return false;
        char digits[32];
        auto result = std::to_chars(digits, digits + sizeof(digits), value);
        out.append(digits, result.ptr);
        return true;
    }
    if (dynamic_cast<NSNull*>(object) != nullptr)
    {
        out += "null";
        return true;
    }
    if (auto* array = dynamic_cast<NSMutableArray*>(object))
    {
        out += '[';
        for (size_t i = 0; i < array->count(); ++i)
        {
            if (i > 0)
                out += ',';
            JSONSerializationIndent(out, pretty, depth + 1);
            if (!JSONSerializationWriteValue(array->objectAtIndex(i), pretty, depth + 1, out))
                return false;
        }
        if (array->count() > 0)
            JSONSerializationIndent(out, pretty, depth);
        out += ']';
        return true;
    }
    if (auto* dictionary = dynamic_cast<NSMutableDictionary*>(object))
    {
        out += '{';
        for (size_t i = 0; i < dictionary->count(); ++i)
        {
            if (i > 0)
                out += ',';
            JSONSerializationIndent(out, pretty, depth + 1);
            JSONSerializationWriteText(dictionary->keyAt(i), out);
            out += pretty ? " : " : ":";
            if (!JSONSerializationWriteValue(dictionary->valueAt(i), pretty, depth + 1, out))
                return false;
        }
        if (dictionary->count() > 0)
            JSONSerializationIndent(out, pretty, depth);
        out += '}';
        return true;
    }
    return false;
}

bool JSONSerializationIsContainer(NSObject* object)
{
    return dynamic_cast<NSMutableDictionary*>(object) != nullptr || dynamic_cast<NSMutableArray*>(object) != nullptr;
}
} // namespace

NSObject* NSJSONSerializationJSONObjectWithData(const void* bytes, size_t length, NSError** error)
{
    if (error != nullptr)
        *error = nullptr;
    if (bytes == nullptr || length == 0)
    {
        JSONSerializationFail(error, kNSJSONErrorReadCorrupt, "No value.");
        return nullptr;
    }
    rapidjson::Document document;
    // Iterative parsing: deep nesting cannot exhaust the stack here.
    document.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseFullPrecisionFlag>(static_cast<const char*>(bytes), length);
    if (document.HasParseError())
    {
        JSONSerializationFail(error, kNSJSONErrorReadCorrupt,
                              std::string(rapidjson::GetParseError_En(document.GetParseError())) + " around character " +
                                  std::to_string(document.GetErrorOffset()) + ".");
        return nullptr;
    }
    if (!document.IsObject() && !document.IsArray())
    {
        JSONSerializationFail(error, kNSJSONErrorReadCorrupt, "JSON text did not start with array or object.");
        return nullptr;
    }
    NSObject* object = JSONSerializationObjectFrom(document, 0);
    if (object == nullptr)
        JSONSerializationFail(error, kNSJSONErrorReadCorrupt, "Too many nested arrays or dictionaries.");
    return object;
}

bool NSJSONSerializationIsValidJSONObject(NSObject* object)
{
    std::string ignored;
    return JSONSerializationIsContainer(object) && JSONSerializationWriteValue(object, false, 0, ignored);
}

bool NSJSONSerializationWrite(NSObject* object, bool prettyPrinted, std::string& text, NSError** error)
{
    if (error != nullptr)
        *error = nullptr;
    text.clear();
    if (JSONSerializationIsContainer(object) && JSONSerializationWriteValue(object, prettyPrinted, 0, text))
        return true;
    text.clear();
    JSONSerializationFail(error, kNSJSONErrorWriteInvalid, "Invalid type in JSON write.");
    return false;
}
