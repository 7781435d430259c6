// The HTTP side of the service.
#pragma once

#include <functional>

#include "sample/server/core/Service.h"

struct ListenOptions {
    int port = 0;  // 0 is any free one
    bool takesCommands = false;
    // A client that sends nothing for this long, or takes longer for a request's head or for a whole body, is hung up
    // on, so that no slow or idle client holds a worker that others wait for.
    double readTimeoutSeconds = 2;
};

// Serves on loopback until the process ends; `onListening` is told the origin.
void Listen(Service& service, ListenOptions options, const std::function<void(std::string)>& onListening);
