// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <cstdlib>

#include <filesystem>
#include <string>
#include <system_error>

namespace pasoapaso_tests {

// A folder of the temporary directory that a test run owns, with the XDG cache, config, data,
// state and runtime folders inside it, so that Qt's caches (QML, shaders, fonts) and its runtime
// folder never land in the home folder. Removed, with everything in it, when it goes.
class PrivateDirs {
public:
    explicit PrivateDirs(const std::string& stem) {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/" + stem + "-XXXXXX";
        if (!mkdtemp(pattern.data())) return;
        root_ = pattern;
        for (const char* kind : {"CACHE", "CONFIG", "DATA", "STATE", "RUNTIME"}) {
            std::string name = kind;
            for (char& c : name) c = static_cast<char>(c - 'A' + 'a');
            const std::filesystem::path dir = root_ / name;
            std::filesystem::create_directory(dir);
            // Qt refuses a runtime folder that others may read.
            std::filesystem::permissions(dir, std::filesystem::perms::owner_all);
            setenv(("XDG_" + std::string(kind) + (std::string(kind) == "RUNTIME" ? "_DIR" : "_HOME")).c_str(),
                   dir.c_str(), 1);
        }
    }
    ~PrivateDirs() {
        std::error_code ignored;
        if (!root_.empty()) std::filesystem::remove_all(root_, ignored);
    }
    PrivateDirs(const PrivateDirs&) = delete;
    PrivateDirs& operator=(const PrivateDirs&) = delete;

    // Empty if the folder could not be made.
    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
};

}  // namespace pasoapaso_tests
