/*
 * Hands the arguments after the program name to the command-line code, and turns an exception that
 * escapes it into a message and exit code 1.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/lib/cli/cli.hpp"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    try {
        return hp::cli::run(args, std::cout, std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "haulpark: " << e.what() << "\n";
        return 1;
    }
}
