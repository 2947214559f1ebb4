// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
// Random-input exerciser: drives the real screens (offscreen, virtual clock) with random
// actions written as script-driver lines, and checks after every action that nothing
// crashed, nothing escaped a handler and Qt warned of nothing; now and then it waits long
// enough that no routine may still be pending. A failing run is shrunk to the shortest
// action list that still fails, by replaying candidate lists in child processes (so that
// crashes and sanitizer reports shrink too).
//
//   exerciser --seed S --actions N [--memory]     run (and shrink on failure)
//   exerciser --replay FILE                       replay an action list, exit 1 if it fails
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QQuickItem>
#include <QtGlobal>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/registry.h"
#include "platform/qt/elements.h"
#include "platform/qt/screen.h"
#include "platform/qt/session.h"
#include "src/qt/script_front_end.h"
#include "tests/private_dirs.h"

namespace {

using platform::qt::Session;

// ---- What went wrong, if anything ----

std::string firstProblem;

// Only the first problem is kept, as later ones are often its consequences. firstProblem is never
// cleared, so once it is set every later act() returns false and the process ends with exit code
// 1.
void problem(const std::string& what) {
    if (firstProblem.empty()) firstProblem = what;
}

// Warnings and worse become a problem instead of being printed. The message carries no action
// line, but act() returns false right after the action that caused it, which makes that action the
// last one in the log.
void onQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtDebugMsg || type == QtInfoMsg) return;
    problem("Qt warned: " + message.toStdString());
}

// ---- Hostile texts ----

std::string hostileText(std::mt19937_64& rng) {
    static const std::vector<std::string> pieces{"",
                                                 " ",
                                                 "-",
                                                 "+",
                                                 "(",
                                                 ")",
                                                 ",",
                                                 ".",
                                                 "e",
                                                 "E",
                                                 "e-",
                                                 "E+400",
                                                 "1",
                                                 "0",
                                                 "12",
                                                 "7.5",
                                                 "-3",
                                                 "2,5",
                                                 "1e3",
                                                 "Infinity",
                                                 "-Infinity",
                                                 "NaN",
                                                 "∞",
                                                 "−",
                                                 "¤",
                                                 "€",
                                                 "abc",
                                                 "x",
                                                 "😀",
                                                 "\u200F",
                                                 "\u202E",
                                                 "١٢٣",
                                                 "\u00A0",
                                                 "\t",
                                                 "0.000001",
                                                 "1e308",
                                                 "1e-320",
                                                 "999999999999999999",
                                                 "%",
                                                 "/",
                                                 "½",
                                                 "٫",
                                                 "\xEF\xBB\xBF"};
    // The edges of the number code: single precision's range, 2^53, 2^63, 2^127, the double
    // range and its subnormals, and digits of other scripts as a device may type them (those
    // the app's fonts cover: Devanagari digits make Qt warn where no installed font has them).
    static const std::vector<std::string> edges{"1e37",
                                                "3.4e37",
                                                "-3.4028235e38",
                                                "1e-38",
                                                "1.17549435e-38",
                                                "9007199254740992",
                                                "9007199254740993",
                                                "-9223372036854775808",
                                                "9223372036854775807",
                                                "170141183460469231731687303715884105727",
                                                "-170141183460469231731687303715884105728",
                                                "1.7976931348623157e308",
                                                "-1.7976931348623159e308",
                                                "1e309",
                                                "2.2250738585072014e-308",
                                                "4.9406564584124654e-324",
                                                "-2.4703282292062327e-324",
                                                "1e-400",
                                                "0.001",
                                                "-0.0004",
                                                "١٦",
                                                "-٣٫٥",
                                                "۱۲۳",
                                                "٠٫٠٠١"};
    // Twelve equally likely kinds: 0 to 3, 10 and 11 have a case of their own, and 4 to 9 share
    // the default, so half of the texts are glued together from pieces.
    std::uniform_int_distribution<int> kind(0, 11);
    switch (kind(rng)) {
        case 10:
            return edges[rng() % edges.size()];
        case 11: {
            // A mantissa with an exponent near one of the edges.
            static const int exponents[] = {-324, -310, -308, -45, -38, -20, 15, 18, 37, 38, 39, 155, 300, 308};
            std::ostringstream s;
            // The last draw shifts the chosen exponent by -2 to +2: 308 becomes 306 to 310, so
            // 1e306 still fits a double while 999e310 does not. The cast to int keeps the sum
            // signed, which the negative exponents need.
            s << (rng() % 2 ? "-" : "") << 1 + rng() % 999 << "e"
              << exponents[rng() % std::size(exponents)] + static_cast<int>(rng() % 5) - 2;
            return s.str();
        }
        case 0:
            // About 1e400 written out in full, beyond the range of a double without any exponent
            // in the text.
            return std::string(400, '9');
        case 1:
            // One of the five characters, repeated ten thousand times: tests long input as well as
            // long runs of separators or signs.
            return std::string(10000, "1,.-e"[rng() % 5]);
        case 2: {
            std::uniform_int_distribution<int> small(-50, 50);
            return std::to_string(small(rng));
        }
        case 3: {
            std::uniform_real_distribution<double> value(-1e6, 1e6);
            std::ostringstream s;
            // 1 to 17 significant digits. With few digits the stream turns to exponent form, so
            // 123456.7 at precision 2 is typed as 1.2e+05.
            s.precision(static_cast<std::streamsize>(1 + rng() % 17));
            s << value(rng);
            return s.str();
        }
        default: {
            std::string text;
            const int count = 1 + static_cast<int>(rng() % 5);
            for (int i = 0; i < count; ++i) text += pieces[rng() % pieces.size()];
            return text;
        }
    }
}

