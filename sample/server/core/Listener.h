// The HTTP side of the service.
#pragma once

#include <functional>

#include "sample/server/core/Service.h"

struct ListenOptions {
    int port = 0;  // 0 is any free one
    bool takesCommands = false;
    // A client that sends nothing for this long, or takes longer for a request's head or for a whole body, is hung up
    // on.
    double readTimeoutSeconds = 2;
};

// Serves on loopback until SIGINT or SIGTERM, on one thread for every connection and a few for the handlers;
// `onListening` is told the origin. It returns once the handlers at work have finished, having hung up on every
// connection.
void Listen(Service& service, ListenOptions options, const std::function<void(std::string)>& onListening);
