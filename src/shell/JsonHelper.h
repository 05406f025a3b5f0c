#pragma once
// Lays a JSON text out over indented lines for the log, such as a server's reply.

#include <string>
#include <string_view>

class JsonHelper {
  public:
    static constexpr const char* INDENT_STRING = "    ";

    // `str` with one member or element a line, in their own order, nested ones indented by INDENT_STRING. A
    // text that is not JSON is returned as it stands: the printer never fails.
    static std::string FormatJson(std::string_view str);
};
