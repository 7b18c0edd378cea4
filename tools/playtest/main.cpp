/*
 * Runs a playtest script from a file or standard input, or only checks the content, and turns the
 * outcome into an exit status.
 */
#include <fstream>
#include <iostream>

#include "engine/content/Content.h"
#include "playtest/Playtest.h"

namespace hop {
namespace {

int Run(const CommandLine& line) {
    Playtest test(line);
    if (line.IsCheck) {
        const std::vector<std::string> faults = CheckContent();
        for (const std::string& fault : faults) std::cerr << fault << '\n';
        // One fault is enough for status 1, after all of them are printed.
        return faults.empty() ? 0 : 1;
    }
    std::ifstream file(line.Script);
    test.RunScript(line.Script == "-" ? std::cin : file, line.Script);
    return 0;
}

}  // namespace
}  // namespace hop

int main(int count, char** words) {
    const hop::CommandLine line(hop::CommandLine::Program::Playtest, count, words);
    // A status set by the command line ends the program before a playtest is built.
    if (line.ExitStatus) return *line.ExitStatus;
    try {
        return hop::Run(line);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
