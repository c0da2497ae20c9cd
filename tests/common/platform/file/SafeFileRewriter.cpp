// Rewrites one file through the safe writer, alternating between two
// contents, until it is killed. Usage: safe_file_rewriter <file>

#include <cstdio>

#include "common/platform/file/SafeFile.h"
#include "tests/common/platform/file/SafeFileRewriter.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <file>\n", argv[0]);
        return 2;
    }
    const auto first = rewriter::Content(0);
    const auto second = rewriter::Content(1);
    for (unsigned n = 0;; ++n) {
        const std::string error = platform::WriteFileSafely(argv[1], n % 2 ? first : second);
        if (!error.empty()) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
    }
}
