// Tactics files (.tac): any bytes load into a grid that places its players
// and saves again.
#include "fuzz_support.h"
#include "game/model/formation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::UseFolders();
    fuzzsupport::WriteInput("Media/Tactics/Fuzz.tac", data, size);
    TFormation f;
    f.m_Name = "Fuzz";
    f.LoadTactics();
    for (int n = 0; n <= 12; ++n) {
        float x = 0, y = 0;
        (void)f.GetPlayerXY(n, 0.0f, 0.0f, 68.0f, 105.0f, n % 2, n % 3 == 0 ? 1 : 0, x, y, TFormationTuning{});
        (void)f.GetPosFromSelectionNo(n);
        (void)f.GetSideFromSelectionNo(n);
    }
    if (f.Save("FuzzSaved")) {
        TFormation g;
        g.m_Name = "FuzzSaved";
        g.LoadTactics();
    }
    return 0;
}
