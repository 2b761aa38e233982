// The headless player's pace: plays the whole game, all 25 walkthroughs in
// stage order from a fresh save, through zarbo-play's own run, several
// times. Prints each run's simulated and wall seconds, the picture files it
// decoded and their bytes, the ratio of those bytes to the bytes of the
// distinct pictures among them (1.00 when none was decoded twice), and its
// peak resident memory; then simulated seconds per wall second, peak RSS
// and decodes (min / median each), and whether every run decoded the same
// files in the same order.
//
// Each run is a process of its own (forked, not started anew), so it starts
// from fresh singletons as zarbo-play does and its peak memory is its own.
// One run first warms the file cache and is not counted.
//
// Usage: bench_player [runs]   (10 by default)
#include "tools/zarbo-play/GamePlayer.h"
#include "tools/zarbo-play/PlayerOptions.h"

#include "engine/render/TextureCache.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kDefaultRuns = 10;
constexpr int kMaxRuns = 100;

struct RunFigures {
    int result = GamePlayer::CANNOT_RUN;
    double simulated = 0;
    double wall = 0;
    uint64_t decodes = 0;
    uint64_t bytesDecoded = 0;
    uint64_t distinctBytes = 0;
    // Of the files decoded, in order: the same in runs that decode alike.
    uint64_t orderHash = 0;
    long peakKilobytes = 0;
};

// The decodes the run started, summed up into `figures`.
void sumUpDecodes(RunFigures& figures)
{
    const auto& decodes = engine::TextureCache::getInstance()->getDecodedImages().getDecodes();
    std::set<std::pair<std::string, int>> distinct;
    uint64_t hash = 14695981039346656037ull;  // FNV-1a
    for (const auto& decode : decodes) {
        figures.bytesDecoded += decode.bytes;
        if (distinct.emplace(decode.fullPath, static_cast<int>(decode.format)).second)
            figures.distinctBytes += decode.bytes;
        for (const char c : decode.fullPath + '\n' + std::to_string(static_cast<int>(decode.format)) + '\n')
            hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    figures.decodes = decodes.size();
    figures.orderHash = hash;
}

// In the child: the player's run with its printing thrown away; the figures
// go back through `out`.
[[noreturn]] void playInChild(int out)
{
    const int devNull = ::open("/dev/null", O_WRONLY);
    if (devNull >= 0)
        ::dup2(devNull, STDOUT_FILENO);
    PlayerOptions options;
    options.resourceDir = ZARBO_PLAY_RESOURCE_DIR;
    options.walkthroughDir = ZARBO_PLAY_WALKTHROUGH_DIR;
    RunFigures figures;
    const auto start = std::chrono::steady_clock::now();
    GamePlayer player(options);
    figures.result = player.run();
    figures.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    figures.simulated = player.getSimulatedSeconds();
    sumUpDecodes(figures);
    const bool sent = ::write(out, &figures, sizeof figures) == static_cast<ssize_t>(sizeof figures);
    std::fflush(nullptr);
    ::_exit(sent ? 0 : 1);
}

// One run in a process of its own; false when it could not be run or did
// not report.
bool runOnce(RunFigures& figures)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return false;
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(channel[0]);
        ::close(channel[1]);
        return false;
    }
    if (child == 0) {
        ::close(channel[0]);
        playInChild(channel[1]);
    }
    ::close(channel[1]);
    const bool reported = ::read(channel[0], &figures, sizeof figures) == static_cast<ssize_t>(sizeof figures);
    ::close(channel[0]);
    int status = 0;
    struct rusage usage {};
    if (::wait4(child, &status, 0, &usage) != child)
        return false;
    figures.peakKilobytes = usage.ru_maxrss;
    return reported && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double megabytes(uint64_t bytes)
{
    return static_cast<double>(bytes) / (1 << 20);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : kDefaultRuns;
    if (runs < 1 || runs > kMaxRuns) {
        std::fprintf(stderr, "usage: bench_player [runs: 1 to %d, %d by default]\n", kMaxRuns, kDefaultRuns);
        return 2;
    }
    std::vector<double> paces;
    std::vector<double> peaks;
    std::vector<double> decodes;
    bool sameDecodes = true;
    RunFigures first;
    for (int i = 0; i <= runs; ++i) {
        RunFigures figures;
        if (!runOnce(figures) || figures.result != GamePlayer::PASSED || figures.wall <= 0) {
            std::fprintf(stderr, "bench_player: run %d did not pass (exit %d); run zarbo-play to see why\n", i,
                         figures.result);
            return 1;
        }
        if (i == 0)
            continue;  // the warm-up
        if (i == 1)
            first = figures;
        sameDecodes = sameDecodes && figures.decodes == first.decodes && figures.orderHash == first.orderHash;
        const double pace = figures.simulated / figures.wall;
        const double peakMegabytes = static_cast<double>(figures.peakKilobytes) / 1024;
        paces.push_back(pace);
        peaks.push_back(peakMegabytes);
        decodes.push_back(static_cast<double>(figures.decodes));
        std::printf("run %2d: %7.2f simulated s in %5.2f wall s (%6.1f simulated s per wall s), %3llu files decoded, "
                    "%6.1f MB decoded (%.2f x the distinct pictures' %5.1f MB), peak RSS %6.1f MB\n",
                    i, figures.simulated, figures.wall, pace, static_cast<unsigned long long>(figures.decodes),
                    megabytes(figures.bytesDecoded),
                    figures.distinctBytes ? static_cast<double>(figures.bytesDecoded) / figures.distinctBytes : 0.0,
                    megabytes(figures.distinctBytes), peakMegabytes);
    }
    std::printf("player: %d runs; simulated s per wall s min %.1f median %.1f; peak RSS min %.1f median %.1f max "
                "%.1f MB; files decoded min %.0f median %.0f; %s\n",
                runs, *std::min_element(paces.begin(), paces.end()), median(paces),
                *std::min_element(peaks.begin(), peaks.end()), median(peaks),
                *std::max_element(peaks.begin(), peaks.end()), *std::min_element(decodes.begin(), decodes.end()),
                median(decodes),
                sameDecodes ? "the same files decoded in the same order in every run"
                            : "the files decoded differ between runs");
    return 0;
}
