// Feeds arbitrary bytes to the parsers of information elements, as an access point (or anyone
// nearby) could send them. Input: two bytes of capability field, two bytes of primary
// frequency in MHz (both little-endian), then the element block.
#include "platform/linux/InformationElements.h"
#include "platform/linux/SecurityTranslator.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) {
        return 0;
    }
    const auto capability = static_cast<std::uint16_t>(data[0] | data[1] << 8);
    const int frequency = data[2] | data[3] << 8;
    const platform::ie::Bytes elements(data + 4, size - 4);

    const platform::ie::BssDescription bss =
        platform::ie::DescribeBss(capability, frequency, elements);
    (void)platform::TranslateSecurity(platform::SecurityFactsOf(bss));

    // Every parser on every element, whatever its id, to reach the paths a well-formed block
    // would never take.
    const platform::ie::ElementList list = platform::ie::SplitElements(elements);
    for (const platform::ie::Element& element : list.elements) {
        (void)platform::ie::ParseRsn(element.body);
        (void)platform::ie::ParseWpa(element.body);
        (void)platform::ie::ParseHtOperation(element.body);
        (void)platform::ie::ParseVhtOperation(element.body);
        (void)platform::ie::ParseHeOperation(element.body);
        if (const auto ssid = platform::ie::ParseSsid(element.body)) {
            (void)platform::ie::DecodeSsid(*ssid);
        }
    }
    return 0;
}
