// The app's side of the web program (`amberwick-web`, beside the app): pages that the program runs, shown in widgets of
// the app's own. The first page starts the program and the last one to go ends it, so that the browser's memory goes
// with it. A page's widget shows the program's latest picture of it, which comes only when the page has changed, and
// passes taps, the wheel, keys and typed text on; Esc stays the app's back key.
//
// A page whose program could not start, or has died, says so in its widget and reports an error once; it stays so. The
// next page starts a new program.
#pragma once

#include <chrono>
#include <memory>

#include "platform/modules/web/WebPage.h"

namespace WebHost {

/// Hidden at first. Needs Qt's application object.
std::unique_ptr<WebPage> CreatePage(QWidget* parent, const WebPage::Listener& listener);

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
