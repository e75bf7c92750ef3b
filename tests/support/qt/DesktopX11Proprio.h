// The cases that need an X11 desktop (its clipboard, its selection) run on an X server of their own.
#pragma once

// Whether the test runs on an X server. If not, it runs itself again, alone, on a virtual X server of its own
// (xvfb-run, the server started with the arguments given, if any), and its outcome is that run's: the caller then
// returns at once.
bool SulDesktopX11(const char* argomentiServer = nullptr);
