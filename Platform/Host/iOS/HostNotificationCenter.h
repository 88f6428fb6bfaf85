#pragma once
// The headless form of the default notification centre (NSNotificationCenter
// defaultCenter): observers are blocks, run on the posting thread (the main
// thread here) in the order they were added. An observer may be added with
// an identity (the object that observes) and a sender to filter on, so that
// it can later be removed by identity, name and sender as the platform's
// removeObserver:name:object: does.
//
// Main thread only.
#include <cstdint>
#include <functional>

// A posted notification: its name, the posting object (may be null) and
// the user info (a record whose type the notification's name says; null
// when the notification has none).
struct NSNotification
{
    const char* name = "";
    const void* object = nullptr;
    const void* userInfo = nullptr;
};

// Adds a block for every notification of `name` (any sender). Answers a
// token for RemoveNotificationObserver.
int32_t AddNotificationObserver(const char* name, std::function<void()> block);
int32_t AddNotificationObserver(const char* name, std::function<void(const NSNotification&)> block);
// addObserver:selector:name:object:. `name` null observes every name,
// `object` null every sender. Answers a token as above.
int32_t AddNotificationObserver(const void* observer, const char* name, const void* object,
                                std::function<void(const NSNotification&)> block);
void RemoveNotificationObserver(int32_t token);
// removeObserver:name:object:: every entry of `observer` whose name is
// `name` (null: any name) and whose sender filter is `object` (null: any).
// Removing an observer that was never added does nothing.
void RemoveNotificationObserver(const void* observer, const char* name, const void* object);
// The entries `observer` holds now (of `name`, or of every name when null).
int32_t GetNotificationObserverCount(const void* observer, const char* name);

void PostNotification(const char* name);
// postNotificationName:object:userInfo:.
void PostNotification(const NSNotification& notification);
