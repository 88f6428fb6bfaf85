#pragma once
// The URL connection's class-level senders (`sendAsynchronousRequest:
// queue:completionHandler:` with the main queue, and
// `sendSynchronousRequest:returningResponse:error:`), over the connection
// stand-in with its default delegate: redirects followed, server trust
// evaluated against the system's store.
//
// The outcome is given without the connection's error record so that code
// holding Foundation's own NSError (HostFoundation.h) can include this
// header.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Platform/Host/iOS/ClassRuntime.h"

class NSMutableURLRequest;
class NSURLResponse;

struct URLRequestOutcome
{
    NSStrong<NSURLResponse> response;  // null when none arrived
    std::vector<uint8_t> data;
    bool failed = false;               // a transport error ended the request
    int64_t errorCode = 0;             // NSURLErrorDomain code when failed
    std::string errorDescription;
};

// Sends the request on a queue of its own and runs `completion` on the main
// run loop (a main-queue block) with the outcome. The request is copied.
void SendURLRequestToMainQueue(NSMutableURLRequest* request, std::function<void(const URLRequestOutcome&)> completion);
// Sends the request and waits for its end on the calling thread (not a
// thread of the main run loop's blocks it needs: none).
URLRequestOutcome SendURLRequestSynchronously(NSMutableURLRequest* request);
