/*
 * Sorts command-line words into declared options, their values and plain arguments in one pass.
 * OptionReader walks the words with at_ as its cursor, and take_value may advance at_ to use the
 * following word as a value. Unknown names are collected and reported together after the pass. A
 * value error keeps only the last one found, and it takes precedence over them. A reader serves
 * one read, since read moves its result out.
 */
#include "cli/option_parser.h"

#include <algorithm>
#include <string_view>

namespace climora {
namespace {

class OptionReader {
public:
    OptionReader(const std::vector<OptionDeclaration>& declared, const std::vector<std::string>& words)
        : declared_(declared), words_(words) {
        // One slot per declaration is made up front, so every index from option_named addresses
        // times and values, even for options never given.
        out_.times.assign(declared.size(), 0);
        out_.values.assign(declared.size(), {});
    }

    ParsedOptions read() {
        bool only_arguments = false;
        for (at_ = 0; at_ < words_.size(); ++at_) {
            const std::string& word = words_[at_];
            // A word shorter than two characters, such as "-" or an empty one, is an argument, and
            // so is every word after "--".
            if (only_arguments || word.size() < 2 || word[0] != '-') out_.arguments.push_back(word);
            else if (word == "--") only_arguments = true;
            else if (word[1] == '-') read_word_option(word);
            else read_letters(word);
        }
        // Only one error is reported: a value error wins over unknown options, and one unknown
        // name gets its own sentence.
        if (!value_error_.empty()) out_.error = value_error_;
        else if (unknown_.size() == 1) out_.error = "Unknown option '" + unknown_.front() + "'.";
        else if (!unknown_.empty()) {
            out_.error = "Unknown options: ";
            for (std::size_t i = 0; i < unknown_.size(); ++i) out_.error += (i ? ", " : "") + unknown_[i];
            out_.error += ".";
        }
        return std::move(out_);
    }

private:
    // The declared option of the name, or -1.
    int option_named(std::string_view name) const {
        for (std::size_t i = 0; i < declared_.size(); ++i)
            if (std::find(declared_[i].names.begin(), declared_[i].names.end(), name) != declared_[i].names.end())
                return static_cast<int>(i);
        return -1;
    }

    // "--name", "--name=value", "--name value".
    void read_word_option(const std::string& word) {
        const std::size_t equals = word.find('=');
        // The name stops before the first "=", so "--year=2013" looks up "year", and take_value
        // finds the value after that same "=".
        const std::string name = word.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
        const int option = option_named(name);
        // An unknown word option takes no value, so in "--bogus x" the word "x" becomes an
        // argument.
        if (option < 0) return unknown_.push_back(name);
        ++out_.times[static_cast<std::size_t>(option)];
        take_value(option, word);
    }

    // "-x", several letters "-hv", a letter's value after it ("-ovalue", "-o=value") or in the next word.
    void read_letters(const std::string& word) {
        int option = -1;
        // Each letter is looked up alone, and unknown letters are noted and skipped. A letter that
        // takes a value and has characters after it takes the rest of the word as its value,
        // skipping one "=" if present, and ends the word. At the word's end it breaks out so that
        // take_value uses the next word.
        for (std::size_t at = 1; at < word.size(); ++at) {
            option = option_named(word.substr(at, 1));
            if (option < 0) {
                unknown_.push_back(word.substr(at, 1));
                continue;
            }
            const auto index = static_cast<std::size_t>(option);
            ++out_.times[index];
            const bool more = at + 1 < word.size();
            if (declared_[index].takes_value) {
                if (!more) break;
                out_.values[index].push_back(word.substr(word[at + 1] == '=' ? at + 2 : at + 1));
                return;
            }
            // A flag followed by "=" stops the scan so take_value reports it: "-f=x" gives
            // "Unexpected value after '-f'."
            if (more && word[at + 1] == '=') break;
        }
        // option holds the last letter looked up. When that letter was unknown, nothing more is
        // checked.
        if (option >= 0) take_value(option, word);
    }

    // The value of an option just read from the word: after its "=", or the next word. An option that
    // takes none must not be given one.
    void take_value(int option, const std::string& word) {
        const auto index = static_cast<std::size_t>(option);
        const std::size_t equals = word.find('=');
        if (!declared_[index].takes_value) {
            if (equals != std::string::npos) value_error_ = "Unexpected value after '" + word.substr(0, equals) + "'.";
            return;
        }
        // After "=" the value may be empty: "--output=" gives "".
        if (equals != std::string::npos) return out_.values[index].push_back(word.substr(equals + 1));
        if (at_ + 1 >= words_.size()) {
            value_error_ = "Missing value after '" + word + "'.";
            return;
        }
        // The next word is taken whatever it starts with, so "--year -44" gives "-44". Advancing
        // at_ keeps read from seeing that word again.
        out_.values[index].push_back(words_[++at_]);
    }

    const std::vector<OptionDeclaration>& declared_;
    const std::vector<std::string>& words_;
    std::size_t at_ = 0;
    ParsedOptions out_;
    std::vector<std::string> unknown_;
    std::string value_error_;
};

}  // namespace

ParsedOptions parse_options(const std::vector<OptionDeclaration>& declared, const std::vector<std::string>& words) {
    return OptionReader(declared, words).read();
}

}  // namespace climora
