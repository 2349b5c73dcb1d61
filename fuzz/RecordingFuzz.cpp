// The recording reader on arbitrary bytes: as they come, where the closing line refuses
// nearly all of them, and closed with a closing line that fits them, so the header's and the
// embedded files' readers see every input too.
#include <cstddef>
#include <cstdint>
#include <string>

#include "shell/RecordingFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vantrell;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::string error;
    RecordingFile raw;
    raw.parse(bytes, "fuzz", error);
    const std::string closed =
        bytes + RecordingFile::closingLine(bytes.size(), continueDigest(kDigestStart, bytes.data(), bytes.size()), 1);
    RecordingFile whole;
    whole.parse(closed, "fuzz", error);
    return 0;
}
