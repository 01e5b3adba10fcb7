#include <cstdio>
#include <iostream>

#include <CLI/App.hpp>

#include "drive/Session.h"
#include "drive/Signals.h"

using namespace dunmarrow;

int main(int argc, char** argv) {
    constexpr std::int64_t endOfYear9999 = 253'402'300'799;
    drive::Settings settings;
    settings.ownsProcess = true;
    // A script is told of every picture whose pixels are damaged. That costs each launch the time to read them all,
    // which the tests and the bench do not spend.
    settings.checksPixels = true;
    std::string scriptFile;
    const auto addOptions = [&](CLI::App& parser) {
        parser.add_option("--seed", settings.seed, "The seed of all chance (1)")->type_name("N");
        parser.add_option("--time", settings.time, "The wall clock at the start (now)")
            ->type_name("EPOCH")
            ->check(CLI::Range(std::int64_t{0}, endOfYear9999).description(""));
        parser.add_option("SCRIPT", scriptFile, "One command a line (standard input)")->type_name("");
        parser.footer("Commands:\n" + drive::listCommands());
    };
    if (const auto status = desktop::readCommandLine(argc, argv, "dunmarrow-drive", "Plays Dunmarrow from a script.",
                                                     settings, addOptions)) {
        return *status;
    }

    // So that the folder that the session makes for itself goes with it.
    drive::noteEndingSignals();
    try {
        const bool piped = scriptFile.empty();
        // A file stream reads again where a signal cut its read short, so that a named pipe would keep it waiting for
        // the next line: the file is read as standard input.
        if (!piped && !std::freopen(scriptFile.c_str(), "r", stdin)) {
            drive::endIfSignalled();
            throw drive::Failure("cannot read " + scriptFile);
        }
        const std::string name = piped ? "stdin" : scriptFile;
        drive::Session(settings, std::cout).runScript(std::cin, name);
        // Standard input takes a read that failed, such as a folder's, for the end of the script.
        if (std::ferror(stdin)) throw drive::Failure("cannot read " + name);
        return EXIT_SUCCESS;
    } catch (const std::runtime_error& failure) {
        std::cerr << "dunmarrow-drive: " << failure.what() << '\n';
        return EXIT_FAILURE;
    } catch (const drive::EndingSignal& signal) {
        drive::endAs(signal);
    }
}