// ---- The run ----

const std::vector<std::string> kScreens{"Inicio",       "ResolverFracciones", "EscenaRufinni", "EscenaSegundoGrado",
                                        "EscenaSarrus", "EscenaArea"};

// Names of what can be operated at this moment. It goes stale as soon as an action changes the
// screen, so randomAction() builds a new one each time.
struct Controls {
    std::vector<std::string> operations, fields, lists, switches;
};

// Operations come from the engine's live components, the other three lists from the items on the
// screen. Any list may come back empty, and without a screen root only operations can be filled.
Controls controlsOf(Session& session) {
    Controls c;
    for (const auto& component : session.engine().components()) {
        if (!component->isLive()) continue;
        for (const auto& op : component->declaration().operations())
            c.operations.push_back(std::string(component->className()) + "." + op.name);
    }
    QQuickItem* root = session.screenRoot();
    if (!root) return c;
    platform::qt::walkItems(root, true, [&](QQuickItem* item) {
        const auto name = item->objectName().toStdString();
        // Names go into action lines whose words are parted by blanks, as in "type NAME TEXT", so
        // a name holding a space or tab could not be told from the text after it.
        if (name.empty() || name.find_first_of(" \t") != std::string::npos) return false;
        const auto kind = platform::qt::elementKindOf(item);
        if (kind == QLatin1String("EntryField"))
            c.fields.push_back(name);
        else if (kind == QLatin1String("ChoiceList"))
            c.lists.push_back(name);
        else if (kind == QLatin1String("Switch"))
            c.switches.push_back(name);
        return false;
    });
    return c;
}

// One roll from 0 to 99 is held against rising limits, so each gap is a percentage: 30 for call,
// 25 for type, 5 for choose. A kind with nothing to act on falls through to the next that fits: a
// roll of 10 on a screen with no operations, fields, lists or switches ends as a wait. The line is
// only built here; Runner::act() runs it.
std::string randomAction(std::mt19937_64& rng, Session& session) {
    const Controls c = controlsOf(session);
    // The list must not be empty, since the remainder by a size of zero is undefined; hence the
    // empty() tests before each use with a list from the screen.
    auto pick = [&](const std::vector<std::string>& v) { return v[rng() % v.size()]; };
    const int roll = static_cast<int>(rng() % 100);
    if (roll < 30 && !c.operations.empty()) return "call " + pick(c.operations);
    if (roll < 55 && !c.fields.empty()) return "type " + pick(c.fields) + " " + hostileText(rng);
    // The index runs from 0 to 5 whatever the length of the list, so it may point past the last
    // choice.
    if (roll < 60 && !c.lists.empty()) return "choose " + pick(c.lists) + " " + std::to_string(rng() % 6);
    if (roll < 65 && !c.switches.empty()) return "switch " + pick(c.switches) + (rng() % 2 ? " on" : " off");
    if (roll < 80) {
        static const char* waits[] = {"0", "0.016", "0.05", "0.1", "0.2", "0.35", "0.7", "1", "2.5"};
        return std::string("wait ") + waits[rng() % std::size(waits)];
    }
    if (roll < 83) return "back";
    if (roll < 84) return "back hold 0.3";
    if (roll < 90) return "screen " + pick(kScreens);
    if (roll < 94) return "ad close";
    if (roll < 96) return rng() % 3 ? "ads ok" : "ads fail";
    // Half of these close the review; the other half splits three to one between ok and fail,
    // giving 3/8 and 1/8 of the total.
    if (roll < 98) return rng() % 2 ? "review close" : (rng() % 4 ? "review ok" : "review fail");
    return rng() % 2 ? "dump" : "log";
}

