// The local service's own figures: its threads and memory under long random use of the app, and how soon it answers a
// reader beside thousands of idle and slow connections.
#pragma once

namespace ServiceUse {

/// Prints them as one JSON object.
void PrintFigures();

}  // namespace ServiceUse
