/*
 * Runs the jobs of the asset folder in parallel and writes their results into the application's
 * folder, leaving files with the same bytes untouched. Jobs bake without a lock, then take the one
 * lock to record names, write files and report. When all have ended, updateManifest compares the
 * new names with those of the previous run and removes what is no longer made.
 */
#include "Baker.h"

#include "Jobs.h"
#include "Parallel.h"

#include <fmt/format.h>

#include <algorithm>
#include <mutex>
#include <set>

namespace bake {
namespace {

/// Lists what the baker put into the application's folder, so that it never removes anything else.
constexpr const char* manifestName = ".baked";

bool writeIfChanged(const fs::path& path, const std::string& bytes) {
    if (fs::exists(path) && readFile(path) == bytes)
        return false;
    writeFile(path, bytes);
    return true;
}

/// After a mistake nothing is removed, because the failed source may still own it.
void updateManifest(const fs::path& app, std::set<std::string> baked, bool complete) {
    const fs::path manifest = app / manifestName;
    for (const auto& [place, name] : fs::exists(manifest) ? readLines(manifest) : std::vector<Line>()) {
        // Old names stay listed after a mistake, so that a later complete run can still remove
        // their files.
        if (!complete)
            baked.insert(name);
        else if (!baked.contains(name))
            fs::remove(app / name);
    }
    writeIfChanged(manifest, fmt::format("{}\n", fmt::join(baked, "\n")));
}

} // namespace

Report bakeAll(const fs::path& assets, const fs::path& app, const Cache& cache) {
    const std::vector<Job> jobs = jobsFor(assets.lexically_normal(), cache);
    Report report;
    std::set<std::string> baked;
    std::mutex reporting;
    inParallel(jobs.size(), [&](size_t index) {
        const Job& job = jobs[index];
        try {
            const Files files = job.run();
            const std::lock_guard lock(reporting);
            for (const auto& [name, bytes] : files) {
                const std::string path =
                    (job.source.lexically_relative(assets).parent_path() / name).lexically_normal();
                // insert fails when the path is already taken, so the second maker is refused
                // before it overwrites the first one's file.
                if (!baked.insert(path).second)
                    throw Mistake(fmt::format("{}: {} is made twice", job.source.string(), path));
                if (writeIfChanged(app / path, bytes))
                    report.written.push_back(path);
            }
        } catch (const std::exception& error) {
            // The lock taken in the try block was released as the exception left it, so locking
            // again cannot deadlock.
            const std::lock_guard lock(reporting);
            const bool namesItsFile = dynamic_cast<const Mistake*>(&error) != nullptr;
            report.mistakes.push_back((namesItsFile ? "" : job.source.string() + ": ") + error.what());
        }
    });
    updateManifest(app, baked, report.mistakes.empty());
    std::ranges::sort(report.written);
    std::ranges::sort(report.mistakes);
    // Several jobs can report the same mistake, and unique drops only neighbours, hence the sort
    // before it.
    report.mistakes.erase(std::unique(report.mistakes.begin(), report.mistakes.end()), report.mistakes.end());
    return report;
}

} // namespace bake
