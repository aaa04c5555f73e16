// The programs' whole-file write (the plot): the replacement the platform layer uses too
// (files/whole_file.h), so a failed or killed write leaves the old file whole.
#pragma once

#include <string_view>

// Writes contents as the whole file at path (through a symbolic link: the file it leads to). 0, or
// the errno of the step that failed; the old file is then as it was.
int WriteFileWhole(const char *path, std::string_view contents);