// The second number in statm is the resident set in pages. With 4096-byte pages, 25600 pages give
// 25600 * 4 = 102400 kB. If the file cannot be read the result is 0.
long residentKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Holds one running app and the script driver that feeds it, and replaces both when the app quits.
// The sink is borrowed: it must outlive the Runner, which does not close it.
class Runner {
public:
    explicit Runner(std::FILE* sink) : sink_(sink) { fresh(); }

    // Runs one action; false once a problem was seen.
    bool act(const std::string& line) {
        // Exceptions are caught here so that one escaping the app becomes a problem naming its
        // action, rather than ending the process without that line.
        try {
            const int status = driver_->run(line);
            if (status == 1) problem("the app failed on: " + line);
            // 2 is a line that no longer fits the screen (a replayed subset): a no-op.
        } catch (const std::exception& e) {
            problem(std::string("exception escaped: ") + e.what() + " on: " + line);
        } catch (...) {
            problem("unknown exception escaped on: " + line);
        }
        // Restarting before the answer check means that both it and the next randomAction() see
        // the new session. A session that finished with another exit code is left as it is, and
        // checkAnswerLine() passes over it.
        if (session_->hasFinished() && session_->exitCode() == 0) fresh();  // quit: start the app again
        checkAnswerLine(line);
        return firstProblem.empty();
    }

    // Closes what waits on the user, then waits long enough for every routine to end.
    bool settleAndCheck() {
        // The second "review close" deals with a review that came up during the long wait. The two
        // waits add up to the 35 s named in the message below; they are on the virtual clock, so
        // they do not take that long for real.
        for (const char* line : {"ad close", "review close", "wait 30", "review close", "wait 5"})
            if (!act(line)) return false;
        if (session_->engine().hasRunningRoutines())
            problem("a routine is still pending on " + session_->engine().currentScreenName() + " after 35 s");
        return firstProblem.empty();
    }

    // The reference is good only until the next act(), which may replace the session; callers ask
    // again for every action.
    Session& session() { return *session_; }

private:
    // The quadratic answer line is right for any finite coefficients: never infinite or NaN.
    void checkAnswerLine(const std::string& line) {
        // A finished session is not asked for its screen. Screens without an item named answerLine
        // have nothing to check, so this can run after every action.
        QQuickItem* root = session_->hasFinished() ? nullptr : session_->screenRoot();
        QQuickItem* answer = root ? platform::qt::findNamed(root, QStringLiteral("answerLine"), false) : nullptr;
        if (!answer) return;
        const QString text = platform::qt::writtenText(answer);
        for (const char* bad : {"\xE2\x88\x9E", "NaN", "nan", "INF", "inf"})  // ∞ and the formats' texts
            if (text.contains(QString::fromUtf8(bad)))
                problem("the answer line reads \"" + text.toStdString() + "\" after: " + line);
    }

    // The driver refers to the session, so it goes first. The old session is destroyed before the
    // new one is made, so two never exist side by side.
    void fresh() {
        driver_.reset();
        session_.reset();
        session_ = std::make_unique<Session>(
            app::components(), platform::qt::SessionOptions{.virtualTime = true, .locale = {}, .language = {}});
        session_->window().show();
        if (!session_->loadScreen("Inicio")) problem("Inicio did not load");
        driver_ = std::make_unique<app_main::QtScriptDriver>(*session_, sink_, sink_);
    }

    std::FILE* sink_;
    // Members are destroyed in reverse order of declaration: driver_ has to stay below session_ so
    // that it goes first in the destructor too.
    std::unique_ptr<Session> session_;
    std::unique_ptr<app_main::QtScriptDriver> driver_;
};

