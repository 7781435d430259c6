// The app's side of the web program (`amberwick-web`, beside the app): pages that the program runs, which the app shows
// itself. The first page starts the program and the last one to go ends it, so that the browser's memory goes with it.
// A page (`WebHostPage.h`) holds the program's latest picture of it, which comes only when the page has changed, and
// passes on the taps, the wheel, keys and typed text that the window hands it (`WebLayer`).
#pragma once

#include <chrono>

namespace WebHost {

/// Starts the program for a page that is about to come, so that the page need not wait for the program to start. The
/// program is held for `idle` at most: a page that comes meanwhile keeps it as its own, and with none it ends. Its
/// browser starts only with the page.
void StartAhead(std::chrono::milliseconds idle);
/// Lets go of a program started ahead once its time is up. Once a frame.
void EndIdleStart();
bool IsStartedAhead();

/// The process of the program that runs now, or 0: for tests.
int RunningProcess();

}  // namespace WebHost
