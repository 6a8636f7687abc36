#pragma once

// Start-up as the user waits for it: from the creation of the application
// object to the main window shown and painted, measured in a fresh process
// each time, beside a bare window of the same size with a dozen labels and
// buttons started the same way.
inline constexpr const char* Startup_Child_Flag = "--startup-child";

// The child: argv[2] is "floor" or "program", argv[3] the executable folder.
// Prints the microseconds from the application object's creation to the
// first paint, and ends.
int Run_Startup_Child(int argc, char** argv);
