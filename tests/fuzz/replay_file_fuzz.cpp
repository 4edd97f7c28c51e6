// Replay files (.rep): any bytes are read and checked; what is accepted
// writes back to the same bytes and reads again alike.
#include "game/model/replay_data.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    TReplayHeaderData header;
    std::string error;
    (void)ParseReplayHeader(bytes, header, error);
    TReplayFileData file;
    if (!ParseReplayFile(bytes, 10, file, error)) {
        if (error.empty()) std::abort();
        return 0;
    }
    std::ostringstream out;
    WriteReplayHeaderData(out, file.header);
    for (const auto& object : file.objects)
        for (const auto& frame : object.frames) WriteReplayFrameData(out, frame);
    // Texts are ISO-8859-1 both ways: an accepted file is written back whole.
    if (out.str() != bytes) std::abort();
    return 0;
}
