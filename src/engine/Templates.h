#pragma once
// Object templates by resource path ("Help/CircleHelp"): builder functions that fill a fresh root object.
// Every copy runs its builder again; its components wake once the whole copy exists.

#include <functional>
#include <string>
#include <string_view>

#include "engine/Handle.h"

namespace qm {

class Object;

class Templates {
  public:
    using Builder = std::function<void(Object& root)>;

    static void add(std::string path, Builder builder);
    static bool has(std::string_view path);
    // A new copy under `parent`, named after the last part of the path. Throws for an unknown path.
    static Handle<Object> instantiate(std::string_view path, Handle<Object> parent = {});
};

}  // namespace qm
