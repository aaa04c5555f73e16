/*
 * Makes a uniquely named folder under /tmp, writes and reads files in it byte for byte, and
 * deletes the whole tree when the object is destroyed.
 */
#include "temp_folder.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

TempFolder::TempFolder() {
    char pattern[] = "/tmp/quib-platform-XXXXXX";
    if (!mkdtemp(pattern)) throw std::runtime_error("mkdtemp failed");
    // mkdtemp has filled in the X's in place, so pattern now holds the real name.
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // remove_all cannot list or empty a folder whose owner rights a test has taken away.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

void TempFolder::Write(const std::string &name, const std::string &contents) const {
    std::ofstream(File(name), std::ios::binary) << contents;
}

std::string TempFolder::Read(const std::string &name) const {
    std::ifstream in(File(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int TempFolder::EntryCount() const {
    int count = 0;
    for ([[maybe_unused]] auto &entry : std::filesystem::directory_iterator(path_)) ++count;
    return count;
}
