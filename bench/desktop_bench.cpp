// The desktop program's Calculate and Full House Report commands on the
// bundled reference house, sent to the house window through the framework
// as a menu click sends them (the application started as the desktop
// starts it, headless: dialogs end at once, message boxes take their
// default answer), and the command line's `ruvovar --calculate` and
// `ruvovar --report full` as whole processes, the same house, in the same
// run.
#include "rt/std_common.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/child_frame.h"
#include "app/main_frame.h"
#include "app/program_parts.h"
#include "app/ruvovar_app.h"
#include "docview/host.h"
#include "docview/resources.h"
#include "rt/files.h"

extern char** environ;

namespace {
namespace fs = std::filesystem;

constexpr unsigned ID_CALCULATE = 29791;  // the house window's Calculate

fs::path temp_folder() {
    std::string tmpl = (fs::temp_directory_path() / "ruvovar-bench-XXXXXX").string();
    return ::mkdtemp(tmpl.data());
}

// The desktop program as its main starts it, on the bundled data as the
// (read-only) program folder and a scratch data folder, with the reference
// house open in its window.
struct Desktop {
    dv::ScopedHost host;
    fs::path user;
    std::unique_ptr<app::CRuvovarApp> theApp;
    app::CMainFrame* frame = nullptr;
    bool ok = false;
    Desktop() {
        user = temp_folder();
        const std::string data = RUVOVAR_BENCH_DATA;
        std::string err;
        if (!dv::load_program_resources(data + "/resources", &err)) return;
        rt::set_protected_folder(data);
        app::install_program_parts();
        theApp = std::make_unique<app::CRuvovarApp>();
        theApp->SetFolders(data + "/", user.string() + "/");
        theApp->m_startOptions.splash = false;
        if (!theApp->InitInstance()) return;
        frame = theApp->GetMainFrame();
        fs::copy_file(fs::path(data) / "Reference.hse", user / "Reference.hse");
        ok = theApp->OpenDocumentFile((user / "Reference.hse").string()) != nullptr;
        // As in the calculation benchmarks: the fresh files are given the
        // file cache's settling time.
        std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    }
    ~Desktop() {
        if (theApp) theApp->ExitInstance();
        theApp.reset();
        std::error_code ec;
        fs::remove_all(user, ec);
    }
    // Runs a command of the house window; false when no one took it.
    bool command(unsigned id) {
        auto* child = dynamic_cast<app::CChildFrame*>(frame->MDIGetActive());
        return child && child->SendCommand(id);
    }
    // The message boxes shown so far; the boxes per iteration since then
    // as the benchmark's "messages" (each one a box the user must close).
    std::size_t messages() const { return host.boxes.h.shown.size(); }
    void count_messages(benchmark::State& state, std::size_t before) const {
        state.counters["messages"] = benchmark::Counter(static_cast<double>(messages() - before),
                                                        benchmark::Counter::kAvgIterations);
    }
    // Closes the windows a report opened, as the user does before the next
    // report: the house window stays.
    void close_reports() {
        std::vector<dv::CMDIChildWnd*> others;
        for (const auto& c : frame->GetChildFrames())
            if (!dynamic_cast<app::CChildFrame*>(c.get())) others.push_back(c.get());
        for (dv::CMDIChildWnd* c : others) frame->CloseChild(c);
        // The house window active again.
        for (const auto& c : frame->GetChildFrames())
            if (dynamic_cast<app::CChildFrame*>(c.get())) frame->MDIActivate(c.get());
    }
};
Desktop& desktop() {
    static Desktop d;
    return d;
}

void BM_DesktopCalculate(benchmark::State& state) {
    Desktop& d = desktop();
    if (!d.ok) return state.SkipWithError("the desktop did not start with the reference house");
    const std::size_t shown = d.messages();
    for (auto _ : state)
        if (!d.command(ID_CALCULATE)) return state.SkipWithError("Calculate was not taken");
    d.count_messages(state, shown);
}
BENCHMARK(BM_DesktopCalculate)->Unit(benchmark::kMillisecond);

void BM_DesktopFullHouseReport(benchmark::State& state) {
    Desktop& d = desktop();
    if (!d.ok) return state.SkipWithError("the desktop did not start with the reference house");
    const std::size_t shown = d.messages();
    for (auto _ : state) {
        if (!d.command(app::ID_PRINT_FULL_REPORT)) return state.SkipWithError("the report was not taken");
        state.PauseTiming();
        d.close_reports();
        state.ResumeTiming();
    }
    d.count_messages(state, shown);
}
BENCHMARK(BM_DesktopFullHouseReport)->Unit(benchmark::kMillisecond);

// The command line as a process, its output thrown away; false when it
// failed.
bool run(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int e = posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    int status = 0;
    return e == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

struct CommandLine {
    fs::path user = temp_folder();
    std::vector<std::string> args(std::vector<std::string> more) const {
        std::vector<std::string> a = {RUVOVAR_BENCH_PROGRAM, "--data", RUVOVAR_BENCH_DATA, "--user-data", user.string()};
        a.insert(a.end(), more.begin(), more.end());
        return a;
    }
    ~CommandLine() {
        std::error_code ec;
        fs::remove_all(user, ec);
    }
};

void command_line(benchmark::State& state, const std::vector<std::string>& what) {
    static CommandLine c;
    const std::vector<std::string> a = c.args(what);
    if (!run(a)) return state.SkipWithError("the command failed");  // its first run writes the settings
    for (auto _ : state)
        if (!run(a)) return state.SkipWithError("the command failed");
}
void BM_CommandLineCalculate(benchmark::State& state) { command_line(state, {}); }
BENCHMARK(BM_CommandLineCalculate)->Unit(benchmark::kMillisecond)->UseRealTime();
void BM_CommandLineFullReport(benchmark::State& state) { command_line(state, {"--report", "full"}); }
BENCHMARK(BM_CommandLineFullReport)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
