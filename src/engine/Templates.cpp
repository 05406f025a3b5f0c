/*
 * Keeps one process-wide map from path to builder, filled by add, and makes a copy by running the
 * stored builder on a newly created root.
 */
#include "engine/Templates.h"

#include <map>
#include <stdexcept>

#include "engine/Lifecycle.h"
#include "engine/Object.h"

namespace qm {
namespace {

std::map<std::string, Templates::Builder, std::less<>>& builders() {
    static std::map<std::string, Templates::Builder, std::less<>> instance;
    return instance;
}

}  // namespace

void Templates::add(std::string path, Builder builder) {
    // Adding a path again replaces its earlier builder.
    builders()[std::move(path)] = std::move(builder);
}

bool Templates::has(std::string_view path) {
    return builders().count(path) > 0;
}

Handle<Object> Templates::instantiate(std::string_view path, Handle<Object> parent) {
    auto found = builders().find(path);
    if (found == builders().end())
        throw std::runtime_error("there is no template \"" + std::string(path) + "\"");
    // "Help/CircleHelp" gives "CircleHelp"; a path without a slash is the name itself.
    auto slash = path.rfind('/');
    std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
    // Opened before the root exists and closed on return, so it spans the whole build.
    Lifecycle::BuildScope scope;
    Handle<Object> root = Object::create(std::move(name), parent);
    found->second(*root);
    return root;
}

}  // namespace qm
