/*
 * Walks the source data folder first, copying what differs and noting each relative path it meets,
 * then walks the target and deletes regular files that neither the source nor the caller's list of
 * generated paths accounts for. Both walks name files relative to their own root with forward
 * slashes, so the sets compare directly.
 */
#include "DataCopier.h"

#include <system_error>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

namespace {
// A copy carries its source's modification time, so size and time tell whether the source changed since,
// also when an older version of the file is put back.
bool sameFile(const fs::path& source, const fs::path& copy) {
    std::error_code error;
    // A copy that does not exist yet ends here as an error and counts as different, which leads to
    // the first copy.
    const auto copyTime = fs::last_write_time(copy, error);
    if (error) return false;
    return fs::file_size(source) == fs::file_size(copy, error) && !error &&
           fs::last_write_time(source) == copyTime;
}
}  // namespace

void copyData(const BakeContext& context, const std::set<std::string>& generated) {
    const auto source = context.source / "data";
    const auto target = context.out / "data";
    std::set<std::string> present;
    if (fs::exists(source)) {
        for (const auto& entry : fs::recursive_directory_iterator(source)) {
            if (!entry.is_regular_file()) continue;
            const auto relative = entry.path().lexically_relative(source);
            present.insert(relative.generic_string());
            const auto copy = target / relative;
            if (sameFile(entry.path(), copy)) continue;
            fs::create_directories(copy.parent_path());
            std::error_code error;
            fs::copy_file(entry.path(), copy, fs::copy_options::overwrite_existing, error);
            if (error) throw BakeError{entry.path().string() + ": cannot copy: " + error.message()};
            // The fresh copy would otherwise carry the time of copying, and sameFile would find it
            // different on the next run.
            fs::last_write_time(copy, fs::last_write_time(entry.path()));
        }
    }
    if (!fs::exists(target)) return;
    // Collected first and removed after the walk, so that no entry vanishes under the running
    // iterator.
    std::vector<fs::path> stale;
    for (const auto& entry : fs::recursive_directory_iterator(target)) {
        if (!entry.is_regular_file()) continue;
        const auto relative = entry.path().lexically_relative(target).generic_string();
        if (!present.count(relative) && !generated.count(relative)) stale.push_back(entry.path());
    }
    for (const auto& file : stale) fs::remove(file);
}

}  // namespace bake
