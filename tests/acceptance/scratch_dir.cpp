/*
 * Makes a uniquely named temp folder and deletes it on destruction.
 */
#include "scratch_dir.h"

#include <stdlib.h>

#include <stdexcept>

ScratchDir::ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "smile-acceptance-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed for " + pattern);
    path_ = pattern;
}

ScratchDir::~ScratchDir() {
    // With an error_code, a failed removal does not throw.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}
