/*
 * Turns the command line into driver options, launches one driver, then reads commands from
 * standard input and prints what drive::execute returns for them. The options have to be complete
 * before the driver is built, and the driver has to be launched before the first command. An
 * exception that gets as far as main ends the run with status 1 and its message on standard error.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "drive/commands.h"
#include "drive/driver.h"

int main(int argc, char** argv) {
    try {
        drive::Options options;
        std::pair<int, int> size{640, 1136};
        CLI::App line(
            "Runs the client headless. It reads one command a line and answers each with one line of JSON.",
            "drive");
        line.add_option("--endpoint", options.settings.host,
                        "HOST:PORT of a server, in place of the sandbox in this process");
        line.add_option("--data-dir", options.dataFolder,
                        "Where settings and downloads are kept; without it, the run starts fresh");
        line.add_option("--channel", options.channelAccount,
                        "Signs in as ACCOUNT through the stand-in channel, whose payments ask on the screen");
        line.add_option("--seed", options.seed, "Of the client and the sandbox");
        // "768x1024" is split at the x into 768 and 1024, and both numbers must lie within 640 to
        // 2048.
        line.add_option("--size", size, "The screen in points, such as 768x1024")
            ->delimiter('x')
            ->check(CLI::Range(640, 2048));
        // Returns from main with the parser's exit code on --help or a bad option, so no driver is
        // built then.
        CLI11_PARSE(line, argc, argv);
        options.size = {size.first, size.second};

        drive::Driver driver(options);
        driver.launch();
        // Blank lines get no answer. std::endl flushes, so a caller on a pipe can wait for one
        // answer before it sends the next command.
        for (std::string command; std::getline(std::cin, command);) {
            if (!command.empty()) std::cout << drive::execute(driver, command) << std::endl;
        }
    } catch (const std::exception& error) {
        std::cerr << "drive: " << error.what() << '\n';
        return 1;
    }
}
