#pragma once
// The headless form of the Foundation value classes that the shell hands to
// the engine: immutable data (NSData, optionally owning a buffer it gives
// back through a deallocator instead of copying), dictionaries of objects
// (NSMutableDictionary, keys in insertion order; the platform's payload and
// user-info dictionaries) and the error record NSError. Text is the class
// runtime's NSString. They are plain reference-counted objects of the class
// runtime (ClassRuntime.h); nothing here talks to a platform.
//
// The URL-loading stand-in keeps a dictionary of its own for header texts
// (NSDictionary in URLLoading/FoundationURL.h).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>
#include "Platform/Host/iOS/ClassRuntime.h"

// Bytes. `dataWithBytesNoCopy` keeps the caller's buffer and, when the last
// reference goes, calls the deallocator with (bytes, length) instead of
// freeing it; `dataWithBytes` keeps a copy of its own.
class NSData : public NSObject
{
public:
    using Deallocator = std::function<void(void* bytes, size_t length)>;
    static NSData* dataWithBytesNoCopy(void* bytes, size_t length, Deallocator deallocator);
    static NSData* dataWithBytes(const void* bytes, size_t length);

    const void* bytes() const { return m_Bytes; }
    size_t length() const { return m_Length; }

protected:
    ~NSData() override;

private:
    NSData() = default;
    void* m_Bytes = nullptr;
    size_t m_Length = 0;
    Deallocator m_Deallocator;
    std::vector<uint8_t> m_Owned;
};

// Keys to retained values, in insertion order (setting an existing key
// replaces its value in place).
class NSMutableDictionary : public NSObject
{
public:
    static NSMutableDictionary* dictionary();
    // A new dictionary holding the same entries (the values are shared).
    NSMutableDictionary* copy() const;

    // Borrowed; null when the key is absent.
    NSObject* objectForKey(const std::string& key) const;
    // Retains the value; a null value removes the key.
    void setObject(NSObject* value, const std::string& key);
    // Retains the value and adds it at the end without looking for the key:
    // for builders that know every key is new (a reader with thousands of
    // members would otherwise compare each with all before it).
    void addObjectForNewKey(NSObject* value, std::string key);
    size_t count() const { return m_Entries.size(); }
    const std::string& keyAt(size_t index) const { return m_Entries[index].first; }
    NSObject* valueAt(size_t index) const { return m_Entries[index].second; }

protected:
    ~NSMutableDictionary() override;

private:
    NSMutableDictionary() = default;
    std::vector<std::pair<std::string, NSObject*>> m_Entries;
};

// Retained values in order (`NSMutableArray`).
class NSMutableArray : public NSObject
{
public:
    static NSMutableArray* array();
    // Retains the value; null is ignored (the platform raises).
    void addObject(NSObject* value);
    size_t count() const { return m_Items.size(); }
    // Borrowed; null past the end.
    NSObject* objectAtIndex(size_t index) const { return index < m_Items.size() ? m_Items[index] : nullptr; }

protected:
    ~NSMutableArray() override;

private:
    NSMutableArray() = default;
    std::vector<NSObject*> m_Items;
};

// The null object (`[NSNull null]`). The platform has one; here each call
// makes one (+1), so nothing outlives the objects that hold it: tell it by
// its class, not by identity.
class NSNull : public NSObject
{
public:
    static NSNull* null();

private:
    NSNull() = default;
};

// An error: domain, code and an optional localized description (empty text
// when the error carries none).
class NSError : public NSObject
{
public:
    static NSError* errorWithDomain(const char* domain, int64_t code, const char* localizedDescription);
    const std::string& domain() const { return m_Domain; }
    int64_t code() const { return m_Code; }
    bool hasLocalizedDescription() const { return m_HasDescription; }
    const std::string& localizedDescription() const { return m_Description; }

private:
    NSError() = default;
    std::string m_Domain;
    int64_t m_Code = 0;
    bool m_HasDescription = false;
    std::string m_Description;
};
