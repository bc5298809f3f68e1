// Saves a year file over and over until it is killed: the crash test kills it with SIGKILL at random
// moments. It alternates two years, so the file must always be one of them, whole. One byte on standard
// output says the first save is done.
#include <unistd.h>

#include <cstdio>

#include "files/year_file.h"
#include "tests/support/save_loop_years.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: climora_save_loop FILE\n", stderr);
        return 2;
    }
    const climora::YearData years[2] = {climora::test::save_loop_year(0), climora::test::save_loop_year(1)};
    for (long n = 0;; ++n) {
        if (!climora::write_year_file(argv[1], years[n % 2])) return 1;
        if (n == 0 && ::write(STDOUT_FILENO, "r", 1) != 1) return 1;
    }
}
