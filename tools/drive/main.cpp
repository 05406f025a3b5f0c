// quillmoor-drive: the game with no display on a fixed step, driven by a script of commands (see Script.h and
// Driver.h). Answers go to standard output, the log to standard error. Exit codes: 0 done, 1 a command failed
// (its line is named), 3 a component's step failed during the run.

#include <fmt/format.h>

#include <fstream>
#include <iostream>
#include <vector>

#include "Driver.h"
#include "Script.h"
#include "engine/Lifecycle.h"
#include "platform/WallClock.h"

namespace {

using namespace qm::drive;

constexpr int kFailed = 1;
constexpr int kStepFailed = 3;

constexpr const char* kUsage =
    "usage: quillmoor-drive [--save DIR] [--overlay DIR] [--seed N] [--now 2026-03-04T10:00:00] [SCRIPT]";

struct Arguments {
    DriveOptions options;
    std::string script;
};

// Throws ScriptError for options that cannot be used.
Arguments parseArguments(int argc, char** argv) {
    Arguments out;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw ScriptError(fmt::format("{} needs a value", arg));
            return argv[++i];
        };
        if (arg == "--save") {
            out.options.save = value();
        } else if (arg == "--overlay") {
            out.options.overlay = value();
        } else if (arg == "--seed") {
            std::string text = value();
            if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
                throw ScriptError(fmt::format("--seed takes a whole number, not \"{}\"", text));
            out.options.seed = std::stoull(text);
        } else if (arg == "--now") {
            std::string text = value();
            if (!qm::WallClock::parseLocal(text))
                throw ScriptError(
                    fmt::format("--now takes a time such as 2026-03-04T10:00:00, not \"{}\"", text));
            out.options.now = text;
        } else if (arg.starts_with("--") || !out.script.empty()) {
            throw ScriptError(fmt::format("unexpected argument \"{}\"", arg));
        } else {
            out.script = arg;
        }
    }
    return out;
}

int fail(int line, const std::string& cause) {
    std::cerr << fmt::format("line {}: {}", line, cause) << std::endl;
    return kFailed;
}

// A file is read and checked whole before anything runs, so that a typo fails at once; standard input runs
// line by line as it comes.
int runScript(std::istream& in, bool checkFirst, Driver& driver) {
    ScriptReader reader(in);
    std::vector<Command> checked;
    try {
        if (checkFirst)
            while (auto command = reader.next()) checked.push_back(std::move(*command));
    } catch (const ScriptError& error) {
        return fail(reader.line(), error.what());
    }
    size_t at = 0;
    while (true) {
        std::optional<Command> command;
        try {
            command = checkFirst ? (at < checked.size() ? std::optional(checked[at++]) : std::nullopt)
                                 : reader.next();
        } catch (const ScriptError& error) {
            return fail(reader.line(), error.what());
        }
        if (!command) return 0;
        try {
            driver.run(*command);
        } catch (const std::exception& error) {
            return fail(command->line, error.what());
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    Arguments arguments;
    try {
        arguments = parseArguments(argc, argv);
    } catch (const ScriptError& error) {
        std::cerr << error.what() << "\n" << kUsage << std::endl;
        return kFailed;
    }
    std::ifstream file;
    if (!arguments.script.empty()) {
        file.open(arguments.script);
        if (!file) {
            std::cerr << fmt::format("cannot read the script \"{}\"", arguments.script) << std::endl;
            return kFailed;
        }
    }
    int code = 0;
    try {
        Driver driver(arguments.options);
        code =
            runScript(file.is_open() ? static_cast<std::istream&>(file) : std::cin, file.is_open(), driver);
        driver.finish();
    } catch (const ScriptError& error) {
        std::cerr << fmt::format("at the end: {}", error.what()) << std::endl;
        return kFailed;
    } catch (const std::exception& error) {
        std::cerr << error.what() << std::endl;
        return kFailed;
    }
    if (code == 0 && qm::Lifecycle::failedSteps() > 0) {
        std::cerr << fmt::format("{} component steps failed during the run", qm::Lifecycle::failedSteps())
                  << std::endl;
        code = kStepFailed;
    }
    return code;
}
