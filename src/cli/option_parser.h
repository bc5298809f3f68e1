#pragma once
// The words of a command line sorted into options, their values and the other arguments, by the rules
// command-line programs share on Linux: "--name" and "--name=value" or "--name value" for a word, "-x"
// for a letter (several letters in one word: "-hv"), "--" before arguments that start with a dash, and
// "-" alone an argument (standard input or output). An option's value is the next word whatever it
// starts with ("--year -44"). Standard C++ only: a job that needs no toolkit starts without one.
#include <string>
#include <vector>

namespace climora {

struct OptionDeclaration {
    std::vector<std::string> names;  // a letter for "-x", a word for "--word"
    bool takes_value = false;
};

struct ParsedOptions {
    std::vector<int> times;                        // how often each declared option was given
    std::vector<std::vector<std::string>> values;  // the values of each, in the order given
    std::vector<std::string> arguments;            // the words that are no option or value, in order
    // What is wrong, as a sentence: "Unknown option 'colour'.", "Unknown options: a, b.", "Missing value
    // after '--print'.", "Unexpected value after '--force'."; empty when nothing is.
    std::string error;
};

// Sorts the words after the program's name by the declared options. Arguments are bytes: no encoding is
// assumed or changed.
ParsedOptions parse_options(const std::vector<OptionDeclaration>& declared, const std::vector<std::string>& words);

}  // namespace climora
