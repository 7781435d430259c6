// The HTTP side of the service.
#pragma once

#include <functional>

#include "sample/server/core/Service.h"

// Serves on loopback until the process ends. Port 0 is any free one; `onListening` is told the origin.
void Listen(Service& service, int port, bool takesCommands, const std::function<void(std::string)>& onListening);
