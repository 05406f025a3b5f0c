/*
 * Turns reply text into JSON in stages: size, bracket depth, parse, then shape, with each failure
 * logged and answered with nothing. The two cheap checks come first so that the parser's input is
 * bounded, and printable applies the same two before formatting.
 */
#include "online/ReplyJson.h"

#include "engine/Log.h"
#include "online/OnlineNet.h"
#include "shell/JsonHelper.h"

// Counts brackets outside strings, so that a deep reply is refused before the parser sees it.
bool ReplyJson::shallow(std::string_view reply) {
    std::size_t depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : reply) {
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string and brackets after it still count as text.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // Sixteen open brackets pass; the seventeenth ends the scan.
            if (++depth > kMaxDepth) return false;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // A stray closer at depth 0 is passed over, since the unsigned count would wrap round
            // to a huge depth.
            --depth;
        }
    }
    return true;
}

std::optional<nlohmann::json> ReplyJson::dataList(std::string_view reply, std::string_view what) {
    if (reply.size() > OnlineNet::kMaxReplyBytes) {
        qm::log::info("{}: the reply is too long ({} bytes), ignored", what, reply.size());
        return std::nullopt;
    }
    if (!shallow(reply)) {
        qm::log::info("{}: the reply is nested too deep, ignored", what);
        return std::nullopt;
    }
    // The false argument turns exceptions off, so bad text comes back as a discarded value.
    nlohmann::json parsed = nlohmann::json::parse(reply, nullptr, false);
    if (parsed.is_discarded()) {
        qm::log::info("{}: the reply is not JSON, ignored", what);
        return std::nullopt;
    }
    // contains is asked before [], which would add a null member for a missing name.
    if (!parsed.is_object() || !parsed.contains("data") || !parsed["data"].is_array()) {
        qm::log::info("{}: the reply has no \"data\" list, ignored", what);
        return std::nullopt;
    }
    return std::move(parsed["data"]);
}

std::optional<std::string> ReplyJson::text(const nlohmann::json& record, const char* member) {
    if (!record.is_object()) return std::nullopt;
    const auto found = record.find(member);
    if (found == record.end()) return std::nullopt;
    if (found->is_string()) return found->get<std::string>();
    // dump writes the number 7 as the text 7; booleans, null, lists and objects fall through to
    // nothing.
    if (found->is_number_integer() || found->is_number_unsigned()) return found->dump();
    if (found->is_number_float()) return found->dump();
    return std::nullopt;
}

std::string ReplyJson::printable(std::string_view reply) {
    if (reply.size() > OnlineNet::kMaxReplyBytes || !shallow(reply))
        return "(a reply of " + std::to_string(reply.size()) + " bytes, too long or too deep to print)";
    return JsonHelper::FormatJson(reply);
}
