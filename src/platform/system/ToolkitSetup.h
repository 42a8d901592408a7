#pragma once

namespace tavrin {

// Whether the Windows program runs under Wine rather than on Windows.
bool runsUnderWine();

// Before the application object is made. Under Wine: asks the toolkit for the per-monitor DPI
// mode that Wine implements, rather than the newer one it would try first and report as failed
// at every start, and keeps off the terminal the toolkit's one report of a window call that
// Wine lacks. Elsewhere, for a program that only answers on the console (its help, its
// version), asks for no window system, so that it answers where there is no display.
void prepareToolkit(bool answersOnConsoleOnly = false);

} // namespace tavrin
