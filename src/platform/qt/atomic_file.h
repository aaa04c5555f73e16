// Replacing a file whole: the new contents go to a temporary file beside it, which is synced and
// renamed over the old one, so the path holds either the old file or the complete new one.
#pragma once

#include <sys/types.h>

#include <string>

// Writes contents beside path and renames it over path, with the given permission bits. 0 on
// success, otherwise the errno of the step that failed (the temporary file is removed then).
int ReplaceFileAtomically(const std::string &path, const std::string &contents, mode_t mode);
