#pragma once
// A gadget by its path like vek_GetGadget, but without reporting a miss: for
// a gadget that may rightly be absent (a look from outside, a test). A miss of
// vek_GetGadget is reported as a missing gadget (app/missing_lookups.h).
#include <string>

class vek_TGadget;

vek_TGadget* vek_FindGadget(const std::string& path);
