// Any bytes through the narrow-to-wide conversion and back: lossless without a limit. Any UTF-16
// units (the input read as pairs) convert to bytes that convert back to the same bytes again.
// The display text shows undecodable bytes, controls and format characters as readable text, keeps
// every other character whole and gives the bytes back.
#include "FuzzCheck.h"
#include "platform/text/WideText.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::u16string wide = platform::toWide(bytes);
    fuzzCheck(platform::toNarrow(wide) == bytes, "narrow to wide and back is unchanged");
    fuzzCheck(wide.size() <= bytes.size(), "no more units than bytes");
    fuzzCheck(platform::fromQString(platform::toQString(bytes)) == bytes,
              "bytes to QString and back are unchanged");
    fuzzCheck(QStringView(platform::toDisplayQString(bytes)).isValidUtf16(),
              "the display text is well-formed UTF-16: no lone escape unit, no broken pair");
    fuzzCheck(platform::fromDisplayQString(platform::toDisplayQString(bytes)) == bytes,
              "bytes to display text and back are unchanged");

    std::u16string units(size / 2, u'\0');
    for (std::size_t i = 0; i + 1 < size; i += 2)
        units[i / 2] = static_cast<char16_t>(data[i] | data[i + 1] << 8);
    const std::string narrow = platform::toNarrow(units);
    fuzzCheck(platform::toNarrow(platform::toWide(narrow)) == narrow,
              "bytes from any units survive another round");
    return 0;
}
