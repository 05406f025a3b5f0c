/*
 * Keeps a JSON map from output to digest, so that a run can tell which outputs are up to date. The
 * constructor loads the map, needsBake() compares against it, record() replaces an entry in
 * memory, and save() writes the map out. Give record() the same settings and the same inputs in
 * the same order as needsBake(), or the digests will differ on the next run.
 */
#include "Manifest.h"

#include "Digest.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace bake {

namespace {
// A stored manifest with another number is ignored, so raising this makes the outputs bake again.
constexpr int kManifestVersion = 1;

std::string keyOf(const std::filesystem::path& base, const std::filesystem::path& output) {
    return output.lexically_relative(base).generic_string();
}
}  // namespace

Manifest::Manifest(std::filesystem::path file) : file_(std::move(file)) {
    std::ifstream in(file_);
    if (!in) return;
    // A damaged or foreign manifest only means that everything is baked again.
    const auto json = nlohmann::json::parse(in, nullptr, false);
    if (!json.is_object() || json.value("version", 0) != kManifestVersion) return;
    const auto entries = json.find("entries");
    if (entries == json.end() || !entries->is_object()) return;
    for (const auto& [key, value] : entries->items()) {
        if (value.is_string()) entries_[key] = value.get<std::string>();
    }
}

bool Manifest::needsBake(const std::filesystem::path& output,
                         const std::vector<std::filesystem::path>& inputs,
                         const std::string& settings) const {
    if (!std::filesystem::exists(output)) return true;
    const auto found = entries_.find(keyOf(file_.parent_path(), output));
    return found == entries_.end() || found->second != digest(inputs, settings);
}

void Manifest::record(const std::filesystem::path& output, const std::vector<std::filesystem::path>& inputs,
                      const std::string& settings) {
    entries_[keyOf(file_.parent_path(), output)] = digest(inputs, settings);
}

void Manifest::save() const {
    nlohmann::json json = {{"version", kManifestVersion}, {"entries", entries_}};
    std::filesystem::create_directories(file_.parent_path());
    // Write beside and rename, so that an interrupted run leaves the old manifest whole.
    const auto temporary = std::filesystem::path(file_).concat(".tmp");
    {
        // The inner scope closes the stream, and so flushes it, before the rename.
        std::ofstream out(temporary, std::ios::trunc);
        out << json.dump(1) << '\n';
    }
    std::filesystem::rename(temporary, file_);
}

std::string Manifest::digest(const std::vector<std::filesystem::path>& inputs,
                             const std::string& settings) const {
    Digest d;
    d.add(settings);
    for (const auto& input : inputs) {
        // The folder of an input is not part of the digest; a caller to whom it matters puts it in
        // the settings, as settingsOf() does.
        d.add(input.filename().string());
        d.addFile(input);
    }
    return d.hex();
}

}  // namespace bake
