// Files read whole, but only when they are regular files: a FIFO, a device or a folder where a
// settings file or a bitmap is expected is refused without being opened, so it can never block.
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <string>

enum class FileRead {
    Missing,   // nothing at the path (or a symbolic link to nothing)
    Ok,        // contents holds the whole file
    Failed,    // not a regular file, bigger than allowed, or unreadable
};

// Reads the whole file at path, following symbolic links. info (when given) receives its status.
FileRead ReadRegularFile(const char *path, std::size_t maxBytes, std::string &contents, struct stat *info = nullptr);

// The path that path names once its symbolic links are followed, so that a file can be replaced
// at its real place and the link kept; a link to nothing gives the path it points to. 0 on a
// loop of links (errno ELOOP) or an error (its errno).
int ResolveSymbolicLinks(const std::string &path, std::string &target);
