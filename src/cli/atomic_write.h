// The programs' whole-file write, the twin of the platform layer's (which the core cannot link):
// the same temporary name beside the file, `<name>.<pid>.<n>.new`, synced and renamed over it, so
// that a failed or killed write leaves the old file whole; the temporary files that writers killed
// before their rename left beside it are removed.
#pragma once

#include <string_view>

// Writes contents as the whole file at path (through a symbolic link: the file it leads to). 0, or
// the errno of the step that failed; the old file is then as it was.
int WriteFileWhole(const char *path, std::string_view contents);
