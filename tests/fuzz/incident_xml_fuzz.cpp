// The incident files (XML): any bytes give incidents or a skipped file.
#include "fuzz_support.h"
#include "game/model/incident.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::UseFolders();
    const std::string path = fuzzsupport::WriteInput("Languages/en/Incidents/Incidents.xml", data, size);
    std::vector<TIncident::Ptr> incidents;
    (void)TIncident::ReadIncidentsFile(path, 1, incidents);
    return 0;
}
