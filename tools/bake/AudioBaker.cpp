/*
 * Plans one job per music score or effect recipe, bakes the stale ones on several threads and
 * records the results in the manifest. Name clashes are refused before anything is deleted or
 * baked. A job's failure is kept in the job while the others finish, and is thrown only after the
 * successes are recorded.
 */
#include "AudioBaker.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "AudioEffect.h"
#include "AudioMusic.h"
#include "AudioTool.h"
#include "Manifest.h"

namespace bake {
namespace {

// During baking a job is handled by exactly one worker, so `failure` needs no lock; it is read
// after the threads are joined.
struct AudioJob {
    std::filesystem::path source;
    std::filesystem::path output;
    std::string settings;
    std::function<void(const std::filesystem::path& work)> bake;
    std::optional<std::string> failure;
};

// Looks at the folder itself, not its subfolders; a missing folder counts as an empty one.
std::vector<std::filesystem::path> sourcesIn(const std::filesystem::path& folder,
                                             const std::string& extension) {
    std::vector<std::filesystem::path> found;
    if (!std::filesystem::is_directory(folder)) return found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) found.push_back(entry.path());
    }
    // Directory order is unspecified; sorting fixes the job order, and with it which clash or
    // failure gets reported.
    std::sort(found.begin(), found.end());
    return found;
}

// Bakes the jobs on all cores: the synthesiser and the renderer are single programs that each keep one busy.
void runJobs(std::vector<AudioJob*>& jobs, const std::filesystem::path& workRoot) {
    // Workers draw indices from this shared counter, so each job is taken once and a quick worker
    // simply takes more of them.
    std::atomic<std::size_t> next{0};
    auto worker = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            // Named by job index, so that jobs running side by side never share scratch files.
            std::filesystem::path work = workRoot / std::to_string(i);
            std::filesystem::create_directories(work);
            try {
                jobs[i]->bake(work);
            } catch (const std::exception& error) {
                jobs[i]->failure = error.what();
            }
            // The overload with an error code does not throw for a folder that cannot be removed;
            // leftovers do not fail the job.
            std::error_code ignored;
            std::filesystem::remove_all(work, ignored);
        }
    };
    std::vector<std::thread> workers;
    // The core count may be reported as 0, which becomes 1; 8 cores with 3 jobs give 3 threads.
    // `jobs` must not be empty, or the clamp's upper bound would fall below its lower one;
    // bakeAudio returns early in that case.
    unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, static_cast<unsigned>(jobs.size()));
    for (unsigned i = 0; i < count; ++i) workers.emplace_back(worker);
    for (std::thread& thread : workers) thread.join();
}

// A clip whose source was deleted would otherwise stay playable in the baked folder.
void removeOrphans(const std::filesystem::path& audioOut, const std::set<std::filesystem::path>& outputs) {
    if (!std::filesystem::is_directory(audioOut)) return;
    for (const auto& entry : std::filesystem::directory_iterator(audioOut)) {
        if (entry.path().extension() == ".ogg" && !outputs.count(entry.path())) {
            std::filesystem::remove(entry.path());
        }
    }
}

std::vector<AudioJob> planJobs(const BakeContext& context) {
    std::filesystem::path audioOut = context.out / "audio";
    std::vector<AudioJob> jobs;
    std::vector<std::filesystem::path> scores = sourcesIn(context.source / "audio" / "music", ".abc");
    // The soundfont is looked for only when there is a score, so a project with effects alone
    // bakes without one. If the search fails, the error names the first score.
    if (!scores.empty()) {
        std::filesystem::path soundfont;
        try {
            soundfont = findSoundfont();
        } catch (const std::runtime_error& error) {
            throw BakeError{scores.front().string() + ": " + error.what()};
        }
        std::string settings = musicSettings(soundfont);
        for (const auto& score : scores) {
            std::filesystem::path ogg = audioOut / (score.stem().string() + ".ogg");
            // Captured by value, because the job runs long after this loop's variables are gone.
            jobs.push_back({score, ogg, settings, [=](const std::filesystem::path& work) {
                                bakeMusic(score, ogg, work, soundfont);
                            }});
        }
    }
    std::string settings = effectSettings();
    for (const auto& recipe : sourcesIn(context.source / "audio" / "sfx", ".sfx")) {
        std::filesystem::path ogg = audioOut / (recipe.stem().string() + ".ogg");
        jobs.push_back({recipe, ogg, settings,
                        [=](const std::filesystem::path& work) { bakeEffect(recipe, ogg, work); }});
    }
    return jobs;
}

}  // namespace

void bakeAudio(const BakeContext& context) {
    std::vector<AudioJob> jobs = planJobs(context);
    // Both folders feed one output folder and only the stem is kept: theme.abc and theme.sfx would
    // both become theme.ogg.
    std::map<std::filesystem::path, std::filesystem::path> byOutput;
    for (const AudioJob& job : jobs) {
        auto [it, fresh] = byOutput.emplace(job.output, job.source);
        if (!fresh) {
            throw BakeError{job.source.string() + ": the clip name is taken by " +
                            it->second.filename().string()};
        }
    }
    std::set<std::filesystem::path> outputs;
    std::vector<AudioJob*> stale;
    for (AudioJob& job : jobs) {
        // Up-to-date jobs are listed too; otherwise removeOrphans would delete their clips.
        outputs.insert(job.output);
        if (!context.manifest || context.manifest->needsBake(job.output, {job.source}, job.settings)) {
            // Points into `jobs`, which must not grow or be reordered from here on.
            stale.push_back(&job);
        }
    }
    removeOrphans(context.out / "audio", outputs);
    if (stale.empty()) return;

    std::filesystem::path workRoot = context.out / ".work" / "audio";
    runJobs(stale, workRoot);
    std::error_code ignored;
    std::filesystem::remove_all(workRoot, ignored);

    // Successes are recorded before any failure is thrown, so a single bad source does not cost
    // the others their record.
    for (AudioJob* job : stale) {
        if (!job->failure && context.manifest)
            context.manifest->record(job->output, {job->source}, job->settings);
    }
    for (AudioJob* job : stale) {
        // Only the first failure in job order is reported.
        if (job->failure) throw BakeError{job->source.string() + ": " + *job->failure};
    }
}

}  // namespace bake
