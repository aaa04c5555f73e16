// Replacing a file whole: the new contents go to a temporary file beside it, which is synced and
// renamed over the old one, so the path holds either the old file or the complete new one.
#pragma once

#include <sys/types.h>

#include <string>

// Writes contents beside path and renames it over path. mode: the old file's permission bits, or
// null for a new file, whose mode the umask sets (as an editor's would). 0 on success, otherwise
// the errno of the step that failed (the temporary file is removed then).
int ReplaceFileAtomically(const std::string &path, const std::string &contents, const mode_t *mode);
