/*
 * Reads the command line into an order, packs the content by it, and prints how many resources
 * were made and how many were kept. An exception ends the run with a message on the error stream
 * and exit code 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "pack/packer.h"

int main(int argc, char** argv) {
    pack::Order order;
    std::string key;
    CLI::App options("Makes the game's resources from the recipes of its content.", "pack");
    options.add_option("content", order.content, "The folder of the recipes")
        ->required()
        ->check(CLI::ExistingDirectory);
    options.add_option("resources", order.resources, "The folder to bring up to date")->required();
    options.add_option("--texture-key", key,
                       "Encrypts the pictures: four hexadecimal words joined by commas");
    CLI11_PARSE(options, argc, argv);

    try {
        order.textureKey = ember::cipher::parseKey(key);
        // A key that was given but does not parse stops the run here; otherwise the pictures would
        // be written unencrypted without a word.
        if (!key.empty() && !order.textureKey)
            throw std::runtime_error("the texture key is not four hexadecimal words");
        // On Linux this path leads to the running program itself, so a rebuilt tool gets another
        // version.
        order.toolVersion = std::to_string(pack::fingerprint(pack::readText("/proc/self/exe")));
        const auto tally = pack::packContent(order);
        std::cout << "Packed " << tally.made << " resources; " << tally.kept << " were up to date.\n";
    } catch (const std::exception& error) {
        std::cerr << "pack: " << error.what() << '\n';
        return 1;
    }
}