// Its exit code is what failsInChild() judges a candidate by. The settling at the end matters for
// that: a list whose only fault is a routine left pending passes each action and fails just here.
int replay(const std::vector<std::string>& lines) {
    std::FILE* sink = std::fopen("/dev/null", "w");
    Runner runner(sink);
    for (const auto& line : lines)
        if (!runner.act(line)) break;
    if (firstProblem.empty()) runner.settleAndCheck();
    if (!firstProblem.empty()) {
        std::fprintf(stderr, "exerciser: %s\n", firstProblem.c_str());
        return 1;
    }
    return 0;
}

// A file that cannot be opened gives an empty list, the same as an empty file. supervise() gets
// that when its child died before creating the log.
std::vector<std::string> readLines(const std::string& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The counterpart of readLines(), one action per line. This relies on actions holding no line
// break; none of the texts hostileText() can build has one.
void writeLines(const std::string& file, const std::vector<std::string>& lines) {
    std::ofstream out(file);
    for (const auto& line : lines) out << line << '\n';
}

// True if a child replaying `lines` fails (non-zero exit, signal or sanitizer report).
bool failsInChild(const std::string& self, const std::vector<std::string>& lines) {
    // TMPDIR must be set, because a std::string cannot be built from a null pointer; supervise()
    // sets it before the first call. mkstemp() writes the unique name over the six X's, which is
    // why it gets the string's own buffer.
    std::string path = std::string(std::getenv("TMPDIR")) + "/candidate-XXXXXX";
    const int fd = mkstemp(path.data());
    // No file means no verdict; false makes shrink() keep the lines it was about to drop.
    if (fd < 0) return false;
    close(fd);
    writeLines(path, lines);
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        // Candidates fail again and again while shrinking, and their messages would bury the
        // report, so the child's stderr is discarded.
        dup2(null, 2);
        execl(self.c_str(), self.c_str(), "--replay", path.c_str(), static_cast<char*>(nullptr));
        // Reached only when execl() fails. _exit() leaves without running the exit handlers and
        // stdio buffers copied from the parent.
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    std::remove(path.c_str());
    return !(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// Delta debugging over the action list.
std::vector<std::string> shrink(const std::string& self, std::vector<std::string> lines) {
    // With 8 lines, chunks of 4 are left out in turn, then of 2, then of 1. A size is repeated
    // until a whole pass removes nothing, and only then halved; after such a pass at size 1 it
    // becomes 0 and the loop ends. If failures repeat reliably, no single line of the result can
    // then be dropped. A list of one line starts at 0 and comes back unchanged.
    std::size_t chunk = lines.size() / 2;
    while (chunk >= 1) {
        bool removed = false;
        for (std::size_t start = 0; start < lines.size();) {
            std::vector<std::string> candidate(lines.begin(), lines.begin() + static_cast<long>(start));
            // The clamp serves a last chunk that is cut short: with 10 lines, chunk 4 and start 8,
            // the end would be 12 and is held at 10.
            candidate.insert(candidate.end(), lines.begin() + static_cast<long>(std::min(lines.size(), start + chunk)),
                             lines.end());
            if (!candidate.empty() && failsInChild(self, candidate)) {
                // start stays where it is, because the lines after the removed chunk have moved
                // down into its place and are tried next.
                lines = std::move(candidate);
                removed = true;
            } else {
                start += chunk;
            }
        }
        if (!removed) chunk /= 2;
    }
    return lines;
}

// CTest's SKIP_RETURN_CODE.
constexpr int kSkipped = 77;

// The full path is needed because execl() and execv() do not search PATH. readlink() adds no
// terminating zero, so the string is built from the returned length; if the link cannot be read,
// argv[0] has to do.
std::string selfPath(const char* argv0) {
    char resolved[4096];
    const auto n = readlink("/proc/self/exe", resolved, sizeof resolved - 1);
    return n > 0 ? std::string(resolved, static_cast<std::size_t>(n)) : std::string(argv0);
}

// The random run itself, in a child process: each action is written to `logFile` before it
// runs, so that a crash leaves the list behind.
int childRun(unsigned long long seed, long actions, bool memory, const std::string& logFile) {
    std::mt19937_64 rng(seed);
    std::FILE* sink = std::fopen("/dev/null", "w");
    std::ofstream log(logFile);
    long count = 0;
    Runner runner(sink);
    for (long i = 0; i < actions && firstProblem.empty(); ++i) {
        // The choice depends on what the screen offers now as well as on the generator, so a seed
        // gives the same list only while the app behaves the same.
        const std::string line = randomAction(rng, runner.session());
        // The flush gets the line out of the stream's buffer, whose contents a crash would lose.
        log << line << '\n' << std::flush;
        ++count;
        if (!runner.act(line)) break;
        // Settles after the 200th, 400th and so on. These steps are not in the log; replay() does
        // its own settling at the end.
        if (i % 200 == 199) runner.settleAndCheck();
    }
    if (firstProblem.empty()) runner.settleAndCheck();
#if defined(__SANITIZE_ADDRESS__)
    if (memory) {
        // The sanitizer's quarantine holds freed memory on purpose: resident size says nothing.
        std::printf("exerciser: memory growth is not measured under AddressSanitizer\n");
        return kSkipped;
    }
#endif
    if (firstProblem.empty() && memory) {
        // Repeated visits must not grow memory: compare two rounds after a warm-up.
        auto visitAll = [&](int rounds) {
            for (int r = 0; r < rounds; ++r)
                for (const auto& screen : kScreens) {
                    // The result can be ignored: a failure stays in firstProblem and is reported
                    // after the measurement.
                    runner.act("screen " + screen);
                    runner.act("wait 0.1");
                }
        };
        // 20 rounds over 6 screens are 120 visits, enough to fill caches before the first reading;
        // the 100 rounds that follow are the 600 visits in the messages.
        visitAll(20);
        const long warm = residentKb();
        visitAll(100);
        const long after = residentKb();
        std::printf("exerciser: resident memory %ld kB after warm-up, %ld kB after 600 more visits\n", warm, after);
        // Growth of up to 8192 kB is tolerated: from 100000 kB, 108192 passes and 108193 is a
        // problem.
        if (after - warm > 8L * 1024) problem("memory grew by " + std::to_string(after - warm) + " kB over 600 visits");
    }
    if (!firstProblem.empty()) {
        std::fprintf(stderr, "exerciser: %s\n", firstProblem.c_str());
        return 1;
    }
    std::printf("exerciser: seed %llu: %ld actions, no problem\n", seed, count);
    return 0;
}

// Runs the random actions in a child so that a crash there leaves this process alive to read the
// log, shrink the list and report. Returns 0, 1 or kSkipped for CTest.
int supervise(const std::string& self, unsigned long long seed, long actions, bool memory) {
    // Everything the run and its children write goes in one folder, removed at the end; only a
    // failing action list is kept, beside it.
    const char* tmp = std::getenv("TMPDIR");
    // Worked out before TMPDIR is changed below; otherwise the kept list would land in the folder
    // that is removed at the end. The process id keeps runs with the same seed apart.
    const std::string kept = std::string(tmp && *tmp ? tmp : "/tmp") + "/exerciser-" + std::to_string(seed) + "-" +
                             std::to_string(getpid()) + ".actions";
    pasoapaso_tests::PrivateDirs work("exerciser");
    if (work.root().empty()) {
        std::fprintf(stderr, "exerciser: cannot make a temporary folder\n");
        return 1;
    }
    // Inherited by the child and by every replay, and read by failsInChild() for its candidate
    // files.
    setenv("TMPDIR", work.root().c_str(), 1);
    const std::string logFile = work.root() / "actions", errFile = work.root() / "stderr";
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0) {
        const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // Only stderr goes to the file, to be quoted after a failure. stdout is shared, so the
        // child's own success or memory lines reach the user directly.
        dup2(err, 2);
        std::vector<std::string> args{
            self, "--child", "--seed", std::to_string(seed), "--actions", std::to_string(actions), "--log", logFile};
        if (memory) args.emplace_back("--memory");
        // The pointers lead into the strings of args, so args must be complete before they are
        // taken: adding another string could move them all. execv() needs the closing null.
        std::vector<char*> argv;
        argv.reserve(args.size() + 1);
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(self.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == kSkipped) return kSkipped;
    const bool ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    const auto done = readLines(logFile);
    if (ok) return 0;
    std::printf("exerciser: seed %llu failed after %zu actions (%s); its last words:\n", seed, done.size(),
                WIFSIGNALED(status) ? ("signal " + std::to_string(WTERMSIG(status))).c_str() : "exit status");
    const auto err = readLines(errFile);
    // At most the last 30 lines: with 100 it starts at 70. The test also keeps the unsigned
    // subtraction from wrapping round when there are fewer.
    for (std::size_t i = err.size() > 30 ? err.size() - 30 : 0; i < err.size(); ++i)
        std::printf("  | %s\n", err[i].c_str());
    std::printf("exerciser: shrinking...\n");
    // Shrinking starts many child processes and can take long, so what is printed so far is shown
    // first.
    std::fflush(stdout);
    // The full list is replayed once before shrinking. If the failure does not come back, every
    // candidate might pass for the same reason, so the list is kept whole.
    const auto shortest = failsInChild(self, done) ? shrink(self, done) : done;
    std::printf("exerciser: seed %llu: shortest failing action list (%zu lines; replay with --replay FILE):\n", seed,
                shortest.size());
    // Cut to 200 bytes for the terminal, as a typed text may have 10000 characters; the file
    // written next holds the full lines.
    for (const auto& line : shortest) std::printf("  %s\n", line.substr(0, 200).c_str());
    writeLines(kept, shortest);
    std::printf("exerciser: written to %s\n", kept.c_str());
    return 1;
}

// --child and --log are left out because supervise() passes them to its own child.
constexpr const char* kUsage =
    "usage: exerciser [--seed S] [--actions N] [--memory] | --replay FILE\n"
    "  S: a whole number from 0; N: a whole number of actions from 1\n";

// The whole text must be the number: "12x", " 12", "+12" and the empty text are refused, as are
// values too large for T. For an unsigned T, "-1" is refused too rather than wrapping round.
// Callers name T, since a plain 0 or 1 would make it int.
template <class T>
std::optional<T> wholeNumber(const std::string& text, T least) {
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < least) return std::nullopt;
    return value;
}

// Exit code 2 keeps a wrong command line apart from a failing run (1) and a skipped one (77).
int badUsage(const std::string& why) {
    std::fprintf(stderr, "exerciser: %s\n%s", why.c_str(), kUsage);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<unsigned long long> seed;
    long actions = 2000;
    bool memory = false, child = false;
    std::string replayFile, logFile;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool takesValue = a == "--seed" || a == "--actions" || a == "--replay" || a == "--log";
        // Checked once here, so that each ++i below stays within argc.
        if (takesValue && i + 1 >= argc) return badUsage(a + " needs a value");
        if (a == "--seed") {
            seed = wholeNumber<unsigned long long>(argv[++i], 0);
            if (!seed) return badUsage(std::string("--seed takes a whole number from 0, not \"") + argv[i] + "\"");
        } else if (a == "--actions") {
            const auto n = wholeNumber<long>(argv[++i], 1);
            if (!n) return badUsage(std::string("--actions takes a whole number from 1, not \"") + argv[i] + "\"");
            actions = *n;
        } else if (a == "--memory") {
            memory = true;
        } else if (a == "--replay") {
            replayFile = argv[++i];
        } else if (a == "--child") {
            child = true;
        } else if (a == "--log") {
            logFile = argv[++i];
        } else {
            return badUsage("unknown option " + a);
        }
    }
    if (!replayFile.empty() && access(replayFile.c_str(), R_OK) != 0) return badUsage("cannot read " + replayFile);
    // A drawn seed is printed with the result, so the run can be repeated with --seed.
    if (!seed) seed = std::random_device{}();
    // The supervising process returns before any Qt application exists, so it never forks with one
    // running.
    if (replayFile.empty() && !child) return supervise(selfPath(argv[0]), *seed, actions, memory);

    // Both variables have to be set before Qt starts up and reads them: offscreen needs no
    // display, and the software backend no graphics hardware.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    // Qt's caches and runtime folder: the run's own, gone when it ends.
    pasoapaso_tests::PrivateDirs dirs("exerciser-run");
    // Declared after dirs, so it is destroyed first and its folders outlast it.
    QGuiApplication app(argc, argv);
    // Installed before any Runner exists, so warnings from loading the first screen count as
    // problems; those from constructing the application do not.
    qInstallMessageHandler(onQtMessage);
    if (!replayFile.empty()) return replay(readLines(replayFile));
    return childRun(*seed, actions, memory, logFile);
}
