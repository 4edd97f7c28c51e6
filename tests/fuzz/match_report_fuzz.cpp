// The match report file: any bytes load into a report (no career open).
#include "app/volumes.h"
#include "fuzz_support.h"
#include "game/model/match_report.h"

#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::UseFolders();
    const std::string path = TMatchReport::ReportPath();
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    fuzzsupport::WriteInput(path.substr(fuzzsupport::Folder().size()), data, size);
    std::unique_ptr<TMatchReport> report = TMatchReport::LoadMatchReport();
    if (report) (void)report->SaveMatchReport();
    return 0;
}
