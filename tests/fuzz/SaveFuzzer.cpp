// A libFuzzer target for the save reader; tests/fuzz/run builds and runs it.

#include <cstdint>
#include <cstdlib>

#include "state/save/SaveStream.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const brisk::DecodedSave read = brisk::DecodeSave({reinterpret_cast<const char*>(data), size});
    if (!read.save) return 0;

    // Whatever is accepted must come back the same from the game's own writer.
    std::string stream;
    brisk::EncodeSave(*read.save, stream);
    const brisk::DecodedSave again = brisk::DecodeSave(stream);
    if (again.save != read.save) std::abort();
    return 0;
}
