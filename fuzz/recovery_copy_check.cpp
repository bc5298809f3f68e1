/*
 * Checks the recovery copy reader on any bytes. A refusal must carry a reason. An accepted copy is
 * written again from its header and its year's file text, and that text must parse to an equal
 * header and a year with no differing field.
 */
#include "files/recovery_copy.h"
#include "files/year_file.h"
#include "fuzz/fuzz_checks.h"

namespace climora::fuzz {

std::string check_recovery_copy(std::string_view bytes) {
    const Result<RecoveryCopy> first = parse_recovery_copy(bytes);
    // A refusal that gives a reason passes and returns the empty text; only a refusal without one
    // counts as broken.
    if (!first) return first.reason().empty() ? "refused without a reason" : std::string();
    const RecoveryCopy& copy = *first;
    const std::string written = recovery_copy_text(copy.header, year_file_text(copy.year));
    const Result<RecoveryCopy> second = parse_recovery_copy(written);
    if (!second) return "what was written does not read back: " + second.reason();
    const RecoveryCopy& again = *second;
    if (!(again.header == copy.header)) return "the header reads back changed";
    if (std::string field = year_difference(copy.year, again.year); !field.empty())
        return "the " + field + " reads back changed";
    return {};
}

}  // namespace climora::fuzz
