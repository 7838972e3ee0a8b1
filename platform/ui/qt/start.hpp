// platform/ui/qt/start.hpp: the toolkit's start, and what the display does on request for the
// tools that measure and test it.
#pragma once

namespace win::qt {

class Display;

// Creates the application object once. With no display to open, writes one line to standard
// error and ends the process with exit code 1, instead of the toolkit's abort.
void StartToolkit();

// With NETTLEPANE_PAINT_STAMP set, writes "first-paint <ns>" (the wall clock in nanoseconds since
// the epoch) to standard error the first time a top-level window paints.
void NoteFirstPaint();

// With NETTLEPANE_DUMP_ON_REQUEST set, answers each line read from standard input with the
// display's state as one line of JSON on standard output.
void ServeStateRequests(Display& display);

}  // namespace win::qt
