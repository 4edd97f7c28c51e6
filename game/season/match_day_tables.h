#pragma once
// The temporary person table of a match day that squad loads read quickly
// (tempperson2: the columns a squad pick needs, of every person).
void SetUpTempPersonTableForQuickSelect();
