// The command line of the window program: `quib [LAYOUT]` (main answers --help and --version).
#pragma once

extern const char WINDOW_USAGE[];

// Takes the layout file from the arguments the toolkit has left (argv ends with a null), for
// start-up to open. 0 after a one-line complaint and the usage on standard error: an unknown
// option or more than one file.
int TakeLayoutArgument(char **argv);
