// The toolkit's application object, which fonts, the window and the web view all need. Main thread only.
#pragma once

/// Makes it on first use: offscreen, unless `WantWindow` was called before.
void EnsureQtApp();
/// The program will open a real window. Call it before anything is measured or drawn.
void WantWindow();
bool IsWindowWanted();
