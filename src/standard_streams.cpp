// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "standard_streams.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace app_main {

namespace {

bool closed(int fd) { return ::fcntl(fd, F_GETFD) == -1 && errno == EBADF; }

void hold(int fd) {
    const int held = ::open("/dev/null", O_RDONLY);
    if (held >= 0 && held != fd) {
        ::dup2(held, fd);
        ::close(held);
    }
}

// The runtime folder made for this run, for the signal handler: a window run ended by SIGTERM
// (a logout, `kill`) removes it too. Qt leaves it empty, so rmdir, which is safe in a handler,
// is enough.
char madeFolder[4096] = {};

extern "C" void removeFolderAndEnd(int signal) {
    if (madeFolder[0] != 0) ::rmdir(madeFolder);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace

ClosedStreams holdClosedStandardStreams() {
    ClosedStreams streams;
    streams.input = closed(STDIN_FILENO);
    streams.output = closed(STDOUT_FILENO);
    const bool error = closed(STDERR_FILENO);
    // In order: open() takes the lowest free number.
    if (streams.input) hold(STDIN_FILENO);
    if (streams.output) hold(STDOUT_FILENO);
    if (error) hold(STDERR_FILENO);
    return streams;
}

std::string writeFailure(int error) { return error == EBADF ? "it is closed" : std::strerror(error); }

bool writeOut(std::FILE* out, const std::string& text, const std::string& prefix) {
    errno = 0;
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    if (std::fflush(out) == 0 && written && !std::ferror(out)) return true;
    const int error = errno != 0 ? errno : EIO;
    std::clearerr(out);
    const std::string line = prefix + "cannot write to standard output: " + writeFailure(error) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
    return false;
}

RuntimeFolder::RuntimeFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime) return;
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/pasoapaso-runtime-XXXXXX";
    // mkdtemp makes it readable by its owner alone, as Qt wants of a runtime folder.
    if (!::mkdtemp(pattern.data())) return;
    made_ = pattern;
    ::setenv("XDG_RUNTIME_DIR", made_.c_str(), 1);
    if (made_.size() < sizeof madeFolder) {
        made_.copy(madeFolder, made_.size());
        for (const int signal : {SIGTERM, SIGINT, SIGHUP}) std::signal(signal, removeFolderAndEnd);
    }
}

RuntimeFolder::~RuntimeFolder() {
    if (made_.empty()) return;
    std::error_code ignored;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) std::signal(signal, SIG_DFL);
    madeFolder[0] = 0;
    std::filesystem::remove_all(made_, ignored);
    ::unsetenv("XDG_RUNTIME_DIR");
}

}  // namespace app_main
