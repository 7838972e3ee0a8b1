// platform/ui/qt/start.hpp: the toolkit's start, and what the display does on request for the
// tools that measure and test it.
#pragma once

namespace win::qt {

class Display;

// Creates the application object once. With no display to open, writes one line to standard
// error and ends the process with exit code 1, instead of the toolkit's abort.
void StartToolkit();

// With NETTLEPANE_PAINT_STAMP set, writes "first-paint <ns> <seconds>" (the wall clock in
// nanoseconds since the epoch, and the processor time the process has used) to standard error
// the first time a top-level window paints.
void NoteFirstPaint();

// With NETTLEPANE_STDIN_REQUESTS set, reads requests from standard input, one a line:
// "dump" writes the display's state as one line of JSON to standard output; "click X Y" presses
// and releases the left button at that point of the screen, and "key ctrl+s [X Y]" (a key name
// with its modifiers) presses and releases a key in the window under the point, or where the
// keyboard's input goes: toolkit events, for a screen that has no input devices of its own.
void ServeRequests(Display& display);

}  // namespace win::qt
