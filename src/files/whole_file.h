// The one whole-file replacement of the window's platform layer and of the programs: the new
// contents go into a temporary file beside the old one, `<name>.<pid>.<n>.new`, which is synced and
// renamed over it, so that a failed or killed write leaves the old file whole. POSIX calls only, so
// that both the platform layer and the programs, which share no other folder, can use it.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

// Writes contents beside path (a file's real place, its links already followed) and renames the
// result over path. mode: the old file's permission bits, or null for a new file, whose mode the
// umask sets (as an editor's would). failWritesWith, when not 0, is the errno every write into the
// temporary file fails with (the platform's test seam). Before writing, the temporary files that
// writers killed before their rename left beside path are removed: a temporary name holds its
// writer's process id, and such a file is taken for abandoned only when kill(pid, 0) says that no
// such process runs. 0 on success, otherwise the errno of the step that failed; the temporary file
// is then removed and the old file is as it was.
int ReplaceFileAtomically(const std::string &path, std::string_view contents, const mode_t *mode,
                          int failWritesWith = 0);
