#pragma once
// Competitions played only in the career's first year (Settings/RunOnceComps.ini).
#include <string>
#include <vector>

// One entry per line of the file, as text; its integer value names the competition.
extern std::vector<std::string> listRunOnceComps;

// Reads the data folder's file (or the given path); a missing file is only
// logged and leaves the list empty.
int SetUpRunOnceComps(const std::string& path = {});
// 1 when some entry has the competition's id as its value.
int CompInRunOnceList(int compId);
