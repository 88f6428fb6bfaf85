#pragma once
// The shell's extension of the URL connection class for plugins: a request
// performed on an operation queue of the caller's choice. Nothing in the
// engine calls it.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>
#include "Platform/Host/iOS/URLLoading/URLConnection.h"

// The body bytes stand for the platform's data object (the host's URL
// loading keeps bodies as byte vectors).
using NSURLConnectionData = std::vector<uint8_t>;

// `sendSynchronousRequest:returningResponse:error:`: performs the request on
// the calling thread's behalf (over a private queue) and answers its body,
// or null on failure with `error` filled. `response` receives the response
// (+1) when one arrived. Do not call it from a delegate queue's thread of the
// same connection.
std::unique_ptr<NSURLConnectionData> NSURLConnectionSendSynchronousRequest(NSMutableURLRequest* request, NSURLResponse** response, NSError* error);

// `customSendAsynchronousRequest:queue:completionHandler:`: adds an operation
// to `queue` that sends the request synchronously and then calls
// `completion` (response, data, error) on that queue's thread. The response
// and data are released after the handler returns; data is null and error
// set when the request failed.
using NSURLConnectionCompletion = std::function<void(NSURLResponse* response, const NSURLConnectionData* data, const NSError* error)>;
void NSURLConnectionCustomSendAsynchronousRequest(NSMutableURLRequest* request, NSOperationQueue* queue,
                                                  NSURLConnectionCompletion completion);
