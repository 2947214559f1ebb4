// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <cstdio>
#include <string>

namespace app_main {

// Which of the standard streams the app was started without (`<&-`, `>&-`). Each closed one is
// then held by /dev/null opened for reading, so that no file or socket the app opens later takes
// its number: nothing meant for standard output lands in it, and a write there fails as it should.
struct ClosedStreams {
    bool input = false;
    bool output = false;
};
ClosedStreams holdClosedStandardStreams();

// Why a write to a standard stream failed, from errno: "it is closed", "No space left on device".
std::string writeFailure(int error);

// Writes the text to standard output and flushes it; on failure writes one line on standard
// error, `prefix` then "cannot write to standard output: …", and returns false.
bool writeOut(std::FILE* out, const std::string& text, const std::string& prefix);

// Qt's runtime folder. Without XDG_RUNTIME_DIR, Qt warns on standard error and makes
// $TMPDIR/runtime-$USER, which outlives the run; this makes a private one in the temporary
// directory for the run instead, and removes it with everything in it when it goes.
class RuntimeFolder {
public:
    RuntimeFolder();
    ~RuntimeFolder();
    RuntimeFolder(const RuntimeFolder&) = delete;
    RuntimeFolder& operator=(const RuntimeFolder&) = delete;

private:
    std::string made_;
};

}  // namespace app_main
