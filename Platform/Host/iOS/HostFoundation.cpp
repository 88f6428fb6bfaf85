#include "Platform/Host/iOS/HostFoundation.h"
#include <cstring>

NSData* NSData::dataWithBytesNoCopy(void* bytes, size_t length, Deallocator deallocator)
{
    NSData* data = new NSData();
    data->m_Bytes = bytes;
    data->m_Length = length;
    data->m_Deallocator = std::move(deallocator);
    return data;
}

NSData* NSData::dataWithBytes(const void* bytes, size_t length)
{
    NSData* data = new NSData();
    data->m_Owned.resize(length);
    if (length > 0)
        memcpy(data->m_Owned.data(), bytes, length);
    data->m_Bytes = data->m_Owned.data();
    data->m_Length = length;
    return data;
}

NSData::~NSData()
{
    if (m_Deallocator)
        m_Deallocator(m_Bytes, m_Length);
}

NSMutableDictionary* NSMutableDictionary::dictionary()
{
    return new NSMutableDictionary();
}

NSMutableDictionary* NSMutableDictionary::copy() const
{
    NSMutableDictionary* result = new NSMutableDictionary();
    for (const auto& entry : m_Entries)
        result->setObject(entry.second, entry.first);
    return result;
}

NSObject* NSMutableDictionary::objectForKey(const std::string& key) const
{
    for (const auto& entry : m_Entries)
        if (entry.first == key)
            return entry.second;
    return nullptr;
}

void NSMutableDictionary::setObject(NSObject* value, const std::string& key)
{
    for (size_t i = 0; i < m_Entries.size(); ++i)
    {
        if (m_Entries[i].first != key)
            continue;
        if (value != nullptr)
            value->Retain();
        m_Entries[i].second->Release();
        if (value != nullptr)
            m_Entries[i].second = value;
        else
            m_Entries.erase(m_Entries.begin() + static_cast<std::ptrdiff_t>(i));
        return;
    }
    if (value == nullptr)
        return;
    value->Retain();
    m_Entries.emplace_back(key, value);
}

void NSMutableDictionary::addObjectForNewKey(NSObject* value, std::string key)
{
    if (value == nullptr)
        return;
    value->Retain();
    m_Entries.emplace_back(std::move(key), value);
}

NSMutableDictionary::~NSMutableDictionary()
{
    for (auto& entry : m_Entries)
        entry.second->Release();
}

NSMutableArray* NSMutableArray::array()
{
    return new NSMutableArray();
}

void NSMutableArray::addObject(NSObject* value)
{
    if (value == nullptr)
        return;
    value->Retain();
    m_Items.push_back(value);
}

NSMutableArray::~NSMutableArray()
{
    for (NSObject* item : m_Items)
        item->Release();
}

NSNull* NSNull::null()
{
    return new NSNull();
}

NSError* NSError::errorWithDomain(const char* domain, int64_t code, const char* localizedDescription)
{
    NSError* error = new NSError();
    error->m_Domain = domain != nullptr ? domain : "";
    error->m_Code = code;
    error->m_HasDescription = localizedDescription != nullptr;
    error->m_Description = localizedDescription != nullptr ? localizedDescription : "";
    return error;
}
