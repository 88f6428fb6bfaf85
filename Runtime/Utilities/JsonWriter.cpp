#include "Runtime/Utilities/JsonWriter.h"
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

void JsonWriter::AddString(const char* name, const char* value)
{
    m_Members.push_back(Member{name ? name : "", true, value ? value : "", 0});
}

void JsonWriter::AddInt(const char* name, int64_t value)
{
    m_Members.push_back(Member{name ? name : "", false, std::string(), value});
}

namespace
{
template<typename Writer>
void JsonWriterEmitMembers(Writer& writer, const auto& members)
{
    writer.StartObject();
    for (const auto& member : members)
    {
        writer.Key(member.name.c_str(), rapidjson::SizeType(member.name.size()));
        if (member.isString)
            writer.String(member.text.c_str(), rapidjson::SizeType(member.text.size()));
        else
            writer.Int64(member.number);
    }
    writer.EndObject();
}
}

std::string JsonWriter::Finish(bool pretty) const
{
    rapidjson::StringBuffer buffer;
    if (pretty)
    {
        rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
        writer.SetIndent(' ', 4);
        JsonWriterEmitMembers(writer, m_Members);
    }
    else
    {
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        JsonWriterEmitMembers(writer, m_Members);
    }
    return std::string(buffer.GetString(), buffer.GetSize());
}
