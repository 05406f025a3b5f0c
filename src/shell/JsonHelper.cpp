/*
 * Parses and prints the text again, taking the indent width, 4, and the fill character from
 * INDENT_STRING.
 */
#include "shell/JsonHelper.h"

#include <nlohmann/json.hpp>

#include <cstring>

std::string JsonHelper::FormatJson(std::string_view str) {
    const nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(str, nullptr, false);
    if (parsed.is_discarded()) return std::string(str);
    // The replace handler substitutes invalid UTF-8, where the default would throw.
    return parsed.dump(static_cast<int>(std::strlen(INDENT_STRING)), INDENT_STRING[0], false,
                       nlohmann::ordered_json::error_handler_t::replace);
}
