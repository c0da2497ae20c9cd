// Loading a BIN file of the fuzzer's bytes and distributing it with the
// section checks, as Load BIN does before writing the image to the mouse.

#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "orvandesk/image/BinFile.h"
#include "orvandesk/image/ImageDistribution.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = [] {
        char name[] = "/tmp/fuzz-bin-load-XXXXXX";
        const int fd = ::mkstemp(name);
        if (fd >= 0) ::close(fd);
        return std::string(name);
    }();
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    orvan::ConfigImage image;
    image.working.fill(0xFF);
    if (!orvan::LoadBinFile(path, image.working).ok) return 0;
    for (bool i2c : {true, false}) {
        orvan::DefaultsContext context;
        context.memoryKindI2c = i2c;
        orvan::DistributeImage(image, context);
        orvan::AssembleImage(image);
    }
    return 0;
}
